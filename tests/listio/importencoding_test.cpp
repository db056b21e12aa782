// List files read exactly as written: a file whose bytes read both in the codeplug's code page and
// as UTF-8 is read as it was written, or the import asks (headless: refuses with both readings),
// never stores another text; numbers only on their fields' steps; an index file's count equals its
// entries; an APRS file holds its row; a file cut before its last line break is named in the
// question when the records it leaves out would go.
#include "ImportFixture.h"
#include "RecordDiff.h"

#include "../support/CodeplugSessionCli.h"
#include "codeplug/ModPreFile.h"
#include "core/RadioTextForm.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "listio/Mod_List_Encoding.h"
#include "listio/Mod_list_LineStr.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>

namespace {

using platform::Answer;
using Policy = Mod_List::EncodingPolicy;

const QString kRadioIdHead = QStringLiteral("\"L10100\",\"L10101\",\"L10103\"\r\n");

class ImportEncoding : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillFixture();
    }
    void TearDown() override
    {
        Mod_List::SetEncodingPolicy(Policy::Ask);
        ImportFixture::TearDown();
    }
    // An "English" codeplug on a Western system (Windows-1252).
    void english()
    {
        systemAs("409", "1252");
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
    }

    // english.ini with lines of it replaced ("10103=L10103" by "10103=名称"), until the guard
    // returned ends.
    [[nodiscard]] auto iniLines(std::initializer_list<std::pair<QByteArray, QByteArray>> lines)
    {
        const QString file = prog() + "/language/english.ini";
        const QByteArray ini = readFile(file);
        QByteArray changed = ini;
        for (const auto& [from, to] : lines) {
            EXPECT_TRUE(changed.contains("\n" + from + "\n")) << from.constData();
            changed.replace("\n" + from + "\n", "\n" + to + "\n");
        }
        writeFile(file, changed);
        platform::ini::clearCache();
        return qScopeGuard([file, ini] {
            writeFile(file, ini);
            platform::ini::clearCache();
        });
    }
    // The radio ID list's titles in Chinese.
    [[nodiscard]] auto chineseTitles() { return iniLines({{"10100=L10100", "10100=序号"}, {"10101=L10101", "10101=时隙"}, {"10103=L10103", "10103=名称"}}); }

    // The answers of the question on a file's encoding: its buttons in order.
    enum Reading { CodePage = 0, Utf8 = 1, Nothing = 2 };
    struct Outcome
    {
        bool completed = false;
        QStringList questions;  // the questions on the encoding of a file
        QList<QStringList> buttons;  // their buttons
        QString summary;        // the last message
    };
    // Imports one file of the kind as the import window does, answering every question so; the
    // question on the encoding with reading (its default, import nothing, unless given; Yes reads
    // the code page).
    Outcome importFile(int kind, const QString& file, Answer answer = Answer::No, std::optional<Reading> reading = {})
    {
        prompter.shown.clear();
        prompter.choices.clear();
        prompter.answers = QList<Answer>(4, answer);
        const Reading r = reading.value_or(answer == Answer::Yes ? CodePage : Nothing);
        // By caption: a file the code page cannot read is offered UTF-8 and nothing only.
        prompter.onChoose = [r](const platform::RecordingPrompter::Choice& c) {
            const int last = static_cast<int>(c.buttons.size()) - 1;
            for (int b = 0; b < last && r != Nothing; ++b)
                if (c.buttons[b].contains("UTF-8") == (r == Utf8))
                    return b;
            return last;
        };
        std::array<QString, 20> paths;
        paths[static_cast<size_t>(kind)] = file;
        Outcome o;
        o.completed = Frm_Import_Logic::ImportPaths(paths);
        prompter.answers.clear();
        prompter.onChoose = nullptr;
        for (const auto& c : prompter.choices)
            if (c.text.contains("L98307")) {
                o.questions << c.text;
                o.buttons << c.buttons;
                EXPECT_EQ(c.defaultIndex, c.buttons.size() - 1) << "import nothing is the default";
            }
        o.summary = messages().isEmpty() ? QString() : messages().last();
        return o;
    }
    // Whether the question on the encoding offered the reading.
    static bool offers(const Outcome& o, Reading r)
    {
        const QStringList buttons = o.buttons.value(0);
        for (qsizetype b = 0; b + 1 < buttons.size(); ++b)
            if (buttons[b].contains("UTF-8") == (r == Utf8))
                return true;
        return false;
    }
    // A radio-ID file whose second record carries name; bytes as the encoder gives them.
    QString radioIds(const QString& name, const std::function<QByteArray(const QString&)>& encode)
    {
        const QString text = kRadioIdHead + "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"" + name
            + "\"\r\n\"3\",\"8\",\"Bravo\"\r\n";
        const QString p = path("RadioID.CSV");
        writeFile(p, encode(text));
        return p;
    }
    static QByteArray inCodePage(const QString& t) { return ModShowFreFun::ToTextBytes(t); }
    static QByteArray inUtf8(const QString& t) { return t.toUtf8(); }
    // As a spreadsheet on a Chinese system saves it, whatever the codeplug's code page.
    static QByteArray inGbk(const QString& t) { return ModShowFreFun::ToGbkBytes(t); }
    static QString radioIdName(int i) { return ModShowFreFun::RTrimNul(gRadioIdList[static_cast<size_t>(i)].Name); }
};

// Chinese names whose GBK bytes are valid UTF-8 too (小写 reads as the Cyrillic "Сд", 位 as "λ",
// 一 as "һ", 系 as "ϵ", which no code page holds but someone may have typed), saved in GBK or as
// UTF-8 without the mark, in a file of otherwise ASCII names: a GBK codeplug stores them as typed,
// asking about each, answered with the encoding they were saved in; an English one cannot store
// them as UTF-8: it asks or refuses, and nothing else is stored. (GBK is no encoding an English
// codeplug reads: its bytes are read in the code page as what they are there.)
TEST_F(ImportEncoding, ChineseNamesAreStoredAsTypedOrAskedAboutNeverAsOtherLetters)
{
    const QStringList names{"小写", "位", "一", "系", "Tom小写", "小写 一", "BG7小写", "BG7一"};
    for (const bool gbkCodeplug : {true, false}) {
        for (const QString& name : names) {
            for (const bool utf8 : {false, true}) {
                if (!gbkCodeplug && !utf8)
                    continue;
                FillFixture();
                if (!gbkCodeplug)
                    english();
                Mod_List_Fun::ResetImport();
                const CodeplugData before = gCodeplug.work;
                const QString p = radioIds(name, utf8 ? inUtf8 : inGbk);
                const Outcome o = importFile(ListFileKind::RadioId, p);
                const std::string what = (name + (utf8 ? " as UTF-8" : " in GBK") + (gbkCodeplug ? ", GBK codeplug" : ", English codeplug")).toStdString();
                if (gbkCodeplug) {
                    if (!utf8)
                        EXPECT_EQ(o.questions.size(), 1) << what << ": " << o.summary.toStdString();
                    if (!o.questions.isEmpty()) {
                        EXPECT_TRUE(gCodeplug.work == before) << what;
                        importFile(ListFileKind::RadioId, p, Answer::No, utf8 ? Utf8 : CodePage);
                    }
                    EXPECT_EQ(radioIdName(1), name) << what;
                    EXPECT_EQ(radioIdName(2), "Bravo") << what;
                    continue;
                }
                // Never another text: asked (No imports nothing) or refused.
                EXPECT_TRUE(gCodeplug.work == before) << what << ": " << radioIdName(1).toStdString();
                EXPECT_TRUE(!o.questions.isEmpty() || o.summary.startsWith("L29181")) << what << ": " << o.summary.toStdString();
            }
        }
    }
}

// GB2312 names whose GBK bytes pass for UTF-8, typed into UTF-8 files under Chinese titles (in
// UTF-8 or as a GBK export's header kept), in both Chinese editions' codeplugs under every system
// locale: decided alike in every locale. A Chinese file makes no reading less text: "小写" is
// asked about as "Сд", beside "王芳" and "José Müller" (text in GBK too), and so are "一" ("һ") and
// "系" ("ϵ"). Answered UTF-8, every cell the question showed is read so, the others as typed; where
// GBK cannot store that reading ("һ", "ϵ") the question does not offer it, naming the cell.
TEST_F(ImportEncoding, GbkNamesThatPassForUtf8InUtf8FilesAreDecidedAlikeUnderEveryLocale)
{
    const auto restore = chineseTitles();
    // C and en_US, de_DE, ru_RU, zh_CN (UTF-8 and GBK): the system's locale ID and code page.
    const std::pair<const char*, const char*> locales[] = {{"409", "1252"}, {"407", "1252"}, {"419", "1251"}, {"804", "936"}};
    const struct
    {
        QString name;
        QString answeredUtf8;  // as the UTF-8 answer reads it
        bool storable;
    } passing[] = {{"小写", "Сд", true}, {"一", "һ", false}, {"位", "λ", true}, {"系", "ϵ", false}, {"BG7小写", "BG7Сд", true}, {"小写 一", "Сд һ", false}};
    for (const bool gbkTitles : {false, true}) {
        for (const auto& p : passing) {
            QStringList first;
            QString firstQuestion;
            for (const auto& [lcid, ansi] : locales) {
                FillFixture();
                systemAs(lcid, ansi);
                ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
                const QByteArray head = gbkTitles ? inGbk("\"序号\",\"时隙\",\"名称\"\r\n") : inUtf8("\"序号\",\"时隙\",\"名称\"\r\n");
                writeFile(path("RadioID.CSV"), head + inUtf8("\"1\",\"1234567\",\"王芳\"\r\n\"2\",\"7\",\"") + inGbk(p.name)
                                                   + inUtf8("\"\r\n\"3\",\"8\",\"José Müller\"\r\n"));
                const std::string what = (p.name + (gbkTitles ? ", GBK titles, " : ", UTF-8 titles, ") + lcid).toStdString();
                const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::No, Utf8);
                ASSERT_EQ(o.questions.size(), 1) << what << ": " << o.summary.toStdString();
                const QStringList stored{radioIdName(0), radioIdName(1), radioIdName(2)};
                if (p.storable) {
                    EXPECT_TRUE(o.completed) << what << ": " << o.summary.toStdString();
                    EXPECT_EQ(stored, (QStringList{"王芳", p.answeredUtf8, "José Müller"})) << what;
                } else {
                    EXPECT_FALSE(o.buttons[0].join(u'|').contains("UTF-8")) << what << ": " << o.buttons[0].join(u'|').toStdString();
                    EXPECT_TRUE(o.questions[0].contains("L98321") && o.questions[0].contains("L29165 3 ")
                                && o.questions[0].contains(p.answeredUtf8))
                        << what << ": " << o.questions[0].toStdString();
                    EXPECT_NE(stored[1], p.name) << what;
                }
                if (first.isEmpty()) {
                    first = stored;
                    firstQuestion = o.questions[0];
                }
                EXPECT_EQ(stored, first) << what << ": another locale stored otherwise";
                EXPECT_EQ(o.questions[0], firstQuestion) << what << ": another locale asked otherwise";
            }
        }
    }
}

// Names as a technician types them, saved as UTF-8 without the mark, in GBK or in Windows-1252
// (the code page of the codeplug, as its export writes them), and in a UTF-8 file holding one
// stray Windows-1252 byte, imported in both editions on three systems (en_US and de_DE on
// Windows-1252, zh_CN on GBK): each name is stored as typed without a
// question, or the import asks showing both readings (answered with the encoding the file was
// saved in, it stores the name as typed or refuses it), or it refuses; never is another text
// stored unasked. In a Windows-1252 codeplug Western names in UTF-8 are asked about ("JosÃ©
// MÃ¼ller" is text too) and answered UTF-8 stored as typed; in the code page they are stored
// unasked.
TEST_F(ImportEncoding, EveryNameInEveryEncodingEditionAndSystemIsStoredAsTypedOrAskedAbout)
{
    const QStringList names{"STRAßE", "Straße", "straße", "ČR", "Team磊", "José Müller", "ÉLODIE", "Zoë", "Ørsted",
                            "小写", "张伟", "Tom位", "BG7小写", "Ελένη", "Дмитрий", "Kraków 张"};
    const QStringList western{"STRAßE", "Straße", "straße", "José Müller", "ÉLODIE", "Zoë", "Ørsted"};
    enum Saved { Utf8NoMark, Gbk, Cp1252, Utf8Stray };
    const char* savedName[] = {"UTF-8", "GBK", "Windows-1252", "UTF-8 with a stray byte"};
    const std::pair<const char*, const char*> systems[] = {{"409", "1252"}, {"407", "1252"}, {"804", "936"}};
    auto encode = [](const QString& text, Saved saved) -> std::optional<QByteArray> {
        int unmappable = 0;
        QByteArray b;
        switch (saved) {
        case Utf8NoMark: return text.toUtf8();
        case Utf8Stray: return text.toUtf8().replace("\"Bravo\"", "\"Caf\xE9\"");
        case Gbk: b = platform::cp::fromUnicode(text, 936, &unmappable); break;
        case Cp1252: b = platform::cp::fromUnicode(text, 1252, &unmappable); break;
        }
        return unmappable == 0 ? std::optional<QByteArray>(b) : std::nullopt;
    };
    int asked = 0, unasked = 0;
    for (const bool gbkEdition : {true, false}) {
        for (const auto& [lcid, ansi] : systems) {
            for (const QString& name : names) {
                for (const Saved saved : {Utf8NoMark, Gbk, Cp1252, Utf8Stray}) {
                    FillFixture();
                    systemAs(lcid, ansi);
                    ModShowFreFun::SetCodeplugLanguageTag(gbkEdition ? u"GBK" : u"English");
                    const int codePage = ModShowFreFun::TextCodePage();
                    const std::string what = QStringLiteral("\"%1\" saved as %2, %3 edition, system %4 (code page %5)")
                                                 .arg(name, savedName[saved], gbkEdition ? "GBK" : "English", lcid)
                                                 .arg(codePage)
                                                 .toStdString();
                    const QString text = kRadioIdHead + "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"" + name
                        + "\"\r\n\"3\",\"8\",\"Bravo\"\r\n";
                    // The import reads files in the codeplug's code page or as UTF-8: a file in a
                    // third encoding reads in the code page as whatever its bytes are there.
                    if ((saved == Gbk && codePage != 936) || (saved == Cp1252 && codePage != 1252))
                        continue;
                    const std::optional<QByteArray> bytes = encode(text, saved);
                    if (!bytes)
                        continue;  // the encoding cannot hold the name
                    const QString p = path("RadioID.CSV");
                    writeFile(p, *bytes);
                    const CodeplugData before = gCodeplug.work;
                    const Outcome o = importFile(ListFileKind::RadioId, p);
                    const bool refused = o.summary.startsWith("L29181");
                    if (o.questions.isEmpty()) {
                        ++unasked;
                        if (refused) {
                            EXPECT_TRUE(gCodeplug.work == before) << what;
                        } else {
                            EXPECT_EQ(radioIdName(1), name) << what << ": stored unasked as another text";
                        }
                        if (!gbkEdition && codePage == 1252 && western.contains(name) && saved == Cp1252
                            && !RadioTextForm::FirstUnheld(name, RadioTextForm::Code::Text)) {
                            EXPECT_FALSE(refused) << what << ": " << o.summary.toStdString();
                        }
                        continue;
                    }
                    ++asked;
                    EXPECT_TRUE(gCodeplug.work == before) << what << ": the default imports nothing";
                    EXPECT_TRUE(o.questions[0].contains("L99810")) << what << ": both readings shown\n"
                                                                   << o.questions[0].toStdString();
                    EXPECT_FALSE(!gbkEdition && codePage == 1252 && western.contains(name) && saved == Cp1252)
                        << what << ": asked\n" << o.questions[0].toStdString();
                    // Answered with the encoding the file was saved in, where the question offers it.
                    const bool inCodePage = saved == Gbk || saved == Cp1252;
                    const Outcome answered = importFile(ListFileKind::RadioId, p, Answer::No, inCodePage ? CodePage : Utf8);
                    if (!offers(answered, inCodePage ? CodePage : Utf8)) {
                        // A reading the radio or the codeplug cannot store is not offered: the
                        // question says why, and nothing is imported.
                        EXPECT_TRUE(answered.questions.value(0).contains(inCodePage ? "L98320" : "L98321")) << what;
                        EXPECT_TRUE(gCodeplug.work == before) << what;
                        EXPECT_FALSE(!gbkEdition && codePage == 1252 && western.contains(name)) << what << ": not offered";
                    } else if (answered.summary.startsWith("L29181")) {
                        EXPECT_TRUE(gCodeplug.work == before) << what;
                        EXPECT_FALSE(!gbkEdition && codePage == 1252 && western.contains(name)) << what << ": refused answered";
                    } else {
                        EXPECT_EQ(radioIdName(1), name) << what << ": answered";
                    }
                }
            }
        }
    }
    // Both branches were met.
    EXPECT_GT(asked, 20);
    EXPECT_GT(unasked, 50);
}

