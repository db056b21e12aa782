#include "core/ModFunLang.h"

#include "core/ModMain.h"
#include "platform/Ini.h"
#include "platform/Locale.h"
#include "platform/Paths.h"

namespace ModFunLang {

QString GetLangText(long long id, const QString& section)
{
    if (gLangFilePath.isEmpty())
        return {};
    // The profile buffer holds 254 characters; the cut comes before the final trim.
    QString text = platform::ini::read(LangFileFullPath(), section, QString::number(id));
    if (text.size() > 254)
        text.truncate(254);
    return text.trimmed();
}

QString GetLangTextRaw(long long id, const QString& section)
{
    if (gLangFilePath.isEmpty())
        return {};
    return platform::ini::readLimited(LangFileFullPath(), section, QString::number(id), {}, 255);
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

} // namespace ModFunLang
