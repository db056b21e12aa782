// The decision on a list file's encoding, cell by cell, table-tested over every mix of encodings:
// edition x system locale x file (names typed as UTF-8, in the code page, in GBK whatever the code
// page; s UTF-8 names beside m in the code page; names pasted as UTF-8 into a code-page file;
// Chinese names whose GBK bytes pass for UTF-8; the GBK exports of the import table's codeplugs as
// a technician edits them; under English, GBK or UTF-8 titles, with names the codeplug holds),
// each as a list file and as a download, fed whole, a line at a time and cut at every comma.
// Every cell is read as it was typed, or asked about showing both its readings; each answer reads
// exactly the cells asked about as it names, and no other cell otherwise.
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
using Enc::Way;

// Signs as the reader gives them: titles of the list, what the export writes for a row's
// record (by its place after the header and its cell) and the names the codeplug holds.
class StubSigns : public Enc::Signs
{
public:
    QStringList titles;
    std::map<std::pair<long, int>, QString> exports;
    QStringList names;
    bool title(const QString& text) override { return titles.contains(text); }
    std::optional<QStringView> exported(QByteArrayView, long ordinal, int cell) override
    {
        const auto it = exports.find({ordinal, cell});
        return it == exports.end() ? std::nullopt : std::optional<QStringView>(it->second);
    }
    bool named(int, QStringView text) override { return names.contains(text.toString()); }
};

// The titles of the China edition's interface the tables' headers hold: 序号 and 名称 (and 号码
// of a download) are no UTF-8 in GBK, 时隙 is ("ʱ϶"); and those of the Traditional edition.
const QStringList kChineseTitles{"序号", "时隙", "名称", "号码", "序號", "時隙", "名稱", "號碼"};

// A name, how it is saved (as UTF-8, in the code page the import reads, or in GBK whatever that
// code page is), and whether the decision is to ask about it (else it reads as typed unasked).
enum Saved { Utf8, CodePage, Gbk };
struct Name
{
    QString text;
    Saved saved;
    bool asked = false;
};

// The header of a file: English titles; the China edition's titles in GBK, as its export and a
// spreadsheet saving in GBK write them; the same titles in UTF-8; the Traditional edition's in GBK.
enum class Header { English, Gbk, Utf8, Traditional };

// A file and where each name's cell lies in it ([at, end), its quotes included).
struct Built
{
    QByteArray bytes;
    std::vector<qsizetype> at, end;
};

QByteArray headerBytes(Header h, bool download)
{
    if (h == Header::English)
        return download ? QByteArray("Radio ID,Name<br/>") : QByteArray("\"No.\",\"Radio ID\",\"Name\"\r\n");
    const QString text = h == Header::Traditional ? (download ? QStringLiteral("號碼,名稱<br/>") : QStringLiteral("\"序號\",\"時隙\",\"名稱\"\r\n"))
        : download                               ? QStringLiteral("号码,名称<br/>")
                                                 : QStringLiteral("\"序号\",\"时隙\",\"名称\"\r\n");
    return h == Header::Utf8 ? text.toUtf8() : platform::cp::fromUnicode(text, 936);
}

// A radio-ID file of the names (quoted CSV, CR LF), or a download of them.
Built build(const QList<Name>& names, int codePage, bool download, Header h = Header::English)
{
    Built b{headerBytes(h, download), {}, {}};
    int n = 0;
    for (const Name& name : names) {
        const QByteArray text = name.saved == Utf8 ? name.text.toUtf8()
                                                   : platform::cp::fromUnicode(name.text, name.saved == Gbk ? 936 : codePage);
        ++n;
        if (download) {
            b.bytes += QByteArray::number(1000 + n) + ",";
            b.at.push_back(b.bytes.size());
            b.bytes += text;
            b.end.push_back(b.bytes.size());
            b.bytes += "<br/>";
        } else {
            b.bytes += "\"" + QByteArray::number(n) + "\",\"" + QByteArray::number(100 + n) + "\",";
            b.at.push_back(b.bytes.size());
            b.bytes += "\"" + text + "\"";
            b.end.push_back(b.bytes.size());
            b.bytes += "\r\n";
        }
    }
    return b;
}

// The decision on bytes fed whole, a line at a time, or cut after every comma past the header
// (as chunks of a file too large to hold end; the first holds the header).
enum class Feed { Whole, Lines, Commas };
Enc::Decision decideFed(const QByteArray& bytes, const Enc::Options& o, Enc::Signs& signs, Feed feed)
{
    Enc::Decider decider(o, signs);
    if (feed == Feed::Whole) {
        decider.feed(bytes);
    } else {
        qsizetype head = 0;
        if (feed == Feed::Commas) {
            const qsizetype br = bytes.indexOf("<br/>"), lf = bytes.indexOf('\n');
            head = o.download && br >= 0 && (lf < 0 || br < lf) ? br + 5 : lf + 1;
            decider.feed(QByteArrayView(bytes).first(head), head < bytes.size());
        }
        for (qsizetype at = head; at < bytes.size();) {
            const qsizetype stop = bytes.indexOf(feed == Feed::Lines ? '\n' : ',', at);
            const qsizetype end = stop < 0 ? bytes.size() : stop + 1;
            decider.feed(QByteArrayView(bytes).sliced(at, end - at), feed == Feed::Commas && stop >= 0);
            at = end;
        }
    }
    return decider.finish();
}