// Names generated in every script the editions meet (Latin with accents, Cyrillic, Greek,
// Simplified and Traditional Chinese, kana, Hangul, mixed, with digits), typed into a radio-ID file
// as UTF-8 or in the code page, imported into both editions on systems of the code pages they
// meet: each is stored as typed unasked; or asked about showing both its readings, one as typed,
// and answered with the encoding it was saved in, stored as typed or refused naming its line; or
// refused naming its line. Never is a name stored as other letters.
TEST_F(ImportEncoding, EveryGeneratedNameIsStoredAsTypedOrAskedAboutOrRefusedNeverAsOtherLetters)
{
    const unsigned seed = 20261217;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    const QStringList scripts[] = {
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèëáäåçíñóöøúüýßłśžčšőÉÜÖÅÁ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("абвгдежзийклмнопабвгдежзийклмнопрстуфхцчшщыьэюяёАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЭЮЯі").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("αβγδεζηθικλμνξοπρστυφχψωάέήίόύώΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("张王李赵刘陈杨黄周吴段丽马平谢伟芳娜敏静强磊军洋勇明超华红国庆北京上海小写一位系").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("張陳黃劉楊趙吳麗華國慶臺灣東龍鳳誠廣電話").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("あいうえおかきくけこさしすせそアイウエオカキクケコサシスセソ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("가나다라마바사아자차카타파하김이박최정강조윤장임한").split(QString(), Qt::SkipEmptyParts),
    };
    auto pick = [&](const QStringList& l) { return l[static_cast<qsizetype>(rng() % l.size())]; };
    auto name = [&] {
        QString n;
        const size_t first = rng() % std::size(scripts), second = rng() % 3 == 0 ? rng() % std::size(scripts) : first;
        const int len = 1 + static_cast<int>(rng() % 6);
        for (int i = 0; i < len; ++i) {
            const unsigned r = rng() % 10;
            n += r == 0 ? QString::number(rng() % 10) : pick(scripts[r < 7 ? first : second]);
        }
        return n;
    };
    const struct
    {
        const char *edition, *lcid, *ansi;
    } systems[] = {{"GBK", "804", "936"}, {"English", "409", "1252"}, {"English", "404", "950"},
                   {"English", "419", "1251"}, {"English", "411", "932"}, {"English", "412", "949"}};
    int asked = 0, unasked = 0, refused = 0;
    for (const auto& s : systems) {
        for (int i = 0; i < 30; ++i) {
            const QString n = name();
            for (const bool utf8 : {true, false}) {
                FillFixture();
                systemAs(s.lcid, s.ansi);
                ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(s.edition));
                const int cp = ModShowFreFun::TextCodePage();
                int unmappable = 0;
                platform::cp::fromUnicode(n, cp, &unmappable);
                if (!utf8 && unmappable > 0)
                    continue;  // the code page cannot hold it: typed as UTF-8 only
                const std::string what = QStringLiteral("\"%1\" %2, %3 edition, code page %4")
                                             .arg(n, utf8 ? "as UTF-8" : "in the code page", s.edition)
                                             .arg(cp)
                                             .toStdString();
                const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
                const QString p = radioIds(n, utf8 ? inUtf8 : inCodePage);
                Outcome o = importFile(ListFileKind::RadioId, p);
                if (!o.questions.isEmpty()) {
                    ++asked;
                    const QString q = o.questions[0];
                    EXPECT_TRUE(q.contains("L29165 3 %2 %3: L29179 L10103 L99810 ") && q.contains(n)) << what << "\n" << q.toStdString();
                    EXPECT_TRUE(gCodeplug.work == *before) << what << ": the default imports nothing";
                    o = importFile(ListFileKind::RadioId, p, Answer::No, utf8 ? Utf8 : CodePage);
                } else {
                    ++unasked;
                }
                if (!o.questions.isEmpty() && !offers(o, utf8 ? Utf8 : CodePage)) {
                    // The reading as typed cannot be stored: not offered, and the question names its line.
                    ++refused;
                    EXPECT_TRUE(o.questions[0].contains(utf8 ? "L98321" : "L98320") && o.questions[0].contains("L29165 3 ")) << what;
                    EXPECT_TRUE(gCodeplug.work == *before) << what;
                } else if (o.summary.startsWith("L29181")) {
                    ++refused;
                    EXPECT_TRUE(o.summary.contains("L29165 3 ")) << what << ": refused without naming its line\n" << o.summary.toStdString();
                    EXPECT_TRUE(gCodeplug.work == *before) << what;
                } else {
                    EXPECT_EQ(radioIdName(1), n) << what << ": stored as other letters";
                }
            }
        }
    }
    std::printf("asked %d, unasked %d, refused %d\n", asked, unasked, refused);
    EXPECT_GT(asked, 30);
    EXPECT_GT(unasked, 30);
    EXPECT_GT(refused, 30);
}

// Names generated of characters the codeplug's code page does not hold, most of them no code page
// of the editions either (Hebrew, Arabic, Thai, Devanagari, Georgian, Ethiopic, Vietnamese letters,
// emoji, signs), each pasted as UTF-8 into the name cell of a row of the code-page export of
// every list with names, in both editions on systems of several code pages: its GBK or Windows
// reading is text too ("שלום" reads "砖诇讜诐" in GBK, "Fire🚒" "Fire馃殥"), so the import asks,
// showing both readings, the UTF-8 one as typed, and the default imports nothing; answered UTF-8
// the name is stored as typed (as far as its field holds it) or the file is refused naming the
// row's line; where neither reading is one the codeplug and the radio's GBK can keep, it is
// refused unasked. Never is the name stored as other letters.
TEST_F(ImportEncoding, EveryNamePastedAsUtf8IntoACodePageExportIsAskedAboutNeverStoredAsOtherLetters)
{
    const unsigned seed = 20261216;
    std::printf("seed %u\n", seed);
    std::mt19937 rng(seed);
    const QStringList pieces[] = {
        QStringLiteral("שלוםאבגדהוזחטיכלמנסעפצקרשת").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("مرحباسلامعليكمبيت").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("สวัสดีครับกขคง").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("नमस्तेकखगघ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("ქართულიაბგ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("ሰላምሀለሐ").split(QString(), Qt::SkipEmptyParts),
        QStringLiteral("ươăđƯƠĂĐạảấầ").split(QString(), Qt::SkipEmptyParts),
        // Letters the radio's GBK holds, beside those it lacks.
        QStringLiteral("приветтонαβγδε").split(QString(), Qt::SkipEmptyParts),
        {QStringLiteral("🚒"), QStringLiteral("🔥"), QStringLiteral("📻"), QStringLiteral("😀"), QStringLiteral("🚓"), QStringLiteral("∮"), QStringLiteral("☎"), QStringLiteral("✓")},
    };
    const QStringList latin = QStringLiteral("Fire Unit Base Tr Av 7 B2").split(QLatin1Char(' '));
    auto name = [&] {
        const QStringList& script = pieces[rng() % std::size(pieces)];
        QString n = rng() % 2 ? latin[static_cast<qsizetype>(rng() % latin.size())] : QString();
        const int len = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < len; ++i)
            n += script[static_cast<qsizetype>(rng() % script.size())];
        return n;
    };
    const struct
    {
        const char *edition, *lcid, *ansi;
    } systems[] = {{"GBK", "804", "936"}, {"English", "409", "1252"}, {"English", "40D", "1255"},
                   {"English", "41E", "874"}, {"English", "42A", "1258"}, {"English", "404", "950"}};
    int asked = 0, stored = 0, refused = 0, lists = 0;
    for (int kind = 0; kind < ListFileKind::Count; ++kind) {
        if (Mod_ListPort::NameColumn(kind) < 0 || !Mod_ListPort::IsImportRead(kind))
            continue;
        bool listed = false;
        for (const auto& s : systems) {
            for (int i = 0; i < 3; ++i) {
                FillFixture();
                systemAs(s.lcid, s.ansi);
                ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(s.edition));
                if (std::strcmp(s.edition, "GBK") != 0) {
                    // The fixture's Chinese names, which these code pages do not hold.
                    gChannelList[2].Name = QStringLiteral("Chan three");
                    gContactList[1].Name = QStringLiteral("Zhang San");
                }
                const QString n = name();
                const int cp = ModShowFreFun::TextCodePage();
                int unmappable = 0;
                platform::cp::fromUnicode(n, cp, &unmappable);
                const bool radioLacks = RadioTextForm::FirstUnheld(n, RadioTextForm::Code::Text).has_value();
                const std::string what = QStringLiteral("\"%1\" pasted as UTF-8 into list %2's export, %3 edition, code page %4")
                                             .arg(n)
                                             .arg(kind)
                                             .arg(s.edition)
                                             .arg(cp)
                                             .toStdString();
                // The export, its first row's name cell replaced by the name as UTF-8.
                const QString file = path(QStringLiteral("list%1.CSV").arg(kind));
                ASSERT_TRUE(Mod_ListExport::ExportToFile(kind, file)) << what;
                const QStringList lines = ModShowFreFun::FromTextBytes(readFile(file)).split(QStringLiteral("\r\n"));
                if (lines.size() < 3)
                    break;  // the fixture holds no record of the list
                const QStringList head = Mod_list_LineStr::SplitCsvLine(lines[0]);
                QStringList cells = Mod_list_LineStr::SplitCsvLine(lines[1]);
                qsizetype at = -1;
                for (qsizetype c = 0; c < head.size() && at < 0; ++c)
                    if (Mod_ListPort::GetHeaderColumn(kind, head[c]) == Mod_ListPort::NameColumn(kind))
                        at = c;
                ASSERT_GE(at, 0) << what;
                ASSERT_LT(at, cells.size()) << what;
                cells[at] = QStringLiteral("\x01");
                for (QString& c : cells)
                    c = '"' + c.replace('"', QStringLiteral("\"\"")) + '"';
                QString text = lines[0] + "\r\n" + cells.join(',') + "\r\n";
                for (qsizetype l = 2; l < lines.size(); ++l)
                    text += lines[l] + (l + 1 < lines.size() ? "\r\n" : "");
                writeFile(file, ModShowFreFun::ToTextBytes(text).replace("\x01", n.toUtf8()));
                listed = true;
                const QString cpReading = platform::cp::toUnicode(n.toUtf8(), cp);
                const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
                Outcome o = importFile(kind, file, Answer::Yes, Nothing);
                if (o.questions.isEmpty()) {
                    // Only UTF-8 reads it ("ง" holds 0x87, no character of Windows-874).
                    EXPECT_TRUE(cpReading.contains(QChar(0xFFFD)) || o.summary.startsWith("L29181"))
                        << what << ": unasked, though it reads \"" << cpReading.toStdString() << "\" too\n" << o.summary.toStdString();
                } else {
                    // Asked, both ways, at its line; the default imports nothing.
                    ASSERT_EQ(o.questions.size(), 1) << what;
                    ++asked;
                    EXPECT_TRUE(o.questions[0].contains("L29165 2 ") && o.questions[0].contains(n) && o.questions[0].contains(cpReading))
                        << what << "\n" << o.questions[0].toStdString();
                    EXPECT_TRUE(gCodeplug.work == *before) << what << ": the default imports nothing";
                    o = importFile(kind, file, Answer::Yes, Utf8);
                }
                if (!o.questions.isEmpty() && !offers(o, Utf8)) {
                    // The UTF-8 reading cannot be stored: not offered, the question says why.
                    ++refused;
                    EXPECT_TRUE(o.questions[0].contains("L98321")) << what << "\n" << o.questions[0].toStdString();
                    EXPECT_TRUE(gCodeplug.work == *before) << what;
                    EXPECT_TRUE(unmappable > 0 || radioLacks || o.questions[0].contains("L99630")) << what;
                    continue;
                }
                if (o.summary.startsWith("L29181")) {
                    ++refused;
                    EXPECT_TRUE(o.summary.contains("L29165 2 ")) << what << ": refused without naming its line\n" << o.summary.toStdString();
                    EXPECT_TRUE(gCodeplug.work == *before) << what;
                    // Refused only for a character the codeplug's code page or the radio's field
                    // cannot hold (the radio keeps GBK, or a byte a character, in every edition).
                    EXPECT_TRUE(unmappable > 0 || radioLacks || o.summary.contains("L99630"))
                        << what << ": the code page and the radio hold it, yet refused\n" << o.summary.toStdString();
                    continue;
                }
                ++stored;
                EXPECT_EQ(unmappable, 0) << what << ": stored though the code page cannot hold it";
                EXPECT_FALSE(radioLacks) << what << ": stored though the radio cannot keep it";
                // What the codeplug now holds, as its export writes it: the name as typed, or as
                // much of it as the field holds.
                ASSERT_TRUE(Mod_ListExport::ExportToFile(kind, file)) << what;
                const QStringList again = ModShowFreFun::FromTextBytes(readFile(file)).split(QStringLiteral("\r\n"));
                const QString kept = ModShowFreFun::TrimNul(Mod_list_LineStr::SplitCsvLine(again.value(1)).value(at));
                EXPECT_TRUE(!kept.isEmpty() && n.startsWith(kept)) << what << ": stored as \"" << kept.toStdString() << '"';
            }
        }
        lists += listed ? 1 : 0;
    }
    std::printf("lists %d, asked %d, stored %d, refused %d\n", lists, asked, stored, refused);
    EXPECT_GE(lists, 8);
    EXPECT_GT(asked, 15);
    EXPECT_GE(stored, 3);
    EXPECT_GT(refused, 20);
}

