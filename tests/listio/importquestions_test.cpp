// The questions a file's rows raise (two rows of one name, two of one ID) come once the file is
// read and nothing refuses it, asked from what the reading kept: their words, the answers stored,
// the report lines and the end message are those of each case below. A file refused for its cells
// names the first of them and counts the rest, however many there are.
#include "ImportFixture.h"

#include "SystemAs.h"

#include "listio/Frm_ListFiles_Logic.h"

namespace {

class ImportQuestions : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillFixture();
    }
    // A file in UTF-8 behind its mark, read so without a question on its encoding.
    QString utf8(const QString& name, const QStringList& lines, const QString& end = "\r\n")
    {
        QByteArray raw = "\xEF\xBB\xBF";
        for (const QString& l : lines)
            raw += (l + end).toUtf8();
        const QString p = path(name);
        writeFile(p, raw);
        return p;
    }
};

QString head(std::initializer_list<const char*> titles)
{
    QStringList cells;
    for (const char* t : titles)
        cells << QStringLiteral("\"%1\"").arg(QLatin1String(t));
    return cells.join(QLatin1Char(','));
}
const QString kChannels = head({"L10000", "L20001"});
const QString kContacts = head({"L10500", "Radio ID", "Name", "L10505"});
const QString kRadioIds = head({"L10100", "L10101", "L10103"});
const QString kDownload = QStringLiteral("Radio ID,Callsign,Name,City,State,Country,Remarks<br/>");

QStringList numbered(const QString& format, const QStringList& names)
{
    QStringList rows;
    for (int i = 0; i < names.size(); ++i)
        rows << format.arg(i + 1).arg(names[i]);
    return rows;
}

// Names of the kind's staged records in use, in record order.
QString stagedNames(int kind)
{
    const ImportStaging& s = gImport();
    QStringList out;
    auto add = [&out](const auto& table, auto name) {
        for (const auto& r : table)
            if (r.Valid > 0)
                out << ModShowFreFun::RTrimNul(name(r));
    };
    switch (kind) {
    case 0: add(s.Channels, [](auto& r) { return r.Name; }); break;
    case 1: add(s.RadioIds, [](auto& r) { return r.Name; }); break;
    case 5: add(s.Contacts, [](auto& r) { return r.Name; }); break;
    default: break;
    }
    return out.join(',');
}

// What one import of a file did: its result, every message and question in order with the answer
// given, the names staged, the report lines and the remarks and refusals of the end message.
QString transcript(bool result, const QStringList& shown, int kind)
{
    QStringList out{result ? "true" : "false"};
    for (const QString& m : shown)
        out << "shown: " + m;
    // A stopped import commits nothing: what it staged is no outcome.
    if (result)
        out << "names: " + stagedNames(kind);
    for (const QString& l : gConflictLines)
        out << "report: " + l;
    for (const ImportFailure& n : gImportNotes)
        out << "note: " + n.reason;
    for (const ImportFailure& f : gImportFailures)
        out << "refused: " + f.reason;
    return out.join('\n');
}

