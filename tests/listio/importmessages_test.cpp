// The import's questions and messages as docs/list-files.md promises them, in each of the three
// language files: the questions on two rows of one name name the file, both rows and the new
// name; the report question comes before the end message, which names the rows renamed and the
// columns not read; index lines, FIFOs and missing folders are refused with true reasons; every
// placeholder is filled.
#include "../codeplug/CodeplugFileFixture.h"

#include "codeplug/ModInitData.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_List.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "listio/Mod_List_Fun.h"
#include "platform/MessageParts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

using platform::Answer;

class ImportMessages : public CodeplugFileFixture
{
  protected:
    void TearDown() override
    {
        Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Ask);
        Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Ask);
        ModFunLang::SetLanguage(1);
        CodeplugFileFixture::TearDown();
    }
    static QString T(long long id) { return ModFunLang::GetLangText(id); }
    static QString quoted(const QString& t) { return T(99547) + t + T(99548); }
    // A placeholder left unfilled ("%1") or a text missing from the language file.
    static bool whole(const QString& text) { return !text.contains(QRegularExpression("%[0-9]")); }
    QString import(int kind, const QString& p, const QList<Answer>& answers)
    {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        prompter.answers = answers;
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = p;
        Frm_Import_Logic::ImportPaths(paths);
        return messages().value(messages().size() - 1);
    }
};

TEST_F(ImportMessages, TheQuestionsAndMessagesSayWhatTheReadmeSaysInEveryLanguage)
{
    Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Accept);
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        const std::string in = "language " + std::to_string(lang);
        for (long long id : {98400, 98401, 98402, 98403, 98404, 98405, 98406, 98407, 98408, 98409, 98410})
            ASSERT_FALSE(T(id).isEmpty()) << in << " " << id;

        // Two rows of one name, renamed; a column of the user's own at the end.
        const QString p = path(QStringLiteral("ids%1.CSV").arg(lang));
        writeFile(p,
                  ModShowFreFun::ToTextBytes(Mod_ListExport::WriteHeaderRow(ListFileKind::RadioId) +
                                             ",\"Comment\"\r\n"
                                             "\"1\",\"100\",\"Work\",\"\"\r\n\"2\",\"101\",\"Other\",\"\"\r\n"
                                             "\"3\",\"102\",\"Work\",\"\"\r\n"));
        const QString end = import(ListFileKind::RadioId, p, {Answer::Yes, Answer::Yes, Answer::No});
        const QString line2 = T(99925).arg(2), line4 = T(99925).arg(4);
        ASSERT_EQ(messages().size(), 4) << in << messages().join('|').toStdString();
        for (const QString& m : messages())
            EXPECT_TRUE(whole(m)) << in << ": " << m.toStdString();
        const QString first = messages()[0], second = messages()[1];
        for (const QString& part : {p, QString("Work"), line2, line4})
            EXPECT_TRUE(first.contains(part))
                << in << ": " << part.toStdString() << " in " << first.toStdString();
        for (const QString& part : {p, QString("Work"), line2, line4, QString("Work1")})
            EXPECT_TRUE(second.contains(part))
                << in << ": " << part.toStdString() << " in " << second.toStdString();
        EXPECT_EQ(prompter.shown[1].buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(messages()[2], T(99011)) << in;
        EXPECT_TRUE(end.startsWith("Import Complete!\n")) << in << ": " << end.toStdString();
        EXPECT_TRUE(end.contains(T(98403).arg(line4, "Work", "Work1"))) << in << ": " << end.toStdString();
        EXPECT_TRUE(end.contains(T(98401).arg(4).arg(quoted("Comment")))) << in << ": " << end.toStdString();
        EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[2].Name), "Work1") << in;

        // An index line with a cell too many: that line, the cells it holds and what an entry is.
        const QString lst = path(QStringLiteral("set%1.LST").arg(lang));
        writeFile(lst, "2\r\n1,\"" + p.section('/', -1).toUtf8() + "\"\r\n13,\"Status.CSV\",\"x\"\r\n");
        prompter.shown.clear();
        Mod_List_Fun::ResetImport();
        EXPECT_FALSE(Mod_List::ImportFromFileList(lst)) << in;
        ASSERT_EQ(messages().size(), 1) << in;
        EXPECT_TRUE(messages()[0].contains(T(29165).arg(3) + ": " + T(98407).arg(2).arg(3)))
            << in << ": " << messages()[0].toStdString();
        EXPECT_TRUE(whole(messages()[0])) << in << ": " << messages()[0].toStdString();

        // A FIFO, a file in a folder that does not exist: refused once, with what it is, or the
        // system's reason.
        const QString fifo = path(QStringLiteral("fifo%1.CSV").arg(lang));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const struct
        {
            QString file, reason;
        } refused[] = {
            {fifo, T(29191) + ": " + T(98408)},
            {path("missing/ids.CSV"), T(29178) + ": " + QString::fromLocal8Bit(std::strerror(ENOENT))},
        };
        for (const auto& r : refused) {
            const QString summary = import(ListFileKind::RadioId, r.file, {});
            EXPECT_TRUE(summary.startsWith(T(29181))) << in << ": " << summary.toStdString();
            EXPECT_TRUE(summary.endsWith(r.file + ": " + r.reason)) << in << ": " << summary.toStdString();
            EXPECT_EQ(summary.count(T(29191)), r.reason.count(T(29191)))
                << in << ": " << summary.toStdString();
            EXPECT_TRUE(whole(summary)) << in << ": " << summary.toStdString();
        }
    }
}