// Files of two encodings as a technician makes them: names pasted from a Windows-1252 file into
// a UTF-8 one ("Ángel", "Zoë" beside "Renée" and "Café"), "张伟" and "陈静怡" as UTF-8 beside a
// name in GBK, names pasted as UTF-8 into a GBK file ("José", "Müller", "王芳"), "张伟" typed in
// GBK into a UTF-8 file, a download. Each cell whose other reading is no text at all is stored as
// typed, unasked ("Ángel" holds 0x81 in Windows-1252, "陈静怡" ends in half a pair in GBK); the
// others, whatever their letters, are asked about, the question describing the file as it is and showing each of them
// both ways as typed (never "张ΰ", never the next record of a download), and nothing else asked;
// import nothing leaves the codeplug as it was; each answer stores the cells asked about as it
// shows them and every other as typed, as its encoding named headless stores them, field for field.
TEST_F(ImportEncoding, FilesOfTwoEncodingsAreReadAsTypedAndTheirDoubtfulCellsAsked)
{
    enum Saved { U, C };  // as UTF-8, in the code page
    const struct
    {
        const char* what;
        bool gbk;
        bool download;
        QList<std::pair<QString, Saved>> names;
        QStringList asked;  // as UTF-8 reads them
        QString described;  // the question's words on the file
        QStringList asCp;   // as the code-page answer stores the names
    } cases[] = {
        // (An English codeplug's names reach the radio in GBK: "Ángel", read as UTF-8 unasked, is
        // refused for its "Á", which GBK lacks; "è" it holds.)
        {"Ángel beside Renée and Café", false, false, {{"Ángel", U}, {"Renée", C}, {"Café", C}}, {}, {}, {}},
        {"Renée, Café and Ángel", false, false, {{"Renée", C}, {"Café", C}, {"Ángel", U}}, {}, {}, {}},
        {"Zoè beside Renée and Café", false, false, {{"Zoè", U}, {"Renée", C}, {"Café", C}}, {"Zoè"},
         "L98303 RadioID.CSV Windows-1252 %3 %4", {"ZoÃ¨", "Renée", "Café"}},
        {"é·· beside Renée", false, false, {{"é··", C}, {"Renée", C}}, {"鷷"}, "L98303 RadioID.CSV Windows-1252 %3 %4",
         {"é··", "Renée"}},
        {"陈静怡 as UTF-8 beside 张三", true, false, {{"陈静怡", U}, {"张三", C}}, {}, {}, {}},
        {"张伟 as UTF-8 beside 张三", true, false, {{"张伟", U}, {"张三", C}}, {"张伟"}, "L98303 RadioID.CSV GBK %3 %4",
         {"寮犱紵", "张三"}},
        {"José pasted into GBK", true, false, {{"张三", C}, {"José", U}, {"李四", C}}, {"José"}, "L98303 RadioID.CSV GBK %3 %4",
         {"张三", "Jos茅", "李四"}},
        {"Müller and 王芳 pasted into GBK", true, false, {{"张三", C}, {"Müller", U}, {"王芳", U}}, {"Müller", "王芳"},
         "L98303 RadioID.CSV GBK %3 %4", {"张三", "M眉ller", "鐜嬭姵"}},
        {"José, Müller and 王芳 pasted into GBK", true, false, {{"张三", C}, {"José", U}, {"Müller", U}, {"王芳", U}},
         {"José", "Müller", "王芳"}, "L98303 RadioID.CSV GBK %3 %4", {"张三", "Jos茅", "M眉ller", "鐜嬭姵"}},
        {"张伟 typed in GBK into UTF-8", true, false, {{"陈静怡", U}, {"张伟", C}, {"北京市", U}}, {}, {}, {}},
        {"a download", true, true, {{"José", U}, {"张三", C}, {"Müller", U}}, {"José", "Müller"}, "L98303 ids.cgi GBK %3 %4",
         {"Jos茅", "张三", "M眉ller"}},
    };
    for (const auto& c : cases) {
        FillFixture();
        if (c.gbk) {
            systemAs("804", "936");
            ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
        } else {
            english();
        }
        const int kind = c.download ? ListFileKind::Contact : ListFileKind::RadioId;
        QByteArray bytes = c.download ? QByteArray("Radio ID,Name<br/>") : kRadioIdHead.toLatin1();
        QStringList typed;
        for (qsizetype i = 0; i < c.names.size(); ++i) {
            const auto& [name, saved] = c.names[i];
            const QByteArray b = saved == U ? name.toUtf8() : inCodePage(name);
            bytes += c.download ? QByteArray::number(1000 + i) + "," + b + "<br/>"
                                : "\"" + QByteArray::number(i + 1) + "\",\"" + QByteArray::number(100 + i) + "\",\"" + b + "\"\r\n";
            typed << name;
        }
        const QString p = path(c.download ? "ids.cgi" : "RadioID.CSV");
        writeFile(p, bytes);
        auto names = [&] {
            QStringList out;
            for (qsizetype i = 0; i < c.names.size(); ++i)
                out << (c.download ? ModShowFreFun::RTrimNul(gContactList[static_cast<size_t>(i)].Name) : radioIdName(static_cast<int>(i)));
            return out;
        };
        // (Whole codeplugs are too large for the stack. A download replaces the contacts the
        // fixture's channels name: Yes to that.)
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        const Answer yes = c.download ? Answer::Yes : Answer::No;
        Outcome o = importFile(kind, p, yes, c.asked.isEmpty() ? std::optional<Reading>() : Nothing);
        if (c.asked.isEmpty()) {
            if (std::any_of(typed.begin(), typed.end(), [](const QString& n) { return RadioTextForm::FirstUnheld(n, RadioTextForm::Code::Text).has_value(); })) {
                EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L99631 ") && o.questions.isEmpty())
                    << c.what << ": " << o.summary.toStdString();
                EXPECT_TRUE(gCodeplug.work == *before) << c.what;
                continue;
            }
            EXPECT_TRUE(o.completed && o.questions.isEmpty()) << c.what << ": " << o.questions.join('\n').toStdString();
            EXPECT_EQ(names(), typed) << c.what;
            continue;
        }
        EXPECT_TRUE(gCodeplug.work == *before) << c.what << ": " << names().join(", ").toStdString();
        if (o.questions.size() != 1) {
            ADD_FAILURE() << c.what << ": not asked: " << o.summary.toStdString();
            continue;
        }
        const QString q = o.questions[0];
        EXPECT_TRUE(q.startsWith(c.described + " L98307 " + QString::number(c.asked.size()))) << c.what << "\n" << q.toStdString();
        // Exactly the cells asked about, both ways.
        EXPECT_EQ(q.count("L99810"), c.asked.size()) << c.what << "\n" << q.toStdString();
        for (const QString& a : c.asked)
            EXPECT_TRUE(q.contains(" " + a + " ")) << c.what << ": " << a.toStdString() << "\n" << q.toStdString();
        EXPECT_FALSE(q.contains("<br/>") || q.contains("ΰ")) << c.what << "\n" << q.toStdString();
        // Each answer, and its encoding named headless.
        for (const Reading r : {Utf8, CodePage}) {
            gCodeplug.work = *before;
            o = importFile(kind, p, yes, r);
            // A reading that cannot be stored is not offered, the question saying why.
            const bool notOffered = !o.questions.isEmpty() && !offers(o, r);
            if (notOffered)
                EXPECT_TRUE(o.questions[0].contains(r == Utf8 ? "L98321" : "L98320")) << c.what << "\n" << o.questions[0].toStdString();
            const bool refused = notOffered || o.summary.startsWith("L29181");
            if (!refused) {
                EXPECT_TRUE(o.completed) << c.what << ": " << o.summary.toStdString();
                EXPECT_EQ(names(), r == Utf8 ? typed : c.asCp) << c.what;
            } else {
                // Only a reading the codeplug or the radio cannot store is refused: a UTF-8 one, or
                // a code-page one holding a letter the radio's GBK lacks ("Ã" of "ZoÃ¨").
                const bool radioLacks = std::any_of(c.asCp.begin(), c.asCp.end(), [](const QString& n) {
                    return RadioTextForm::FirstUnheld(n, RadioTextForm::Code::Text).has_value();
                });
                EXPECT_TRUE(r == Utf8 || radioLacks) << c.what << ": " << o.summary.toStdString();
                EXPECT_TRUE(gCodeplug.work == *before) << c.what;
            }
            const auto window = std::make_unique<CodeplugData>(gCodeplug.work);
            gCodeplug.work = *before;
            Mod_List::SetEncodingPolicy(r == Utf8 ? Policy::Utf8 : Policy::CodePage);
            const Outcome named = importFile(kind, p, yes);
            Mod_List::SetEncodingPolicy(Policy::Ask);
            EXPECT_TRUE(named.questions.isEmpty()) << c.what;
            EXPECT_EQ(named.summary.startsWith("L29181"), refused) << c.what << ": " << named.summary.toStdString();
            const QStringList diff = recorddiff::Diff(*window, gCodeplug.work);
            EXPECT_TRUE(diff.isEmpty()) << c.what << ", " << (r == Utf8 ? "UTF-8" : "code page")
                                        << ": the window's answer and the encoding named headless differ:\n"
                                        << diff.join('\n').toStdString();
        }
    }
}

// A title only the UTF-8 reading finds is read so whatever the answer, and tells nothing of the
// names beside it: "José" (GBK "Jos茅") is asked about, the title listed as read as UTF-8; either
// answer reads the title as UTF-8 and "张三", typed in GBK, in GBK.
TEST_F(ImportEncoding, ATitleOnlyOneReadingFindsIsReadSoAndTellsNothingOfTheNames)
{
    const auto restore = iniLines({{"10103=L10103", "10103=Aè"}});
    const QByteArray head = "\"L10100\",\"L10101\",\"" + QString("Aè").toUtf8() + "\"\r\n";
    const QByteArray jose = "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"" + QString("José").toUtf8() + "\"\r\n";
    const CodeplugData before = gCodeplug.work;
    writeFile(path("RadioID.CSV"), head + jose + "\"3\",\"8\",\"" + inGbk("张三") + "\"\r\n");
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"));
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_EQ(o.questions[0].count("L99810"), 1) << o.questions[0].toStdString();
    EXPECT_TRUE(o.questions[0].contains("L98308 %1 %2 %3 %4\nL29165 1 %2 %3: L29196 3 L98311 A猫 GBK Aè %4")) << o.questions[0].toStdString();
    EXPECT_EQ(o.buttons[0], (QStringList{"L99911 GBK %2 %3 %4", "L98200 UTF-8 %2 %3 %4", "L99912 %1 %2 %3 %4"}));
    EXPECT_TRUE(gCodeplug.work == before);
    for (const Reading r : {Utf8, CodePage}) {
        gCodeplug.work = before;
        o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::No, r);
        EXPECT_TRUE(o.completed) << o.summary.toStdString();
        EXPECT_EQ(radioIdName(1), r == Utf8 ? "José" : "Jos茅");
        EXPECT_EQ(radioIdName(2), "张三");
    }
}

// A download reads so too: "Tom位" in GBK reads "Tomλ" as UTF-8, "小写" "Сд", both asked about,
// answered in GBK as typed; as UTF-8, "小写" reads "灏忓啓" in GBK and "Tom位" ends in half a pair
// there: the one asked about, the other read as UTF-8 unasked.
TEST_F(ImportEncoding, ADownloadOfNamesThatReadTwoWaysIsReadAsWritten)
{
    for (const bool utf8 : {false, true}) {
        FillFixture();
        const QString text = QStringLiteral("Radio ID,Name<br/>1000,小写<br/>1001,Tom位<br/>");
        writeFile(path("ids.cgi"), utf8 ? inUtf8(text) : inGbk(text));
        Outcome o = importFile(ListFileKind::Contact, path("ids.cgi"), Answer::Yes, Nothing);
        ASSERT_EQ(o.questions.size(), 1) << utf8 << ": " << o.summary.toStdString();
        const QString q = o.questions[0];
        if (utf8) {
            EXPECT_TRUE(q.contains("L98313 1 %2 %3 %4: L29179 Name L99810 灏忓啓 L99815 GBK %2 %3 %4 小写")) << q.toStdString();
            EXPECT_EQ(q.count("L99810"), 1) << q.toStdString();
        } else {
            EXPECT_TRUE(q.contains("L98313 1 %2 %3 %4: L29179 Name L99810 小写 L99815 GBK %2 %3 %4 Сд")) << q.toStdString();
            EXPECT_TRUE(q.contains("L98313 2 %2 %3 %4: L29179 Name L99810 Tom位 L99815 GBK %2 %3 %4 Tomλ")) << q.toStdString();
        }
        o = importFile(ListFileKind::Contact, path("ids.cgi"), Answer::Yes, utf8 ? Utf8 : CodePage);
        EXPECT_TRUE(o.completed) << utf8 << ": " << o.summary.toStdString();
        EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].Name), "小写") << utf8;
        EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[1].Name), "Tom位") << utf8;
    }
}

