// The decision on a list file's encoding, table-tested over every mix of encodings: edition x
// system locale x file (pure UTF-8, pure code page, s UTF-8 names beside m names in the code page,
// a code-page file with names pasted as UTF-8, Chinese names whose GBK bytes pass for UTF-8, the
// GBK exports of the import table's codeplugs as a technician edits them, under English, GBK or
// UTF-8 titles, with names the codeplug holds, each also as a download) -> read in the code page,
// as UTF-8, or asked; a file is read silently in one encoding only where the other reading is
// impossible, where the readings agree or where what they yield tells them apart beyond doubt, and
// a question shows each cell as it was typed.
#include "ListFixture.h"

#include "listio/Mod_List_Encoding.h"
#include "platform/CodePage.h"

#include <QHash>
#include <cstdio>
#include <functional>
#include <map>
#include <random>

namespace {

namespace Enc = Mod_List_Encoding;
using Enc::Reading;

// What the decision is to answer.
enum class Expect { CodePage, Utf8, Ask };

std::string name(Expect e)
{
    switch (e) {
    case Expect::CodePage: return "read in the code page";
    case Expect::Utf8: return "read as UTF-8";
    default: return "asked";
    }
}

Expect outcome(const Enc::Decision& d)
{
    if (d.ask)
        return Expect::Ask;
    return d.reading == Reading::CodePage ? Expect::CodePage : Expect::Utf8;
}

// Signs as the reader gives them: titles of the list, what the export writes for a row's
// record (by its place after the header and its cell) and the names the codeplug holds.
class StubSigns : public Enc::Signs
{
public:
    QStringList titles;
    std::map<std::pair<long, int>, QString> exports;
    QStringList names;
    bool title(const QString& text) override { return titles.contains(text); }
    const QString* exported(const QString&, long ordinal, int cell) override
    {
        const auto it = exports.find({ordinal, cell});
        return it == exports.end() ? nullptr : &it->second;
    }
    bool named(int, const QString& text) override { return names.contains(text); }
};

// The titles of the China edition's interface the tables' headers hold: 序号 and 名称 (and 号码
// of a download) are no UTF-8 in GBK, 时隙 is ("ʱ϶").
const QStringList kChineseTitles{"序号", "时隙", "名称", "号码"};

// A name and how it is saved: as UTF-8, in the code page the import reads, or in GBK whatever
// that code page is.
enum Saved { Utf8, CodePage, Gbk };
struct Name
{
    QString text;
    Saved saved;
};

class EncodingDecision : public ListFixture
{
protected:
    // Edition and system locale; the code page the import reads texts in.
    struct Setting
    {
        const char* edition;  // the codeplug's tag
        const char* lcid;
        const char* ansi;
    };
    static constexpr Setting kSettings[] = {
        {"GBK", "804", "936"},     {"GBK", "409", "1252"},     {"GBK", "407", "1252"},
        {"English", "804", "936"}, {"English", "409", "1252"}, {"English", "407", "1252"},
    };
    int use(const Setting& s)
    {
        systemAs(s.lcid, s.ansi);
        ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(s.edition));
        return ModShowFreFun::TextCodePage();
    }
    static QString where(const Setting& s, int codePage)
    {
        return QStringLiteral("%1 edition, system %2 (code page %3)").arg(s.edition, s.lcid).arg(codePage);
    }

    // The header of a file: English titles; the China edition's titles in GBK, as its export and
    // a spreadsheet saving in GBK write them; the same titles in UTF-8.
    enum class Header { English, Gbk, Utf8 };
    static QByteArray header(Header h, bool download)
    {
        if (h == Header::English)
            return download ? QByteArray("Radio ID,Name<br/>") : QByteArray("\"No.\",\"Radio ID\",\"Name\"\r\n");
        const QString text = download ? QStringLiteral("号码,名称<br/>") : QStringLiteral("\"序号\",\"时隙\",\"名称\"\r\n");
        return h == Header::Gbk ? platform::cp::fromUnicode(text, 936) : text.toUtf8();
    }

