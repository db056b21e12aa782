#pragma once
// Language texts of list files, read once per file: the titles and the fixed choices of every
// cell come from the language texts, and a file of 10,000 rows must not look each of them up
// again for every cell. Outside a file every call reads the language texts afresh.
#include "core/ModShowFreFun.h"
#include "platform/Ini.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace ListFileTexts {

// Marks one file being read or written; while one lives, texts once read are kept (the language
// cannot change in the middle of a file), and so is the code page of an "English" codeplug.
// Scopes may nest; each starts afresh.
class FileScope
{
public:
    FileScope();
    ~FileScope();
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

private:
    unsigned long long outer_;
    ModShowFreFun::AnsiCodePageScope codePage_;
};

// While one lives, the texts are those of another language file of the program (1 English,
// 2 Simplified, 3 Traditional Chinese), kept as for a file of their own: a header that the
// current language does not read is tried against the others.
class LanguageScope
{
public:
    explicit LanguageScope(int langIndex);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    FileScope scope_;
    platform::ini::Snapshot texts_;
    const platform::ini::Snapshot* outer_;
};

// Number of the file being read or written; 0 outside a file.
unsigned long long CurrentFile();

// Language text of section OTHER (Option: OPTION), kept for the rest of the current file.
QString Other(long long id);
QString Option(long long id);

// The fixed choices of one import column: the texts the column takes and the value each stands
// for, and the value of an empty cell. The texts are read once per file.
class TextChoices
{
public:
    using Items = std::vector<std::pair<QString, int>>;
    TextChoices(std::initializer_list<std::pair<long long, int>> items, int empty);
    // Texts composed of language texts: build gives them in the current language.
    TextChoices(Items (*build)(), int empty);
    // The value of a cell's text (trimmed): the first of the column's texts it equals, letter
    // case aside; the empty value for an empty text; nullopt for any other text.
    std::optional<int> valueOf(const QString& text) const;
    // The column's texts in their order, each once (for a refusal that names them).
    QStringList texts() const;

private:
    const Items& items() const;
    std::vector<std::pair<long long, int>> ids_;
    Items (*build_)() = nullptr;
    int empty_;
    mutable Items items_;
    mutable unsigned long long file_ = 0;
};

} // namespace ListFileTexts