// Western names saved as UTF-8 without the mark read in Windows-1252 as "JosÃ©", text too: an
// English codeplug asks about them (no guess that a valid UTF-8 sequence is UTF-8), and answered
// UTF-8 stores them as typed; saved in its code page they are stored unasked. A name whose
// Windows-1252 reading holds a byte it does not read ("Ángel": 0x81) is read as UTF-8 unasked. A
// name holding a letter the radio's GBK lacks ("ß", "Ø", "ë", "Á") is refused naming it, unasked,
// saved either way (its Windows-1252 reading of UTF-8 holds "Ã", which GBK lacks too).
TEST_F(ImportEncoding, WesternNamesInUtf8AreAskedAboutInAnEnglishCodeplug)
{
    for (const QString& name : {QStringLiteral("José"), QStringLiteral("Müller"),
                               QStringLiteral("Straße"), QStringLiteral("Ørsted"), QStringLiteral("Zoë Müller"),
                               QStringLiteral("Ángel")}) {
        const bool radioKeeps = !RadioTextForm::FirstUnheld(name, RadioTextForm::Code::Text);
        for (const bool utf8 : {true, false}) {
            FillFixture();
            english();
            const CodeplugData before = gCodeplug.work;
            const QString p = radioIds(name, utf8 ? inUtf8 : inCodePage);
            if (!utf8 && ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(name)) != name)
                continue;  // Windows-1252 cannot hold it
            const bool asked = utf8 && radioKeeps;
            Outcome o = importFile(ListFileKind::RadioId, p);
            EXPECT_EQ(o.questions.size(), asked ? 1 : 0) << name.toStdString() << " " << utf8 << ": " << o.summary.toStdString();
            if (!radioKeeps) {
                EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L99631 ")) << name.toStdString() << " " << utf8
                                                                                              << ": " << o.summary.toStdString();
                EXPECT_TRUE(gCodeplug.work == before) << name.toStdString();
                continue;
            }
            if (asked)
                o = importFile(ListFileKind::RadioId, p, Answer::No, Utf8);
            EXPECT_TRUE(o.completed) << name.toStdString() << " " << utf8 << ": " << o.summary.toStdString();
            EXPECT_EQ(radioIdName(1), name) << utf8;
        }
    }
}

// Where the readings cannot be told apart (GBK "A猫", UTF-8 "Aè"; "a猫" and "aè" too), the
// window asks, showing the cell both ways, with three answers: the code page (named), UTF-8, and
// import nothing (the default). Headless refuses with both readings, or reads as the answer of
// the encoding named for the files; a cell only one reading reads is read so whatever is named.
TEST_F(ImportEncoding, WhereTheTextDoesNotTellTheImportAsksOrRefusesOrReadsTheEncodingNamed)
{
    const CodeplugData before = gCodeplug.work;
    const QString p = radioIds("A猫", inCodePage);
    Outcome o = importFile(ListFileKind::RadioId, p, Answer::No);
    EXPECT_FALSE(o.completed);
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    for (const char* part : {"L98317 RadioID.CSV %2 %3 %4 L98307 1 GBK", "\nL29165 3 %2 %3: L29179 L10103 L99810 A猫 L99815 GBK", "Aè", "L99910"})
        EXPECT_TRUE(o.questions[0].contains(QString::fromUtf8(part))) << part << "\n" << o.questions[0].toStdString();
    EXPECT_EQ(o.buttons[0], (QStringList{"L99911 GBK %2 %3 %4", "L98200 UTF-8 %2 %3 %4", "L99912 %1 %2 %3 %4"}));
    EXPECT_TRUE(gCodeplug.work == before);

    o = importFile(ListFileKind::RadioId, p, Answer::Yes, CodePage);
    EXPECT_TRUE(o.completed && o.questions.size() == 1) << o.summary.toStdString();
    EXPECT_EQ(radioIdName(1), "A猫");
    // (Imported so, the file now says what the codeplug holds: it reads as it was, unasked.)
    o = importFile(ListFileKind::RadioId, p, Answer::Yes, Utf8);
    EXPECT_TRUE(o.completed && o.questions.isEmpty()) << o.summary.toStdString();
    EXPECT_EQ(radioIdName(1), "A猫");
    gCodeplug.work = before;
    o = importFile(ListFileKind::RadioId, p, Answer::Yes, Utf8);
    EXPECT_TRUE(o.completed && o.questions.size() == 1) << o.summary.toStdString();
    EXPECT_EQ(radioIdName(1), "Aè");
    o = importFile(ListFileKind::RadioId, radioIds("a猫", inCodePage), Answer::Yes, CodePage);
    EXPECT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_EQ(radioIdName(1), "a猫");

    const struct
    {
        Policy policy;
        QByteArray bytes;
        const char* stored;   // nullptr: refused
        const char* refusal;  // what the refusal says
    } cases[] = {
        {Policy::Refuse, inCodePage("A猫"), nullptr, "L29165 3 %2 %3: L29179 L10103 L99810 A猫 L99815 GBK"},
        {Policy::Utf8, inCodePage("A猫"), "Aè", ""},
        {Policy::CodePage, inCodePage("A猫"), "A猫", ""},
        // UTF-8 named reads as the question's UTF-8 answer: a cell that is not UTF-8 in the code
        // page, refused at its line where that does not read it either.
        {Policy::Utf8, inCodePage("张三"), "张三", ""},
        {Policy::Utf8, "\xFF", nullptr, "L29165 3 %2 %3: L29169"},
        // A cell only UTF-8 reads is read so, the code page named or not, as the window reads it;
        // one neither reads is refused at its line.
        {Policy::CodePage, inUtf8("位"), "位", ""},
        {Policy::CodePage, "\xFF", nullptr, "L29165 3 %2 %3: L99816 L99815 GBK"},
    };
    for (const auto& c : cases) {
        FillFixture();
        Mod_List::SetEncodingPolicy(c.policy);
        const QString file = radioIds(QString(), [&](const QString& t) {
            QByteArray b = inCodePage(t);
            return b.replace("\"2\",\"7\",\"\"", "\"2\",\"7\",\"" + c.bytes + "\"");
        });
        o = importFile(ListFileKind::RadioId, file);
        const std::string what = c.refusal;
        EXPECT_TRUE(o.questions.isEmpty()) << what;
        if (c.stored) {
            EXPECT_EQ(radioIdName(1), QString::fromUtf8(c.stored)) << what << ": " << o.summary.toStdString();
            continue;
        }
        EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains(QString::fromUtf8(c.refusal)))
            << what << "\n" << o.summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << what;
        if (c.policy == Policy::Refuse) {
            EXPECT_TRUE(o.summary.contains("Aè") && o.summary.contains("L98314 1")) << o.summary.toStdString();
        }
    }
}

// What tells for certain tells for its own cell only: cells the program exported, titles of the
// interface language, the names an index file finds beside it. A cell beside them that nothing
// tells is asked about, alone.
TEST_F(ImportEncoding, ExportedCellsTitlesAndFilesFoundTellTheReadings)
{
    // A codeplug whose name reads two ways: its own export comes back as it was, unasked; a row
    // added to it is asked about, the exported one listed as read in GBK whatever the answer.
    gRadioIdList[1] = {2, 1, 7, 0, QStringLiteral("A猫"), {}, {}};
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, path("RadioID.CSV")));
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"));
    EXPECT_TRUE(o.completed && o.questions.isEmpty()) << o.summary.toStdString();
    EXPECT_EQ(radioIdName(1), "A猫");
    writeFile(path("RadioID.CSV"), readFile(path("RadioID.CSV")) + inCodePage("\"3\",\"8\",\"B猫\"\r\n"));
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"));
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_EQ(o.questions[0].count("L99810"), 1) << o.questions[0].toStdString();
    EXPECT_TRUE(o.questions[0].contains("L99810 B猫 L99815 GBK %2 %3 %4 Bè")) << o.questions[0].toStdString();
    EXPECT_TRUE(o.questions[0].contains("L98308 %1 %2 %3 %4\nL29165 3 %2 %3: L29179 L10103 L98310 A猫 GBK Aè %4")) << o.questions[0].toStdString();
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::No, CodePage);
    EXPECT_EQ(radioIdName(1), "A猫");
    EXPECT_EQ(radioIdName(2), "B猫");

    // A title of the interface language that only one reading gives.
    const QByteArray ini = readFile(prog() + "/language/english.ini");
    ASSERT_TRUE(ini.contains("\n10103=L10103\n"));
    for (const QString& title : {QStringLiteral("A猫"), QStringLiteral("Aè")}) {
        const bool utf8 = title == "Aè";
        FillFixture();
        writeFile(prog() + "/language/english.ini",
                  QByteArray(ini).replace("\n10103=L10103\n", "\n10103=" + title.toUtf8() + "\n"));
        platform::ini::clearCache();
        const QString text = "\"L10100\",\"L10101\",\"" + title + "\"\r\n\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"B"
            + title.mid(1) + "\"\r\n";
        writeFile(path("titles.CSV"), utf8 ? inUtf8(text) : inCodePage(text));
        o = importFile(ListFileKind::RadioId, path("titles.CSV"), Answer::No, utf8 ? Utf8 : CodePage);
        ASSERT_EQ(o.questions.size(), 1) << utf8 << ": " << o.summary.toStdString();
        EXPECT_EQ(o.questions[0].count("L99810"), 1) << o.questions[0].toStdString();
        EXPECT_TRUE(o.completed) << utf8 << ": " << o.summary.toStdString();
        EXPECT_EQ(radioIdName(1), "B" + title.mid(1)) << utf8;
    }
    writeFile(prog() + "/language/english.ini", ini);
    platform::ini::clearCache();

    // An index file whose name reads two ways: the reading that names a file beside it.
    writeFile(path("set/A猫.CSV"), inCodePage(kRadioIdHead + "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"9\",\"Nine\"\r\n"));
    writeFile(path("set/set.LST"), inCodePage("1\r\n1,\"A猫.CSV\"\r\n"));
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    EXPECT_TRUE(Frm_Import_Logic::ImportList(path("set/set.LST")));
    EXPECT_TRUE(gImportFailures.empty()) << messages().join('\n').toStdString();
    EXPECT_EQ(radioIdName(1), "Nine");
    // Naming no file either way, it is asked about like a list file.
    QFile::remove(path("set/A猫.CSV"));
    prompter.shown.clear();
    prompter.answers = {Answer::Yes, Answer::No};
    EXPECT_FALSE(Frm_Import_Logic::ImportList(path("set/set.LST")));
    ASSERT_EQ(messages().size(), 2) << messages().join('\n').toStdString();
    EXPECT_TRUE(messages()[1].startsWith("L98317 set.LST %2 %3 %4 L98307 1 GBK") && messages()[1].contains("L29165 2 %2 %3: L99810 A猫.CSV"))
        << messages()[1].toStdString();
}

// The program's own GBK export of names whose GBK bytes are valid UTF-8 too ("伪W9uHCdP" reads as
// UTF-8 "αW9uHCdP", "jBo5AG台" as "jBo5AG" with a combining ogonek, "A木" as "Aľ"), under the China
// edition's titles (序号 and 名称 no UTF-8 in GBK, 时隙 "ʱ϶"), edited as a technician edits it: two
// names swapped, a record given another's name, a new row, a zone moved to a free number whose
// members are channels "A木" and "B木" (beside the zone "区域A", no UTF-8). Nothing of the edited
// rows is what the export writes for their records any more: they read in GBK unasked by the
// names the codeplug holds, and are stored as typed, as is the new row's "Wh频bZ上" (no UTF-8). A name pasted into the file as UTF-8 is read
// as typed where its GBK reading is no text at all ("陈静怡"), and asked about where it is
// ("José"), the titles in GBK notwithstanding: alone, each answer storing every cell as the
// question showed it; import nothing keeps the codeplug as it was.
TEST_F(ImportEncoding, AnEditedGbkExportIsReadInGbkAndANamePastedAsUtf8IsAsked)
{
    const auto restore = chineseTitles();
    gRadioIdList[1] = {2, 1, 7, 0, QStringLiteral("伪W9uHCdP"), {}, {}};
    gRadioIdList[2] = {3, 1, 8, 0, QStringLiteral("jBo5AG台"), {}, {}};
    gRadioIdList[3] = {4, 1, 9, 0, QStringLiteral("域GZNzOwtub"), {}, {}};
    gRadioIdList[4] = {5, 1, 10, 0, QStringLiteral("A木"), {}, {}};
    gChannelList[0].Name = QStringLiteral("A木");
    gChannelList[2].Name = QStringLiteral("B木");
    gZoneList[0].ZoneName = QStringLiteral("区域A");  // no UTF-8 in GBK: the zone file is no UTF-8 throughout
    ZoneRec& z = gZoneList[1];
    z.ID = 2;
    z.Valid = 1;
    z.ZoneName = QStringLiteral("Zone B");
    z.MemberSet.CH_Count = 2;
    z.MemberSet.Members.fill(-1);
    z.MemberSet.Members[0] = 0;
    z.MemberSet.Members[1] = 2;
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);

    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, path("RadioID.CSV")));
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::Zone, path("Zone.CSV")));
    const QString ids = ModShowFreFun::FromCodePageBytes(readFile(path("RadioID.CSV")), 936);
    ASSERT_TRUE(ids.startsWith("\"序号\",\"时隙\",\"名称\"")) << ids.toStdString();
    const QString zones = ModShowFreFun::FromCodePageBytes(readFile(path("Zone.CSV")), 936);
    ASSERT_TRUE(zones.contains("\"2\",\"Zone B\",\"A木|B木\"")) << zones.toStdString();
    // The edits, in GBK as a spreadsheet saves them.
    QString edited = ids;
    edited.replace("\"伪W9uHCdP\"", "\"@1\"").replace("\"A木\"", "\"伪W9uHCdP\"").replace("\"@1\"", "\"A木\"");
    edited.replace("\"jBo5AG台\"", "\"@2\"").replace("\"域GZNzOwtub\"", "\"jBo5AG台\"").replace("\"@2\"", "\"域GZNzOwtub\"");
    edited += "\"6\",\"11\",\"Wh频bZ上\"\r\n";
    writeFile(path("RadioID.CSV"), inGbk(edited));
    writeFile(path("Zone.CSV"), inGbk(QString(zones).replace("\"2\",\"Zone B\"", "\"5\",\"Zone B\"")));
    const QStringList typed{"Own", "A木", "域GZNzOwtub", "jBo5AG台", "伪W9uHCdP", "Wh频bZ上"};
    {
        const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes);
        EXPECT_TRUE(o.completed && o.questions.isEmpty()) << o.questions.join('\n').toStdString() << o.summary.toStdString();
        QStringList stored;
        for (int i = 0; i < 6; ++i)
            stored << radioIdName(i);
        EXPECT_EQ(stored, typed);
    }
    {
        const Outcome o = importFile(ListFileKind::Zone, path("Zone.CSV"), Answer::Yes);
        EXPECT_TRUE(o.completed && o.questions.isEmpty()) << o.questions.join('\n').toStdString() << o.summary.toStdString();
        const auto zone = std::find_if(gZoneList.begin(), gZoneList.end(),
                                       [](const ZoneRec& r) { return r.Valid > 0 && ModShowFreFun::RTrimNul(r.ZoneName) == "Zone B"; });
        ASSERT_NE(zone, gZoneList.end());
        EXPECT_EQ(zone->MemberSet.CH_Count, 2);
        EXPECT_EQ(zone->MemberSet.Members[0], 0);
        EXPECT_EQ(zone->MemberSet.Members[1], 2);
    }
    // "陈静怡" pasted as UTF-8 into the edited file leaves GBK half a pair, no text: stored as
    // typed, unasked.
    {
        gCodeplug.work = *before;
        writeFile(path("RadioID.CSV"), inGbk(edited).replace(inGbk("Wh频bZ上"), QStringLiteral("陈静怡").toUtf8()));
        const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes);
        EXPECT_TRUE(o.completed && o.questions.isEmpty()) << o.questions.join('\n').toStdString() << o.summary.toStdString();
        EXPECT_EQ(radioIdName(5), "陈静怡");
    }
    // "José" pasted as UTF-8 reads "Jos茅" in GBK, text too: that cell alone is asked about,
    // shown both ways; the titles and the other names that read two ways are listed as read in
    // GBK whatever the answer ("时隙" is a title in GBK only, "聞" as UTF-8 is the control character
    // U+0084, "A木" a name the codeplug holds). Each answer stores every cell as the question
    // showed it, and the column titled "时隙" is read: its radio ID changed in the file is stored.
    QString pasted = edited;
    pasted.replace("\"2\",\"7\",", "\"2\",\"77\",");
    pasted += "\"7\",\"12\",\"聞\"\r\n";
    writeFile(path("RadioID.CSV"), inGbk(pasted).replace(inGbk("Wh频bZ上"), QStringLiteral("José").toUtf8()));
    gCodeplug.work = *before;
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, Nothing);
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    const QString q = o.questions[0];
    EXPECT_TRUE(q.startsWith("L98303 RadioID.CSV GBK %3 %4 L98307 1 GBK %3 %4\n")) << q.toStdString();
    EXPECT_EQ(q.count("L99810"), 1) << q.toStdString();
    for (const QString& part : {QStringLiteral("L29165 7 %2 %3: L29179 名称 L99810 Jos茅 L99815 GBK %2 %3 %4 José"),
                                QStringLiteral("L29165 1 %2 %3: L29196 2 L98310 时隙 GBK ʱ϶"),
                                QStringLiteral("L29165 8 %2 %3: L29179 名称 L98310 聞 GBK \u0084"),
                                QStringLiteral("L29179 名称 L98310 A木 GBK Aľ")})
        EXPECT_TRUE(q.contains(part)) << part.toStdString() << "\n" << q.toStdString();
    EXPECT_TRUE(gCodeplug.work == *before);
    for (const Reading r : {Utf8, CodePage}) {
        gCodeplug.work = *before;
        o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, r);
        EXPECT_TRUE(o.completed) << o.summary.toStdString();
        QStringList stored;
        for (int i = 0; i < 7; ++i)
            stored << radioIdName(i);
        EXPECT_EQ(stored, (QStringList{"Own", "A木", "域GZNzOwtub", "jBo5AG台", "伪W9uHCdP", r == Utf8 ? "José" : "Jos茅", "聞"}))
            << (r == Utf8 ? "UTF-8" : "GBK");
        EXPECT_EQ(gRadioIdList[1].Code, 77) << "the column titled 时隙";
    }
}