// A cell's text read one way: its bytes, unquoted, as the reader reads them.
QString readAs(const Built& b, size_t i, const Enc::Decision& d, int codePage)
{
    QByteArrayView raw = QByteArrayView(b.bytes).sliced(b.at[i], b.end[i] - b.at[i]);
    QString t = Enc::readCells(raw, b.at[i], d, codePage);
    if (t.startsWith(u'"') && t.endsWith(u'"') && t.size() >= 2)
        t = t.mid(1, t.size() - 2);
    return t.trimmed();
}
QString reading(const Built& b, size_t i, Way way, int codePage)
{
    QByteArrayView raw = QByteArrayView(b.bytes).sliced(b.at[i], b.end[i] - b.at[i]);
    if (raw.startsWith('"'))
        raw = raw.sliced(1, raw.size() - 2);
    return (way == Way::Utf8 ? Enc::mixedReading(raw, codePage) : Enc::codePageReading(raw, codePage)).trimmed();
}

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
        {"GBK", "804", "936"},     {"GBK", "409", "1252"},     {"GBK", "407", "1252"},     {"GBK", "419", "1251"},
        {"English", "804", "936"}, {"English", "409", "1252"}, {"English", "407", "1252"}, {"English", "419", "1251"},
        {"English", "404", "950"},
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

    // Names as typed: in UTF-8, whose readings in the code page are no text at all (a byte it does
    // not read: a lone first byte of a pair in GBK or Big5, 0x81, 0x8D, 0x8F, 0x90 or 0x9D in
    // Windows-1252, 0x98 in Windows-1251); in the code page, whose bytes are not UTF-8.
    static QStringList utf8Names(int codePage)
    {
        switch (codePage) {
        case 936: return {"张伟明", "王", "陈静怡", "Zoë王", "José李", "北京市"};
        case 950: return {"刘洋", "张伟明", "王", "国庆", "北京市", "李娜"};
        case 1251: return {"Иван", "Ирина", "Игорь", "Илья", "Инна", "ИВАН"};
        default: return {"Łukasz", "Ángel", "Íñigo", "Ýr", "Ðorđe", "Ïsa"};
        }
    }
    static QStringList codePageNames(int codePage)
    {
        switch (codePage) {
        case 936: return {"张三", "李四", "王五", "赵六", "北京", "上海"};
        case 950: return {"張三", "李四", "王五", "趙六", "臺北", "高雄"};
        case 1251: return {"Дмитрий", "Ольга", "Сергей", "Татьяна", "Юрий", "Фёдор"};
        default: return {"Renée", "Café", "Señor", "Jürgen", "Françoise", "Zoë"};
        }
    }
    // Words as UTF-8 whose readings in every code page here are text too: asked about, whatever
    // their letters (small Cyrillic and Greek letters of а-п and α-ο read as Chinese characters of
    // GBK or Big5, as Latin letters and signs of Windows-1252, as Cyrillic of Windows-1251), and
    // Western names so.
    static QStringList textBothWays() { return {"канал 1", "база", "депо", "завод", "вокзал", "αθήνα", "κανάλι", "José", "Zoë", "Müller"}; }
    // Simplified names whose UTF-8 bytes are Big5 too ("段丽" reads "畾萎蜇"): asked about in Big5.
    static QStringList simplifiedAsBig5() { return {"段丽", "马平", "谢丽"}; }
    // Chinese names whose GBK bytes are valid UTF-8 too, and whether that reading is text: it is,
    // every one ("Сд", "λ", "һ" and "ϵ" alike: a character no code page holds may have been typed).
    struct Passing
    {
        QString text;
        bool asked;
    };
    static QList<Passing> passingNames()
    {
        return {{"小写", true}, {"一", true}, {"位", true}, {"系", true}, {"BG7小写", true}, {"Tom小写", true}, {"小写 一", true}};
    }
    // Names of the table test's GBK codeplugs whose GBK bytes are valid UTF-8 too, and whether
    // that reading is text: "伪W9uHCdP" as "αW9uHCdP", "n违" as "nΥ", "jBo5AG台" as "jBo5AG" with a
    // combining ogonek, "Gtr扫Yu3" with the phonetic ɨ, "T要jgl(qQ26" with Ҫ, "f频ZBYiuHB" with Ƶ,
    // "谓2pzFHy十Zxe0MP" with ʮ: all are.
    static QList<Passing> technicianNames()
    {
        return {{"jBo5AG台", true},        {"伪W9uHCdP", true},     {"Gtr扫Yu3", true},    {"T要jgl(qQ26", true},
                {"f频ZBYiuHB", true},      {"n违", true},           {"u_j尾TtnMFVu", true}, {"-KJUT协m+U", true},
                {"Xy频uGG", true},         {"5台RyrgM", true},      {"3T(违e台5w9ggWRt", true},
                {"ie斜vxYQOzkqDcJ2", true}, {"扫uNz唯V", true},      {"谓2pzFHy十Zxe0MP", true}};
    }
    // Names of those codeplugs whose GBK bytes are no UTF-8.
    static QStringList technicianPlainNames() { return {"域GZNzOwtub", "W信46r写", "Wh频bZ上"}; }
    // Greek and Cyrillic names as UTF-8, which read in GBK as Chinese characters ("Фаина" as
    // "肖邪懈薪邪", "Τίνα" as "韦委谓伪"): asked about.
    static QStringList greekAndCyrillicNames()
    {
        return {"Фаина", "Фома", "Яна", "Ян", "Тина", "Эмма", "Уна", "Эдна", "ЭММА", "Τίνα", "Τάνια", "Дмитрий", "Ольга"};
    }

    // A file of the table: its names, its titles, the names the codeplug holds (a download is no
    // list of the codeplug's names: such a row is a list file's only).
    struct Row
    {
        QString what;
        QList<Name> names;
        Header header = Header::English;
        QStringList held = {};
        bool listOnly = false;  // a list file's only (a comma in a cell of a download splits it)
    };
    static QList<Row> rows(int codePage)
    {
        QList<Row> out;
        const QStringList u = utf8Names(codePage), c = codePageNames(codePage);
        // s UTF-8 names beside m names in the code page, alternating, the code page's first:
        // each read as typed.
        for (int s = 0; s <= 6; ++s)
            for (int m = 0; m <= 6; ++m) {
                Row r{QStringLiteral("%1 UTF-8 names, %2 in the code page").arg(s).arg(m), {{"Own", CodePage}}};
                for (int i = 0; i < std::max(s, m); ++i) {
                    if (i < m)
                        r.names << Name{c[i], CodePage};
                    if (i < s)
                        r.names << Name{u[i], Utf8};
                }
                out << r;
            }
        // Both readings text: asked about, alone, beside names in the code page, under titles in
        // GBK; unasked where the codeplug holds the name.
        for (const QString& w : textBothWays()) {
            out << Row{w + " as UTF-8", {{"Own", CodePage}, {w, Utf8, true}}};
            out << Row{w + " as UTF-8 beside names in the code page", {{c[0], CodePage}, {w, Utf8, true}, {c[1], CodePage}}};
            if (codePage == 936)
                out << Row{w + " as UTF-8, GBK titles", {{"Own", CodePage}, {w, Utf8, true}}, Header::Gbk};
            out << Row{w + " as UTF-8, the codeplug holding it", {{"Own", CodePage}, {w, Utf8}}, Header::English, {w}};
        }
        if (codePage == 950)
            for (const QString& n : simplifiedAsBig5()) {
                out << Row{n + " as UTF-8 in Big5", {{"Own", CodePage}, {n, Utf8, true}}};
                out << Row{n + " as UTF-8 beside Big5 names", {{c[0], CodePage}, {n, Utf8, true}, {"刘洋", Utf8}}};
            }
        if (codePage == 936)
            out << gbkRows();
        if (codePage == 1252)
            out << rows1252();
        return out;
    }

    // Files read in GBK, whichever the edition.
    static QList<Row> gbkRows()
    {
        QList<Row> out;
        const QStringList c = codePageNames(936);
        // Names pasted as UTF-8 into a GBK file: "José" reads "Jos茅" in GBK, "Müller" "M眉ller",
        // "王芳" "鐜嬭姵": text both ways, each asked about, the GBK names beside them not.
        const QList<Name> pasted{{"José", Utf8, true}, {"Müller", Utf8, true}, {"王芳", Utf8, true}};
        for (int k = 0; k <= pasted.size(); ++k) {
            Row r{QStringLiteral("GBK with %1 names pasted as UTF-8").arg(k), {}};
            for (int i = 0; i < c.size(); ++i) {
                r.names << Name{c[i], CodePage};
                if (i < k)
                    r.names << pasted[i];
            }
            out << r;
            if (k > 0)
                out << Row{"only " + pasted[k - 1].text + " as UTF-8", {{"Own", CodePage}, pasted[k - 1]}};
        }
        // Chinese names in GBK that pass for UTF-8: asked about where that reading is text, alone,
        // beside Chinese names only GBK reads, under Chinese titles in GBK and in UTF-8 alike (a
        // Chinese file makes "Сд" no less text).
        for (const Passing& p : passingNames()) {
            out << Row{"GBK " + p.text, {{"Own", CodePage}, {p.text, Gbk, p.asked}}};
            out << Row{"GBK " + p.text + " beside names in GBK", {{"张三", Gbk}, {p.text, Gbk, p.asked}, {"北京", Gbk}}};
            for (const Header h : {Header::Gbk, Header::Utf8}) {
                const QString titles = h == Header::Gbk ? "GBK titles" : "UTF-8 titles";
                out << Row{"GBK " + p.text + ", " + titles, {{"Own", CodePage}, {p.text, Gbk, p.asked}}, h};
                out << Row{"GBK " + p.text + " in a UTF-8 file, " + titles,
                           {{"王芳", Utf8, true}, {p.text, Gbk, p.asked}, {"José Müller", Utf8, true}}, h};
            }
            out << Row{"GBK " + p.text + ", the codeplug holding it", {{"Own", CodePage}, {p.text, Gbk}}, Header::English, {p.text}};
        }
        // A name typed in GBK into a UTF-8 file: read as typed, never as its bytes that happen
        // to be UTF-8 ("张伟" as "张ΰ").
        out << Row{"张伟 typed in GBK into UTF-8", {{"陈静怡", Utf8}, {"张伟", CodePage}, {"北京市", Utf8}}};
        out << technicianRows();
        return out;
    }

    // The GBK exports of the table test's codeplugs as a technician edits them (names swapped,
    // given to other rows, rows renumbered: nothing of the export's rows says the record any
    // more): read in GBK unasked where the codeplug holds the names; a name typed anew is asked
    // about where its other reading is text too, as any name is.
    static QList<Row> technicianRows()
    {
        QList<Row> out;
        QList<Name> held, typed;
        QStringList heldNames = technicianPlainNames();
        for (const QString& n : technicianPlainNames())
            held << Name{n, Gbk};
        typed = held;
        for (const Passing& p : technicianNames()) {
            held << Name{p.text, Gbk};
            typed << Name{p.text, Gbk, p.asked};
            heldNames << p.text;
        }
        for (const Header h : {Header::English, Header::Gbk}) {
            const QString titles = h == Header::Gbk ? "GBK" : "English";
            out << Row{"an edited GBK export, " + titles + " titles", held, h, heldNames};
            out << Row{"a GBK export's names typed anew, " + titles + " titles", typed, h};
        }
        for (const Passing& p : technicianNames())
            out << Row{"GBK " + p.text + " beside 域GZNzOwtub", {{"域GZNzOwtub", Gbk}, {p.text, Gbk, p.asked}}};
        // A cell holding a stretch that is no UTF-8 beside ones that are ("od(效" as "od(Ч"): the
        // stretch reads alike both ways, the rest is text both ways.
        out << Row{"GBK 1zXz&5Z,PZ乙tM.qt_1i甲c,od(效", {{"Own", Gbk}, {"1zXz&5Z,PZ乙tM.qt_1i甲c,od(效", Gbk, true}}, Header::English, {}, true};
        // The own export with one name pasted as UTF-8: that cell is asked about, the names the
        // codeplug holds are read in GBK whatever the answer.
        for (const Header h : {Header::English, Header::Gbk}) {
            const bool english = h == Header::English;
            out << Row{QStringLiteral("José pasted as UTF-8 into an edited GBK export, %1 titles").arg(english ? "English" : "GBK"),
                       QList<Name>{{"José", Utf8, true}} + held + QList<Name>{{"小写", Gbk, true}, {"A猫", Gbk, true}}, h, heldNames};
        }
        // Greek and Cyrillic names pasted as UTF-8 into the China and Traditional editions'
        // edited exports: asked about whatever the titles; so in a file UTF-8 throughout.
        for (const Header h : {Header::English, Header::Gbk, Header::Traditional}) {
            QList<Name> names = held;
            for (const QString& n : greekAndCyrillicNames())
                names << Name{n, Utf8, true};
            out << Row{QStringLiteral("Greek and Cyrillic names pasted as UTF-8 into an edited GBK export, %1 titles")
                           .arg(h == Header::English ? "English" : h == Header::Gbk ? "GBK" : "Traditional"),
                       names, h, heldNames};
        }
        for (const QString& n : greekAndCyrillicNames())
            out << Row{n + " in a UTF-8 file, UTF-8 titles", {{"陈静怡", Utf8}, {n, Utf8, true}, {"北京市", Utf8}}, Header::Utf8};
        out << Row{"UTF-8 names beside GBK ones of an edited export", {{"陈静怡", Utf8}, {"jBo5AG台", Gbk, true}, {"域GZNzOwtub", Gbk}}};
        out << Row{"UTF-8 titles, GBK names of an edited export pasted", {{"jBo5AG台", Gbk, true}, {"域GZNzOwtub", Gbk}}, Header::Utf8};
        // GBK "涓颁负" is the UTF-8 "丰为", "A木" the UTF-8 "Aľ": asked, unless one reading is a name
        // the codeplug holds.
        for (const Header h : {Header::English, Header::Gbk}) {
            out << Row{"GBK 涓颁负 beside 域GZNzOwtub", {{"域GZNzOwtub", Gbk}, {"涓颁负", Gbk, true}}, h};
            out << Row{"GBK A木 beside 域GZNzOwtub", {{"域GZNzOwtub", Gbk}, {"A木", Gbk, true}}, h};
        }
        out << Row{"GBK A木 beside 域GZNzOwtub, the codeplug holding A木", {{"域GZNzOwtub", Gbk}, {"A木", Gbk}}, Header::English, {"A木"}};
        out << Row{"UTF-8 José, the codeplug holding José", {{"Own", Gbk}, {"José", Utf8}}, Header::English, {"José"}};
        return out;
    }

    // In a one-byte code page: "ÄŒR" in Windows-1252 is the UTF-8 "ČR": asked about, unless the
    // codeplug holds one of them, wherever the cell stands; "Zoë" as UTF-8 reads "ZoÃ«", asked
    // about beside names in the code page.
    static QList<Row> rows1252()
    {
        return {
            Row{"1252 ÄŒR", {{"Own", CodePage}, {"ÄŒR", CodePage, true}}},
            Row{"1252 ÄŒR, the codeplug holding ÄŒR", {{"Own", CodePage}, {"ÄŒR", CodePage}}, Header::English, {"ÄŒR"}},
            Row{"1252 ÄŒR after Zoë", {{"Zoë", Utf8, true}, {"ÄŒR", CodePage, true}}},
            Row{"UTF-8 ČR after Zoë, the codeplug holding ČR", {{"Zoë", Utf8, true}, {"ČR", Utf8}}, Header::English, {"ČR"}},
            Row{"UTF-8 Zoë beside Renée and Café in 1252", {{"Zoë", Utf8, true}, {"Renée", CodePage}, {"Café", CodePage}}},
            Row{"UTF-8 Łukasz beside Renée in 1252", {{"Łukasz", Utf8}, {"Renée", CodePage}}},
        };
    }
};