    // A radio-ID file of the names (quoted CSV, CR LF), or a download of them.
    static QByteArray file(const QList<Name>& names, int codePage, bool download, Header h = Header::English)
    {
        QByteArray b = header(h, download);
        int n = 0;
        for (const Name& name : names) {
            const QByteArray text = name.saved == Utf8 ? name.text.toUtf8()
                : platform::cp::fromUnicode(name.text, name.saved == Gbk ? 936 : codePage);
            ++n;
            if (download)
                b += QByteArray::number(1000 + n) + "," + text + "<br/>";
            else
                b += "\"" + QByteArray::number(n) + "\",\"" + QByteArray::number(100 + n) + "\",\"" + text + "\"\r\n";
        }
        return b;
    }

    // Names as typed: in UTF-8, whose readings in the code page are plainly not text; in the code
    // page, whose bytes are not UTF-8.
    static QStringList utf8Names(int codePage)
    {
        if (codePage == 936)
            return {"张伟", "王芳", "李娜", "刘洋", "陈静", "José Müller"};
        return {"Zoë", "José", "Müller", "Straße", "ÉLODIE", "Ørsted"};
    }
    static QStringList codePageNames(int codePage)
    {
        if (codePage == 936)
            return {"张三", "李四", "王五", "赵六", "北京", "上海"};
        return {"Renée", "Café", "Señor", "Jürgen", "Françoise", "Zoë"};
    }
    // Names pasted as UTF-8 into a file in the code page, as the README names them.
    static QStringList pastedNames(int codePage)
    {
        if (codePage == 936)
            return {"José", "Müller", "王芳"};
        return {"Zoë", "José", "Straße"};
    }
    // Chinese names whose GBK bytes are valid UTF-8 too (小写 as "Сд", 一 as "һ").
    static QStringList passingNames() { return {"小写", "一", "位", "系", "BG7小写", "Tom小写", "小写 一"}; }
    // Names of the table test's GBK codeplugs, whose GBK bytes are valid UTF-8 too, though no
    // name as UTF-8: "jBo5AG台" as "jBo5AG" with a combining ogonek, "伪W9uHCdP" as a Greek alpha
    // before Latin letters, "Gtr扫Yu3" with the phonetic ɨ, "T要jgl(qQ26" with the Cyrillic Ҫ,
    // "f频ZBYiuHB" with Ƶ, "5台RyrgM" an ogonek on a digit, "3T(违e台5w9ggWRt" Greek Υ joined to ę,
    // "谓2pzFHy十Zxe0MP" with ʮ.
    static QStringList technicianNames()
    {
        return {"jBo5AG台", "伪W9uHCdP", "Gtr扫Yu3", "T要jgl(qQ26", "f频ZBYiuHB", "n违", "u_j尾TtnMFVu",
                "-KJUT协m+U", "Xy频uGG", "5台RyrgM", "3T(违e台5w9ggWRt", "ie斜vxYQOzkqDcJ2", "扫uNz唯V", "谓2pzFHy十Zxe0MP"};
    }
    // Names of those codeplugs whose GBK bytes are no UTF-8.
    static QStringList technicianPlainNames() { return {"域GZNzOwtub", "W信46r写", "Wh频bZ上"}; }