TEST_F(ImportQuestions, TheRowsQuestionsAskAndStoreWhatTheyDidWhenTheFileWasReadTwice)
{
    const QString same = "\"%1\",\"%2\"";
    const QString contact = "\"%1\",\"10%1\",\"%2\",\"L20550\"";
    using A = platform::Answer;
    const struct
    {
        const char* what;
        int kind;
        QString file;
        QList<A> answers;
        QString want;
    } cases[] = {
        {"channels, Yes Yes", 0, csv("a.CSV", QStringList{kChannels} + numbered(same, {"CH", "X", "CH", "CH", "Y"})),
         {A::Yes, A::Yes},
         "true\nshown: L99924 %1 CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4\n"
         "shown: L98404 %1 CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4 CH1\nnames: CH,X,CH1,CH2,Y\n"
         "report: L99008,L29110:CH(L990123,L990121)\nreport: L99008,L29110:CH(L990124,L990121)\n"
         "note: L98402 L98403 L99925 4 %2 %3 %4 CH CH1 %4 %5, L98403 L99925 5 %2 %3 %4 CH CH2 %4 %5 %2 %3 %4 %5"},
        {"channels, Yes No", 0, csv("a.CSV", QStringList{kChannels} + numbered(same, {"CH", "X", "CH", "CH", "Y"})),
         {A::Yes, A::No},
         "true\nshown: L99924 %1 CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4\n"
         "shown: L98404 %1 CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4 CH1\nnames: CH,X,CH,CH,Y\n"
         "report: L99008,L29110:CH(L990123,L990121)\nreport: L99008,L29110:CH(L990124,L990121)"},
        {"channels, No", 0, csv("a.CSV", QStringList{kChannels} + numbered(same, {"CH", "X", "CH", "CH", "Y"})),
         {A::No},
         "false\nshown: L99924 %1 CH L99925 2 %2 %3 %4 L99925 4 %2 %3 %4\n"
         "report: L99008,L29110:CH(L990123,L990121)"},
        {"contacts: a name, then an ID", 5,
         csv("c1.CSV", QStringList{kContacts} + numbered(contact, {"Ann", "Bob", "Ann"}) << "\"4\",\"101\",\"Cy\",\"L20550\""
                                                                                          << "\"5\",\"105\",\"Ann\",\"L20550\""),
         {A::Yes, A::Yes},
         "false\nshown: L99924 %1 Ann L99925 2 %2 %3 %4 L99925 4 %2 %3 %4\n"
         "shown: L98404 %1 Ann L99925 2 %2 %3 %4 L99925 4 %2 %3 %4 Ann1\n"
         "shown: L99007\nL99732 101 2 5 %4\n%1\n"
         "report: L99008,L29115:Ann(L990123,L990121)\nreport: L99007,L29115:101(L990124,L990121)"},
        {"contacts: an ID, then a name", 5,
         csv("c2.CSV", QStringList{kContacts} << "\"1\",\"100\",\"Ann\",\"L20550\"" << "\"2\",\"100\",\"Bob\",\"L20550\""
                                             << "\"3\",\"103\",\"Ann\",\"L20550\""),
         {A::Yes, A::Yes},
         "false\nshown: L99007\nL99732 100 2 3 %4\n%1\nreport: L99007,L29115:100(L990122,L990121)"},
        {"radio IDs: the ID before the name of one row", 1,
         csv("r.CSV", QStringList{kRadioIds} << "\"1\",\"7\",\"R\"" << "\"2\",\"7\",\"R\""),
         {A::Yes, A::Yes},
         "false\nshown: L99007\nL99732 7 2 3 %4\n%1\nreport: L99007,L29111:7(L990122,L990121)"},
        {"a download of names cut to one", 5,
         [&] {
             const QString p = path("d.cgi");
             writeFile(p, (kDownload + "1001,A,ABCDEFGHIJKLMNOPQ,X,Y,Z,R<br/>1002,B,ABCDEFGHIJKLMNOPQR,X,Y,Z,R<br/>"
                                       "1003,C,Bea,X,Y,Z,R<br/>1004,D,ABCDEFGHIJKLMNOPQRS,X,Y,Z,R<br/>")
                              .toUtf8());
             return p;
         }(),
         {A::Yes, A::Yes},
         "true\nshown: L99924 %1 ABCDEFGHIJKLMNOP L98421 L99926 1 %2 %3 %4 ABCDEFGHIJKLMNOPQ %3 %4 %5 L98421 L99926 2 %2 "
         "%3 %4 ABCDEFGHIJKLMNOPQR %3 %4 %5\nshown: L98404 %1 ABCDEFGHIJKLMNOP L98421 L99926 1 %2 %3 %4 "
         "ABCDEFGHIJKLMNOPQ %3 %4 %5 L98421 L99926 2 %2 %3 %4 ABCDEFGHIJKLMNOPQR %3 %4 %5 ABCDEFGHIJKLMNO1\n"
         "names: ABCDEFGHIJKLMNOP,ABCDEFGHIJKLMNO1,Bea,ABCDEFGHIJKLMNO2\n"
         "report: L99008,L29115:ABCDEFGHIJKLMNOPQR(L990122,L990121)\n"
         "report: L99008,L29115:ABCDEFGHIJKLMNOPQRS(L990124,L990121)\n"
         "note: L98402 L98403 L99926 2 %2 %3 %4 ABCDEFGHIJKLMNOPQR ABCDEFGHIJKLMNO1 %4 %5, L98403 L99926 4 %2 %3 %4 "
         "ABCDEFGHIJKLMNOPQRS ABCDEFGHIJKLMNO2 %4 %5 %2 %3 %4 %5\n"
         "note: L98411 L98403 L99926 1 %2 %3 %4 ABCDEFGHIJKLMNOPQ ABCDEFGHIJKLMNOP %4 %5 L99632 %3 %4 %5"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        gConflictLines.clear();
        prompter.shown.clear();
        prompter.answers = c.answers;
        const bool result = Mod_List::ImportFromFile(c.kind, c.file);
        QString want = c.want;
        EXPECT_EQ(transcript(result, messages(), c.kind).toStdString(), want.replace("%1", c.file).toStdString()) << c.what;
    }
}

// A question answered in one file of an import is not asked again in the next: its answer holds.
TEST_F(ImportQuestions, AnAnswerHoldsForTheFilesAfterIt)
{
    const QString same = "\"%1\",\"%2\"";
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    ASSERT_TRUE(Mod_List::ImportFromFile(0, csv("a.CSV", QStringList{kChannels} + numbered(same, {"CH", "CH"}))));
    EXPECT_EQ(messages().size(), 2);
    prompter.shown.clear();
    ASSERT_TRUE(Mod_List::ImportFromFile(0, csv("b.CSV", QStringList{kChannels} + numbered(same, {"A", "A", "A"}))));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(stagedNames(0), "A,A1,A2");
}

// A download's record left out raises no question and is named as left out, not renamed: the
// record after it takes its place and keeps its own name.
TEST_F(ImportQuestions, ARecordLeftOutRaisesNoQuestion)
{
    const QString p = path("left.cgi");
    writeFile(p, (kDownload + "1001,A,Bea,X,Y,Z,R<br/>16777216,B,Bea,X,Y,Z,R<br/>1003,C,Carl,X,Y,Z,R<br/>").toUtf8());
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    ASSERT_TRUE(Mod_List::ImportFromFile(5, p));
    EXPECT_EQ(transcript(true, messages(), 5).toStdString(),
              "true\nnames: Bea,Carl\nreport: L99008,L29115:Bea(L990122,L990121)\n"
              "note: L99542 1 2 1 L29179 Radio ID L99804 16777216 L20552 %3 %4 %3");
}

// A file read both ways whose likelier reading is refused: the questions on its rows come from the
// reading answered, and the report holds that reading's lines alone.
TEST_F(ImportQuestions, TheRowsOfTheReadingAnsweredAreAskedAbout)
{
    // "ß" as UTF-8 is no character of the radio's GBK; in the code page its bytes read "脽".
    const QString p = path("both.CSV");
    writeFile(p, ModShowFreFun::ToTextBytes(kRadioIds + "\r\n\"1\",\"7\",\"Dup\"\r\n\"2\",\"8\",\"Dup\"\r\n")
                     + QStringLiteral("\"3\",\"9\",\"Straße\"\r\n").toUtf8());
    prompter.answers = {platform::Answer::Yes, platform::Answer::Yes};
    // The code page, the reading that stores every cell.
    prompter.onChoose = [](const platform::RecordingPrompter::Choice& c) {
        for (int b = 0; b < static_cast<int>(c.buttons.size()); ++b)
            if (!c.buttons[b].contains("UTF-8"))
                return b;
        return 0;
    };
    ASSERT_TRUE(Mod_List::ImportFromFile(1, p)) << messages().join('\n').toStdString();
    prompter.onChoose = nullptr;
    ASSERT_EQ(prompter.choices.size(), 1u);
    EXPECT_EQ(stagedNames(1), QStringLiteral("Dup,Dup1,Stra脽e"));
    EXPECT_EQ(gConflictLines, QStringList{"L99008,L29111:Dup(L990122,L990121)"});
    // The question on the encoding (naming the refusal of the other reading), then the two on the rows.
    ASSERT_EQ(messages().size(), 3) << messages().join('\n').toStdString();
    EXPECT_TRUE(messages()[1].startsWith("L99924 ")) << messages()[1].toStdString();
    EXPECT_TRUE(messages()[2].startsWith("L98404 ")) << messages()[2].toStdString();
}

// A file refused for its cells names the first twenty with their lines and columns and counts the
// rest, in a file of many rows as in one of a few; a download leaves out each record that holds
// one and counts them, refused when it stores none.
TEST_F(ImportQuestions, ARefusalNamesTheFirstCellsAndCountsTheRest)
{
    // "ß" is no character of the radio's GBK; "x" a number no call ID is.
    QStringList rows{kContacts};
    for (int i = 1; i <= 300; ++i) {
        const bool refused = i % 3 == 0;
        const QString id = i % 50 == 0 ? "x" : QString::number(1000 + i);
        rows << QStringLiteral("\"%1\",\"%2\",\"%3\",\"L20550\"").arg(i).arg(id, refused ? QStringLiteral("Straße %1").arg(i)
                                                                                          : QStringLiteral("Anna %1").arg(i));
    }
    const QString p = utf8("many.CSV", rows);
    EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
    ASSERT_EQ(gImportFailures.size(), 1u);
    const QString why = gImportFailures[0].reason;
    QStringList named = why.split('\n');
    ASSERT_EQ(named.size(), 22) << why.toStdString();
    EXPECT_EQ(named.value(0), "L29165 4 %2 %3: L29179 Name L99631 Straße 3 ß L99632 %3") << why.toStdString();
    EXPECT_EQ(named.value(15), "L29165 49 %2 %3: L29179 Name L99631 Straße 48 ß L99632 %3") << why.toStdString();
    EXPECT_EQ(named.value(16), "L29165 51 %2 %3: L29179 Radio ID L29160 x %2 %3 %3") << why.toStdString();
    EXPECT_EQ(named.value(19), "L29165 58 %2 %3: L29179 Name L99631 Straße 57 ß L99632 %3") << why.toStdString();
    // 100 names and 6 IDs; the name beside a refused ID is read too. Then how the file was read.
    EXPECT_EQ(named.value(20), "L99803 86 %2 %3 %4") << why.toStdString();
    EXPECT_EQ(named.value(21), "L99814 UTF-8 %2 %3 %4") << why.toStdString();

    // A download: every record of a name the radio cannot keep left out, the first named (the
    // last one too, whose place no record after it takes).
    QString cgi = kDownload;
    for (int i = 1; i <= 501; ++i)
        cgi += QStringLiteral("%1,C,%2,X,Y,Z,R<br/>").arg(2000 + i).arg(i % 5 == 0 ? QStringLiteral("Bea %1").arg(i)
                                                                               : QStringLiteral("Groß %1").arg(i));
    const QString d = path("d.cgi");
    writeFile(d, "\xEF\xBB\xBF" + cgi.toUtf8());
    Mod_List_Fun::ResetImport();
    prompter.answers = {platform::Answer::Yes};
    EXPECT_TRUE(Mod_List::ImportFromFile(5, d));
    ASSERT_EQ(gImportNotes.size(), 1u);
    EXPECT_EQ(gImportNotes[0].reason.toStdString(), "L99542 401 1 1 L29179 Name L99631 Groß 1 ß L99632 %3");
    EXPECT_EQ(stagedNames(5).count(','), 99);

    // None stored: the download is refused, counting them all.
    cgi = kDownload;
    for (int i = 1; i <= 500; ++i)
        cgi += QStringLiteral("%1,C,Groß %2,X,Y,Z,R<br/>").arg(2000 + i).arg(i);
    writeFile(d, "\xEF\xBB\xBF" + cgi.toUtf8());
    Mod_List_Fun::ResetImport();
    EXPECT_TRUE(Mod_List::ImportFromFile(5, d));
    ASSERT_EQ(gImportFailures.size(), 1u);
    EXPECT_EQ(gImportFailures[0].reason.toStdString(),
              "L99543 L99542 500 1 1 L29179 Name L99631 Groß 1 ß L99632 %3 %2 %3 %4\nL99814 UTF-8 %2 %3 %4");
}

// An English codeplug's file packs a contact's texts in 7 bits: past the cells a refusal names, a
// text is counted whichever keeps it from being stored (the radio's GBK lacks "ß" and "ö"; the
// file, "ü"), and a call ID no number beside it; a download stores the records that hold none.
TEST_F(ImportQuestions, AnEnglishFileCountsEveryTextItCannotKeepWhicheverTheReason)
{
    const SystemAs sys("409", "1252", "Soft_English");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    // Per four rows: one stored, one "Groß", one "Müller", one of ID "x" named "Jörg" (two cells).
    QStringList rows{kContacts};
    for (int i = 1; i <= 300; ++i) {
        const QString name = QStringList{"Ann", "Groß", "Müller", "Jörg"}[i % 4] + QStringLiteral(" %1").arg(i);
        rows << QStringLiteral("\"%1\",\"%2\",\"%3\",\"L20550\"").arg(i).arg(i % 4 == 3 ? QStringLiteral("x") : QString::number(1000 + i), name);
    }
    EXPECT_TRUE(Mod_List::ImportFromFile(5, utf8("many.CSV", rows)));
    ASSERT_EQ(gImportFailures.size(), 1u);
    const QStringList named = gImportFailures[0].reason.split('\n');
    ASSERT_EQ(named.size(), 22) << gImportFailures[0].reason.toStdString();
    EXPECT_TRUE(named.value(0).startsWith("L29165 2 ") && named.value(0).contains("Groß 1 ß")) << named.value(0).toStdString();
    EXPECT_TRUE(named.value(1).startsWith("L29165 3 ") && named.value(1).contains("Müller 2 ü")) << named.value(1).toStdString();
    // 75 rows of each refused name and 75 of a refused ID beside one: 300 cells, 20 of them named.
    EXPECT_EQ(named.value(20), "L99803 280 %2 %3 %4") << gImportFailures[0].reason.toStdString();

    // A download of them: each record of a refused text left out and counted, the first named.
    for (const bool anyStored : {true, false}) {
        SCOPED_TRACE(anyStored ? "some stored" : "none stored");
        QString cgi = kDownload;
        for (int i = 1; i <= 500; ++i) {
            const int k = anyStored ? i % 5 : 1 + (i - 1) % 4;
            const QString name = k == 0 ? QStringLiteral("Bea %1").arg(i) : k == 2 ? QStringLiteral("Müller %1").arg(i) : QStringLiteral("Groß %1").arg(i);
            cgi += QStringLiteral("%1,C,%2,%3,Y,Z,%4<br/>")
                       .arg(2000 + i)
                       .arg(name, k == 3 ? QStringLiteral("Zürich") : QStringLiteral("X"), k == 4 ? QStringLiteral("Café") : QStringLiteral("R"));
        }
        const QString d = path("d.cgi");
        writeFile(d, "\xEF\xBB\xBF" + cgi.toUtf8());
        Mod_List_Fun::ResetImport();
        prompter.answers = {platform::Answer::Yes};
        EXPECT_TRUE(Mod_List::ImportFromFile(5, d));
        const QString first = "1 1 L29179 Name L99631 Groß 1 ß";
        if (anyStored) {
            ASSERT_EQ(gImportNotes.size(), 1u);
            EXPECT_TRUE(gImportNotes[0].reason.startsWith("L99542 400 " + first)) << gImportNotes[0].reason.toStdString();
            EXPECT_EQ(stagedNames(5).count(','), 99);
        } else {
            ASSERT_EQ(gImportFailures.size(), 1u);
            EXPECT_TRUE(gImportFailures[0].reason.startsWith("L99543 L99542 500 " + first)) << gImportFailures[0].reason.toStdString();
        }
    }
}

// A row read again as the record it carries (moved from another number) takes back the errors of
// its first reading and adds those of the second after the others: the refusal names the first
// twenty then, a cell counted before among them.
TEST_F(ImportQuestions, ARowReadAgainLeavesTheFirstTwentyCellsNamed)
{
    // Line 2 numbers as channel 1 the channel "信道三" (the fixture's third), its power refused.
    QStringList rows{head({"L10000", "L20001", "L20010", "L10002", "L20021"}),
                     QStringLiteral("\"1\",\"信道三\",\"438.5\",\"433.5\",\"high\"")};
    // The rows after it leave the numbers of the fixture's channels free (3 and 6).
    for (int i = 2, n = 2; i <= 25; ++i, ++n) {
        n += n == 3 || n == 6 ? 1 : 0;
        rows << QStringLiteral("\"%1\",\"Straße %2\",\"440\",\"440\",\"\"").arg(n).arg(i);
    }
    EXPECT_TRUE(Mod_List::ImportFromFile(0, utf8("moved.CSV", rows)));
    ASSERT_EQ(gImportFailures.size(), 1u);
    QStringList want;
    for (int i = 2; i <= 21; ++i)
        want << "L29165 " + QString::number(i + 1) + " %2 %3: L29179 L20001 L99631 " + QStringLiteral("Straße ")
                + QString::number(i) + QStringLiteral(" ß L99632 %3");
    want << "L99803 5 %2 %3 %4"
         << "L99814 UTF-8 %2 %3 %4";
    EXPECT_EQ(gImportFailures[0].reason.toStdString(), want.join('\n').toStdString());
}

} // namespace
