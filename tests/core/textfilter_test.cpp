// The text-box rules and their event filter: key policies, the byte-limit change rule, blocked
// clipboard paths, Enter as Tab, select-all on focus and the focus rules.
#include "RadioKeepsModel.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/TextBoxRules.h"
#include "core/ui/TextBoxFilter.h"
#include "core/RadioTextForm.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

using TextBoxRules::Keys;

namespace {

// The codeplug text code page follows the codeplug's language tag; "GBK" makes it GBK.
class CodeplugTag
{
public:
    explicit CodeplugTag(const char* tag) : old_(ModShowFreFun::CodeplugLanguageTag())
    {
        ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(tag));
    }
    ~CodeplugTag() { ModShowFreFun::SetCodeplugLanguageTag(old_); }

private:
    QString old_;
};

// The program's English texts (the build copies them next to the program), current while it lives.
class EnglishTexts
{
public:
    EnglishTexts() : oldDir_(qgetenv("T410_PROGRAM_DIR")), oldPath_(gLangFilePath)
    {
        qputenv("T410_PROGRAM_DIR", (QCoreApplication::applicationDirPath() + "/../bin").toUtf8());
        gLangFilePath = QStringLiteral("language/english.ini");
        platform::ini::clearCache();
    }
    ~EnglishTexts()
    {
        if (oldDir_.isNull())
            qunsetenv("T410_PROGRAM_DIR");
        else
            qputenv("T410_PROGRAM_DIR", oldDir_);
        gLangFilePath = oldPath_;
        platform::ini::clearCache();
    }

private:
    QByteArray oldDir_;
    QString oldPath_;
};

// The system's locale and code page (Windows 10), set by as() and restored at the end.
class SystemLocale
{
public:
    SystemLocale() : oldCp_(qgetenv("T410_ANSI_CP")), oldLcid_(gSysLcidHex), oldOs_(gOsMajor) { gOsMajor = 10; }
    ~SystemLocale()
    {
        gSysLcidHex = oldLcid_;
        gOsMajor = oldOs_;
        if (oldCp_.isNull())
            qunsetenv("T410_ANSI_CP");
        else
            qputenv("T410_ANSI_CP", oldCp_);
    }
    void as(const char* lcidHex, const char* ansiCp)
    {
        gSysLcidHex = QString::fromLatin1(lcidHex);
        qputenv("T410_ANSI_CP", ansiCp);
    }

private:
    QByteArray oldCp_;
    QString oldLcid_;
    int16_t oldOs_;
};

// Types text into w a key press each, letters beyond ASCII too (QTest's key clicks take ASCII).
void typeText(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &release);
    }
}

QString han(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A dialog with two boxes and a Cancel button, shown and active so that focus events arrive.
struct Form
{
    QDialog dlg;
    QLineEdit* a = new QLineEdit(&dlg);
    QLineEdit* b = new QLineEdit(&dlg);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &dlg);

    Form()
    {
        a->setGeometry(10, 10, 100, 24);
        b->setGeometry(10, 40, 100, 24);
        cancel->setGeometry(10, 70, 100, 24);
        QWidget::setTabOrder(a, b);
        QWidget::setTabOrder(b, cancel);
        TextBoxFilter::NoDefaultButtons(&dlg);
    }
    bool show()
    {
        dlg.show();
        dlg.activateWindow();
        if (!QTest::qWaitForWindowActive(&dlg))
            return false;
        a->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        return a->hasFocus();
    }
};

TextBoxFilter::Options numberBox()
{
    TextBoxFilter::Options o;
    o.keys = Keys::Number;
    o.blockClipboard = true;
    o.enterToTab = true;
    o.maxBytes = 8;
    return o;
}

} // namespace