    // The rows of the table for one code page: the file, and what the decision is to answer.
    struct Row
    {
        QString what;
        QList<Name> names;
        Expect expect;
        // What the question is to show, where it asks: the first cell read both ways as typed,
        // and the first cell holding bytes that are not UTF-8 (as typed, in the code page).
        QString firstUtf8, stray;
        Header header = Header::English;
        // Names the codeplug holds; a download is no list of the codeplug's names: such a row
        // is a list file's only.
        QStringList held = {};
    };
    static QList<Row> rows(int codePage)
    {
        QList<Row> out;
        const QStringList u = utf8Names(codePage), c = codePageNames(codePage);
        // s UTF-8 names beside m names in the code page, alternating, the code page's first.
        for (int s = 0; s <= 6; ++s)
            for (int m = 0; m <= 6; ++m) {
                Row r{QStringLiteral("%1 UTF-8 names, %2 in the code page").arg(s).arg(m), {{"Own", CodePage}}, Expect::CodePage, {}, {}};
                for (int i = 0; i < std::max(s, m); ++i) {
                    if (i < m)
                        r.names << Name{c[i], CodePage};
                    if (i < s)
                        r.names << Name{u[i], Utf8};
                }
                r.expect = s == 0 ? Expect::CodePage : m == 0 ? Expect::Utf8 : Expect::Ask;
                if (r.expect == Expect::Ask) {
                    r.firstUtf8 = u[0];
                    r.stray = c[0];
                }
                out << r;
            }
        // A file in the code page with k names pasted as UTF-8.
        const QStringList pasted = pastedNames(codePage);
        for (int k = 0; k <= pasted.size(); ++k) {
            Row r{QStringLiteral("the code page with %1 names pasted as UTF-8").arg(k), {}, k == 0 ? Expect::CodePage : Expect::Ask, {}, {}};
            for (int i = 0; i < c.size(); ++i) {
                r.names << Name{c[i], CodePage};
                if (i < k)
                    r.names << Name{pasted[i], Utf8};
            }
            if (k > 0) {
                r.firstUtf8 = pasted[0];
                r.stray = c[0];
            }
            out << r;
            // Each alone, in a file of ASCII names: UTF-8, but where its GBK reading may be a
            // name too ("Jos茅", "M眉ller").
            if (k > 0) {
                const bool doubt = codePage == 936 && k < 3;
                out << Row{"only " + pasted[k - 1] + " as UTF-8", {{"Own", CodePage}, {pasted[k - 1], Utf8}},
                           doubt ? Expect::Ask : Expect::Utf8, doubt ? pasted[k - 1] : QString(), {}};
            }
        }
        // Chinese names in GBK that pass for UTF-8: GBK reads them as typed; a one-byte code
        // page cannot store their UTF-8 reading and asks.
        for (const QString& p : passingNames()) {
            const Expect e = codePage == 936 ? Expect::CodePage : Expect::Ask;
            out << Row{"GBK " + p, {{"Own", CodePage}, {p, Gbk}}, e, {}, {}};
            out << Row{"GBK " + p + " beside names in GBK", {{"张三", Gbk}, {p, Gbk}, {"北京", Gbk}}, e, {}, {}};
        }
        // A name typed in GBK into a UTF-8 file: shown as typed, never as its bytes that happen
        // to be UTF-8 ("张伟" as "张ΰ").
        if (codePage == 936)
            out << Row{"张伟 typed in GBK into UTF-8", {{"王芳", Utf8}, {"张伟", CodePage}, {"李娜", Utf8}}, Expect::Ask, "王芳", "张伟"};
        if (codePage == 936)
            out << technicianRows();
        if (codePage == 1252)
            out << heldRows1252();
        return out;
    }