// Every row of the table in every edition and system locale, as a list file and as a download,
// fed whole, in lines and cut at commas: each cell read as typed, or asked about showing both its
// readings, one of them as typed; each answer reads the cells asked about as it names and leaves
// every other as it was; the same whatever way the bytes were fed.
TEST_F(EncodingDecision, EveryCellIsReadAsTypedOrAskedAboutAndEachAnswerReadsWhatItShowed)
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
        for (const bool download : {false, true}) {
            for (const Row& r : rows(codePage)) {
                if (download && (!r.held.isEmpty() || r.listOnly))
                    continue;
                const Built b = build(r.names, codePage, download, r.header);
                const std::string what = (r.what + (download ? " (download), " : ", ") + where(s, codePage)).toStdString();
                Enc::Decision first;
                // (Only a download's line is long enough to be cut into chunks.)
                std::vector<Feed> feeds{Feed::Whole, Feed::Lines};
                if (download)
                    feeds.push_back(Feed::Commas);
                for (const Feed feed : feeds) {
                    StubSigns signs;
                    signs.titles = kChineseTitles;
                    signs.names = r.held;
                    const Enc::Decision d = decideFed(b.bytes, {codePage, download, false}, signs, feed);
                    const std::string fed = what + (feed == Feed::Whole ? "" : feed == Feed::Lines ? ", fed in lines" : ", cut at commas");
                    long askedHere = 0;
                    for (size_t i = 0; i < static_cast<size_t>(r.names.size()); ++i) {
                        const Name& n = r.names[static_cast<qsizetype>(i)];
                        const QString cp = reading(b, i, Way::CodePage, codePage), utf8 = reading(b, i, Way::Utf8, codePage);
                        const Way way = d.wayAt(b.at[i]);
                        const bool two = cp != utf8 && !cp.contains(QChar(0xFFFD));
                        const std::string cell = fed + ": " + n.text.toStdString() + " (as UTF-8 \"" + utf8.toStdString()
                            + "\", in the code page \"" + cp.toStdString() + "\")";
                        if (two && way == Way::Ask) {
                            ++askedHere;
                            EXPECT_TRUE(n.asked) << cell << ": asked";
                            // Shown both ways, at its place.
                            const auto shown = std::find_if(d.cells.cbegin(), d.cells.cend(), [&](const Enc::Shown& sh) {
                                return sh.way == Way::Ask && (download ? sh.record == long(i) + 1 : sh.line == long(i) + 2)
                                    && sh.cell == (download ? 1 : 2);
                            });
                            if (shown == d.cells.cend()) {
                                ADD_FAILURE() << cell << ": not shown at its place";
                            } else {
                                EXPECT_EQ(shown->codePage, cp) << cell;
                                EXPECT_EQ(shown->utf8, utf8) << cell;
                                EXPECT_TRUE(cp == n.text || utf8 == n.text) << cell << ": neither reading as typed";
                                if (!download) {
                                    EXPECT_EQ(shown->title, r.header == Header::English       ? QString("Name")
                                                            : r.header == Header::Traditional ? QString("名稱")
                                                                                              : QString("名称"))
                                        << cell;
                                }
                            }
                        } else {
                            EXPECT_FALSE(n.asked && two) << cell << ": read unasked as " << readAs(b, i, d, codePage).toStdString();
                            EXPECT_EQ(readAs(b, i, d, codePage), n.text) << cell << ": read unasked";
                        }
                    }
                    EXPECT_EQ(d.asked, askedHere) << fed;
                    (askedHere > 0 ? asked : silent)++;
                    // Each answer: the cells asked about as it names, every other as before.
                    for (const Way answer : {Way::CodePage, Way::Utf8}) {
                        Enc::Decision a = d;
                        a.answer(answer);
                        EXPECT_FALSE(a.ask()) << fed;
                        for (size_t i = 0; i < static_cast<size_t>(r.names.size()); ++i) {
                            const bool wasAsked = d.wayAt(b.at[i]) == Way::Ask
                                && reading(b, i, Way::CodePage, codePage) != reading(b, i, Way::Utf8, codePage);
                            EXPECT_EQ(readAs(b, i, a, codePage),
                                      wasAsked ? reading(b, i, answer, codePage) : readAs(b, i, d, codePage))
                                << fed << ": " << r.names[static_cast<qsizetype>(i)].text.toStdString() << " answered "
                                << (answer == Way::Utf8 ? "UTF-8" : "in the code page");
                        }
                    }
                    // Fed otherwise, the same decision.
                    if (feed == Feed::Whole) {
                        first = d;
                    } else {
                        EXPECT_EQ(d.runs.size(), first.runs.size()) << fed;
                        ASSERT_EQ(d.cells.size(), first.cells.size()) << fed;
                        for (qsizetype k = 0; k < d.cells.size(); ++k) {
                            const Enc::Shown &x = d.cells[k], &y = first.cells[k];
                            EXPECT_TRUE(x.line == y.line && x.record == y.record && x.cell == y.cell && x.utf8 == y.utf8
                                        && x.codePage == y.codePage && x.way == y.way)
                                << fed << ": cell " << k << " " << x.utf8.toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(asked, 100);
    EXPECT_GT(silent, 1000);
}

// Names generated in every script the editions meet (Latin with accents, Cyrillic, Greek,
// Simplified and Traditional Chinese, kana, Hangul, mixed with each other and with digits), saved
// as UTF-8 and in the code page, in files read in every code page of the editions: each cell is
// read as typed, or asked about with both its readings (one of them as typed), or read as a text
// the import refuses (bytes its encoding does not read, a character the code page cannot store);
// never read as other letters that would be stored.
TEST_F(EncodingDecision, EveryGeneratedNameIsReadAsTypedOrAskedAboutOrRefusedNeverAsOtherLetters)
{
    const unsigned seed = 20261216;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    const QStringList scripts[] = {
        // Latin with accents
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèêëáàâäåãçíìîïñóòôöõøúùûüýÿßæœłśźżčšžřěőűğşıÉÜÖÅØŁŠŽČ")
            .split(QString(), Qt::SkipEmptyParts),
        // Cyrillic, small letters of а-п often
        QStringLiteral("абвгдежзийклмнопабвгдежзийклмнопрстуфхцчшщъыьэюяёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯіїєґ").split(QString(), Qt::SkipEmptyParts),
        // Greek, small letters of α-ο often
        QStringLiteral("αβγδεζηθικλμνξοαβγδεζηθικλμνξοπρστυφχψωάέήίόύώΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ").split(QString(), Qt::SkipEmptyParts),
        // Simplified
        QStringLiteral("张王李赵刘陈杨黄周吴段丽马平谢伟芳娜敏静强磊军洋勇艳杰涛明超秀霞华红国庆北京上海广州深圳东西南小写一位系").split(QString(), Qt::SkipEmptyParts),
        // Traditional
        QStringLiteral("張陳黃劉楊趙吳麗華國慶臺灣東龍鳳誠廣電話機場區").split(QString(), Qt::SkipEmptyParts),
        // kana
        QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのアイウエオカキクケコサシスセソタチツテト").split(QString(), Qt::SkipEmptyParts),
        // Hangul
        QStringLiteral("가나다라마바사아자차카타파하김이박최정강조윤장임한오서신권황안송").split(QString(), Qt::SkipEmptyParts),
    };
    const QStringList digits = QStringLiteral("0123456789").split(QString(), Qt::SkipEmptyParts);
    auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };
    auto name = [&] {
        QString n;
        const int first = static_cast<int>(rng() % std::size(scripts));
        const int second = rng() % 3 == 0 ? static_cast<int>(rng() % std::size(scripts)) : first;
        const int len = 1 + static_cast<int>(rng() % 8);
        for (int i = 0; i < len; ++i) {
            const unsigned r = rng() % 10;
            n += r == 0 ? pick(digits) : r == 1 && i > 0 ? QStringLiteral(" ") : pick(scripts[r < 6 ? first : second]);
        }
        return n.trimmed().isEmpty() ? QStringLiteral("x") : n.trimmed();
    };
    // The editions' code pages: GBK (the China edition), and the system's of the English one.
    const std::pair<const char*, const char*> systems[] = {{"804", "936"}, {"409", "1252"}, {"404", "950"}, {"419", "1251"},
                                                           {"411", "932"}, {"412", "949"},  {"415", "1250"}, {"408", "1253"}};
    auto stored = [](const QString& t, int cp) {
        return !t.contains(QChar(0xFFFD)) && platform::cp::toUnicode(platform::cp::fromUnicode(t, cp), cp) == t;
    };
    // Asked about; read as typed and stored, or refused as the code page cannot store it; read
    // as a text the import refuses.
    long asked = 0, asTyped = 0, unstorable = 0, refused = 0;
    for (const auto& [lcid, ansi] : systems) {
        for (const char* edition : {"GBK", "English"}) {
            if (QByteArray(edition) == "GBK" && QByteArray(ansi) != "936")
                continue;
            systemAs(lcid, ansi);
            ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(edition));
            const int cp = ModShowFreFun::TextCodePage();
            for (int file = 0; file < 12; ++file) {
                QList<Name> names;
                for (int i = 0; i < 40; ++i) {
                    const QString n = name();
                    int unmappable = 0;
                    platform::cp::fromUnicode(n, cp, &unmappable);
                    const bool inCodePage = unmappable == 0 && rng() % 2 == 0;
                    names << Name{n, inCodePage ? CodePage : Utf8};
                }
                for (const bool download : {false, true}) {
                    const Built b = build(names, cp, download);
                    StubSigns signs;
                    const Enc::Decision d = Enc::decide(b.bytes, {cp, download, false}, signs);
                    for (size_t i = 0; i < static_cast<size_t>(names.size()); ++i) {
                        const Name& n = names[static_cast<qsizetype>(i)];
                        const QString inCp = reading(b, i, Way::CodePage, cp), asUtf8 = reading(b, i, Way::Utf8, cp);
                        const std::string what = QStringLiteral("\"%1\" saved %2 in code page %3%4 (in the code page \"%5\", as UTF-8 \"%6\")")
                                                     .arg(n.text, n.saved == Utf8 ? "as UTF-8" : "in the code page")
                                                     .arg(cp)
                                                     .arg(download ? ", a download" : "")
                                                     .arg(inCp, asUtf8)
                                                     .toStdString();
                        if (d.wayAt(b.at[i]) == Way::Ask && inCp != asUtf8 && !inCp.contains(QChar(0xFFFD))) {
                            ++asked;
                            EXPECT_TRUE(inCp == n.text || asUtf8 == n.text) << what << ": asked, neither reading as typed";
                            continue;
                        }
                        const QString read = readAs(b, i, d, cp);
                        if (read == n.text) {
                            ++(stored(read, cp) ? asTyped : unstorable);
                        } else {
                            ++refused;
                            EXPECT_FALSE(stored(read, cp)) << what << ": read unasked as \"" << read.toStdString() << "\"";
                        }
                    }
                }
            }
        }
    }
    std::printf("asked %ld, read as typed %ld (the code page cannot store %ld of them), read so as to be refused %ld\n", asked,
                asTyped + unstorable, unstorable, refused);
    EXPECT_GT(asked, 1000);
    EXPECT_GT(asTyped, 1000);
    EXPECT_GT(unstorable, 100);
}

// The same names are decided alike under every system locale: what the decision weighs is the
// file and the code page it reads, nothing of the system.
// Past the cells a question lists, a cell's outcome is worked out from its bytes alone, without
// its readings as strings: for generated cells of every script, emoji, blanks, tabs and control
// characters at either end or inside, typed as UTF-8 or in the code page, each cell is read in a
// download of many (after 100 asked about) as it is in a download of itself alone, and the counts
// and whether the code page stores the cells asked about are those of the cells alone together.
TEST_F(EncodingDecision, ACellPastTheListedOnesIsDecidedAsItIsAlone)
{
    const unsigned seed = 20261218;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    QStringList pieces = QStringLiteral("a b Z 7 0 é ü ß Ø ł č а б д я Ж α β ο Ω 张 丽 一 小 写 聞 系 位 張 麗 あ カ 가 ש ل ส ư ă 🚒 😀 ∮ ☎ ¤ · ¡ ÿ ")
                             .split(QLatin1Char(' '));
    // Blanks and control characters, some of them both (a tab, NEL, VT), to trim or not.
    for (const char16_t c : {u'\t', u'\x01', u'\x0B', u'\x7F', u'\x84', u'\x85', u'\xA0', u'\u2028', u'\u3000', u'\uFEFF'})
        pieces << QString(QChar(c));
    auto cell = [&] {
        QString n;
        const int len = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < len; ++i) {
            const QString piece = pieces[static_cast<qsizetype>(rng() % pieces.size())];
            n += piece.isEmpty() ? QStringLiteral(" ") : piece;
        }
        return n;
    };
    int compared = 0;
    for (const Setting& s : {kSettings[0], kSettings[5], kSettings[8], kSettings[7]}) {
        const int codePage = use(s);
        const QByteArray head = "Radio ID,Name,City<br/>";
        QByteArray many = head;
        // 110 cells asked about, and 110 read in the code page whatever the answer (U+0084 as UTF-8,
        // a control character, is text in the code page but in Big5): both lists of a question full.
        for (int i = 0; i < 110; ++i)
            many += QByteArray::number(i) + "," + QStringLiteral("José %1").arg(i).toUtf8() + ",Ann" + QByteArray::number(i) + "\xC2\x84<br/>";
        struct Typed
        {
            QByteArray bytes;
            qsizetype at;
        };
        std::vector<Typed> typed;
        // Generated, and a few of letters of two bytes in UTF-8 with a control character or a
        // blank that is one at an end or inside.
        const QStringList picked{QStringLiteral("a\x01б"), QStringLiteral("б\x7F"), QStringLiteral("\x0Bбд"), QStringLiteral("бд\u0085"),
                                 QStringLiteral("\u0085é"), QStringLiteral("é\tü"), QStringLiteral("ü\u00A0"), QStringLiteral("\u00A0ß"),
                                 QStringLiteral("\x01\u0084")};
        for (int i = 0; i < 400 + picked.size(); ++i) {
            const QString n = i < 400 ? cell() : picked[i - 400];
            int unmappable = 0;
            const QByteArray inCodePage = platform::cp::fromUnicode(n, codePage, &unmappable);
            const QByteArray bytes = rng() % 3 == 0 && unmappable == 0 ? inCodePage : n.toUtf8();
            if (bytes.contains(',') || bytes.contains('<') || bytes.contains('\r') || bytes.contains('\n') || bytes.contains('"'))
                continue;
            many += QByteArray::number(1000 + i) + ",";
            typed.push_back({bytes, many.size()});
            many += bytes + ",x<br/>";
        }
        Enc::Signs none;
        const Enc::Decision d = Enc::decide(many, {codePage, true, false}, none);
        ASSERT_GE(d.asked, 100) << where(s, codePage).toStdString();
        long asked = 0, cpCells = 0, utf8Cells = 0;
        bool askedUnstorable = false, utf8Unstorable = false;
        for (const Typed& t : typed) {
            const QByteArray alone = head + "1," + t.bytes + ",x<br/>";
            const Enc::Decision a = Enc::decide(alone, {codePage, true, false}, none);
            const std::string what = where(s, codePage).toStdString() + ": \"" + t.bytes.toHex(' ').toStdString() + "\"";
            // (A cell that does not read two ways is marked nowhere: the counts tell of it.)
            if (!a.runs.empty())
                EXPECT_EQ(d.wayAt(t.at), a.wayAt(head.size() + 2)) << what;
            asked += a.asked;
            cpCells += a.codePageCells;
            utf8Cells += a.utf8Cells;
            askedUnstorable = askedUnstorable || a.askedUnstorable;
            utf8Unstorable = utf8Unstorable || a.utf8Unstorable;
            ++compared;
        }
        // (The 110 records before, alone: as many of each.)
        const Enc::Decision before = Enc::decide(many.left(typed.front().at), {codePage, true, false}, none);
        EXPECT_EQ(d.asked, asked + before.asked) << where(s, codePage).toStdString();
        EXPECT_EQ(d.codePageCells, cpCells + before.codePageCells) << where(s, codePage).toStdString();
        EXPECT_EQ(d.utf8Cells, utf8Cells + before.utf8Cells) << where(s, codePage).toStdString();
        EXPECT_EQ(d.askedUnstorable, askedUnstorable || before.askedUnstorable) << where(s, codePage).toStdString();
        EXPECT_EQ(d.utf8Unstorable, utf8Unstorable || before.utf8Unstorable) << where(s, codePage).toStdString();
        // Whether the code page stores a cell, each of those picked alone after the others.
        for (const QString& n : picked) {
            const QByteArray bytes = n.toUtf8();
            const Enc::Decision one = Enc::decide(many.left(typed.front().at) + bytes + ",x<br/>", {codePage, true, false}, none);
            const Enc::Decision a = Enc::decide(head + "1," + bytes + ",x<br/>", {codePage, true, false}, none);
            EXPECT_EQ(one.askedUnstorable, before.askedUnstorable || a.askedUnstorable) << where(s, codePage).toStdString() << ": " << n.toStdString();
            EXPECT_EQ(one.utf8Unstorable, before.utf8Unstorable || a.utf8Unstorable) << where(s, codePage).toStdString() << ": " << n.toStdString();
        }
    }
    std::printf("compared %d\n", compared);
    EXPECT_GT(compared, 1000);
}

TEST_F(EncodingDecision, TheSystemLocaleChangesNothingForOneCodePage)
{
    const QList<Name> names{{"小写", Gbk}, {"一", Gbk}, {"José", Utf8}, {"Müller", Utf8}, {"王芳", Utf8}, {"位", Gbk}, {"张三", Gbk}};
    for (const Header h : {Header::English, Header::Gbk, Header::Utf8}) {
        const Built b = build(names, 936, false, h);
        std::vector<Way> ways;
        for (const auto& [lcid, ansi] : {std::pair{"804", "936"}, {"409", "1252"}, {"407", "1252"}, {"419", "1251"}, {"409", "936"}}) {
            systemAs(lcid, ansi);
            ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
            StubSigns signs;
            signs.titles = kChineseTitles;
            const Enc::Decision d = Enc::decide(b.bytes, {ModShowFreFun::TextCodePage(), false, false}, signs);
            std::vector<Way> now;
            for (const qsizetype at : b.at)
                now.push_back(d.wayAt(at));
            if (ways.empty())
                ways = now;
            EXPECT_EQ(now, ways) << lcid << " " << ansi;
        }
    }
}

// The UTF-8 way reads a cell that is not UTF-8 wholly in the code page, as it was typed, and
// every other cell as UTF-8: the mixed reading of a table of files gives back each name.
TEST_F(EncodingDecision, TheUtf8WayReadsEachCellAsItWasTyped)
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
            const QString text = Enc::mixedReading(build(names, codePage, download).bytes, codePage);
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

// What tells for certain tells for its own cell only: titles of the list, cells that say what
// the export writes for their record, file names found beside an index file. A cell beside them
// that nothing tells is asked about.
TEST_F(EncodingDecision, CertainSignsTellForTheirOwnCellsOnly)
{
    use(kSettings[0]);  // GBK
    const int cp = 936;
    auto gbk = [](const QString& t) { return platform::cp::fromUnicode(t, 936); };
    const QByteArray head = "\"No.\",\"Radio ID\",\"Name\"\r\n";
    const QByteArray aCat = "\"1\",\"7\",\"" + gbk("A猫") + "\"\r\n";  // "Aè" as UTF-8: in doubt
    const QByteArray bCat = "\"2\",\"8\",\"" + gbk("B猫") + "\"\r\n";
    const QByteArray jose = "\"3\",\"9\",\"" + QString("José").toUtf8() + "\"\r\n";  // "Jos茅": in doubt
    // Titles that read both ways in GBK: 时隙 ("ʱ϶" as UTF-8), a title in GBK only.
    const QByteArray gbkTitles = "\"No.\",\"" + gbk("时隙") + "\",\"Name\"\r\n";
    const struct
    {
        const char* what;
        QByteArray bytes;
        std::map<std::pair<long, int>, QString> exports;
        QStringList asked;  // as UTF-8
    } cases[] = {
        {"A猫 alone", head + aCat, {}, {"Aè"}},
        {"A猫 as the export writes it", head + aCat, {{{1, 2}, "A猫"}}, {}},
        {"Aè as the export writes it", head + aCat, {{{1, 2}, "Aè"}}, {}},
        {"A猫 exported, B猫 beside it", head + aCat + bCat, {{{1, 2}, "A猫"}}, {"Bè"}},
        {"A猫 exported, José beside it", head + aCat + jose, {{{1, 2}, "A猫"}}, {"José"}},
        {"titles in GBK, A猫 and José", gbkTitles + aCat + jose, {}, {"Aè", "José"}},
    };
    for (const auto& c : cases) {
        StubSigns signs;
        signs.titles = {"No.", "Radio ID", "Name", "时隙"};
        signs.exports = c.exports;
        const Enc::Decision d = Enc::decide(c.bytes, {cp, false, false}, signs);
        QStringList asked;
        for (const Enc::Shown& s : d.cells)
            if (s.way == Way::Ask)
                asked << s.utf8;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(d.asked, c.asked.size()) << c.what;
        // The title read as the list's title whatever the answer, and listed so.
        if (c.bytes.startsWith(gbkTitles)) {
            EXPECT_EQ(d.header(Way::Utf8), (QStringList{"No.", "时隙", "Name"}));
            const bool listed = std::any_of(d.cells.cbegin(), d.cells.cend(),
                                            [](const Enc::Shown& s) { return s.line == 1 && s.way == Way::CodePage && s.codePage == "时隙"; });
            EXPECT_TRUE(listed) << c.what;
        }
    }
    // An index file: the name found beside it.
    class Found : public Enc::Signs
    {
    public:
        QString file;
        bool found(const QString& name) override { return name == file; }
    } found;
    const QByteArray index = "1\r\n1,\"" + gbk("A猫.CSV") + "\"\r\n";
    for (const auto& [file, way] : {std::pair{QStringLiteral("A猫.CSV"), Way::CodePage}, {QStringLiteral("Aè.CSV"), Way::Utf8},
                                    {QStringLiteral("other.CSV"), Way::Ask}}) {
        found.file = file;
        const Enc::Decision d = Enc::decide(index, {cp, false, true}, found);
        EXPECT_EQ(d.wayAt(index.indexOf(",\"") + 1), way) << file.toStdString();
        if (d.ask()) {
            EXPECT_EQ(d.cells.value(0).cell, -1);
        }
    }
}

// A line holding cells of both encodings in any order: a cell that is UTF-8 and no text in the
// code page ("Łódź": 0x81 is no character of Windows-1252) reads as UTF-8, one holding a byte that
// is not UTF-8 reads in the code page either way, wherever each stands (also fed as the line's
// pieces a chunk cut at a comma leaves).
TEST_F(EncodingDecision, EachCellOfALineIsToldApartWhereverItStands)
{
    const QByteArray lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA", renee = "Ren\xE9\x65";  // UTF-8, Windows-1252
    const QString lodzIn1252 = QStringLiteral("Å\uFFFDÃ³dÅº");
    const struct
    {
        QByteArray line;
        QStringList read;  // the cells as read
        long strays;       // the cells holding bytes that are no UTF-8, as the file is described
    } cases[] = {
        {"\"" + lodz + "\",\"" + renee + "\"", {"Łódź", "Renée"}, 1},
        {"\"" + renee + "\",\"" + lodz + "\"", {"Renée", "Łódź"}, 1},
        {"\"" + lodz + "\",\"ab\",\"" + renee + "\"", {"Łódź", "ab", "Renée"}, 1},
        {"\"" + renee + "\",\"" + lodz + "\",\"" + renee + "\"", {"Renée", "Łódź", "Renée"}, 2},
        {"\"" + renee + "\",\"" + renee + "\",\"" + lodz + "\"", {"Renée", "Renée", "Łódź"}, 2},
        {"\"" + lodz + "\",\"" + renee + " " + lodz + " " + renee + "\"", {"Łódź", "Renée " + lodzIn1252 + " Renée"}, 1},
        {"\"" + lodz + "\",\"M\xC3\xBCller" + renee + "\"", {"Łódź", "MÃ¼llerRenée"}, 1},
        {"\"" + lodz + renee + "\"", {lodzIn1252 + "Renée"}, 1},
        {"\"" + lodz + "\"", {"Łódź"}, 0},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = "\"No.\",\"Radio ID\",\"Name\",\"More\",\"Most\"\r\n\"1\",\"7\"," + c.line + "\r\n";
        for (const Feed feed : {Feed::Whole, Feed::Commas}) {
            StubSigns signs;
            const Enc::Decision d = decideFed(bytes, {1252, false, false}, signs, feed);
            EXPECT_FALSE(d.ask()) << c.line.toStdString();
            EXPECT_EQ(d.strayCells, c.strays) << c.line.toStdString();
            const QString text = Enc::readCells(bytes, 0, d, 1252);
            EXPECT_TRUE(text.endsWith(",\"" + c.read.join("\",\"") + "\"\r\n")) << text.toStdString();
        }
    }
}

// A download written on one line, fed in chunks cut at commas as a file too large to hold is:
// the cell asked about is named by its record and column, wherever the chunks end.
TEST_F(EncodingDecision, ACellIsNamedByItsRecordAndColumnInAFileOfAnySize)
{
    use(kSettings[0]);
    QByteArray bytes = "Radio ID,Callsign,Name<br/>";
    for (int i = 1; i <= 3000; ++i)
        bytes += QByteArray::number(3100000 + i) + ",HB9" + QByteArray::number(i) + ",Name " + QByteArray::number(i) + "<br/>";
    bytes += "3200000,HB9X," + platform::cp::fromUnicode(QStringLiteral("A猫"), 936) + "<br/>";
    bytes += "3200001,HB9Y,Z<br/>";
    for (const qsizetype piece : {qsizetype(7), qsizetype(4096), bytes.size()}) {
        StubSigns signs;
        Enc::Decider decider({936, true, false}, signs);
        // (The first chunk holds the header whole, as a chunk of megabytes does.)
        const qsizetype head = bytes.indexOf("<br/>") + 5;
        decider.feed(QByteArrayView(bytes).first(head), true);
        for (qsizetype at = head; at < bytes.size();) {
            // As a chunk ends: after its last comma (a stretch without one goes on to the next).
            qsizetype end = std::min(bytes.size(), at + piece);
            qsizetype comma = bytes.lastIndexOf(',', end - 1);
            if (comma < at)
                comma = bytes.indexOf(',', end);
            if (end < bytes.size())
                end = comma < 0 ? bytes.size() : comma + 1;
            decider.feed(QByteArrayView(bytes).sliced(at, end - at), end < bytes.size());
            at = end;
        }
        const Enc::Decision d = decider.finish();
        ASSERT_EQ(d.asked, 1) << piece;
        const Enc::Shown* s = d.firstAsked();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->record, 3001) << piece;
        EXPECT_EQ(s->cell, 2) << piece;
        EXPECT_EQ(s->title, "Name") << piece;
        EXPECT_EQ(s->utf8, "Aè") << piece;
    }
}