// The question on a file's encoding counts what it says, at any size: how many cells it asks
// about, listing the first 100 both ways and then how many more; the cells read one way whatever
// the answer, the first 100 and then exactly how many it leaves out; the file described by the
// cells read each way. Headless, the refusal lists the first 20 and how many more. A download of
// n records, each with a name asked about ("José 7" reads "Jos茅 7" in GBK, text too), a city
// typed in GBK read so whatever the answer ("聞" reads as UTF-8 the control character U+0084) and
// a state typed in GBK that is no UTF-8.
TEST_F(ImportMessages, TheEncodingQuestionCountsWhatItSaysAtAnySize)
{
    ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
    for (const int n : {100, 101, 10000}) {
        QByteArray bytes = "Radio ID,Callsign,Name,City,State<br/>\r\n";
        for (int i = 1; i <= n; ++i)
            bytes += QByteArray::number(3100000 + i) + ",HB9," + QStringLiteral("José %1").arg(i).toUtf8() + ","
                + ModShowFreFun::ToGbkBytes(QStringLiteral("聞")) + "," + ModShowFreFun::ToGbkBytes(QStringLiteral("北京")) + "<br/>\r\n";
        const QString p = path(QStringLiteral("dl%1.cgi").arg(n));
        writeFile(p, bytes);
        const long listed = std::min(n, 100), more = n - listed;
        for (int lang = 1; lang <= (n == 101 ? 3 : 1); ++lang) {
            ModFunLang::SetLanguage(lang);
            const std::string at = std::to_string(n) + " records, language " + std::to_string(lang);
            Mod_List_Fun::ResetImport();
            prompter.choices.clear();
            std::array<QString, 20> paths;
            paths[static_cast<size_t>(ListFileKind::Contact)] = p;
            EXPECT_FALSE(Frm_Import_Logic::ImportPaths(paths)) << at << ": import nothing, the default";
            ASSERT_EQ(prompter.choices.size(), 1) << at;
            const QString q = prompter.choices[0].text;
            const QStringList lines = q.split(QLatin1Char('\n'));
            EXPECT_TRUE(whole(q)) << at << ": " << q.left(400).toStdString();
            EXPECT_TRUE(q.startsWith(T(98303).arg(QFileInfo(p).fileName(), "GBK") + " " + T(98307).arg(n).arg("GBK")))
                << at << ": " << q.left(400).toStdString();
            // The first 100 of each, in file order, then how many more.
            EXPECT_EQ(q.count(QStringLiteral("José ")), listed) << at;
            EXPECT_EQ(q.count(QStringLiteral("聞")), listed) << at;
            auto name = [](long i) { return QRegularExpression(QStringLiteral("José %1(?![0-9])").arg(i)); };
            EXPECT_TRUE(q.contains(name(listed))) << at;
            EXPECT_FALSE(q.contains(name(listed + 1))) << at;
            const QString notListed = T(98318).left(T(98318).indexOf(QStringLiteral("%1")));
            EXPECT_EQ(lines.contains(T(98318).arg(more)), more > 0) << at;
            EXPECT_EQ(lines.filter(QRegularExpression("^" + QRegularExpression::escape(notListed))).size(), more > 0 ? 1 : 0)
                << at;
            EXPECT_EQ(lines.contains(T(98309).arg(more)), more > 0) << at;
            EXPECT_EQ(q.count(T(98309).left(T(98309).indexOf(QStringLiteral("%1")))), more > 0 ? 1 : 0) << at;
        }
        ModFunLang::SetLanguage(1);
        // Headless: refused, naming the first 20 both ways and how many more.
        Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Refuse);
        Mod_List_Fun::ResetImport();
        EXPECT_TRUE(Mod_List::ImportFromFile(ListFileKind::Contact, p));
        Mod_List::SetEncodingPolicy(Mod_List::EncodingPolicy::Ask);
        const QString refused = Mod_List::ImportSummary();
        EXPECT_EQ(refused.count(QStringLiteral("José ")), 20) << n << ": " << refused.left(300).toStdString();
        EXPECT_TRUE(refused.contains(T(98318).arg(n - 20) + "\n" + T(98314).arg(n))) << n << ": " << refused.right(400).toStdString();
    }
}