TEST(textfilter_Rules, KeyPolicies)
{
    const auto upper = [](int k) { return k >= 'a' && k <= 'z' ? k - 32 : k; };
    struct Case { Keys keys; int key; int expected; };
    const Case cases[] = {
        {Keys::Number, '7', '7'}, {Keys::Number, 'a', 0}, {Keys::Number, '.', 0}, {Keys::Number, ' ', 0},
        {Keys::Number, 8, 8},        // Backspace and other control codes pass
        {Keys::Number, 0x4E2D, 0},   // a double-byte character
        {Keys::Number, 128, 0},
        {Keys::Decimal, '.', '.'}, {Keys::Decimal, ',', 0},
        {Keys::Hex, 'F', 'F'}, {Keys::Hex, 'G', 0}, {Keys::Hex, 'f', 0},
        {Keys::Any, 0x4E2D, 0x4E2D}, {Keys::Any, 'x', 'x'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextBoxRules::FilterKey(c.keys, c.key), c.expected) << int(c.keys) << " " << c.key;
    // A hook sees only what the policy let through, and may change it.
    EXPECT_EQ(TextBoxRules::FilterKey(Keys::Any, 'q', upper), 'Q');
    EXPECT_EQ(TextBoxRules::FilterKey(Keys::Hex, 'f', upper), 0);
}

TEST(textfilter_Rules, ByteLimitCutsInTheCodeplugCodePage)
{
    CodeplugTag gbk("GBK");
    // Five double-byte characters are 10 bytes: cut to four at 8.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(han("中文字符串"), 8), han("中文字符"));
    // Four double-byte characters and a letter are 9 bytes: the letter goes.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(han("中文字符A"), 8), han("中文字符"));
    // A double-byte character split by the cut is lost.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("ABC") + han("中文字"), 8), QStringLiteral("ABC") + han("中文"));
    // Within the limit the text stays as typed, blanks included.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("  ab  "), 4), std::nullopt);
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(han("中文字符"), 8), std::nullopt);
    // Too long: measured and cut after trimming.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral(" ") + QString(17, u'A') + QStringLiteral(" "), 16), QString(16, u'A'));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QString(20, u'A'), 0), std::nullopt);
}

TEST(textfilter_Rules, ByteLimitOfATextTheRadioKeepsCountsTheRadiosCodePageToo)
{
    // An English codeplug on a Western system from Windows 6 on: the codeplug keeps its texts in
    // the system's code page (1252, a byte an accented letter), the radio in GBK (two bytes).
    CodeplugTag english("English");
    const QByteArray oldCp = qgetenv("T410_ANSI_CP");
    qputenv("T410_ANSI_CP", "1252");
    const QString oldLcid = gSysLcidHex;
    const int16_t oldOs = gOsMajor;
    gSysLcidHex = QStringLiteral("409");
    gOsMajor = 10;
    ASSERT_EQ(ModShowFreFun::RadioTextCodePage(), 936);
    const QString e(QChar(0x00E9));
    using TextBoxRules::Kept;
    // Eight accented letters fill an 8-byte codeplug field but take 16 bytes in the radio.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(e.repeated(8), 8), std::nullopt);
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(e.repeated(8), 8, Kept::Radio), e.repeated(4));
    // Never half a character: a letter and three accented ones are 7 bytes, a fourth would be 9.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("A") + e.repeated(4), 8, Kept::Radio),
              QStringLiteral("A") + e.repeated(3));
    // Within both limits the text stays as typed; plain letters count alike in both.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("  ") + e.repeated(4), 8, Kept::Radio), std::nullopt);
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QString(9, u'A'), 8, Kept::Radio), QString(8, u'A'));
    // A character the radio's GBK lacks would reach it as "?": the box drops it, as the import
    // refuses it; the box of a text the codeplug alone keeps takes it.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("A") + QChar(0x0152) + QStringLiteral("B"), 8, Kept::Radio),
              QStringLiteral("AB"));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QString(QChar(0x0152)).repeated(9), 8), QString(QChar(0x0152)).repeated(8));
    // A one-byte field of the radio keeps printable 7-bit characters alone, on any system.
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("Aтон1"), 6, Kept::OneByte), QStringLiteral("A1"));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("ABCDEFG"), 6, Kept::OneByte), QStringLiteral("ABCDEF"));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("ABC"), 6, Kept::OneByte), std::nullopt);
    gSysLcidHex = oldLcid;
    gOsMajor = oldOs;
    if (oldCp.isNull())
        qunsetenv("T410_ANSI_CP");
    else
        qputenv("T410_ANSI_CP", oldCp);
}

