/*
 * Caches language texts per file number. FileScope takes a new number from a counter and restores
 * the outer one when it ends. kept() discards its cache whenever the current number differs from
 * the one it was filled for. LanguageScope points lookups at another language snapshot while it
 * lives. TextChoices caches its resolved items against the file number in the same way.
 */
#include "listio/ListFileTexts.h"

#include "core/ModFunLang.h"
#include "platform/Ini.h"
#include "platform/Paths.h"

#include <QHash>

namespace ListFileTexts {

namespace {

// gCurrentFile is 0 outside any file. gLastFile only grows, so each scope, nested or not, gets a
// number never used before.
unsigned long long gCurrentFile = 0;
unsigned long long gLastFile = 0;

// Texts read during the current file, by section and ID.
struct Kept
{
    unsigned long long file = 0;
    QHash<long long, QString> other, option;
};
Kept gKept;

// The language file a LanguageScope reads instead of the current one.
const platform::ini::Snapshot* gLanguage = nullptr;

QString lookUp(long long id, const QString& section)
{
    if (!gLanguage)
        return ModFunLang::GetLangText(id, section);
    // As the current language gives its texts: whole, trimmed.
    return gLanguage->value(section, QString::number(id)).trimmed();
}

QString kept(QHash<long long, QString> Kept::*table, long long id, const QString& section)
{
    if (gCurrentFile == 0)
        return lookUp(id, section);
    // Leaving a nested scope also changes the number, so the outer file's texts are read again
    // rather than reused.
    if (gKept.file != gCurrentFile)
        gKept = Kept{gCurrentFile, {}, {}};
    QHash<long long, QString>& t = gKept.*table;
    auto it = t.constFind(id);
    if (it == t.cend())
        it = t.insert(id, lookUp(id, section));
    return *it;
}

} // namespace

FileScope::FileScope() : outer_(gCurrentFile)
{
    gCurrentFile = ++gLastFile;
}

FileScope::~FileScope()
{
    gCurrentFile = outer_;
}

LanguageScope::LanguageScope(int langIndex)
    : texts_(platform::ini::snapshot(platform::paths::asset(ModFunLang::LangFilePath(langIndex)))), outer_(gLanguage)
{
    gLanguage = &texts_;
}

LanguageScope::~LanguageScope()
{
    gLanguage = outer_;
}

unsigned long long CurrentFile()
{
    return gCurrentFile;
}

QString Other(long long id)
{
    return kept(&Kept::other, id, QStringLiteral("OTHER"));
}

QString Option(long long id)
{
    return kept(&Kept::option, id, QStringLiteral("OPTION"));
}

TextChoices::TextChoices(std::initializer_list<std::pair<long long, int>> items, int empty)
    : ids_(items), empty_(empty)
{
}

TextChoices::TextChoices(Items (*build)(), int empty) : build_(build), empty_(empty) {}

const TextChoices::Items& TextChoices::items() const
{
    const unsigned long long file = CurrentFile();
    // Outside a file (number 0) the items are rebuilt on every call. Inside a file they are
    // rebuilt once per new number.
    if (file == 0 || file != file_) {
        if (build_) {
            items_ = build_();
        } else {
            items_.clear();
            for (const auto& [id, value] : ids_)
                items_.push_back({Other(id), value});
        }
        file_ = file;
    }
    return items_;
}

std::optional<int> TextChoices::valueOf(const QString& text) const
{
    // An empty cell returns empty_ without resolving any texts.
    if (text.isEmpty())
        return empty_;
    const Items& all = items();
    // Texts as the export writes them are the rule; letter case is looked at only when none is equal.
    for (const auto& [t, value] : all)
        if (text == t)
            return value;
    for (const auto& [t, value] : all)
        if (!t.isEmpty() && text.compare(t, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

QStringList TextChoices::texts() const
{
    QStringList out;
    // Empty and repeated texts are dropped, with a case-sensitive comparison. For example, items
    // ("Yes",1), ("",0), ("Yes",2) give just "Yes".
    for (const auto& item : items())
        if (!item.first.isEmpty() && !out.contains(item.first))
            out << item.first;
    return out;
}

} // namespace ListFileTexts