    // The GBK exports of the table test's codeplugs as a technician edits them (names swapped,
    // given to other rows, rows renumbered: nothing of the export's rows says the record any
    // more), in a GBK code page whichever the edition: read in GBK, unasked, wherever no cell
    // looks pasted as UTF-8; what the titles prove; names the codeplug holds.
    static QList<Row> technicianRows()
    {
        QList<Row> out;
        const QStringList passing = technicianNames(), plain = technicianPlainNames();
        QList<Name> edited;
        for (const QString& n : plain + passing)
            edited << Name{n, Gbk};
        for (const Header h : {Header::English, Header::Gbk})
            out << Row{QStringLiteral("an edited GBK export, %1 titles").arg(h == Header::Gbk ? "GBK" : "English"), edited,
                       Expect::CodePage, {}, {}, h};
        // Its names that pass for UTF-8 alone (the file is valid UTF-8 throughout).
        QList<Name> alone{{"Own", Gbk}};
        for (const QString& n : passing)
            alone << Name{n, Gbk};
        out << Row{"an edited GBK export's names that pass for UTF-8", alone, Expect::CodePage, {}, {}};
        // Each beside a name that is no UTF-8, and alone.
        for (const QString& n : passing) {
            out << Row{"GBK " + n + " beside 域GZNzOwtub", {{"域GZNzOwtub", Gbk}, {n, Gbk}}, Expect::CodePage, {}, {}};
            out << Row{"GBK " + n + " alone", {{"Own", Gbk}, {n, Gbk}}, Expect::CodePage, {}, {}};
        }
        // A cell holding a stretch that is no UTF-8 beside one that is ("od(效" as "od(Ч"): the
        // stretch reads alike both ways and tells nothing of the other ("PZ乙tM" is no Latin
        // joined to Chinese in the one reading only).
        out << Row{"GBK 1zXz&5Z,PZ乙tM.qt_1i甲c,od(效", {{"Own", Gbk}, {"1zXz&5Z,PZ乙tM.qt_1i甲c,od(效", Gbk}}, Expect::CodePage, {}, {}};
        // Names pasted as UTF-8 into such a file are asked about, its GBK titles notwithstanding
        // ("José" reads "Jos茅" in GBK, "Müller" "M眉ller", "王芳" "鐜嬭姵"), and so are UTF-8 names
        // beside the technician's in a UTF-8 file, whose titles are UTF-8.
        for (const QString& p : pastedNames(936))
            for (const Header h : {Header::English, Header::Gbk}) {
                const bool english = h == Header::English;
                out << Row{QStringLiteral("%1 pasted as UTF-8 into an edited GBK export, %2 titles").arg(p, english ? "English" : "GBK"),
                           QList<Name>{{p, Utf8}} + edited, Expect::Ask, english ? p : QString(), english ? plain[0] : QString(), h};
            }
        out << Row{"UTF-8 names beside GBK ones of an edited export", {{"王芳", Utf8}, {"jBo5AG台", Gbk}, {"域GZNzOwtub", Gbk}},
                   Expect::Ask, "王芳", "域GZNzOwtub"};
        out << Row{"UTF-8 titles, GBK names of an edited export pasted", {{"jBo5AG台", Gbk}, {"域GZNzOwtub", Gbk}}, Expect::Ask,
                   {}, {}, Header::Utf8};
        // GBK "涓颁负" is the UTF-8 "丰为": GB2312's Chinese characters both ways, no reading tells.
        // Titles saved in GBK do: whatever saved the file saved it in GBK.
        out << Row{"GBK 涓颁负 beside 域GZNzOwtub, GBK titles", {{"域GZNzOwtub", Gbk}, {"涓颁负", Gbk}}, Expect::CodePage, {}, {},
                   Header::Gbk};
        out << Row{"GBK 涓颁负 beside 域GZNzOwtub", {{"域GZNzOwtub", Gbk}, {"涓颁负", Gbk}}, Expect::Ask, "丰为", "域GZNzOwtub"};
        out << Row{"GBK 涓颁负 alone", {{"Own", Gbk}, {"涓颁负", Gbk}}, Expect::Ask, "丰为", {}};
        // GBK "A木" is the UTF-8 "Aľ", a word as names are written, and reads "A" joined to a
        // Chinese character in GBK: asked, unless one reading is a name the codeplug holds (a
        // name swapped with another row's, given to another row).
        const QList<Name> wood{{"域GZNzOwtub", Gbk}, {"A木", Gbk}}, woodAlone{{"Own", Gbk}, {"A木", Gbk}};
        out << Row{"GBK A木 beside 域GZNzOwtub", wood, Expect::Ask, "Aľ", "域GZNzOwtub"};
        out << Row{"GBK A木 beside 域GZNzOwtub, GBK titles", wood, Expect::Ask, {}, {}, Header::Gbk};
        out << Row{"GBK A木 beside 域GZNzOwtub, the codeplug holding A木", wood, Expect::CodePage, {}, {}, Header::English, {"A木"}};
        out << Row{"GBK A木 beside 域GZNzOwtub, the codeplug holding Aľ", wood, Expect::Ask, "Aľ", "域GZNzOwtub", Header::English, {"Aľ"}};
        out << Row{"GBK A木 alone", woodAlone, Expect::Ask, "Aľ", {}};
        out << Row{"GBK A木 alone, the codeplug holding A木", woodAlone, Expect::CodePage, {}, {}, Header::English, {"A木"}};
        out << Row{"GBK A木 alone, the codeplug holding Aľ", woodAlone, Expect::Utf8, {}, {}, Header::English, {"Aľ"}};
        return out;
    }