// Rows renamed in one file while another file of the import is refused: the end message names the
// refused file under "not imported" and the renamed one, which was imported, under its own words,
// in every language; a file imported without remarks beside them (a DTMF code file) is named as
// imported too, under words of its own.
TEST_F(ImportMessages, ARenamedFileBesideARefusedOneIsNamedAsImported)
{
    Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Accept);
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        const std::string in = "language " + std::to_string(lang);
        ModInitData::InitAllTables();
        const QString ids = path(QStringLiteral("renamed%1.CSV").arg(lang));
        writeFile(ids, ModShowFreFun::ToTextBytes(Mod_ListExport::WriteHeaderRow(ListFileKind::RadioId)
                                                  + "\r\n\"1\",\"100\",\"Work\"\r\n\"2\",\"101\",\"Work\"\r\n"));
        const QString bad = path(QStringLiteral("refused%1.CSV").arg(lang));
        writeFile(bad, "\"Nothing\"\r\n\"1\"\r\n");
        const QString dtmf = path(QStringLiteral("DTMFCode%1.CSV").arg(lang));
        ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::DtmfCode, dtmf));
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        prompter.answers = {Answer::Yes, Answer::Yes, Answer::No};
        std::array<QString, 20> paths;
        paths[ListFileKind::RadioId] = ids;
        paths[ListFileKind::StatusMsg] = bad;
        paths[ListFileKind::DtmfCode] = dtmf;
        Frm_Import_Logic::ImportPaths(paths);
        const QString end = messages().value(messages().size() - 1);
        SCOPED_TRACE(in + "\n" + end.toStdString());
        EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[1].Name), "Work1");  // imported, renamed
        EXPECT_TRUE(whole(end));
        const QString notImported = T(29181), imported = T(29180);
        ASSERT_TRUE(end.startsWith(notImported));
        ASSERT_TRUE(end.contains("\n" + imported + "\n"));
        const QString refusedPart = end.section(imported, 0, 0), importedPart = end.section(imported, 1);
        EXPECT_TRUE(refusedPart.contains(bad));
        EXPECT_FALSE(refusedPart.contains(ids));
        EXPECT_TRUE(importedPart.contains(ids + ": " + T(98402).arg(T(98403).arg(T(99925).arg(3), "Work", "Work1"))));
        EXPECT_FALSE(importedPart.contains(bad));
        ASSERT_TRUE(refusedPart.contains("\n" + T(98166) + "\n"));
        const QString withoutRemarks = refusedPart.section(T(98166), 1);
        EXPECT_TRUE(withoutRemarks.contains(dtmf));
        EXPECT_FALSE(withoutRemarks.contains(bad) || withoutRemarks.contains(ids));
        EXPECT_FALSE(refusedPart.section(T(98166), 0, 0).contains(dtmf));
    }
}

