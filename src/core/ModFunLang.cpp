#include "core/ModFunLang.h"

#include "core/ModMain.h"
#include "platform/Ini.h"
#include "platform/Locale.h"
#include "platform/Paths.h"

#include <QHash>
#include <cstring>
#include <optional>
#include <vector>

namespace ModFunLang {

namespace {

// One text as the two readers give it: whole, and trimmed. No text is cut: a question or a message
// longer than a profile buffer would hold is still read to its end.
struct Text
{
    QString raw;
    QString trimmed;
};
using SectionTexts = QHash<long long, Text>;

// The texts of the current language file, read once and held until the file may have changed:
// another language or program folder, clearCache() or a write through the profile module.
struct Language
{
    bool loaded = false;
    QString langFilePath;
    std::optional<QByteArray> programDirSetting;
    quint64 iniGeneration = 0;
    platform::ini::Snapshot file;
    // By the section name as callers pass it; numeric keys written in their decimal form only
    // (the only ones a numeric look-up can name).
    std::vector<std::pair<QString, SectionTexts>> sections;
};

Language& language()
{
    static Language l;
    return l;
}

bool sameProgramDir(const std::optional<QByteArray>& kept)
{
    const char* now = platform::paths::programDirSetting();
    return kept ? now && std::strcmp(now, kept->constData()) == 0 : now == nullptr;
}

Language& current()
{
    Language& l = language();
    if (l.loaded && l.iniGeneration == platform::ini::generation() && l.langFilePath == gLangFilePath
        && sameProgramDir(l.programDirSetting))
        return l;
    l = Language{};
    l.loaded = true;
    l.langFilePath = gLangFilePath;
    if (const char* dir = platform::paths::programDirSetting())
        l.programDirSetting = QByteArray(dir);
    l.iniGeneration = platform::ini::generation();
    l.file = platform::ini::snapshot(LangFileFullPath());
    return l;
}

SectionTexts indexSection(const platform::ini::Snapshot& file, const QString& section)
{
    SectionTexts out;
    for (const auto& [key, value] : file.entries(section)) {
        bool ok = false;
        const long long id = key.toLongLong(&ok);
        if (!ok || QString::number(id) != key || out.contains(id))
            continue;
        out.insert(id, {value, value.trimmed()});
    }
    return out;
}

const Text* find(long long id, const QString& section)
{
    if (gLangFilePath.isEmpty())
        return nullptr;
    Language& l = current();
    const SectionTexts* texts = nullptr;
    for (const auto& [name, t] : l.sections)
        if (name == section) {
            texts = &t;
            break;
        }
    if (!texts) {
        l.sections.emplace_back(section, indexSection(l.file, section));
        texts = &l.sections.back().second;
    }
    const auto it = texts->constFind(id);
    return it == texts->cend() ? nullptr : &*it;
}

} // namespace

QString GetLangText(long long id, const QString& section)
{
    const Text* t = find(id, section);
    return t ? t->trimmed : QString();
}

QString GetLangTextRaw(long long id, const QString& section)
{
    const Text* t = find(id, section);
    return t ? t->raw : QString();
}

QString GetLangTextRaw(const QString& key, const QString& section)
{
    if (gLangFilePath.isEmpty())
        return {};
    return current().file.value(section, key);
}

QString LangFileFullPath()
{
    return platform::paths::asset(gLangFilePath);
}

QString LangFileName(int langIndex)
{
    switch (langIndex) {
    case 2:
        return QStringLiteral("chinese.ini");
    case 3:
        return QStringLiteral("Tchinese.ini");
    default:
        return QStringLiteral("english.ini");
    }
}

QString LangFilePath(int langIndex)
{
    return QStringLiteral("language/") + LangFileName(langIndex);
}

void SetLanguage(int langIndex)
{
    gLangIndex = static_cast<int16_t>(langIndex);
    gLangFilePath = LangFilePath(langIndex);
    // A switch always reads the file again, even to the language already shown.
    language() = Language{};
    // Qt's standard buttons speak the same language as the program's texts.
    platform::locale::useQtTranslations(langIndex == 2 ? QStringLiteral("zh_CN")
                                        : langIndex == 3 ? QStringLiteral("zh_TW")
                                                         : QString());
}

QStringList GetLangTexts(std::initializer_list<long long> ids)
{
    QStringList out;
    for (long long id : ids)
        out << GetLangText(id);
    return out;
}

QString QuotedPart(const QString& text)
{
    // A file name is at most 255 bytes: one that long, or a cell as long, is shown whole.
    constexpr qsizetype kWhole = 256, kStart = 64;
    if (text.size() <= kWhole)
        return text;
    qsizetype n = kStart;
    // Never half a character: one of two UTF-16 units (an emoji) stays whole or goes.
    if (text[n - 1].isHighSurrogate() && text[n].isLowSurrogate())
        --n;
    // The length in characters as the user counts them, a pair of units being one.
    qsizetype characters = text.size();
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate()) {
            --characters;
            ++i;
        }
    return GetLangText(99533).arg(text.left(n)).arg(characters);
}

QString QuotedPath(const QString& path)
{
    // No folder of the system is longer than a path may be (4096 bytes): a longer one comes from
    // a file or the user and is quoted with its last part.
    constexpr qsizetype kPathMax = 4096;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash + 1 > kPathMax)
        return QuotedPart(path);
    return path.left(slash + 1) + QuotedPart(path.mid(slash + 1));
}

QString QuotedReason(const QString& reason)
{
    const qsizetype colon = reason.lastIndexOf(QStringLiteral(": "));
    return colon < 0 ? reason : QuotedPath(reason.left(colon)) + reason.mid(colon);
}

} // namespace ModFunLang