    // In a one-byte code page: "ÄŒR" in Windows-1252 is the UTF-8 "ČR", which the codeplug cannot
    // store; a name the codeplug holds tells, wherever the cell stands.
    static QList<Row> heldRows1252()
    {
        const QList<Name> czech{{"Own", CodePage}, {"ÄŒR", CodePage}}, after{{"Zoë", Utf8}, {"ÄŒR", CodePage}};
        return {
            Row{"1252 ÄŒR", czech, Expect::Ask, "ČR", {}},
            Row{"1252 ÄŒR, the codeplug holding ÄŒR", czech, Expect::CodePage, {}, {}, Header::English, {"ÄŒR"}},
            Row{"1252 ÄŒR after Zoë, the codeplug holding ÄŒR", after, Expect::Ask, "Zoë", {}, Header::English, {"ÄŒR"}},
            Row{"1252 ÄŒR after Zoë, the codeplug holding ČR", after, Expect::Utf8, {}, {}, Header::English, {"ČR"}},
        };
    }

};

// Every row of the table in every edition and system locale, as a list file and as a download,
// fed whole and in chunks of lines: read as the table says, or asked showing the cells as typed;
// the encodings named headless read as the question's answers of those names.
TEST_F(EncodingDecision, EveryMixOfEncodingsIsReadAsWrittenOrAsked)
{
    int asked = 0, silent = 0;
    for (const Setting& s : kSettings) {
        const int codePage = use(s);
        // The names are what they are meant to be in this code page.
        for (const QString& n : codePageNames(codePage)) {
            const QByteArray b = platform::cp::fromUnicode(n, codePage);
            ASSERT_GE(Enc::firstNonUtf8(b), 0) << n.toStdString() << " is UTF-8 too in " << codePage;
            ASSERT_EQ(platform::cp::toUnicode(b, codePage), n);
        }
        for (const QString& n : utf8Names(codePage) + pastedNames(codePage))
            ASSERT_NE(Enc::codePageReading(n.toUtf8(), codePage), n);
        for (const bool download : {false, true}) {
            for (const Row& r : rows(codePage)) {
                if (download && !r.held.isEmpty())
                    continue;
                const QByteArray bytes = file(r.names, codePage, download, r.header);
                const std::string what = (r.what + (download ? " (download), " : ", ") + where(s, codePage)).toStdString();
                StubSigns signs;
                signs.titles = kChineseTitles;
                signs.names = r.held;
                const Enc::Decision d = Enc::decide(bytes, {codePage, download, false, {}}, signs);
                EXPECT_EQ(name(outcome(d)), name(r.expect)) << what << "\n" << bytes.toStdString();
                (d.ask ? asked : silent)++;
                // The same bytes fed a line at a time, as a file too large to hold is.
                {
                    StubSigns again;
                    again.titles = kChineseTitles;
                    again.names = r.held;
                    Enc::Decider decider({codePage, download, false, {}}, again);
                    for (qsizetype at = 0; at < bytes.size();) {
                        qsizetype end = bytes.indexOf('\n', at);
                        end = end < 0 ? bytes.size() : end + 1;
                        decider.feed(QByteArrayView(bytes).sliced(at, end - at));
                        at = end;
                    }
                    const Enc::Decision d2 = decider.finish();
                    EXPECT_EQ(outcome(d2), outcome(d)) << what << ": fed in lines";
                    EXPECT_EQ(d2.first.utf8, d.first.utf8) << what << ": fed in lines";
                }
                if (d.ask) {
                    // Asked where only UTF-8 reads: only for bytes that are not UTF-8 beside it.
                    EXPECT_TRUE(d.codePageReads || d.stray) << what;
                    if (!r.firstUtf8.isEmpty())
                        EXPECT_EQ(d.first.utf8, r.firstUtf8) << what << ": the cell shown both ways";
                    EXPECT_GT(d.first.line, 0) << what;
                    if (!r.stray.isEmpty()) {
                        EXPECT_TRUE(d.stray) << what;
                        EXPECT_EQ(d.utf8Side(), Reading::Mixed) << what;
                        EXPECT_EQ(d.strayCell, Enc::codePageReading(platform::cp::fromUnicode(r.stray, codePage), codePage))
                            << what << ": the cell not in UTF-8, as the code page reads it";
                    }
                    // A download's cell is the cell alone, never the record after it.
                    for (const QString& t : {d.first.utf8, d.first.codePage, d.strayCell})
                        EXPECT_FALSE(t.contains("<br/>") || t.contains(",")) << what << ": " << t.toStdString();
                }
                // Named headless: each name as the question's answer of that name reads.
                StubSigns none;
                const Enc::Decision cp = Enc::decide(bytes, {codePage, download, false, Reading::CodePage}, none);
                EXPECT_EQ(cp.reading, Reading::CodePage) << what;
                EXPECT_FALSE(cp.ask) << what;
                const Enc::Decision utf8 = Enc::decide(bytes, {codePage, download, false, Reading::Utf8}, none);
                EXPECT_EQ(utf8.reading, Enc::firstNonUtf8(bytes) >= 0 ? Reading::Mixed : Reading::Utf8) << what;
                EXPECT_FALSE(utf8.ask) << what;
                if (d.ask)
                    EXPECT_EQ(utf8.reading, d.utf8Side()) << what << ": --encoding utf-8 is the UTF-8 answer";
            }
        }
    }
    EXPECT_GT(asked, 300);
    EXPECT_GT(silent, 250);
}

