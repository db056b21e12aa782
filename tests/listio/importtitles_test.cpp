// Header titles as a spreadsheet leaves them: letter case and blanks around and between words do
// not matter, in every language file of the program, and no two titles of one list become one so;
// a title the list does not know is named in the end message with its column.
#include "ImportFixture.h"

#include "core/ModFunLang.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/ListFileTexts.h"

#include <QRegularExpression>

namespace {

// The spellings of a title a person may type for it: letter case changed, blanks doubled, left
// out between words, put around it, and a blank put between any two characters.
QStringList variants(const QString& title)
{
    QStringList out{title.toLower(), title.toUpper(), QStringLiteral("  ") + title + QStringLiteral(" \t"),
                    QString(title).replace(QLatin1Char(' '), QStringLiteral("  ")),
                    QString(title).remove(QLatin1Char(' '))};
    for (qsizetype i = 1; i < title.size(); ++i)
        out << title.left(i) + QLatin1Char(' ') + title.mid(i);
    return out;
}

// Real language files: the titles the program writes and reads.
class ImportTitlesLanguages : public CodeplugFileFixture
{
};

// Every title of every list the import reads (the wide group-list layout too), in the three
// languages: each spelling finds the column of the title, so no two titles of one list share a
// spelling. A collision names both titles.
TEST_F(ImportTitlesLanguages, EverySpellingOfATitleFindsItsColumnInEveryLanguage)
{
    long checked = 0;
    for (int lang = 1; lang <= 3; ++lang) {
        const ListFileTexts::LanguageScope texts(lang);
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            if (!Mod_ListPort::IsImportRead(kind))
                continue;
            for (const bool wide : {false, true}) {
                if (wide && kind != ListFileKind::GCallList)
                    continue;
                gImport().GroupListWideHeader = wide;
                const auto titles = Mod_ListPort::HeaderTitles(kind);
                for (const auto& [title, column] : titles) {
                    if (title.trimmed().isEmpty())
                        continue;
                    // A title written twice is its first column's (the first of a title wins).
                    int own = column;
                    for (const auto& [t, c] : titles)
                        if (t == title) {
                            own = c;
                            break;
                        }
                    const std::string at = QStringLiteral("language %1, kind %2%3, \"%4\"")
                                               .arg(lang)
                                               .arg(kind)
                                               .arg(wide ? " (wide)" : "")
                                               .arg(title)
                                               .toStdString();
                    ASSERT_EQ(Mod_ListPort::GetHeaderColumn(kind, title), own) << at;
                    for (const QString& v : variants(title)) {
                        const int found = Mod_ListPort::GetHeaderColumn(kind, v);
                        QStringList same;
                        for (const auto& [t, c] : titles)
                            if (c != own && Mod_ListPort::TitleKey(t) == Mod_ListPort::TitleKey(title))
                                same << t;
                        EXPECT_EQ(found, own)
                            << at << " spelled \"" << v.toStdString() << "\" shares its spelling with "
                            << same.join(", ").toStdString();
                        ++checked;
                    }
                }
                gImport().GroupListWideHeader = false;
            }
        }
    }
    EXPECT_GT(checked, 5000);
}

// The titles the issue names, in English: "Radio Id", "RadioID" and "Radio  ID" find "Radio ID";
// a title that is not one of the list's spelled any way finds nothing.
TEST_F(ImportTitlesLanguages, TheSpellingsOfRadioIdFindItsColumn)
{
    ModFunLang::SetLanguage(1);
    for (const char* t :
         {"Radio ID", "Radio Id", "RadioID", "Radio  ID", " radio id ", "RADIOID", "Radio\tID"})
        EXPECT_EQ(Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, QString::fromLatin1(t)), 1) << t;
    for (const char* t : {"Radio ID2", "Radio-ID", "Radio IDs", "RadioI D x"})
        EXPECT_EQ(Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, QString::fromLatin1(t)), -1) << t;
    EXPECT_EQ(Mod_ListPort::GetHeaderColumn(ListFileKind::RadioId, ModFunLang::GetLangText(10101).toUpper()),
              1);
}

class ImportTitles : public ImportFixture
{
  protected:
    // Imports the file alone through the window's flow; the end message.
    QString importAlone(int kind, const QString& file)
    {
        prompter.shown.clear();
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = file;
        EXPECT_TRUE(Frm_Import_Logic::ImportPaths(paths)) << messages().join('|').toStdString();
        return messages().value(messages().size() - 1);
    }
};

// A title the list does not know, in any place of the header, is named in the end message with
// its column and the import stays complete; a column whose title differs from the list's in
// letter case or blanks alone is read. An empty title (a zone row's trailing separator) names
// nothing.
TEST_F(ImportTitles, AnUnknownTitleIsNamedWithItsColumnAndASpellingIsRead)
{
    FillFixture();
    const struct
    {
        QString header;
        QString row;
        QString named; // what the end message says beside "Import Complete!"; "" nothing
    } cases[] = {
        {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"77\",\"Own\"", ""},
        {"\" l10100\",\"L 10101\",\"l10103 \"", "\"1\",\"77\",\"Own\"", ""},
        {"\"L10100\",\"L10101\",\"L10103\",", "\"1\",\"77\",\"Own\",", ""},
        {"\"Comment\",\"L10100\",\"L10101\",\"L10103\"", "\"x\",\"1\",\"77\",\"Own\"",
         "L98400 L98401 1 \"Comment\" %3 %4 %5 %2 %3 %4 %5"},
        {"\"L10100\",\"L10101\",\"Radio Idx\",\"L10103\",\"More\"", "\"1\",\"77\",\"9\",\"Own\"",
         "L98400 L98401 3 \"Radio Idx\" %3 %4 %5, L98401 5 \"More\" %3 %4 %5 %2 %3 %4 %5"},
    };
    for (const auto& c : cases) {
        gRadioIdList[0].Code = 1234567;
        const QString p = csv("RadioID.CSV", {c.header, c.row});
        const QString summary = importAlone(ListFileKind::RadioId, p);
        const std::string what = c.header.toStdString();
        EXPECT_EQ(gRadioIdList[0].Code, 77) << what;
        const QString expected = c.named.isEmpty() ? QString("Import Complete!")
                                                   : "Import Complete!\nL29111 (1): " + p + ": " + c.named;
        EXPECT_EQ(summary, expected) << what;
    }
}

// The program's own export of every list it reads, in both modes, names no title as unknown.
TEST_F(ImportTitles, TheExportsTitlesAreAllKnown)
{
    FillFixture();
    for (const int same : {0, 1}) {
        gSameName = same;
        for (int kind = 0; kind < ListFileKind::Count; ++kind) {
            if (!Mod_ListPort::IsImportRead(kind))
                continue;
            Mod_List_Fun::ResetImport();
            EXPECT_TRUE(Mod_List::ImportFromFile(kind, exported(kind, "own.CSV"))) << kind;
            EXPECT_TRUE(gImportFailures.empty()) << kind << " " << gImportFailures[0].reason.toStdString();
            EXPECT_TRUE(gImportNotes.empty())
                << "kind " << kind << ", same-name " << same << ": " << gImportNotes[0].reason.toStdString();
        }
    }
}

} // namespace