// Names pasted as UTF-8 into a GBK export that the radio cannot keep as UTF-8 ("שלום", "Straße":
// GBK has neither "ש" nor "ß"), beside names in GBK or not: the question does not offer "Read as
// UTF-8" and says, before it is answered, that the file would be refused so, naming both cells;
// headless, --encoding utf-8 is refused; read in the code page, the file is imported as the
// question showed it.
TEST_F(ImportEncoding, TheQuestionSaysWhichAnswerTheImportWouldRefuse)
{
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    for (const bool gbkBeside : {false, true}) {
        SCOPED_TRACE(gbkBeside ? "beside names in GBK" : "alone");
        QString text = kRadioIdHead + "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"@1\"\r\n\"3\",\"8\",\"@2\"\r\n";
        if (gbkBeside)
            text += "\"4\",\"9\",\"陈静怡\"\r\n\"5\",\"10\",\"张三丰\"\r\n\"6\",\"11\",\"王五\"\r\n";
        const QString p = path("RadioID.CSV");
        writeFile(p, inGbk(text).replace("@1", QStringLiteral("שלום").toUtf8()).replace("@2", QStringLiteral("Straße").toUtf8()));
        gCodeplug.work = *before;
        Outcome o = importFile(ListFileKind::RadioId, p, Answer::Yes, Nothing);
        ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
        const QString q = o.questions[0];
        const qsizetype said = q.indexOf(QStringLiteral("L98321"));
        ASSERT_GE(said, 0) << q.toStdString();
        EXPECT_LT(said, q.indexOf(QStringLiteral("L99910"))) << q.toStdString();
        EXPECT_TRUE(q.mid(said).contains(QStringLiteral("שלום")) && q.mid(said).contains(QStringLiteral("Straße"))) << q.toStdString();
        EXPECT_FALSE(q.contains(QStringLiteral("L98320"))) << q.toStdString();
        EXPECT_FALSE(offers(o, Utf8)) << o.buttons.value(0).join('|').toStdString();
        EXPECT_TRUE(gCodeplug.work == *before);
        Mod_List::SetEncodingPolicy(Policy::Utf8);
        o = importFile(ListFileKind::RadioId, p, Answer::Yes, Nothing);
        Mod_List::SetEncodingPolicy(Policy::Ask);
        EXPECT_TRUE(gCodeplug.work == *before);
        EXPECT_TRUE(o.summary.contains(QStringLiteral("L29181"))) << o.summary.toStdString();
        EXPECT_TRUE(o.summary.contains(QStringLiteral("שלום")) && o.summary.contains(QStringLiteral("Straße"))) << o.summary.toStdString();
        o = importFile(ListFileKind::RadioId, p, Answer::Yes, CodePage);
        EXPECT_TRUE(o.completed) << o.summary.toStdString();
        EXPECT_EQ(radioIdName(1), ModShowFreFun::FromGbkBytes(QStringLiteral("שלום").toUtf8()));
        EXPECT_EQ(radioIdName(2), ModShowFreFun::FromGbkBytes(QStringLiteral("Straße").toUtf8()));
        if (gbkBeside) {
            EXPECT_EQ(radioIdName(3), QStringLiteral("陈静怡"));
        }
    }
}

// Greek and Cyrillic names pasted as UTF-8 into the China and Traditional editions' own GBK
// exports, or typed into such an export saved as UTF-8 (Chinese titles, no mark), read in GBK as
// Chinese characters of GB2312 ("Фаина" as "肖邪懈薪邪", "Τίνα" as "韦委谓伪"): a name both ways,
// so each is asked about, shown both ways. Each answer stores what the question showed; one the
// codeplug cannot store (GBK has no "ί") is not offered; import nothing keeps the codeplug.
TEST_F(ImportEncoding, GreekAndCyrillicNamesInAChineseExportAreAskedAndEachAnswerStoresWhatItShowed)
{
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    for (const bool traditional : {false, true}) {
        const auto restore = traditional
            ? iniLines({{"10100=L10100", "10100=序號"}, {"10101=L10101", "10101=時隙"}, {"10103=L10103", "10103=名稱"}})
            : chineseTitles();
        gCodeplug.work = *before;
        ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, path("RadioID.CSV")));
        const QString exported = ModShowFreFun::FromCodePageBytes(readFile(path("RadioID.CSV")), 936);
        ASSERT_TRUE(exported.startsWith(traditional ? "\"序號\"" : "\"序号\"")) << exported.toStdString();
        const int rows = static_cast<int>(exported.count(QStringLiteral("\r\n"))) - 1;
        for (const bool utf8Throughout : {false, true}) {
            for (const QString& name : {QStringLiteral("Фаина"), QStringLiteral("Яна"), QStringLiteral("Ян"), QStringLiteral("Τίνα")}) {
                const std::string what = (name + (traditional ? ", Traditional" : ", China")
                                          + (utf8Throughout ? ", UTF-8 throughout" : ", pasted into GBK")).toStdString();
                const QString row = QStringLiteral("\"%1\",\"%2\",\"").arg(rows + 1).arg(900 + rows);
                writeFile(path("RadioID.CSV"), utf8Throughout ? (exported + row + name + "\"\r\n").toUtf8()
                                                              : inGbk(exported + row) + name.toUtf8() + "\"\r\n");
                const QString gbk = platform::cp::toUnicode(name.toUtf8(), 936);
                gCodeplug.work = *before;
                const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, Nothing);
                ASSERT_EQ(o.questions.size(), 1) << what << ": " << o.summary.toStdString();
                EXPECT_TRUE(o.questions[0].contains(" L99810 " + gbk + " L99815 GBK %2 %3 %4 " + name)) << what << "\n"
                                                                                                     << o.questions[0].toStdString();
                EXPECT_TRUE(gCodeplug.work == *before) << what;
                for (const Reading r : {CodePage, Utf8}) {
                    gCodeplug.work = *before;
                    const Outcome a = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, r);
                    const QString shown = r == Utf8 ? name : gbk;
                    const bool storable = platform::cp::toUnicode(ModShowFreFun::ToGbkBytes(shown), 936) == shown;
                    if (storable) {
                        EXPECT_TRUE(a.completed) << what << ": " << a.summary.toStdString();
                        EXPECT_EQ(radioIdName(rows), shown) << what;
                    } else {
                        // Not offered, and the question says why.
                        ASSERT_EQ(a.questions.size(), 1) << what;
                        EXPECT_FALSE(a.buttons[0].join(u'|').contains("UTF-8")) << what;
                        EXPECT_TRUE(a.questions[0].contains("L98321") && a.questions[0].contains(shown)) << what << ": "
                                                                                                      << a.questions[0].toStdString();
                        EXPECT_TRUE(gCodeplug.work == *before) << what;
                    }
                }
            }
        }
    }
}

// A refusal of a file beyond ASCII names the encoding it was read in (with how many cells the
// other way); UTF-8 letters a GBK codeplug cannot store ("Ørsted", "脴rsted" in GBK) are asked
// about, the UTF-8 reading not offered and its refusal quoted in the question, never taken as
// Chinese characters unasked.
TEST_F(ImportEncoding, ARefusalNamesTheEncodingTheFileWasReadIn)
{
    const CodeplugData before = gCodeplug.work;
    const struct
    {
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {inUtf8(kRadioIdHead + "\"1\",\"7\",\"Ørsted\"\r\n"), "L99631 Ørsted Ø"},
        {inUtf8(kRadioIdHead + "\"1\",\"7\",\"Ørsted\"\r\n"), "L99814 UTF-8"},
        {inUtf8(kRadioIdHead + "\"1\",\"7\",\"Ørsted\"\r\n\"2\",\"8\",\"") + inGbk("张三") + "\"\r\n", "L98315 L99815 GBK"},
        // Refused either way (a radio ID 0, and as UTF-8 "Ø" too): unasked, each reading's reasons.
        {inUtf8(kRadioIdHead + "\"1\",\"7\",\"Ørsted\"\r\n\"2\",\"0\",\"") + inGbk("张三") + "\"\r\n",
         "L98320 GBK %2 %3 %4\nL29165 3 %2 %3: L29179 L10101 L29161 0 1 16776415 %3\nL98321 %1 %2 %3 %4\nL29165 2 %2 %3: L29179 L10103 L99631 Ørsted Ø"},
        {inCodePage(kRadioIdHead + "\"1\",\"0\",\"张三\"\r\n"), "L99814 L99815 GBK"},
        {"\xEF\xBB\xBF" + inUtf8(kRadioIdHead + "\"1\",\"0\",\"x\"\r\n"), "L99814 UTF-8"},
    };
    for (const auto& c : cases) {
        writeFile(path("r.CSV"), c.bytes);
        const Outcome o = importFile(ListFileKind::RadioId, path("r.CSV"), Answer::No, Utf8);
        if (!o.questions.isEmpty() && !offers(o, Utf8))
            EXPECT_TRUE(o.questions[0].contains("L98321") && o.questions[0].contains(QString::fromUtf8(c.says)))
                << c.says << "\n" << o.questions[0].toStdString();
        else
            EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains(QString::fromUtf8(c.says)))
                << c.says << "\n" << o.summary.toStdString();
        EXPECT_EQ(o.questions.size(), QByteArray(c.says).startsWith("L98320") ? 0 : o.questions.size()) << c.says;
        EXPECT_TRUE(gCodeplug.work == before);
    }
    // An ASCII file reads the same in every encoding: nothing to name.
    writeFile(path("r.CSV"), inCodePage(kRadioIdHead + "\"1\",\"0\",\"x\"\r\n"));
    EXPECT_FALSE(importFile(ListFileKind::RadioId, path("r.CSV")).summary.contains("L99814"));
    // "Björn" alone reads in GBK as "Bj枚rn": asked, since its UTF-8 reading could only be refused.
    writeFile(path("r.CSV"), inUtf8(kRadioIdHead + "\"1\",\"1234567\",\"Own\"\r\n\"2\",\"7\",\"Björn\"\r\n"));
    const Outcome o = importFile(ListFileKind::RadioId, path("r.CSV"));
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_TRUE(o.questions[0].contains("Bj枚rn") && o.questions[0].contains("Björn")) << o.questions[0].toStdString();
    EXPECT_TRUE(gCodeplug.work == before);
}