// The UTF-8 answer reads a cell that is not UTF-8 wholly in the code page, as it was typed, and
// every other cell as UTF-8: the Mixed reading of a table of files gives back each name.
TEST_F(EncodingDecision, TheUtf8AnswerReadsEachCellAsItWasTyped)
{
    for (const int codePage : {936, 1252}) {
        QList<Name> names;
        for (const QString& n : codePageNames(codePage))
            names << Name{n, CodePage};
        for (const QString& n : utf8Names(codePage))
            names << Name{n, Utf8};
        if (codePage == 936)
            names << Name{"张伟", CodePage} << Name{"小写", Utf8};
        for (const bool download : {false, true}) {
            const QString text = Enc::mixedReading(file(names, codePage, download), codePage);
            for (const Name& n : names)
                EXPECT_TRUE(text.contains((download ? "," : "\"") + n.text + (download ? "<br/>" : "\"")))
                    << n.text.toStdString() << " in " << codePage << (download ? " (download)\n" : "\n") << text.toStdString();
        }
    }
    // A cell the code page does not read either is named so.
    bool unreadable = false;
    Enc::mixedReading("\"Ren\xE9\x65\",\"\xC3\xA9\",\"\x81\"", 1252, &unreadable);
    EXPECT_TRUE(unreadable);
    unreadable = false;
    Enc::mixedReading("\"Ren\xE9\x65\",\"\xC3\xA9\"", 1252, &unreadable);
    EXPECT_FALSE(unreadable);
}

