// The channel editor's boxes and buttons on the real window: the frequency key filter and focus
// rule, Enter, the one commit per burst of presses, commits without a focus change, Cancel, and
// the contact picker through the contact button.
#include "ChannelEditorFixture.h"

#include "codeplug/ContactPicker.h"
#include "core/ModShowFreFun.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Each test opens the channel editor on channel row 1 as a shown, active window, so key presses
// and focus changes take the same paths as a user's would.
class FreqBoxTest : public ChannelEditorFixture
{
protected:
    void SetUp() override
    {
        ChannelEditorFixture::SetUp();
        // Main-window calls go to the RowLog, whose rows record each commit.
        MainWindow::setService(&main);
        gGridRow[ListKind::Channel] = 1;
        dlg = std::make_unique<Frm_X_CH>();
        dlg->Form_Load();
        dlg->show();
        // The box rules run on focus changes, which need an active window; the wait fails the
        // setup if activation never happens.
        QApplication::setActiveWindow(dlg.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    }
    void TearDown() override
    {
        // The dialog is destroyed while the service it was given is still registered.
        dlg.reset();
        MainWindow::setService(nullptr);
        ChannelEditorFixture::TearDown();
    }
    // Focuses a box, lets it select its text, and types.
    void type(QLineEdit* box, const QString& keys)
    {
        // A tab focus makes a QLineEdit select all its text, so the typed keys replace it;
        // processEvents lets that focus-in finish before any key arrives.
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QTest::keyClicks(box, keys);
    }

    // Messages the editor would show are collected in messages, where tests look for warnings such
    // as text 2001.
    QuietPrompter real;
    platform::ScopedPrompter useReal{real};
    RowLog main;
    std::unique_ptr<Frm_X_CH> dlg;
};

} // namespace

// Leaving the box formats the frequency to five decimals and writes it to the working copy
// gChannelEdit, not to the stored channel.
TEST_F(FreqBoxTest, TypedFrequencyIsCheckedWhenTheBoxIsLeft)
{
    type(dlg->Text1[0], QStringLiteral("438.5"));
    EXPECT_EQ(dlg->Text1[0]->text(), "438.5") << "the focus selected the old text, typing replaced it";
    QTest::keyClick(dlg->Text1[0], Qt::Key_Tab);
    EXPECT_EQ(dlg->Text1[0]->text(), "438.50000");
    EXPECT_EQ(gChannelEdit.RX_Fre, 438.5);
    EXPECT_EQ(dlg->Text1[1]->text(), "440.00000");
    EXPECT_EQ(gChannelEdit.Dup, 1);
}

TEST_F(FreqBoxTest, OnlyDigitsAndPointCanBeTyped)
{
    // Form_Load runs again so that the editor picks up the analog type.
    channel(1).Type = 0;  // analog: the custom CTCSS box is enabled
    dlg->Form_Load();
    // Letters, minus and comma are dropped from the frequency and tone boxes, while the name box
    // drops only the bar.
    type(dlg->Text1[1], QStringLiteral("4a3-1,.5x"));
    EXPECT_EQ(dlg->Text1[1]->text(), "431.5");
    type(dlg->Text2, QStringLiteral("1b2-3,.4"));
    EXPECT_EQ(dlg->Text2->text(), "123.4");
    type(dlg->Text3, QStringLiteral("A|B"));
    EXPECT_EQ(dlg->Text3->text(), "AB");
    type(dlg->Text1[0], QStringLiteral("4400"));
    EXPECT_EQ(dlg->Text1[0]->text(), "4400") << "up to 9 characters";
    // Typing continues after the four characters already there, and input stops at nine.
    QTest::keyClicks(dlg->Text1[0], QStringLiteral("123456789"));
    EXPECT_EQ(dlg->Text1[0]->text().size(), 9);
}

// Enter formats the box and moves the focus the way Tab does, but it starts no commit timer, so
// channel 1 keeps its old frequency.
TEST_F(FreqBoxTest, EnterMovesTheFocusAndDoesNotCommit)
{
    type(dlg->Text1[0], QStringLiteral("438.5"));
    QTest::keyClick(dlg->Text1[0], Qt::Key_Return);
    EXPECT_FALSE(dlg->Text1[0]->hasFocus());
    EXPECT_EQ(dlg->Text1[0]->text(), "438.50000");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->Timer_OK->isActive());
    EXPECT_NE(channel(1).RX_Fre, 438.5);
}

// Both clicks fall inside the commit timer's 200 ms delay, so they yield one commit: one logged
// row, the grid row advanced to 2, and a title ending in row 002.
TEST_F(FreqBoxTest, DoubleClickOnNextCommitsOnceAfter200ms)
{
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dlg->Command_Next, Qt::LeftButton);
    QTest::mouseClick(dlg->Command_Next, Qt::LeftButton);
    EXPECT_TRUE(main.rows.isEmpty()) << "nothing before the timer";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.rows.isEmpty(); }, 30000));
    EXPECT_GE(clock.elapsed(), 190); // a coarse timer may fire 5 % early
    // The extra wait shows that no second commit follows.
    QTest::qWait(300);
    EXPECT_EQ(main.rows, (QList<std::pair<int, int>>{{0, 1}}));
    EXPECT_EQ(gGridRow[ListKind::Channel], 2);
    EXPECT_EQ(dlg->windowTitle(), text(20000) + "---002");
}