// A refusal that no answer to the question on a file's encoding can mend comes first and asks
// nothing, in the window and headless alike, whatever encoding is named: a field of one-byte
// characters given other characters in both readings (a two-tone name "Дмитрий" typed as UTF-8,
// "袛屑懈褌褉懈泄" in GBK, neither of one byte in the system's code page GBK), more rows than the list
// holds beside a name asked about (and beside names the radio keeps as one, which a question would
// ask about too), a name no reading lets the codeplug store ("刘洋" as UTF-8 in
// Big5, beside "段丽" asked about), and an index file whose count is not its entries beside a
// file name asked about. Each file mended of that fault alone is asked about.
TEST_F(ImportEncoding, ARefusalNoAnswerMendsComesBeforeAnyQuestion)
{
    const QByteArray utf8Jose = QStringLiteral("José").toUtf8();
    // The two-tone export, its entry "Two" renamed so.
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::Tone2Code, path("2Tone.CSV")));
    const QByteArray twoTones = readFile(path("2Tone.CSV"));
    ASSERT_TRUE(twoTones.contains("\"Two\""));
    auto radioIdRows = [&](int rows) {
        QByteArray b = kRadioIdHead.toLatin1();
        for (int i = 1; i <= rows; ++i)
            b += "\"" + QByteArray::number(i) + "\",\"" + QByteArray::number(100 + i) + "\",\"" + (i == 2 ? utf8Jose : "N" + QByteArray::number(i))
                + "\"\r\n";
        return b;
    };
    // Contacts: their number, call ID and name columns.
    QStringList contactTitles;
    for (const int column : {0, 1, 3})
        for (const QString& t : Mod_ListExport::HeaderCells(ListFileKind::Contact))
            if (Mod_ListPort::GetHeaderColumn(ListFileKind::Contact, t) == column) {
                contactTitles << "\"" + t + "\"";
                break;
            }
    ASSERT_EQ(contactTitles.size(), 3);
    auto contactRows = [&](int rows) {
        QByteArray b = contactTitles.join(',').toLatin1() + "\r\n";
        for (int i = 1; i <= rows; ++i)
            b += "\"" + QByteArray::number(i) + "\",\"" + QByteArray::number(1000 + i) + "\",\""
                + (i % 2 ? utf8Jose + QByteArray::number(i) : inGbk("张" + QString::number(i))) + "\"\r\n";
        return b;
    };
    // Channels named "José Yard 1", "José Yard 2", ...: read either way, cut to the 8 bytes the
    // radio keeps they meet as one name, which a question would ask about.
    auto channelRows = [&](int rows) {
        QByteArray b = "\"L10000\",\"L20001\",\"L20010\"\r\n";
        for (int i = 1; i <= rows; ++i)
            b += "\"" + QByteArray::number(i) + "\",\"" + utf8Jose + " Yard " + QByteArray::number(i) + "\",\"440\"\r\n";
        return b;
    };
    const QByteArray big5Head = kRadioIdHead.toLatin1();
    const struct
    {
        const char* what;
        int kind;
        QByteArray bytes, mended;  // refused, and the same without its fault
        const char* says;          // what the refusal says
        bool big5 = false;         // the English edition on a Traditional Chinese system
    } cases[] = {
        // (On a Chinese system no name that reads two ways is of one byte either way: a two-tone
        // file that asks has its question elsewhere.)
        {"a two-tone name of other characters", ListFileKind::Tone2Code,
         QByteArray(twoTones).replace("\"Two\"", "\"" + QStringLiteral("Дмитрий").toUtf8() + "\""),
         {}, "L99630"},
        {"251 radio IDs", ListFileKind::RadioId, radioIdRows(251), radioIdRows(250), "L29165 252 %2 %3: L29171 250"},
        {"10,005 contacts", ListFileKind::Contact, contactRows(10005), contactRows(10000), "L29171 10000"},
        {"260 channels of names cut alike", ListFileKind::Channel, channelRows(260), channelRows(256), "L29171 256"},
        {"刘洋 beside 段丽 in Big5", ListFileKind::RadioId,
         big5Head + "\"1\",\"7\",\"" + QStringLiteral("段丽").toUtf8() + "\"\r\n\"2\",\"8\",\"" + QStringLiteral("刘洋").toUtf8() + "\"\r\n",
         big5Head + "\"1\",\"7\",\"" + QStringLiteral("段丽").toUtf8() + "\"\r\n\"2\",\"8\",\"" + QStringLiteral("陳大文").toUtf8() + "\"\r\n",
         "刘洋", true},
    };
    for (const auto& c : cases) {
        FillFixture();
        if (c.big5) {
            systemAs("404", "950");
            ModShowFreFun::SetCodeplugLanguageTag(u"English");
        }
        const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
        writeFile(path("f.CSV"), c.bytes);
        // The window: refused, nothing asked, nothing changed.
        Outcome o = importFile(c.kind, path("f.CSV"), Answer::Yes, Utf8);
        EXPECT_TRUE(o.questions.isEmpty()) << c.what << ": asked\n" << o.questions.value(0).left(600).toStdString();
        // (Said once where both readings say the same, else for each reading.)
        EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains(QString::fromUtf8(c.says))
                    && (o.summary.contains("L98319") || (o.summary.contains("L98320") && o.summary.contains("L98321"))))
            << c.what << ": " << o.summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == *before) << c.what;
        // Headless, whatever is named: the same refusal, never one asking for the encoding.
        for (const Policy policy : {Policy::Refuse, Policy::CodePage, Policy::Utf8}) {
            Mod_List::SetEncodingPolicy(policy);
            o = importFile(c.kind, path("f.CSV"), Answer::Yes);
            Mod_List::SetEncodingPolicy(Policy::Ask);
            EXPECT_TRUE(o.questions.isEmpty()) << c.what;
            EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains(QString::fromUtf8(c.says)) && !o.summary.contains("L98314"))
                << c.what << ", headless: " << o.summary.left(1500).toStdString();
            EXPECT_TRUE(gCodeplug.work == *before) << c.what;
        }
        // Mended of that fault, the file is asked about.
        if (c.mended.isEmpty())
            continue;
        writeFile(path("f.CSV"), c.mended);
        o = importFile(c.kind, path("f.CSV"), Answer::Yes, Nothing);
        EXPECT_EQ(o.questions.size(), 1) << c.what << ", mended: " << o.summary.left(600).toStdString();
        EXPECT_TRUE(gCodeplug.work == *before) << c.what;
    }
    // An index file whose count is not its entries, naming a file both of whose readings are text
    // ("A猫" in GBK, "Aè" as UTF-8) that is found neither way.
    FillFixture();
    QDir().mkpath(path("set"));
    for (const QByteArray& count : {QByteArray("2"), QByteArray("1")}) {
        writeFile(path("set/set.LST"), count + "\r\n1,\"" + inGbk("A猫.CSV") + "\"\r\n");
        prompter.shown.clear();
        prompter.choices.clear();
        Mod_List_Fun::ResetImport();
        EXPECT_FALSE(Mod_List::ImportFromFileList(path("set/set.LST")));
        EXPECT_EQ(prompter.choices.size(), count == "2" ? 0 : 1) << count.constData();
        if (count == "2") {
            ASSERT_FALSE(messages().isEmpty());
            EXPECT_TRUE(messages().last().contains("L99817 2 1") && messages().last().contains("L98319")) << messages().last().toStdString();
        }
    }
}

// A question the reading of a file meets (two rows of one name) comes after the one on its
// encoding, whichever reading the answer names: read first the other way, the file is read again
// as answered, and the conflict report holds its rows once.
TEST_F(ImportEncoding, TheEncodingQuestionComesBeforeTheQuestionsOnTheRows)
{
    for (const Reading r : {Utf8, CodePage}) {
        FillFixture();
        writeFile(path("RadioID.CSV"), inCodePage(kRadioIdHead) + "\"1\",\"7\",\"" + QStringLiteral("José").toUtf8()
                                           + "\"\r\n\"2\",\"8\",\"Dup\"\r\n\"3\",\"9\",\"Dup\"\r\n");
        const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, r);
        const std::string what = r == Utf8 ? "UTF-8" : "GBK";
        ASSERT_EQ(o.questions.size(), 1) << what;
        const QStringList shown = messages();
        qsizetype encoding = -1, rows = -1;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (encoding < 0 && shown[i].contains("L98307"))
                encoding = i;
            if (rows < 0 && shown[i].startsWith("L99924"))
                rows = i;
        }
        EXPECT_TRUE(encoding >= 0 && rows > encoding) << what << ": " << shown.join("\n|").toStdString();
        EXPECT_TRUE(o.completed) << what << ": " << o.summary.toStdString();
        EXPECT_EQ(radioIdName(0), r == Utf8 ? "José" : "Jos茅") << what;
        EXPECT_EQ(radioIdName(1), "Dup") << what;
        EXPECT_EQ(radioIdName(2), "Dup1") << what;
        EXPECT_EQ(gConflictLines.size(), 1) << what << ": " << gConflictLines.join('|').toStdString();
    }
}

// A number cell takes only values on its field's step, judged on its digits as written: refused
// with line, column and step otherwise; on the step it is stored as the editor stores it.
TEST_F(ImportEncoding, NumbersOffTheirFieldsStepAreRefusedWithTheStep)
{
    const QString channels = QStringLiteral("\"L10000\",\"L20001\",\"L20010\",\"L10002\"");
    const QString tones = QStringLiteral("\"L60053\",\"L60054\",\"L60055\"");
    const struct
    {
        int kind;
        QString head, row;
        const char* refusal;  // "" where the row is taken
    } cases[] = {
        {0, channels, "\"1\",\"C\",\"427.2750001\",\"\"", "L29179 L20010 L99809 427.2750001 0.00005 50"},
        {0, channels, "\"1\",\"C\",\"427.27501\",\"\"", "L29179 L20010 L99809 427.27501 0.00005 50"},
        {0, channels, "\"1\",\"C\",\"427.275\",\"427.27500000000001\"", "L29179 L10002 L99809 427.27500000000001"},
        {0, channels, "\"1\",\"C\",\"427.275\",\"4.2728E2\"", ""},
        {10, tones, "\"1\",\"1000\",\"938.85\"", "L29179 L60055 L99801 938.85 288 3106 0.1"},
        {10, tones, "\"1\",\"1000\",\"430.00000001\"", "L29179 L60055 L99801 430.00000001 288 3106 0.1"},
        {10, tones, "\"1\",\"1000.05\",\"0\"", "L29179 L60054 L99801 1000.05 288 3106 0.1"},
        {10, tones, "\"1\",\"1000.0\",\"938.80\"", ""},
        {0, "\"L10000\",\"L20001\",\"L20010\",\"L20035\"", "\"1\",\"C\",\"440\",\"2.0000000000000001\"",
         "L29179 L20035 L29161 2.0000000000000001 1 2"},
        {17, "\"L29910\"", "\"144.39001\"", "L29179 L29910 L99801 144.39001 0 999.99995 0.00005"},
        {17, "\"L29910\"", "\"144.39\"", ""},
        {2, "\"L10200\",\"L20211\",\"L20202\",\"L20202 L99014\"", "\"1\",\"Z\",\"Alpha\",\"146.520001\"",
         "L29179 L20202 L99014 L99809 146.520001 0.00001 10"},
        {15, "\"L10700\",\"L10701\",\"L10702\",\"L10704\",\"L10705\"", "\"1\",\"410.00001\",\"411\",\"L11911\",\"R\"",
         "L29179 L10701 L99809 410.00001 0.00005 50"},
    };
    const CodeplugData before = gCodeplug.work;
    for (const auto& c : cases) {
        gCodeplug.work = before;
        const Outcome o = importFile(c.kind, csv("n.CSV", {c.head, c.row}));
        if (QString(c.refusal).isEmpty()) {
            EXPECT_FALSE(o.summary.startsWith("L29181")) << c.row.toStdString() << "\n" << o.summary.toStdString();
            continue;
        }
        EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L29165 2 %2 %3: " + QString(c.refusal)))
            << c.refusal << "\n" << o.summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << c.refusal;
    }
    // Values on their steps are stored as the editors store them, and exported as written.
    gCodeplug.work = before;
    importFile(0, csv("n.CSV", {channels, "\"1\",\"C\",\"427.275\",\"4.2728E2\""}), Answer::Yes);
    EXPECT_EQ(gChannelList[0].RX_Fre, 427.275);
    EXPECT_EQ(Mod_ListExport::DataCells(0, 1).mid(2, 2), QStringList({"427.27500", "427.28000"}));
    importFile(10, csv("n.CSV", {tones, "\"2\",\"1000.0\",\"938.80\""}), Answer::Yes);
    EXPECT_EQ(gTone2.Codes[1].SecondTone, 938.8);
}

// An index file's count must be the number of its entries: a count below them would leave the
// last files unread, one above them names files that are not there. One cut off says so, and
// one naming a list twice is refused at the second entry.
TEST_F(ImportEncoding, AnIndexFileWhoseCountIsNotItsEntriesIsRefusedWithItsLine)
{
    const QString set = exportSet("set");
    QString lst = QString::fromLatin1(readFile(set));
    const QStringList lines = lst.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines[0], "17");
    // One list named twice: the second file would replace the first.
    QStringList twice = lines;
    twice[3] = lines[1].section(',', 0, 0) + "," + lines[3].section(',', 1);
    const QString kindOfFirst = Mod_ListPort::KindName(lines[1].section(',', 0, 0).toInt());
    // Cut off: in the last entry after its kind, or after the tenth entry.
    const QString cutInEntry = lines.join("\r\n").section(',', 0, -2) + ",";
    const struct
    {
        QString text;
        QString refusal;  // "" when taken
    } cases[] = {
        {"14\r\n" + lines.mid(1).join("\r\n") + "\r\n", "L29165 1 %2 %3: L99817 14 17"},
        {"\r\n17\r\n" + lines.mid(1, 14).join("\r\n") + "\r\n", "L29165 2 %2 %3: L99817 17 14"},
        {lines.join("\r\n") + "\r\n\r\n\r\n", ""},  // blank lines at its end aside
        {lines.join("\r\n"), ""},  // its last line break missing, but every entry there
        {twice.join("\r\n") + "\r\n", "L29165 4 %2 %3: L99922 3 " + kindOfFirst + " 1 2"},
        {cutInEntry, "L29165 18 %2 %3: L99920 17 %2 %3 %4"},
        {lines.mid(0, 11).join("\r\n"), "L29165 11 %2 %3: L99921 10 17 %3 %4"},
        {lines.mid(0, 11).join("\r\n") + "\r\n", "L29165 1 %2 %3: L99817 17 10"},
    };
    for (const auto& c : cases) {
        Mod_List_Fun::ResetImport();
        prompter.shown.clear();
        writeFile(set, c.text.toLatin1());
        const bool taken = Mod_List::ImportFromFileList(set);
        EXPECT_EQ(taken, c.refusal.isEmpty()) << c.refusal.toStdString();
        if (!taken) {
            ASSERT_EQ(messages().size(), 1);
            EXPECT_TRUE(messages()[0].startsWith("ImportFromFileListError\n" + set + ": " + c.refusal))
                << messages()[0].toStdString();
            EXPECT_FALSE(staged(ListFileKind::Channel));
        }
    }
}

