// The text-box rules and their event filter: key policies, the byte-limit change rule, blocked
// clipboard paths, Enter as Tab, select-all on focus and the focus rules.
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/TextBoxRules.h"
#include "core/ui/TextBoxFilter.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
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