// A set of which one file is refused, imported in the window after either answer to the question
// on cells a spreadsheet saved as values: every file of the set is listed under what it did
// (refused, not read, imported, imported with remarks), and the message ends with what became of
// the files, so that a window too small for it, which keeps its last line in sight, shows no
// file's line apart from the words it stands under.
TEST_F(ImportMessages, EveryFileOfASetIsListedUnderWhatItDid)
{
    for (int lang = 1; lang <= 3; ++lang)
        for (const Answer answer : {Answer::Yes, Answer::No}) {
            ModFunLang::SetLanguage(lang);
            ModInitData::InitAllTables();
            gMdc.IdList[0].Valid = 1;
            gMdc.IdList[0].Name = QStringLiteral("1/2");
            const QString folder = path(QStringLiteral("set%1%2").arg(lang).arg(answer == Answer::Yes));
            ASSERT_TRUE(QDir().mkpath(folder));
            Mod_List_Fun::FillDefaultListSet();
            ASSERT_TRUE(Mod_List_Fun::ExportToFileList(folder + "/set.LST")) << messages().join("\n").toStdString();
            const auto file = [&](int kind) { return folder + "/" + Mod_ListPort::DefaultFileName(kind); };
            // Gnumeric under de_DE: the ZDC1200 name "1/2" saved as the first of February; a radio
            // ID typed wrong.
            const QString zdc = file(ListFileKind::MdcCode), ids = file(ListFileKind::RadioId);
            ASSERT_TRUE(readFile(zdc).contains("\"1/2\"")) << readFile(zdc).constData();
            writeFile(zdc, readFile(zdc).replace("\"1/2\"", "\"2026/02/01\""));
            QByteArray idBytes = readFile(ids);
            ASSERT_TRUE(idBytes.endsWith("\r\n"));
            writeFile(ids, idBytes + "\"2\",\"12x\",\"Typed\"\r\n");
            Mod_List_Fun::ResetImport();
            prompter.shown.clear();
            prompter.answers = {Answer::Yes, Answer::Ok, answer, Answer::No, Answer::No};  // the set, the refusal, the question
            EXPECT_TRUE(Frm_Import_Logic::ImportList(folder + "/set.LST"));
            const QString end = messages().value(messages().size() - 1);
            const std::string in = "language " + std::to_string(lang) + (answer == Answer::Yes ? ", Yes" : ", No") + ":\n" + end.toStdString();
            EXPECT_TRUE(whole(end)) << in;
            EXPECT_EQ(ModShowFreFun::RTrimNul(gMdc.IdList[0].Name), answer == Answer::Yes ? "2026/02/" : "1/2") << in;
            // Each file's line under the words it stands under.
            std::map<QString, QString> under;
            QString heading;
            const QStringList headings{T(29181), T(99923), T(98166), T(29180)};
            for (const QString& line : end.split('\n')) {
                if (headings.contains(line)) {
                    heading = line;
                    continue;
                }
                for (const int kind : Mod_ListPort::OfferedKinds())
                    if (line.contains(file(kind) + ":") || line.endsWith(file(kind)))
                        under[file(kind)] = heading;
            }
            for (const int kind : Mod_ListPort::OfferedKinds()) {
                const QString expected = kind == ListFileKind::RadioId                         ? T(29181)
                    : kind == ListFileKind::ZoneBars                                           ? T(99923)
                    : kind == ListFileKind::MdcCode && answer == Answer::Yes                   ? T(29180)
                                                                                               : T(98166);
                EXPECT_EQ(under[file(kind)], expected) << Mod_ListPort::DefaultFileName(kind).toStdString() << " in " << in;
            }
            const long read = static_cast<long>(Mod_ListPort::OfferedKinds().size()) - 2;
            EXPECT_TRUE(end.endsWith(T(98612).arg(read).arg(answer == Answer::Yes ? 1 : 0).arg(1))) << in;
            const platform::MessageParts parts = platform::SplitMessage(end);
            EXPECT_EQ(parts.tail, T(98612).arg(read).arg(answer == Answer::Yes ? 1 : 0).arg(1)) << in;
            EXPECT_EQ(parts.head, T(29181)) << in;
        }
}

// Counts are true in their words: one cell a spreadsheet saved as a value is "1 cell", in the
// question and among the remarks, two are "2 cells"; every placeholder filled, in every language.
TEST_F(ImportMessages, OneCellIsNamedAsOne)
{
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        const std::string in = "language " + std::to_string(lang);
        for (const int cells : {1, 2}) {
            ModInitData::InitAllTables();
            for (int i = 0; i < 2; ++i) {
                gOneTouch.StatusMsgs[static_cast<size_t>(i)].Valid = 1;
                gOneTouch.StatusMsgs[static_cast<size_t>(i)].Content = i == 0 ? QStringLiteral("1.50") : QStringLiteral("50%");
            }
            const QString p = path(QStringLiteral("Status%1%2.CSV").arg(lang).arg(cells));
            ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::StatusMsg, p));
            QByteArray bytes = readFile(p).replace("\"1.50\"", "\"1,5\"");
            if (cells == 2)
                bytes.replace("\"50%\"", "\"0.5\"");
            writeFile(p, bytes);
            const QString q = import(ListFileKind::StatusMsg, p, {Answer::No});
            SCOPED_TRACE(in + ", " + std::to_string(cells) + "\n" + messages().join("\n---\n").toStdString());
            ASSERT_GE(messages().size(), 2);
            const QString question = messages()[messages().size() - 2];
            EXPECT_TRUE(question.startsWith(cells == 1 ? T(98156) : T(98150).arg(2)));
            EXPECT_TRUE(question.endsWith(cells == 1 ? T(98157) : T(98153)));
            EXPECT_TRUE(whole(question));
            if (lang == 1) {
                EXPECT_EQ(question.contains("1 cell of the files differs"), cells == 1);
                EXPECT_FALSE(question.contains("1 cells"));
            }
            EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content), "1.50");
            Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Keep);
            const QString end = import(ListFileKind::StatusMsg, p, {});
            Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
            EXPECT_TRUE(end.contains(cells == 1 ? T(98158) : T(98154).arg(2))) << end.toStdString();
            EXPECT_TRUE(whole(end)) << end.toStdString();
            if (lang == 1) {
                EXPECT_FALSE(end.contains("1 cells")) << end.toStdString();
            }
        }
    }
}