// The APRS settings are one row: a file of its titles alone, or of empty rows, is refused and
// named among the files not imported.
TEST_F(ImportEncoding, AnAprsFileWithoutItsRowIsRefused)
{
    const QString head = Mod_ListExport::WriteHeaderRow(ListFileKind::Aprs);
    const CodeplugData before = gCodeplug.work;
    for (const QStringList& lines : {QStringList{head}, QStringList{head, ",,,", "\"\",\"\""}}) {
        const Outcome o = importFile(ListFileKind::Aprs, csv("APRS.CSV", lines));
        EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("APRS.CSV: L29165 2 %2 %3: L99818"))
            << o.summary.toStdString();
        EXPECT_NE(o.summary, "Import Complete!");
        EXPECT_TRUE(gCodeplug.work == before);
    }
}

// A file whose last line has no line break, as a copy cut off leaves it: the question names it
// when records it does not hold would be removed; with its line break, or removing nothing, it is
// taken as any file.
TEST_F(ImportEncoding, AFileCutBeforeItsLastLineBreakIsNamedInTheQuestion)
{
    for (int i = 0; i < 5; ++i)
        gRadioIdList[static_cast<size_t>(i)] = {static_cast<int16_t>(i + 1), 1, 100 + i, 0, QStringLiteral("R%1").arg(i + 1), {}, {}};
    const CodeplugData before = gCodeplug.work;
    const QByteArray three = inCodePage(kRadioIdHead + "\"1\",\"100\",\"R1\"\r\n\"2\",\"101\",\"R2\"\r\n\"3\",\"102\",\"R3\"");
    writeFile(path("RadioID.CSV"), three);
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::No);
    EXPECT_FALSE(o.completed);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages()[0].contains("L99819 RadioID.CSV 2")) << messages().join('\n').toStdString();
    EXPECT_TRUE(gCodeplug.work == before);

    // With its line break the file is the list: nothing to ask.
    writeFile(path("RadioID.CSV"), three + "\r\n");
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"));
    EXPECT_EQ(o.summary, "Import Complete!");
    EXPECT_EQ(gRadioIdList[3].Valid, 0);

    // Cut, but holding every record: nothing removed, nothing asked.
    writeFile(path("RadioID.CSV"), three);
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"));
    EXPECT_EQ(o.summary, "Import Complete!");
}

// A file that reads two ways is asked about only once its titles are accepted: titles of another
// language file are refused as such, whatever the answer would be.
TEST_F(ImportEncoding, TheEncodingQuestionComesOnlyAfterTheTitlesAreAccepted)
{
    QString ini = QString::fromUtf8(readFile(prog() + "/language/english.ini"));
    ini.replace(QRegularExpression("=L(\\d)"), "=C\\1");
    writeFile(prog() + "/language/chinese.ini", ini.toUtf8());
    platform::ini::clearCache();
    const CodeplugData before = gCodeplug.work;
    writeFile(path("RadioID.CSV"), inCodePage("\"C10100\",\"C10101\",\"C10103\"\r\n\"2\",\"7\",\"A猫\"\r\n"));
    const Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes);
    EXPECT_TRUE(o.questions.isEmpty()) << o.questions.join('\n').toStdString();
    EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L29165 1 %2 %3: L99540")
                && o.summary.contains("L1502"))
        << o.summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == before);
}

// A file whose titles only one reading reads (a title "José" as UTF-8 that in GBK, "Jos茅", is
// a title of another language file), refused in that reading (a radio ID 0): refused with its
// reason and asked nothing, in the window and headless; mended of its radio ID, it is asked about.
TEST_F(ImportEncoding, AFileOnlyOneReadingReadsAndThatReadingRefusesIsRefusedUnasked)
{
    QString ini = QString::fromUtf8(readFile(prog() + "/language/english.ini"));
    ASSERT_TRUE(ini.contains("\n10103=L10103\n"));
    ini.replace("\n10103=L10103\n", "\n10103=Jos茅\n");
    writeFile(prog() + "/language/chinese.ini", ini.toUtf8());
    platform::ini::clearCache();
    const auto before = std::make_unique<CodeplugData>(gCodeplug.work);
    const QByteArray head = "\"L10100\",\"L10101\",\"L10103\",\"" + QStringLiteral("José").toUtf8() + "\"\r\n";
    writeFile(path("RadioID.CSV"), head + "\"1\",\"1234567\",\"Own\",\"x\"\r\n\"2\",\"0\",\"Zero\",\"y\"\r\n");
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, Utf8);
    EXPECT_TRUE(o.questions.isEmpty()) << o.questions.value(0).toStdString();
    EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L29165 3 %2 %3: L29179 L10101 L29161 0 ")
                && !o.summary.contains("L98320") && !o.summary.contains("L98314"))
        << o.summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == *before);
    Mod_List::SetEncodingPolicy(Policy::Refuse);
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes);
    Mod_List::SetEncodingPolicy(Policy::Ask);
    EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L29161 0 ") && !o.summary.contains("L98314"))
        << "headless: " << o.summary.toStdString();
    EXPECT_TRUE(gCodeplug.work == *before);
    // Mended: asked, offered UTF-8 alone.
    writeFile(path("RadioID.CSV"), head + "\"1\",\"1234567\",\"Own\",\"x\"\r\n\"2\",\"7\",\"Seven\",\"y\"\r\n");
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, Nothing);
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_EQ(o.buttons[0].size(), 2) << o.buttons[0].join('|').toStdString();
    EXPECT_TRUE(gCodeplug.work == *before);
}

// No answer is offered that cannot be stored: "Köln" typed as UTF-8 into a GBK codeplug's radio-ID
// file reads "K枚ln" in GBK, and the radio's GBK has no "ö"; the question offers the GBK reading
// alone and says why it offers no UTF-8 one. Under a German system's English codeplug, whose radio
// and file keep Windows-1252, the UTF-8 reading is offered beside it.
TEST_F(ImportEncoding, AReadingTheRadioCannotKeepIsNotOffered)
{
    const QByteArray file = "\"L10100\",\"L10101\",\"L10103\"\r\n\"1\",\"1234567\",\"" + QStringLiteral("Köln").toUtf8() + "\"\r\n";
    writeFile(path("RadioID.CSV"), file);
    ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
    Outcome o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, CodePage);
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    ASSERT_EQ(o.buttons[0].size(), 2) << o.buttons[0].join('|').toStdString();
    EXPECT_FALSE(o.buttons[0][0].contains("UTF-8")) << o.buttons[0][0].toStdString();
    EXPECT_TRUE(o.questions[0].contains("L98321") && o.questions[0].contains(QStringLiteral("L99631 Köln ö")))
        << o.questions[0].toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[0].Name), QStringLiteral("K枚ln"));

    systemAs("407", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    writeFile(path("RadioID.CSV"), file);
    o = importFile(ListFileKind::RadioId, path("RadioID.CSV"), Answer::Yes, Utf8);
    ASSERT_EQ(o.questions.size(), 1) << o.summary.toStdString();
    EXPECT_EQ(o.buttons[0].size(), 3) << o.buttons[0].join('|').toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[0].Name), QStringLiteral("Köln"));
}

#ifdef CODEPLUG_SESSION_BIN
// Each answer of the question has its encoding named headless that does the same: a file of two
// encodings imported by codeplug-session with --encoding codepage and --encoding utf-8 is stored
// as the window's answers of those names store it, field for field, in both editions.
TEST_F(ImportEncoding, TheWindowsAnswersStoreWhatTheEncodingsNamedHeadlessStore)
{
    const QString built = QCoreApplication::applicationDirPath() + "/../bin";
    // The window as the command runs: the program's own English texts.
    QFile::remove(prog() + "/language/english.ini");
    ASSERT_TRUE(QFile::copy(built + "/language/english.ini", prog() + "/language/english.ini"));
    platform::ini::clearCache();
    for (const bool gbk : {true, false}) {
        QTemporaryDir dir;
        // The command's program folder: the English edition where wanted.
        const QString cliProg = dir.filePath("prog");
        ASSERT_TRUE(QDir().mkpath(cliProg + "/language"));
        for (const char* f : {"english.ini", "chinese.ini", "Tchinese.ini"})
            ASSERT_TRUE(QFile::copy(built + "/language/" + f, cliProg + "/language/" + f));
        QFile::copy(built + "/Factory.ini", cliProg + "/Factory.ini");
        if (!gbk)
            writeFile(cliProg + "/CountryData.ini", "Soft_English\r\n");
        const QList<std::pair<QString, QString>> env{
            {"T410_PROGRAM_DIR", cliProg}, {"T410_ANSI_CP", gbk ? "936" : "1252"}, {"T410_LCID", "409"}};
        ASSERT_EQ(runCli(dir, {"new", "base.rdt"}, 60000, env).exitCode, 0);
        gEditionText = gbk ? "Soft_China" : "Soft_English";
        systemAs("409", gbk ? "936" : "1252");
        const QByteArray head = "\"No.\",\"Radio ID\",\"Name\"\r\n";
        const QByteArray rows = gbk ? "\"1\",\"7\",\"" + inGbk("张三") + "\"\r\n\"2\",\"8\",\"" + QString("José").toUtf8()
                                        + "\"\r\n\"3\",\"9\",\"" + QString("王芳").toUtf8() + "\"\r\n\"4\",\"10\",\""
                                        + QString("Фаина").toUtf8() + "\"\r\n"
                                  : "\"1\",\"8\",\"Ren\xE9\x65\"\r\n\"2\",\"9\",\"\xE9\xB7\xB7\"\r\n";
        const QString csv = dir.filePath("RadioID.CSV");
        writeFile(csv, head + rows);
        // "José" and "Фаина" ("肖邪懈薪邪" in GBK) in a GBK file and "é··" in a Windows-1252 one are
        // asked about ("鷷" as UTF-8, which the English codeplug cannot store: that answer refuses
        // the file, as the command does). (A Western name as UTF-8 reads in Windows-1252 with "Ã",
        // which the radio's GBK lacks: no answer would store such a file in the code page.)
        const QStringList typed = gbk ? QStringList{"张三", "José", "王芳", "Фаина"} : QStringList{"Renée", "é··"};
        for (const Reading r : {CodePage, Utf8}) {
            const std::string what = std::string(gbk ? "GBK" : "English") + (r == Utf8 ? ", UTF-8" : ", the code page");
            const QString out = dir.filePath("out.rdt"), window = dir.filePath("window.rdt");
            QFile::remove(out);
            const CliRun run = runCli(dir, {"import-lists", "--encoding", r == Utf8 ? "utf-8" : "codepage", "base.rdt", csv, "out.rdt"},
                                      60000, env);
            const bool refused = !gbk && r == Utf8;
            ASSERT_EQ(run.exitCode, refused ? 1 : 0) << what << ": " << run.out.toStdString();
            ASSERT_TRUE(ModPreFile::OpenCodeplugFile(dir.filePath("base.rdt"))) << what;
            const Outcome o = importFile(ListFileKind::RadioId, csv, Answer::No, r);
            EXPECT_EQ(prompter.choices.size(), 1) << what << ": the question on its encoding";
            if (refused) {
                EXPECT_FALSE(QFileInfo::exists(out)) << what;
                EXPECT_TRUE(run.out.contains("鷷") && o.summary.contains("鷷")) << what << ": " << o.summary.toStdString();
                continue;
            }
            ASSERT_TRUE(o.completed) << what << ": " << o.summary.toStdString();
            if (r == Utf8) {
                for (int i = 0; i < typed.size(); ++i)
                    EXPECT_EQ(radioIdName(i), typed[i]) << what;
            }
            // Both through a save and an open, as the command's result is.
            ASSERT_TRUE(ModPreFile::SaveCodeplugFile(window)) << what;
            ASSERT_TRUE(ModPreFile::OpenCodeplugFile(window)) << what;
            const auto byWindow = std::make_unique<CodeplugData>(gCodeplug.work);
            ASSERT_TRUE(ModPreFile::OpenCodeplugFile(out)) << what;
            const QStringList diff = recorddiff::Diff(*byWindow, gCodeplug.work);
            EXPECT_TRUE(diff.isEmpty()) << what << ": the window's answer and the command differ:\n" << diff.join('\n').toStdString();
            EXPECT_TRUE(*byWindow == gCodeplug.work) << what;
        }
    }
}