// What tells for certain: titles of the list, cells that say what the export writes for their
// record, file names found beside an index file; a cell leaning the other way beyond doubt in a
// file all UTF-8 makes the file asked about, and in a file of two encodings each UTF-8 cell must
// tell by itself.
TEST_F(EncodingDecision, CertainSignsTellForTheirCellsAndAFileOfOneEncoding)
{
    use(kSettings[0]);  // GBK
    const int cp = 936;
    auto gbk = [](const QString& t) { return platform::cp::fromUnicode(t, 936); };
    const QByteArray head = "\"No.\",\"Radio ID\",\"Name\"\r\n";
    const QByteArray aCat = "\"1\",\"7\",\"" + gbk("A猫") + "\"\r\n";       // "Aè" as UTF-8: in doubt
    const QByteArray bCat = "\"2\",\"8\",\"" + gbk("B猫") + "\"\r\n";
    const QByteArray jose = "\"3\",\"9\",\"" + QString("José Müller").toUtf8() + "\"\r\n";  // UTF-8 beyond doubt
    const QByteArray zhang = "\"4\",\"10\",\"" + gbk("张三") + "\"\r\n";      // not UTF-8
    // Titles that read both ways in GBK: 时隙 ("ʱ϶" as UTF-8).
    const QByteArray gbkTitles = "\"No.\",\"" + gbk("时隙") + "\",\"Name\"\r\n";
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::map<std::pair<long, int>, QString> exports;
        Expect expect;
    } cases[] = {
        {"A猫 alone", head + aCat, {}, Expect::Ask},
        {"A猫 as the export writes it", head + aCat, {{{1, 2}, "A猫"}}, Expect::CodePage},
        {"Aè as the export writes it", head + aCat, {{{1, 2}, "Aè"}}, Expect::Utf8},
        {"A猫 exported, B猫 beside it", head + aCat + bCat, {{{1, 2}, "A猫"}}, Expect::CodePage},
        {"A猫 exported, José Müller as UTF-8 beside it", head + aCat + jose, {{{1, 2}, "A猫"}}, Expect::Ask},
        {"A猫 exported, 张三 in GBK beside it", head + aCat + zhang, {{{1, 2}, "A猫"}}, Expect::CodePage},
        {"A猫 exported, B猫 and 张三 beside it", head + aCat + bCat + zhang, {{{1, 2}, "A猫"}}, Expect::Ask},
        {"titles in GBK, A猫", gbkTitles + aCat, {}, Expect::CodePage},
        {"titles in GBK, A猫 and 张三", gbkTitles + aCat + zhang, {}, Expect::Ask},
        {"titles in GBK, 张三", gbkTitles + zhang, {}, Expect::CodePage},
    };
    for (const auto& c : cases) {
        StubSigns signs;
        signs.titles = {"No.", "Radio ID", "Name", "时隙"};
        signs.exports = c.exports;
        const Enc::Decision d = Enc::decide(c.bytes, {cp, false, false, {}}, signs);
        EXPECT_EQ(name(outcome(d)), name(c.expect)) << c.what;
    }
    // An index file: the name found beside it.
    class Found : public Enc::Signs
    {
    public:
        QString file;
        bool found(const QString& name) override { return name == file; }
    } found;
    const QByteArray index = "1\r\n1,\"" + gbk("A猫.CSV") + "\"\r\n";
    for (const auto& [file, expect] : {std::pair{QStringLiteral("A猫.CSV"), Expect::CodePage}, {QStringLiteral("Aè.CSV"), Expect::Utf8},
                                       {QStringLiteral("other.CSV"), Expect::Ask}}) {
        found.file = file;
        const Enc::Decision d = Enc::decide(index, {cp, false, true, {}}, found);
        EXPECT_EQ(name(outcome(d)), name(expect)) << file.toStdString();
        if (d.ask)
            EXPECT_EQ(d.first.cell, -1);
    }
    // In Windows-1252 every name is looked for: one found as the code page reads it, beside one
    // that reads as UTF-8, is asked about.
    found.file = "MÃ¼ller.CSV";
    const QByteArray two = "2\r\n1,\"" + QString("Zoë.CSV").toUtf8() + "\"\r\n5,\"" + QString("Müller.CSV").toUtf8() + "\"\r\n";
    EXPECT_EQ(name(outcome(Enc::decide(two, {1252, false, true, {}}, found))), name(Expect::Ask));
    found.file = "Müller.CSV";
    EXPECT_EQ(name(outcome(Enc::decide(two, {1252, false, true, {}}, found))), name(Expect::Utf8));
}