// Marks: UTF-8 behind its mark whatever the bytes, UTF-16 refused; a cell the code page cannot
// read is UTF-8's.
TEST_F(EncodingDecision, MarksAndCellsOnlyOneReadingReads)
{
    StubSigns signs;
    const QByteArray zoe = "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"Zo\xC3\xAB\"\r\n";
    Enc::Decision d = Enc::decide("\xEF\xBB\xBF" + zoe, {1252, false, false}, signs);
    EXPECT_TRUE(d.marked);
    EXPECT_EQ(d.start, 3);
    EXPECT_TRUE(Enc::decide("\xFF\xFE\x41\x00", {1252, false, false}, signs).utf16);
    // "Łódź" (0x81 is no character of Windows-1252) beside "Renée" in Windows-1252: each read so.
    const QByteArray both = "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"\xC5\x81\xC3\xB3\x64\xC5\xBA\"\r\n\"2\",\"8\",\"Ren\xE9\x65\"\r\n";
    d = Enc::decide(both, {1252, false, false}, signs);
    EXPECT_FALSE(d.ask());
    EXPECT_TRUE(Enc::readCells(both, 0, d, 1252).contains("\"Łódź\"\r\n\"2\",\"8\",\"Renée\""));
    // Neither reads 0x81 alone: the code page's reading names it.
    bool unreadable = false;
    const QByteArray none = "\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"\x81\"\r\n";
    d = Enc::decide(none, {1252, false, false}, signs);
    Enc::readCells(none, 0, d, 1252, &unreadable);
    EXPECT_TRUE(unreadable);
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