TEST_F(FreqBoxTest, DoubleClickOnOkClosesOnce)
{
    QSignalSpy accepted(dlg.get(), &QDialog::accepted);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
    EXPECT_EQ(accepted.count(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() > 0; }, 30000));
    EXPECT_GE(clock.elapsed(), 190); // a coarse timer may fire 5 % early
    QTest::qWait(300);
    EXPECT_EQ(accepted.count(), 1);
}

// OK runs the box rule itself, so the typed 438.5 is stored even though no focus change triggered
// the rule.
TEST_F(FreqBoxTest, CommitWithoutAFocusChangeRunsTheBoxRule)
{
    type(dlg->Text1[0], QStringLiteral("438.5"));
    dlg->CommandOK->click();  // a click in code leaves the focus in the box
    ASSERT_TRUE(dlg->Text1[0]->hasFocus());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 30000));
    EXPECT_EQ(channel(1).RX_Fre, 438.5);
}

// Tabbing through both frequency boxes of a channel with an offset and talk-around, then OK:
// the channel stays as it was, talk-around too, and nothing is asked.
TEST_F(FreqBoxTest, BoxesTabbedThroughUntouchedStoreNothing)
{
    // Offset and talk-around are set on the stored record before Form_Load, so the boxes show
    // them, and any rewrite of the channel while tabbing through the boxes would differ from
    // before.
    ChannelRec& c = channel(1);
    c.Dup = 1;
    c.Offset_Fre = 5;
    c.Invert = 0;
    c.TalkAround = 1;
    const ChannelRec before = c;
    dlg->Form_Load();
    dlg->Text1[0]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(dlg->Text1[0], Qt::Key_Tab);
    // The focus is set on the transmit box directly, instead of relying on the tab order after the
    // receive box.
    dlg->Text1[1]->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(dlg->Text1[1], Qt::Key_Tab);
    ASSERT_FALSE(dlg->Text1[1]->hasFocus());
    QTest::mouseClick(dlg->CommandOK, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 30000));
    EXPECT_EQ(channel(1), before);
    EXPECT_TRUE(real.messages.isEmpty()) << real.messages.join('\n').toStdString();
}

TEST_F(FreqBoxTest, NextByItsMnemonicStoresTheTypedFrequency)
{
    type(dlg->Text1[0], QStringLiteral("438.5"));
    // Alt+N is the Next button's mnemonic, and it commits the typed frequency the same way a click
    // does.
    QTest::keyClick(dlg.get(), Qt::Key_N, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return gGridRow[ListKind::Channel] == 2; }, 30000));
    EXPECT_EQ(channel(1).RX_Fre, 438.5);
}

TEST_F(FreqBoxTest, CancelRunsNoBoxRule)
{
    const ChannelRec before = channel(1);
    // A value of 999 would draw a 2001 warning if the box rule ran.
    type(dlg->Text1[0], QStringLiteral("999"));
    QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(real.messages.isEmpty()) << "no 2001 on the way out";
    EXPECT_EQ(channel(1), before);

    // The same holds for Escape once the dialog has been reloaded, shown and activated again.
    dlg->Form_Load();
    dlg->show();
    QApplication::setActiveWindow(dlg.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    type(dlg->Text1[0], QStringLiteral("999"));
    QTest::keyClick(dlg.get(), Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(real.messages.isEmpty());
}

TEST_F(FreqBoxTest, OutOfBandWarnsOnceForEachBox)
{
    type(dlg->Text1[0], QStringLiteral("999"));
    // setText bypasses the key filter and the focus, so the transmit box holds an out-of-band
    // value and both boxes are checked when the receive box is left.
    dlg->Text1[1]->setText(QStringLiteral("5"));
    QTest::keyClick(dlg->Text1[0], Qt::Key_Tab);
    EXPECT_EQ(real.messages, QStringList({text(2001), text(2001)}));
    EXPECT_EQ(dlg->Text1[0]->text(), "440.00000") << "the previous receive frequency";
    EXPECT_EQ(dlg->Text1[1]->text(), "440.00000");
}

TEST_F(FreqBoxTest, ContactButtonWithCancelInThePicker)
{
    Frm_Contact_Sel::Install();
    const QString caption = dlg->Command_Contact->text();
    bool pickerShown = false;
    // The picker runs a modal loop inside mouseClick, so this zero-delay timer fires within that
    // loop; wait polls every 10 ms until a modal widget other than the editor is active, then
    // presses Escape on it.
    QTimer::singleShot(0, [&] {
        std::function<void()> wait = [&] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == dlg.get()) {
                QTimer::singleShot(10, wait);
                return;
            }
            pickerShown = w->objectName() == "Frm_Contact_Sel";
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
        };
        wait();
    });
    QTest::mouseClick(dlg->Command_Contact, Qt::LeftButton);
    // The hook that Install set is cleared so later tests find none.
    ContactPicker::function() = nullptr;
    EXPECT_TRUE(pickerShown);
    EXPECT_EQ(dlg->Command_Contact->text(), caption);
    // After a cancelled pick, committing with OK leaves the channel's Call_ID as it was.
    const int32_t before = channel(1).Call_ID;
    dlg->CommandOK->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg->isVisible(); }, 30000));
    EXPECT_EQ(channel(1).Call_ID, before);
}