TEST(textfilter_Rules, ByteLimitOfARadioTextInAGbkCodeplugIsTheCodeplugsLimit)
{
    CodeplugTag gbk("GBK");
    using TextBoxRules::Kept;
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(han("中文字符串"), 8, Kept::Radio), han("中文字符"));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("ABC") + han("中文字"), 8, Kept::Radio), QStringLiteral("ABC") + han("中文"));
    EXPECT_EQ(TextBoxRules::ApplyByteLimit(han("中文字符"), 8, Kept::Radio), std::nullopt);
}

// The radio's code page of an English codeplug is the system's own on a German or Russian PC: a
// name box takes "Köln Süd" and "Канал 1" there whole, a byte a letter, and drops on an American
// PC, where the radio keeps GBK, the "ö" GBK lacks, saying why: the character and the code page.
TEST(textfilter_Rules, ARadioTextsBoxCountsAndDropsInTheCodePageOfThePc)
{
    const EnglishTexts texts;
    CodeplugTag english("English");
    SystemLocale pc;
    using TextBoxRules::Kept;
    const QString koeln = QStringLiteral("Köln Süd"), kanal = QStringLiteral("Канал 1");
    struct System { const char* lcid; const char* cp; };
    for (const System& sys : {System{"407", "1252"}, System{"419", "1251"}, System{"409", "1252"}}) {
        SCOPED_TRACE(sys.lcid);
        pc.as(sys.lcid, sys.cp);
        const bool german = QLatin1String(sys.lcid) == QLatin1String("407"), russian = QLatin1String(sys.lcid) == QLatin1String("419");
        if (german) {
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(koeln, 8, Kept::Radio), std::nullopt);
            EXPECT_EQ(TextBoxRules::DropReason(koeln, Kept::Radio), std::nullopt);
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("Straße"), 6, Kept::OneByte), std::nullopt);
        }
        if (russian) {
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(kanal, 8, Kept::Radio), std::nullopt);
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("Дом"), 7, Kept::OneByte), std::nullopt);
            // "я" is the byte FF, which ends a text in the radio.
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("Связь"), 8, Kept::Radio), QStringLiteral("Свзь"));
            const std::optional<QString> why = TextBoxRules::DropReason(QStringLiteral("Связь"), Kept::Radio);
            ASSERT_TRUE(why.has_value());
            EXPECT_TRUE(why->contains(QStringLiteral("я")) && why->contains(QStringLiteral("1251"))) << why->toStdString();
        }
        if (!german && !russian) {
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(koeln, 16, Kept::Radio), QStringLiteral("Kln Süd"));
            const std::optional<QString> why = TextBoxRules::DropReason(koeln, Kept::Radio);
            ASSERT_TRUE(why.has_value());
            EXPECT_TRUE(why->contains(QStringLiteral("\"ö\"")) && why->contains(QStringLiteral("936 (GBK)"))) << why->toStdString();
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(QStringLiteral("Дом1"), 7, Kept::OneByte), QStringLiteral("1"));
        }
        // A box of a text the codeplug alone keeps drops nothing and says nothing.
        EXPECT_EQ(TextBoxRules::DropReason(QStringLiteral("王"), Kept::Codeplug), std::nullopt);
    }
}