// Headless: a file that reads two ways is refused with both readings unless --encoding names the
// encoding of the files; --help lists the option.
// A list file opened in another character set than it was saved in and saved again (the export of
// a German PC in Windows-1252 opened as UTF-8, "Köln Süd" shown "K�ln S�d"; a Russian PC's in 1251;
// a GBK one) holds the replacement character U+FFFD, EF BF BD, where its letters stood: they are
// lost. Whichever way the cell is read ("K�ln" as UTF-8, "Kï¿½ln" in 1252, "пїЅ" in 1251, "锟斤拷"
// in GBK) and whatever the answer or --encoding names, the file is refused before any question,
// naming the line, the column and the cell, and saying why; the codeplug stays as it was. A cell
// that holds the codeplug's own text (such a name stored by an earlier import) is no loss.
TEST_F(ImportEncoding, LettersAProgramCouldNotReadRefuseTheFileBeforeAnyQuestion)
{
    const struct
    {
        const char *tag, *lcid, *ansi, *name;
    } cases[] = {
        {"English", "407", "1252", "Köln Süd"},
        {"English", "419", "1251", "Канал 1"},
        {"GBK", "804", "936", "频道0"},
        {"GBK", "407", "1252", "频道0"},
        {"English", "804", "936", "已到达"},
    };
    struct Answering
    {
        const char* what;
        Policy policy;
        std::optional<Reading> reading;
    };
    const Answering answers[] = {{"the window, read in the code page", Policy::Ask, CodePage},
                                 {"the window, read as UTF-8", Policy::Ask, Utf8},
                                 {"the window, import nothing", Policy::Ask, Nothing},
                                 {"headless", Policy::Refuse, {}},
                                 {"--encoding codepage", Policy::CodePage, {}},
                                 {"--encoding utf-8", Policy::Utf8, {}}};
    for (const auto& c : cases)
        for (const bool mark : {false, true})
            for (const Answering& a : answers) {
                FillFixture();
                systemAs(c.lcid, c.ansi);
                ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(c.tag));
                gRadioIdList[1] = {2, 1, 7, 0, QString::fromUtf8(c.name), {}, {}};
                gRadioIdList[2] = {3, 1, 8, 0, QStringLiteral("Bravo"), {}, {}};
                const QString p = path("RadioID.CSV");
                ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, p));
                // Opened as UTF-8 (each byte that is none a replacement character), one other name
                // changed, saved as UTF-8.
                const QString shown = QString::fromUtf8(readFile(p)).replace("Bravo", "Charlie");
                ASSERT_TRUE(shown.contains(QChar(0xFFFD)));
                writeFile(p, (mark ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + shown.toUtf8());
                const std::string what = QStringLiteral("\"%1\", %2 codeplug, code page %3, %4 the mark, %5")
                                             .arg(QString::fromUtf8(c.name), c.tag)
                                             .arg(ModShowFreFun::TextCodePage())
                                             .arg(mark ? "with" : "without", a.what)
                                             .toStdString();
                const CodeplugData before = gCodeplug.work;
                Mod_List::SetEncodingPolicy(a.policy);
                const Outcome o = importFile(ListFileKind::RadioId, p, Answer::Yes, a.reading);
                Mod_List::SetEncodingPolicy(Policy::Ask);
                EXPECT_TRUE(o.questions.isEmpty()) << what << ": asked " << o.questions.join(" | ").toStdString();
                for (const auto& m : prompter.shown)
                    EXPECT_FALSE(m.buttons == platform::Buttons::YesNo || m.buttons == platform::Buttons::YesNoDefaultNo)
                        << what << ": asked " << m.text.toStdString();
                EXPECT_TRUE(gCodeplug.work == before) << what;
                EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains(p) && o.summary.contains("L29165 3 %2 %3: L29179 L10103 L98600 ")
                            && o.summary.contains("L98601"))
                    << what << ": " << o.summary.toStdString();
                // The cell as read, its letters lost.
                const int cp = ModShowFreFun::TextCodePage();
                EXPECT_TRUE(o.summary.contains(QChar(0xFFFD))
                            || o.summary.contains(Mod_List_Encoding::codePageReading(
                                Mod_List_Encoding::isDoubleByte(cp) ? "\xEF\xBF\xBD\xEF\xBF\xBD" : "\xEF\xBF\xBD", cp)))
                    << what << ": " << o.summary.toStdString();
            }

    // Such a name the codeplug holds (an earlier import stored it) comes back as it was written,
    // renamed to another record, or moved; typed into another record it is a loss all the same.
    for (const auto& c : {std::pair{"407", "1252"}, std::pair{"419", "1251"}, std::pair{"804", "936"}}) {
        FillFixture();
        systemAs(c.first, c.second);
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
        const QString lost = "K" + Mod_List_Encoding::codePageReading("\xEF\xBF\xBD\xEF\xBF\xBD", ModShowFreFun::TextCodePage()) + "ln";
        gRadioIdList[1] = {2, 1, 7, 0, lost, {}, {}};
        gRadioIdList[2] = {3, 1, 8, 0, QStringLiteral("Bravo"), {}, {}};
        const QString p = path("RadioID.CSV");
        ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, p));
        const QByteArray exported = readFile(p);
        ASSERT_TRUE(exported.contains("\xEF\xBF\xBD")) << lost.toStdString();
        const CodeplugData before = gCodeplug.work;
        Outcome o = importFile(ListFileKind::RadioId, p, Answer::No);
        EXPECT_TRUE(o.completed && o.summary == "Import Complete!") << lost.toStdString() << ": " << o.summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << lost.toStdString();
        // The names swapped: each the codeplug's own.
        QByteArray swapped = exported;
        swapped.replace("Bravo", "@@").replace(ModShowFreFun::ToTextBytes(lost), "Bravo").replace("@@", ModShowFreFun::ToTextBytes(lost));
        writeFile(p, swapped);
        o = importFile(ListFileKind::RadioId, p, Answer::No);
        EXPECT_TRUE(o.completed) << lost.toStdString() << ": " << o.summary.toStdString();
        EXPECT_EQ(radioIdName(2), lost);
        // Typed into the other record beside it: lost letters.
        gCodeplug.work = before;
        writeFile(p, QByteArray(exported).replace("Bravo", "Br\xEF\xBF\xBDvo"));
        o = importFile(ListFileKind::RadioId, p, Answer::No);
        EXPECT_TRUE(o.summary.startsWith("L29181") && o.summary.contains("L29165 4 %2 %3: L29179 L10103 L98600 "))
            << lost.toStdString() << ": " << o.summary.toStdString();
        EXPECT_TRUE(gCodeplug.work == before) << lost.toStdString();
    }
}

// A spreadsheet writes "?" for each letter it cannot save in the character set it saves a list
// file in: "Köln Süd" opened as UTF-8 and saved back in 1252 comes back "K?ln S?d", "Москва"
// "??????", a GBK file's "已到达" opened as UTF-8 "?????". Such a cell, the codeplug's text with its
// letters beyond ASCII turned into "?" runs, is a loss, not an edit: read as the codeplug's text
// and named, whatever is answered. Any other changed cell holding "?" (a name typed in Chinese into
// a file saved as Western, "??") is asked about before anything is stored, No the default keeping
// the codeplug's texts; one of a row the codeplug does not hold has no text to keep: No imports
// nothing. Headless the codeplug's texts are kept and named (a new row's "?" imports nothing),
// unless --question-marks as-written stores them as written.
TEST_F(ImportEncoding, LettersASpreadsheetWroteAsQuestionMarksAreKeptOrAskedAbout)
{
    using Marks = Mod_List::QuestionMarksPolicy;
    const struct
    {
        const char *tag, *lcid, *ansi, *name, *lost;
    } cases[] = {
        {"English", "407", "1252", "Köln Süd", "K?ln S?d"},
        {"English", "419", "1251", "Москва", "??????"},
        {"GBK", "804", "936", "已到达", "?????"},
        {"GBK", "407", "1252", "频道0", "??0"},
        {"English", "804", "936", "张三 2", "???? 2"},
    };
    const auto setUp = [&](const auto& c) {
        FillFixture();
        systemAs(c.lcid, c.ansi);
        ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(c.tag));
        gRadioIdList[1] = {2, 1, 7, 0, QString::fromUtf8(c.name), {}, {}};
        gRadioIdList[2] = {3, 1, 8, 0, QStringLiteral("Bravo"), {}, {}};
        const QString p = path("RadioID.CSV");
        EXPECT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::RadioId, p));
        return p;
    };
    const auto saved = [&](const QString& p, const QByteArray& from, const QByteArray& to, const QByteArray& added = {}) {
        QByteArray b = readFile(p);
        EXPECT_TRUE(b.contains(from));
        writeFile(p, b.replace(from, to) + added);
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const std::string in = QStringLiteral("\"%1\" as \"%2\", %3 codeplug, system %4").arg(name, c.lost, c.tag, c.lcid).toStdString();
        // The codeplug's letters lost: kept and named, under every answer and policy.
        for (const Policy encoding : {Policy::Ask, Policy::Refuse, Policy::CodePage, Policy::Utf8})
            for (const Marks marks : {Marks::Ask, Marks::Keep, Marks::AsWritten}) {
                const QString p = setUp(c);
                saved(p, ModShowFreFun::ToTextBytes(name), QByteArray(c.lost));
                const CodeplugData before = gCodeplug.work;
                Mod_List::SetEncodingPolicy(encoding);
                Mod_List::SetQuestionMarksPolicy(marks);
                const Outcome o = importFile(ListFileKind::RadioId, p, Answer::Yes, CodePage);
                Mod_List::SetQuestionMarksPolicy(Marks::Ask);
                Mod_List::SetEncodingPolicy(Policy::Ask);
                EXPECT_TRUE(o.completed) << in << ": " << o.summary.toStdString();
                EXPECT_TRUE(gCodeplug.work == before) << in << ": " << radioIdName(1).toStdString();
                EXPECT_EQ(prompter.shown.size(), 1) << in;  // the end message alone
                EXPECT_TRUE(o.summary.startsWith("Import Complete!") && o.summary.contains(p + ": L98603\nL29165 3 %2 %3: L29179 L10103 L98151 " + c.lost + " " + name))
                    << in << ": " << o.summary.toStdString();
            }
        // A name typed over with "?" (an existing record), and a row added with one.
        for (const bool added : {false, true})
            for (const Marks marks : {Marks::Ask, Marks::Keep, Marks::AsWritten})
                for (const Answer answer : {Answer::No, Answer::Yes}) {
                    if (marks != Marks::Ask && answer == Answer::Yes)
                        continue;
                    const std::string what = in + (added ? ", a row added" : ", a name typed over") + ", answered "
                        + (marks == Marks::Ask ? (answer == Answer::Yes ? "Yes" : "No") : marks == Marks::Keep ? "keep" : "as-written");
                    const QString p = setUp(c);
                    saved(p, ModShowFreFun::ToTextBytes(name), QByteArray(c.lost));
                    if (added)
                        saved(p, "", "", "\"4\",\"9\",\"??\"\r\n");
                    else
                        saved(p, "Bravo", "??");
                    const CodeplugData before = gCodeplug.work;
                    Mod_List::SetQuestionMarksPolicy(marks);
                    const Outcome o = importFile(ListFileKind::RadioId, p, answer, CodePage);
                    Mod_List::SetQuestionMarksPolicy(Marks::Ask);
                    QStringList asked;
                    for (const auto& m : prompter.shown)
                        if (m.buttons == platform::Buttons::YesNoDefaultNo)
                            asked << m.text;
                    const QString cell = added ? "L98606 ??" : "L98151 ?? Bravo";
                    const QString facts = "L98605\n\nRadioID.CSV, L99925 " + QString::number(added ? 5 : 4) + " %2 %3 %4: L29179 L10103 " + cell;
                    if (marks == Marks::Ask) {
                        ASSERT_EQ(asked.size(), 1) << what << ": " << o.summary.toStdString();
                        EXPECT_TRUE(asked[0].startsWith(facts) && asked[0].endsWith(added ? "L98608" : "L98157") && !asked[0].contains(name))
                            << what << ": " << asked[0].toStdString();
                    } else {
                        EXPECT_TRUE(asked.isEmpty()) << what;
                    }
                    const bool stored = marks == Marks::AsWritten || answer == Answer::Yes;
                    const bool nothing = added && !stored;
                    EXPECT_EQ(o.completed, !nothing) << what << ": " << o.summary.toStdString();
                    if (stored) {
                        EXPECT_EQ(radioIdName(added ? 3 : 2), "??") << what;
                    } else {
                        EXPECT_TRUE(gCodeplug.work == before) << what;
                    }
                    if (marks == Marks::Keep && !added)
                        EXPECT_TRUE(o.summary.contains(p + ": L98610\nL29165 4 %2 %3: L29179 L10103 L98151 ?? Bravo")) << what << ": " << o.summary.toStdString();
                    if (marks == Marks::Keep && added)
                        EXPECT_TRUE(o.summary.startsWith(facts) && o.summary.endsWith("L98611")) << what << ": " << o.summary.toStdString();
                    // The codeplug's letters lost beside it are kept however it is answered, and
                    // named where the import goes on.
                    EXPECT_EQ(radioIdName(1), name) << what;
                    if (o.completed)
                        EXPECT_TRUE(o.summary.contains(p + ": L98603\nL29165 3 %2 %3: L29179 L10103 L98151 " + c.lost + " " + name))
                            << what << ": " << o.summary.toStdString();
                }
    }
    // A text the codeplug holds with "?" of its own, moved to another record (two status messages
    // swapped), is no loss: stored unasked.
    FillFixture();
    for (int i = 0; i < 2; ++i) {
        gOneTouch.StatusMsgs[static_cast<size_t>(i)].Valid = 1;
        gOneTouch.StatusMsgs[static_cast<size_t>(i)].Content = i == 0 ? QStringLiteral("Where are you?") : QStringLiteral("OK");
    }
    const QString messagesFile = path("StatusMessage.CSV");
    ASSERT_TRUE(Mod_ListExport::ExportToFile(ListFileKind::StatusMsg, messagesFile));
    writeFile(messagesFile, readFile(messagesFile).replace("Where are you?", "@").replace("\"OK\"", "\"Where are you?\"").replace("@", "OK"));
    const Outcome o = importFile(ListFileKind::StatusMsg, messagesFile, Answer::No);
    EXPECT_TRUE(o.completed && o.summary == "Import Complete!") << o.summary.toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content), "OK");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[1].Content), "Where are you?");
}

TEST(ImportEncodingCli, AnAmbiguousFileIsRefusedUnlessTheEncodingIsNamed)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(dir, {"new", "base.rdt"}).exitCode, 0);
    const QString csv = dir.filePath("RadioID.CSV");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"" + ModShowFreFun::ToGbkBytes(QStringLiteral("A猫")) + "\"\r\n");
    }
    CliRun run = runCli(dir, {"import-lists", "base.rdt", csv, "out.rdt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.rdt")));
    EXPECT_TRUE(run.out.contains("\"A猫\" as GBK, the code page of the codeplug, \"Aè\" as UTF-8")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("name the encoding of the files")) << run.out.toStdString();
    for (const char* encoding : {"codepage", "utf-8"}) {
        run = runCli(dir, {"import-lists", "--encoding", encoding, "base.rdt", csv, "out.rdt"});
        EXPECT_EQ(run.exitCode, 0) << encoding << ": " << run.out.toStdString();
        EXPECT_TRUE(QFile::remove(dir.filePath("out.rdt"))) << encoding;
    }
    EXPECT_EQ(runCli(dir, {"import-lists", "--encoding", "latin1", "base.rdt", csv, "out.rdt"}).exitCode, 1);
    // UTF-8 but for a name typed in GBK, each read as typed ("陈静怡" leaves GBK half a pair):
    // imported unasked. Beside a cell both of whose readings are text ("José"), refused naming
    // that cell alone.
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"No.\",\"Radio ID\",\"Name\"\r\n\"1\",\"7\",\"" + QStringLiteral("陈静怡").toUtf8() + "\"\r\n\"2\",\"8\",\""
                + ModShowFreFun::ToGbkBytes(QStringLiteral("张三")) + "\"\r\n");
    }
    run = runCli(dir, {"import-lists", "base.rdt", csv, "out.rdt"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(QFile::remove(dir.filePath("out.rdt")));
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("\"3\",\"9\",\"" + QStringLiteral("José").toUtf8() + "\"\r\n");
    }
    run = runCli(dir, {"import-lists", "base.rdt", csv, "out.rdt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("Line 4: Column \"Name\": \"Jos茅\" as GBK, the code page of the codeplug, \"José\" as UTF-8"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("their text not telling which one they were written in: 1")) << run.out.toStdString();
    EXPECT_FALSE(run.out.contains("陈静怡\" as") || run.out.contains("张三\" as")) << run.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.rdt")));
    run = runCli(dir, {"--help"});
    EXPECT_TRUE(run.out.contains("--encoding ENC")) << run.out.toStdString();
}
#endif

} // namespace