// A name or cell of megabytes from a file is quoted by its start and its length, never whole: an
// index entry naming a file of 4 MB (not there), an entry whose list kind is 4 MB of digits, and a
// list file with a column title of 60,000 characters. Every message stays short.
TEST_F(ImportMessages, LongNamesFromFilesAreQuotedByTheirStartAndLength)
{
    for (int lang = 1; lang <= 3; ++lang) {
        ModFunLang::SetLanguage(lang);
        ASSERT_TRUE(whole(ModFunLang::QuotedPart(QString(300, u'x')))) << lang;
    }
    ModFunLang::SetLanguage(1);
    const QString longName = QString(4 << 20, u'N') + QStringLiteral(".CSV");
    const QString cut = ModFunLang::QuotedPart(longName);
    EXPECT_EQ(cut, T(99533).arg(QString(64, u'N')).arg(longName.size()));
    EXPECT_EQ(ModFunLang::QuotedPart(QString(256, u'n')), QString(256, u'n'));  // as long as a file name: whole
    EXPECT_EQ(ModFunLang::QuotedPath("/a/b/" + longName), "/a/b/" + cut);
    auto expectShort = [this](const char* what) {
        for (const QString& m : messages())
            EXPECT_LT(m.size(), 1000) << what << ": " << m.left(300).toStdString();
    };

    const QString lst = path("long.LST");
    writeFile(lst, "1\r\n0,\"" + longName.toUtf8() + "\"\r\n");
    prompter.shown.clear();
    Mod_List_Fun::ResetImport();
    EXPECT_TRUE(Mod_List::ImportFromFileList(lst));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "ImportFromFileError---0--" + QFileInfo(lst).absolutePath() + "/" + cut + "\n"
                                 + T(99733).arg(cut));
    EXPECT_TRUE(Mod_List::ImportSummary(false).contains(QFileInfo(lst).absolutePath() + "/" + cut + ": " + T(99733).arg(cut)));
    expectShort("the file an entry names");
    EXPECT_LT(Mod_List::ImportSummary(false).size(), 1000);

    const QString kind = QString(4 << 20, u'7');
    writeFile(lst, "1\r\n" + kind.toUtf8() + ",\"Channel.CSV\"\r\n");
    prompter.shown.clear();
    Mod_List_Fun::ResetImport();
    EXPECT_FALSE(Mod_List::ImportFromFileList(lst));
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(T(29183).arg(1).arg(ModFunLang::QuotedPart(kind)))) << messages()[0].left(300).toStdString();
    expectShort("the list an entry names");

    const QString title = QString(60000, u'T');
    const QString ids = path("ids.CSV");
    writeFile(ids, ModShowFreFun::ToTextBytes(Mod_ListExport::WriteHeaderRow(ListFileKind::RadioId) + ",\"" + title
                                              + "\"\r\n\"1\",\"100\",\"Work\",\"\"\r\n"));
    Frm_Import_Logic::SetChangesPolicy(Frm_Import_Logic::ChangesPolicy::Accept);
    const QString end = import(ListFileKind::RadioId, ids, {});
    EXPECT_TRUE(end.contains(T(98401).arg(4).arg(quoted(ModFunLang::QuotedPart(title))))) << end.left(300).toStdString();
    expectShort("a column title");

    // A name cell of 40,960 characters, stored as the radio keeps it: the end message quotes it.
    const QString cell = QString(40960, u'W');
    writeFile(ids, ModShowFreFun::ToTextBytes(Mod_ListExport::WriteHeaderRow(ListFileKind::RadioId) + "\r\n\"1\",\"100\",\""
                                              + cell + "\"\r\n"));
    const QString cutEnd = import(ListFileKind::RadioId, ids, {});
    EXPECT_TRUE(cutEnd.contains(ModFunLang::QuotedPart(cell))) << cutEnd.left(300).toStdString();
    EXPECT_LT(cutEnd.size(), 1000) << cutEnd.left(300).toStdString();
}

} // namespace
