#pragma once
// Language texts: every user-visible text is looked up by a numeric ID in the current language file.
// The file is read once and its texts held in memory; it is read again after a language switch,
// when gLangFilePath or the program folder changes, and after platform::ini::clearCache() or a
// write through platform::ini. Look-ups never touch the file system.
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace ModFunLang {

// Text of key id (decimal) in section of the current language file, whole and trimmed at both
// ends; "" when the file, the section or the key is missing.
QString GetLangText(long long id, const QString& section = QStringLiteral("OTHER"));
// The texts of section OTHER for ids, in their order (the entries of a fixed choice list).
QStringList GetLangTexts(std::initializer_list<long long> ids);

// The same key as the dialogs that read the language file themselves take it: whole, not trimmed
// beyond what the profile reader does; "" when missing.
QString GetLangTextRaw(long long id, const QString& section);
// The same for a key that is not a number (such as "900C" in section MSG).
QString GetLangTextRaw(const QString& key, const QString& section);

// Full path of the current language file (below the program folder).
QString LangFileFullPath();

// "english.ini", "chinese.ini" or "Tchinese.ini" for language index 1, 2, 3 (anything else: English).
QString LangFileName(int langIndex);
// "language/" followed by the file name of the index: the form kept in gLangFilePath.
QString LangFilePath(int langIndex);

// Switches the run to another language (the language chooser's OK) and reads its file again;
// nothing is written to disk.
void SetLanguage(int langIndex);

// A text from outside the program (a file name, a cell of a file, a name typed) as a message
// quotes it: whole where it is no longer than a file name may be, else its start and its length
// ("Chan… (16000004 characters)"), so that no message grows with what a file holds. The start
// never ends inside a character of two UTF-16 units, and such a character counts as one.
QString QuotedPart(const QString& text);
// A path so: its folder whole (the system's own, as long as a path may be), its last part as
// QuotedPart gives it; a folder longer than a path may be, with its last part, as QuotedPart
// gives them.
QString QuotedPath(const QString& path);
// A system's reason that leads with the path it concerns ("/x/out.csv: Permission denied"), the
// path as QuotedPath gives it.
QString QuotedReason(const QString& reason);

} // namespace ModFunLang