// A line holding cells of both encodings in any order: a cell that is UTF-8 reads two ways, one
// holding a byte that is not UTF-8 reads in the code page either way, wherever each stands (also
// fed as the line's pieces a chunk cut at a comma leaves).
TEST_F(EncodingDecision, EachCellOfALineIsToldApartWhereverItStands)
{
    const QByteArray zoe = "Zo\xC3\xAB", renee = "Ren\xE9\x65";  // UTF-8, Windows-1252
    const struct
    {
        QByteArray line;
        QString first;  // the first cell that reads two ways, as UTF-8 ("": none)
    } cases[] = {
        {"\"" + zoe + "\",\"" + renee + "\"", "Zoë"},
        {"\"" + renee + "\",\"" + zoe + "\"", "Zoë"},
        {"\"" + zoe + "\",\"ab\",\"" + renee + "\"", "Zoë"},
        {"\"" + renee + "\",\"" + zoe + "\",\"" + renee + "\"", "Zoë"},
        {"\"" + zoe + "\",\"M\xC3\xBCller" + renee + "\"", "Zoë"},
        {"\"" + zoe + renee + "\"", ""},
        {"\"" + renee + zoe + "\"", ""},
        {"\"" + renee + " " + zoe + "\",\"" + renee + "\"", ""},
        {"\"" + zoe + "\"", "Zoë"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = "\"No.\",\"Radio ID\",\"Name\",\"More\",\"Most\"\r\n\"1\",\"7\"," + c.line + "\r\n";
        for (const bool pieces : {false, true}) {
            StubSigns signs;
            Enc::Decider decider({1252, false, false, {}}, signs);
            if (pieces) {
                // Cut after each comma, as a chunk of a file too large to hold may end.
                for (qsizetype at = 0; at < bytes.size();) {
                    const qsizetype comma = bytes.indexOf(',', at);
                    const qsizetype end = comma < 0 ? bytes.size() : comma + 1;
                    decider.feed(QByteArrayView(bytes).sliced(at, end - at), comma >= 0);
                    at = end;
                }
            } else {
                decider.feed(bytes);
            }
            const Enc::Decision d = decider.finish();
            EXPECT_EQ(d.first.utf8, c.first) << c.line.toStdString() << (pieces ? " (in pieces)" : "");
            EXPECT_EQ(d.ask, !c.first.isEmpty() && Enc::firstNonUtf8(c.line) >= 0) << c.line.toStdString();
        }
    }
}

// Marks: UTF-8 behind its mark whatever the bytes, UTF-16 refused; a one-byte code page that
// cannot read a byte leaves UTF-8, and where neither reads, the code page refuses it.
TEST_F(EncodingDecision, MarksAndBytesOnlyOneReadingReads)
{
    StubSigns signs;
    const QByteArray zoe = "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"Zo\xC3\xAB\"\r\n";
    Enc::Decision d = Enc::decide("\xEF\xBB\xBF" + zoe, {1252, false, false, {}}, signs);
    EXPECT_EQ(d.reading, Reading::MarkedUtf8);
    EXPECT_EQ(d.start, 3);
    EXPECT_TRUE(Enc::decide("\xFF\xFE\x41\x00", {1252, false, false, {}}, signs).utf16);
    // "Ł" (C5 81): 0x81 is no character of Windows-1252.
    d = Enc::decide("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"\xC5\x81\xC3\xB3\x64\xC5\xBA\"\r\n", {1252, false, false, {}}, signs);
    EXPECT_FALSE(d.codePageReads);
    EXPECT_EQ(outcome(d), Expect::Utf8);
    // Beside a byte that is not UTF-8: asked, the code page not offered.
    d = Enc::decide("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"\xC5\x81\"\r\n\"2\",\"8\",\"Ren\xE9\x65\"\r\n", {1252, false, false, {}},
                    signs);
    EXPECT_TRUE(d.ask && d.stray && !d.codePageReads);
    // Neither reads 0x81 alone.
    d = Enc::decide("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"\x81\"\r\n", {1252, false, false, {}}, signs);
    EXPECT_EQ(outcome(d), Expect::CodePage);
    EXPECT_FALSE(d.codePageReads);
}

// A cell in the code page reads as the code page's decoder reads it, whatever its bytes: the
// decision reads a double-byte code page's cells pair by pair without its decoder, which must
// give the same text for lone first bytes, pairs the code page does not define, the bytes of
// GB18030's four-byte forms, 0x80 and 0xFF. Random bytes, weighted to those edges.
TEST_F(EncodingDecision, ACellReadsInTheCodePageAsItsDecoderReadsIt)
{
    const unsigned seed = 20261215;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    const QByteArray edges("\x80\x81\xA1\xA8\xB0\xC3\xD5\xE4\xF7\xFE\xFF\x30\x39\x40\x5C\x7E\x7F\xBC\xE9 ,\"a");
    for (const int codePage : {936, 950, 932, 1252}) {
        for (int round = 0; round < 20000; ++round) {
            QByteArray bytes;
            const int n = static_cast<int>(rng() % 12);
            for (int i = 0; i < n; ++i)
                bytes += rng() % 3 == 0 ? static_cast<char>(rng() % 256) : edges[static_cast<qsizetype>(rng() % edges.size())];
            ASSERT_EQ(Enc::codePageReading(bytes, codePage), ModShowFreFun::FromCodePageBytes(bytes, codePage))
                << codePage << ": " << bytes.toHex(' ').toStdString();
        }
    }
}

} // namespace