// A contact's text reaches the radio and the codeplug file's packed stream, which keeps 7 bits a
// character unless the file is tagged "GBK": its box drops what either cannot keep and names the
// character and the reason, the file's packing first where only the file lacks it.
TEST(textfilter_Rules, AContactsTextBoxDropsWhatThePackedFileCannotKeep)
{
    const EnglishTexts texts;
    SystemLocale pc;
    using TextBoxRules::Kept;
    const QString packing = QStringLiteral("7 bits a character");
    struct Case
    {
        const char* tag;
        const char* lcid;
        const char* cp;
        const char* typed;
        int bytes;
        const char* kept;     // nullptr: kept as typed
        const char* dropped;  // the character the reason names, nullptr: none
        bool byPacking;       // the reason is the file's packing, not the radio's code page
    };
    const Case cases[] = {
        {"English", "409", "1252", "Café", 16, "Caf", "é", true},
        {"English", "409", "1252", "Müller José", 16, "Mller Jos", "ü", true},
        {"English", "407", "1252", "Köln", 16, "Kln", "ö", true},       // 1252 holds it, the file does not
        {"English", "409", "1252", "ŒCafé", 16, "Caf", "Œ", false},     // GBK lacks "Œ": the radio first
        {"English", "409", "1252", "Cafe Nord 123456789", 15, "Cafe Nord 12345", nullptr, false},
        {"GBK", "409", "1252", "Café", 16, nullptr, nullptr, false},
        {"GBK", "409", "1252", "王芳", 16, nullptr, nullptr, false},
        {"GBK", "409", "1252", "ŒCafé", 16, "Café", "Œ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " " << c.lcid << " " << c.typed);
        CodeplugTag tag(c.tag);
        pc.as(c.lcid, c.cp);
        const QString typed = QString::fromUtf8(c.typed);
        const std::optional<QString> kept = TextBoxRules::ApplyByteLimit(typed, c.bytes, Kept::RadioPacked);
        EXPECT_EQ(kept, c.kept ? std::optional<QString>(QString::fromUtf8(c.kept)) : std::nullopt);
        const std::optional<QString> why = TextBoxRules::DropReason(typed, Kept::RadioPacked);
        ASSERT_EQ(why.has_value(), c.dropped != nullptr) << why.value_or(QString()).toStdString();
        if (!why)
            continue;
        EXPECT_TRUE(why->contains(QLatin1Char('"') + QString::fromUtf8(c.dropped) + QLatin1Char('"'))) << why->toStdString();
        EXPECT_EQ(why->contains(packing), c.byPacking) << why->toStdString();
        // The radio's box alone keeps what only the file lacks.
        if (c.byPacking) {
            EXPECT_EQ(TextBoxRules::DropReason(typed, Kept::Radio), std::nullopt);
        }
    }
}

TEST(textfilter_Box, NumberBoxTakesDigitsOnlyAndNoPaste)
{
    Form f;
    TextBoxFilter::Install(f.a, numberBox());
    ASSERT_TRUE(f.show());
    QTest::keyClicks(f.a, QStringLiteral("12ab"));
    EXPECT_EQ(f.a->text(), QStringLiteral("12"));
    QApplication::clipboard()->setText(QStringLiteral("99"));
    QTest::keyClick(f.a, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.a, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::mouseClick(f.a, Qt::MiddleButton);
    EXPECT_EQ(f.a->text(), QStringLiteral("12"));
    // Cut does not take the text away either.
    f.a->selectAll();
    QTest::keyClick(f.a, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.a->text(), QStringLiteral("12"));
    // An input-method commit of a double-byte character is dropped.
    QInputMethodEvent im;
    im.setCommitString(han("中"));
    QCoreApplication::sendEvent(f.a, &im);
    EXPECT_EQ(f.a->text(), QStringLiteral("12"));
    EXPECT_EQ(f.a->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(f.a->acceptDrops());
    // The byte limit: at most 8 digits.
    f.a->end(false);
    QTest::keyClicks(f.a, QStringLiteral("34567890"));
    EXPECT_EQ(f.a->text(), QStringLiteral("12345678"));
}

TEST(textfilter_Box, NameBoxTakesAnyTextAndIsCut)
{
    CodeplugTag gbk("GBK");
    Form f;
    TextBoxFilter::Options o;
    o.maxBytes = 4;
    TextBoxFilter::Install(f.a, o);
    ASSERT_TRUE(f.show());
    QInputMethodEvent im;
    im.setCommitString(han("中文字"));
    QCoreApplication::sendEvent(f.a, &im);
    EXPECT_EQ(f.a->text(), han("中文"));
    EXPECT_EQ(f.a->cursorPosition(), 2);
    // The program's own texts are cut as well.
    f.a->setText(QStringLiteral("abcdef"));
    EXPECT_EQ(f.a->text(), QStringLiteral("abcd"));
}

// A letter a name box drops as the radio cannot keep it is named where the user looks: in the
// box's tool tip, with the code page. A one-byte name box (ASCII keys) of a Russian PC takes the
// Cyrillic letters its field keeps, typed or committed.
TEST(textfilter_Box, ANameBoxSaysWhyItDropsALetter)
{
    const EnglishTexts texts;
    CodeplugTag english("English");
    SystemLocale pc;
    pc.as("409", "1252");
    {
        Form f;
        TextBoxFilter::Options o;
        o.maxBytes = 16;
        o.kept = TextBoxRules::Kept::Radio;
        TextBoxFilter::Install(f.a, o);
        ASSERT_TRUE(f.show());
        typeText(f.a, QStringLiteral("Köln Süd"));
        EXPECT_EQ(f.a->text(), QStringLiteral("Kln Süd"));
        EXPECT_TRUE(f.a->toolTip().contains(QStringLiteral("\"ö\"")) && f.a->toolTip().contains(QStringLiteral("936 (GBK)")))
            << f.a->toolTip().toStdString();
    }
    pc.as("419", "1251");
    {
        Form f;
        TextBoxFilter::Options o;
        o.keys = Keys::AsciiSafe;
        o.maxBytes = 8;
        o.kept = TextBoxRules::Kept::OneByte;
        TextBoxFilter::Install(f.a, o);
        ASSERT_TRUE(f.show());
        typeText(f.a, QStringLiteral("Дом 1~"));
        EXPECT_EQ(f.a->text(), QStringLiteral("Дом 1"));
        QInputMethodEvent im;
        im.setCommitString(QStringLiteral("Б"));
        QCoreApplication::sendEvent(f.a, &im);
        EXPECT_EQ(f.a->text(), QStringLiteral("Дом 1Б"));
        EXPECT_TRUE(f.a->toolTip().isEmpty()) << f.a->toolTip().toStdString();
        typeText(f.a, QStringLiteral("王"));
        EXPECT_EQ(f.a->text(), QStringLiteral("Дом 1Б"));
        EXPECT_TRUE(f.a->toolTip().contains(QStringLiteral("王")) && f.a->toolTip().contains(QStringLiteral("1251")))
            << f.a->toolTip().toStdString();
    }
}

// A name other lists join by "|" (channel, contact, roaming channel) never takes one, however it
// comes: typed, pasted or committed by an input method.
TEST(textfilter_Box, ANameBoxDropsTheMemberSeparatorHoweverItComes)
{
    Form f;
    TextBoxFilter::Options o;
    o.dropChars = QStringLiteral("|");
    o.maxBytes = 16;
    TextBoxFilter::Install(f.a, o);
    ASSERT_TRUE(f.show());
    QTest::keyClicks(f.a, QStringLiteral("A|B"));
    EXPECT_EQ(f.a->text(), QStringLiteral("AB"));
    QApplication::clipboard()->setText(QStringLiteral("|C|D"));
    QTest::keyClick(f.a, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.a->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(f.a->cursorPosition(), 4);
    // An input-method commit is taken whole or not at all, as in every other box.
    QInputMethodEvent im;
    im.setCommitString(han("中|文"));
    QCoreApplication::sendEvent(f.a, &im);
    EXPECT_EQ(f.a->text(), QStringLiteral("ABCD"));
    QInputMethodEvent ok;
    ok.setCommitString(han("中文"));
    QCoreApplication::sendEvent(f.a, &ok);
    EXPECT_EQ(f.a->text(), han("ABCD中文"));
}

TEST(textfilter_Box, EnterMovesTheFocusAndNeverClosesTheDialog)
{
    Form f;
    TextBoxFilter::Install(f.a, numberBox());
    TextBoxFilter::Install(f.b, {}); // Enter is dropped here
    ASSERT_TRUE(f.show());
    QTest::keyClick(f.a, Qt::Key_Return);
    EXPECT_TRUE(f.b->hasFocus());
    QTest::keyClick(f.b, Qt::Key_Enter);
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_TRUE(f.dlg.isVisible());
    EXPECT_FALSE(f.cancel->autoDefault());
}

TEST(textfilter_Box, FocusRules)
{
    Form f;
    int in = 0, out = 0;
    TextBoxFilter::Options o = numberBox();
    o.onFocusIn = [&] {
        ++in;
        if (f.b->text().isEmpty())
            f.b->setText(QStringLiteral("Default"));
    };
    TextBoxFilter::Install(f.b, o);
    TextBoxFilter::Options oa;
    oa.onFocusOut = [&] { ++out; };
    TextBoxFilter::Install(f.a, oa);
    ASSERT_TRUE(f.show());
    // Tab out of a: its losing-focus rule; into b: the getting-focus rule, then all selected.
    QTest::keyClick(f.a, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(out, 1);
    EXPECT_EQ(in, 1);
    EXPECT_EQ(f.b->selectedText(), QStringLiteral("Default"));
    // Back to a, then to the Cancel button: no losing-focus rule on the way out.
    f.a->setFocus(Qt::MouseFocusReason);
    TextBoxFilter::SkipLosingFocusRules(f.cancel);
    f.cancel->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(out, 1);
    // Another window taking the focus does not count either.
    f.a->setFocus(Qt::MouseFocusReason);
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(f.a, &away);
    EXPECT_EQ(out, 1);
    // Rules switched off (a closing dialog): nothing runs.
    TextBoxFilter::Of(f.a)->setRulesEnabled(false);
    f.b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(out, 1);
}

namespace {

struct Pc
{
    const char* name;
    const char* lcid;
    const char* ansi;
    int radio;  // the code page the radio keeps an English codeplug's texts in there
};

// The locales that change the code page: C and en_US (the radio keeps GBK), de_DE, ru_RU, zh_CN.
constexpr Pc kPcs[] = {{"en_US", "409", "1252", 936}, {"de_DE", "407", "1252", 1252},
                       {"ru_RU", "419", "1251", 1251}, {"zh_CN", "804", "936", 936}};

// Letters a technician types: 7-bit, German, French, Russian ("я" the byte FF of 1251), "ÿ" (FF of
// 1252), the euro, Chinese, a letter GBK lacks, a character beyond the basic plane.
const QStringList kProbes{QStringLiteral("K"), QStringLiteral("ß"), QStringLiteral("ö"), QStringLiteral("é"),
                          QStringLiteral("Д"), QStringLiteral("я"), QStringLiteral("ÿ"), QStringLiteral("€"),
                          QStringLiteral("王"), QStringLiteral("Œ"), QStringLiteral("😀")};

} // namespace

// Every field a text box edits, under every locale that changes the code page: the box's rules
// take exactly the characters the field keeps, and for each one they drop name it and the code
// page (or, in a contact's text, the file's packing). The import asks the same description
// (RadioTextForm::FirstUnheld), so both agree on every field.
TEST(textfilter_Rules, EveryFieldsBoxTakesExactlyWhatTheFieldKeeps)
{
    const EnglishTexts texts;
    CodeplugTag english("English");
    SystemLocale pc;
    namespace F = RadioTextForm::fields;
    struct Named
    {
        const char* name;
        RadioTextForm::Field field;
    };
    const Named fields[] = {{"channel", F::ChannelName}, {"radio ID", F::RadioIdName}, {"zone", F::ZoneName},
                            {"scan list", F::ScanListName}, {"contact", F::ContactName}, {"city", F::ContactCity},
                            {"call sign", F::ContactCallSign}, {"province", F::ContactProvince},
                            {"country", F::ContactCountry}, {"remarks", F::ContactRemarks},
                            {"status message", F::StatusMessage}, {"group list", F::GroupListName},
                            {"roaming channel", F::RoamChannelName}, {"roaming zone", F::RoamZoneName},
                            {"five-tone", F::Tone5Name}, {"two-tone encode", F::Tone2EncodeName},
                            {"two-tone decode", F::Tone2DecodeName}, {"ZDC1200", F::MdcName},
                            {"APRS destination", F::AprsDestination}, {"APRS own callsign", F::AprsOwnCallsign},
                            {"APRS path", F::AprsPath}, {"APRS symbol", F::AprsSymbol}, {"APRS beacon", F::AprsBeaconText}};
    for (const Pc& p : kPcs) {
        pc.as(p.lcid, p.ansi);
        ASSERT_EQ(RadioTextForm::CodePage(), p.radio) << p.name;
        for (const Named& f : fields) {
            const TextBoxRules::Kept kept = TextBoxRules::KeptOf(f.field);
            for (const QString& c : kProbes) {
                SCOPED_TRACE(testing::Message() << p.name << ", " << f.name << ", \"" << c.toStdString() << '"');
                const bool keeps = testsupport::RadioKeepsChar(c, f.field, p.radio, QByteArray(p.ansi).toInt());
                // A box of the field's bytes; the one-character symbol box takes the letter alone.
                const QString typed = f.field.bytes > 2 ? QStringLiteral("A") + c : c;
                const QString shown = TextBoxRules::ApplyByteLimit(typed, f.field.bytes, kept).value_or(typed);
                EXPECT_EQ(shown, keeps ? typed : typed.chopped(c.size()));
                // What the import asks of the field.
                EXPECT_EQ(!RadioTextForm::FirstUnheld(c, f.field.code) && !RadioTextForm::FirstUnkeptInFile(c, f.field), keeps);
                const std::optional<QString> why = TextBoxRules::DropReason(typed, kept);
                ASSERT_EQ(why.has_value(), !keeps) << why.value_or(QString()).toStdString();
                if (!why)
                    continue;
                EXPECT_TRUE(why->contains(QLatin1Char('"') + c + QLatin1Char('"'))) << why->toStdString();
                const bool packing = why->contains(QStringLiteral("7 bits"));
                EXPECT_TRUE(packing || why->contains(QString::number(p.radio)) || why->contains(QLatin1String(p.ansi)))
                    << why->toStdString();
            }
        }
    }
}

// A box's tool tip says why it dropped a letter while the box holds the place it was dropped at
// (the user typing on after it), and goes when the box is emptied or that text is changed; a loaded
// text shown cut says so while the box shows it so, again after an undo back to it.
TEST(textfilter_Rules, ABoxTipGoesWhenTheBoxNoLongerHoldsItsCause)
{
    const EnglishTexts texts;
    CodeplugTag english("English");
    SystemLocale pc;
    pc.as("409", "1252");
    using TextBoxRules::Kept;
    const QString why = QStringLiteral("why");
    struct Case
    {
        const char* left;  // the box after the drop, the cursor at "|"
        const char* then;  // the box after the user's next changes
        bool stays;
    };
    const Case cases[] = {
        {"Stra|", "Strae", true},       {"Stra|", "Straesse", true}, {"Stra|", "Stra", true},
        {"Stra|", "Str", false},        {"Stra|", "", false},        {"Stra|", "Berlin", false},
        {"Ka|nal", "Kaxnal", true},     {"Ka|nal", "Kanal 1", false}, {"|", "Berlin", false},
        {"|nal", "Xnal", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " -> " << c.then);
        const QString left = QString::fromUtf8(c.left);
        const qsizetype cursor = left.indexOf(u'|');
        TextBoxRules::BoxTip tip;
        const TextBoxRules::LoadedText none;
        tip.Dropped(why, QString(left).remove(u'|'), cursor);
        tip.Update(QString(left).remove(u'|'));  // as the box shows it after the drop
        const QString then = QString::fromUtf8(c.then);
        tip.Update(then);
        EXPECT_EQ(tip.For(then, none), c.stays ? why : QString());
        // Gone once, it does not come back with the text.
        tip.Update(QString(left).remove(u'|'));
        if (!c.stays) {
            EXPECT_EQ(tip.For(QString(left).remove(u'|'), none), QString());
        }
    }
    // A loaded name cut for its length, or without a letter the radio cannot keep.
    TextBoxRules::LoadedText loaded;
    const QString shown = loaded.Load(QStringLiteral("Zürich Hauptbahnhof"), 16, Kept::Radio);
    EXPECT_EQ(shown, QStringLiteral("Zürich Hauptbah"));  // "ü" takes two bytes in GBK
    const QString cut = loaded.Tip(shown);
    EXPECT_TRUE(cut.contains(QStringLiteral("\"Zürich Hauptbahnhof\"")) && cut.contains(QStringLiteral("16 bytes"))
                && cut.contains(QStringLiteral("936 (GBK)")))
        << cut.toStdString();
    EXPECT_EQ(loaded.Tip(QStringLiteral("Zürich Hauptba")), QString());
    EXPECT_EQ(loaded.Tip(shown), cut);
    const QString dropped = loaded.Tip(loaded.Load(QStringLiteral("Köln"), 16, Kept::Radio));
    EXPECT_EQ(dropped, TextBoxRules::DropReason(QStringLiteral("Köln"), Kept::Radio).value_or(QString()));
    // Both: the letter first, then the length.
    const QString both = loaded.Tip(loaded.Load(QStringLiteral("Köln Hauptbahnhof Süd"), 16, Kept::Radio));
    EXPECT_TRUE(both.contains(QStringLiteral("\"ö\"")) && both.indexOf(QStringLiteral("\"ö\"")) < both.indexOf(QStringLiteral("16 bytes")))
        << both.toStdString();
    // A name shown whole has no tip.
    EXPECT_EQ(loaded.Tip(loaded.Load(QStringLiteral("Berlin"), 16, Kept::Radio)), QString());
}

// In a box: the tip names the letter and the code page, stays while the user types on, and goes
// when the box is emptied and a good name typed (it stayed before); a loaded text shown cut says so
// until the box is changed.
TEST(textfilter_Box, TheToolTipSaysWhyWhileTheBoxHoldsTheCause)
{
    const EnglishTexts texts;
    CodeplugTag english("English");
    SystemLocale pc;
    pc.as("409", "1252");
    Form f;
    TextBoxFilter::Options o;
    o.maxBytes = 16;
    o.kept = TextBoxRules::Kept::Radio;
    TextBoxFilter::Install(f.a, o);
    ASSERT_TRUE(f.show());
    typeText(f.a, QStringLiteral("Kö"));
    EXPECT_EQ(f.a->text(), QStringLiteral("K"));
    const QString why = f.a->toolTip();
    EXPECT_TRUE(why.contains(QStringLiteral("\"ö\"")) && why.contains(QStringLiteral("936 (GBK)"))) << why.toStdString();
    typeText(f.a, QStringLiteral("ln"));
    EXPECT_EQ(f.a->toolTip(), why);
    f.a->selectAll();
    QTest::keyClick(f.a, Qt::Key_Backspace);
    typeText(f.a, QStringLiteral("Berlin"));
    EXPECT_EQ(f.a->text(), QStringLiteral("Berlin"));
    EXPECT_TRUE(f.a->toolTip().isEmpty()) << f.a->toolTip().toStdString();
    // Loaded: "Zürich Hauptbahnhof" takes 20 bytes in GBK.
    f.a->setText(QStringLiteral("Zürich Hauptbahnhof"));
    EXPECT_EQ(f.a->text(), QStringLiteral("Zürich Hauptbah"));
    EXPECT_TRUE(f.a->toolTip().contains(QStringLiteral("16 bytes"))) << f.a->toolTip().toStdString();
    EXPECT_EQ(TextBoxFilter::StoredText(f.a), QStringLiteral("Zürich Hauptbahnhof"));
    QTest::keyClick(f.a, Qt::Key_Backspace);
    EXPECT_TRUE(f.a->toolTip().isEmpty()) << f.a->toolTip().toStdString();
    f.a->undo();
    EXPECT_EQ(TextBoxFilter::StoredText(f.a), QStringLiteral("Zürich Hauptbahnhof"));
    EXPECT_TRUE(f.a->toolTip().contains(QStringLiteral("16 bytes"))) << f.a->toolTip().toStdString();
}
