// The real DTMF dialog and its special-call picker, offscreen: key filters, the kill/stun refusal,
// the picker's target box, the own-ID upkeep, Cancel leaving the codeplug as it was (also in the
// file) and the texts read from section OPTION.
#include "signalling/ui/FrmDTMF.h"
#include "signalling/ui/FrmDTMFSpecial.h"

#include "codeplug/ModPreFile.h"
#include "core/ModPubFun.h"
#include "platform/Files.h"
#include "support/SignalFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Own ID 456 and separator code 14, which shows as "*", make the special calls read like
// "000*456".
class DtmfDialog : public SignalTest
{
protected:
    void SetUp() override
    {
        SignalTest::SetUp();
        gDtmf.DTMFID = QStringLiteral("456");
        gDtmf.InterCode = 14;  // "*"
    }
    static void Focus(QWidget* w)
    {
        // A tab focus reason plus processEvents lets the focus-in handling run before a test
        // types. That handling selects the box's text and records which code box was entered last.
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // Runs the picker that Special opens: types number (when given) and presses its OK.
    void PickWith(const QString& number)
    {
        // Replaces the picker's modal run. A null number leaves the prefilled box untouched, while
        // an empty string would clear it. Returning 1 reports the picker as accepted.
        prompter.onExec = [number](QDialog& d) {
            auto& p = dynamic_cast<FrmDTMFSpecial&>(d);
            if (!number.isNull()) {
                p.Text1->clear();
                QTest::keyClicks(p.Text1, number);
            }
            p.CommandOK_Click();
            return 1;
        };
    }
};

// Code boxes raise letters to upper case and keep only 0-9, A-D, * and #: in "1a*#eE bD" the e, E
// and space are dropped. The kill box takes 14 characters and box 5 takes 16. The own-ID box takes
// digits only.
TEST_F(DtmfDialog, CodeBoxesTakeDtmfKeysRaisedAndKeepTheirLimits)
{
    FrmDTMF dlg;
    Show(dlg);
    Grab(dlg, QStringLiteral("FrmDTMF_english"));
    QLineEdit* m1 = dlg.Text2[0];
    Focus(m1);
    QTest::keyClicks(m1, QStringLiteral("1a*#eE bD"));
    EXPECT_EQ(m1->text(), QStringLiteral("1A*#BD"));
    QLineEdit* kill = dlg.Text2[FrmDTMF_Logic::kKill];
    Focus(kill);
    QTest::keyClicks(kill, QStringLiteral("1234567890123456"));
    EXPECT_EQ(kill->text(), QStringLiteral("12345678901234"));
    Focus(dlg.Text2[5]);
    QTest::keyClicks(dlg.Text2[5], QStringLiteral("12345678901234567890"));
    EXPECT_EQ(dlg.Text2[5]->text().size(), 16);
    Focus(dlg.Text3);
    dlg.Text3->selectAll();
    QTest::keyClicks(dlg.Text3, QStringLiteral("7x*89"));
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("789"));
    // Enter moves on and never closes the dialog.
    QTest::keyClick(dlg.Text3, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.Group);
    QTest::keyClick(dlg.Group, Qt::Key_Return);
    EXPECT_EQ(dlg.focusWidget(), dlg.Ack);
    EXPECT_TRUE(dlg.isVisible());
}

// Equal kill and stun codes produce one message (text 3001) with no icon and move the focus to the
// kill box. gDtmf stays unchanged, so the edited M1 is not stored either.
TEST_F(DtmfDialog, EqualKillAndStunAreRefusedWithOneMessageAndTheFocusInKill)
{
    FrmDTMF dlg;
    Show(dlg);
    const DtmfRec before = gDtmf;
    dlg.Text2[FrmDTMF_Logic::kKill]->setText(QStringLiteral("123"));
    dlg.Text2[FrmDTMF_Logic::kStun]->setText(QStringLiteral("123"));
    dlg.Text2[0]->setText(QStringLiteral("999"));
    Focus(dlg.Text2[0]);
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    EXPECT_EQ(messages(), QStringList{text(3001)});
    EXPECT_EQ(prompter.shown.value(0).icon, platform::Icon::None);
    EXPECT_EQ(dlg.focusWidget(), dlg.Text2[FrmDTMF_Logic::kKill]);
    EXPECT_EQ(gDtmf, before);
    EXPECT_TRUE(dlg.isVisible());

    // With the kill box empty the clash is gone and OK stores. No new message is shown, stun goes
    // to ExtraCodes[3] and M1 to Codes[0].
    dlg.Text2[FrmDTMF_Logic::kKill]->clear();
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    EXPECT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(FrmDTMF_Logic::ShowCode(gDtmf.ExtraCodes[3]), QStringLiteral("123"));
    EXPECT_EQ(FrmDTMF_Logic::ShowCode(gDtmf.Codes[0]), QStringLiteral("999"));
}

TEST_F(DtmfDialog, SpecialWritesIntoTheBoxThatLastHadTheFocus)
{
    FrmDTMF dlg;
    Show(dlg);
    // No code box has had the focus yet, so the special call goes to M1, box 0, with the picker's
    // default number 000.
    PickWith(QString());  // untouched number box
    QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("000*456"));

    Focus(dlg.Text2[FrmDTMF_Logic::kPttIdEnd]);
    PickWith(QStringLiteral("7"));
    QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);
    EXPECT_EQ(dlg.Text2[FrmDTMF_Logic::kPttIdEnd]->text(), QStringLiteral("700*456"));

    // The stun box takes no special call: the picker is not run and the box stays empty.
    Focus(dlg.Text2[FrmDTMF_Logic::kStun]);
    prompter.dialogsRun.clear();
    QTest::mouseClick(dlg.CommandSpecial, Qt::LeftButton);
    EXPECT_TRUE(prompter.dialogsRun.isEmpty());
    EXPECT_EQ(dlg.Text2[FrmDTMF_Logic::kStun]->text(), QString());

    // A new own ID rewrites the special calls when the box is left.
    Focus(dlg.Text3);
    dlg.Text3->selectAll();
    QTest::keyClicks(dlg.Text3, QStringLiteral("789"));
    Focus(dlg.Text2[3]);
    // Only the part after the separator changes; the number 000 or 700 before it stays.
    EXPECT_EQ(dlg.Text2[0]->text(), QStringLiteral("000*789"));
    EXPECT_EQ(dlg.Text2[FrmDTMF_Logic::kPttIdEnd]->text(), QStringLiteral("700*789"));
    EXPECT_EQ(gDtmf.Codes[0].Length, 0);  // nothing reaches the codeplug before OK
    // Closed with the focus in the own-ID box: its leaving rule does not run on a closing dialog.
    Focus(dlg.Text3);
    // The box is left holding "1" while the dialog is destroyed at the end of the test.
    dlg.Text3->setText(QStringLiteral("1"));
}

TEST_F(DtmfDialog, CancelAfterOpeningLeavesTheFileByteIdenticalAndOkStoresTheCorrectedOwnId)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    NewFileCodeplug();
    gDtmf.DTMFID = QStringLiteral("12");
    gDtmf.GroupCode = 255;
    const QString a = dir.filePath(QStringLiteral("a.rdt"));
    const QString b = dir.filePath(QStringLiteral("b.rdt"));
    const QString c = dir.filePath(QStringLiteral("c.rdt"));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(a)) << messages().join(u'|').toStdString();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(a));
    {
        FrmDTMF dlg;
        Show(dlg);
        // The stored own ID "12" shows padded with zeros to "120".
        EXPECT_EQ(dlg.Text3->text(), QStringLiteral("120"));
        QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton);
    }
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(b));
    EXPECT_EQ(platform::files::readAll(a), platform::files::readAll(b));
    {
        FrmDTMF dlg;
        Show(dlg);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    }
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(c));
    // OK without edits keeps the own ID as stored, "12" with space padding, so the file matches a.
    EXPECT_EQ(platform::files::readAll(a), platform::files::readAll(c)) << "OK keeps the own ID as stored";
    {
        FrmDTMF dlg;
        Show(dlg);
        Focus(dlg.Text3);
        // Focus selects "120", so typing "7" replaces it. Leaving the box pads the ID to "700".
        QTest::keyClicks(dlg.Text3, QStringLiteral("7"));
        Focus(dlg.Speed);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    }
    EXPECT_EQ(gDtmf.DTMFID.str(), QStringLiteral("700"));
    // Group code 255 passes through OK unchanged.
    EXPECT_EQ(gDtmf.GroupCode, 255);
}

// A check box over a value neither tick stands for (PTT ID 10, as a new codeplug once held it)
// shows partly ticked with the value as stored, and keeps it on OK; the user's click stores a tick.
TEST_F(DtmfDialog, ABoxOverAnotherValueShowsItAndKeepsIt)
{
    gDtmf.PTTID = 10;
    gDtmf.DTMF_Beep = 1;
    {
        FrmDTMF dlg;
        Show(dlg);
        EXPECT_EQ(dlg.PttId->checkState(), Qt::PartiallyChecked);
        EXPECT_EQ(dlg.PttId->toolTip(), ModPubFun::KeptEntryText(10));
        EXPECT_EQ(dlg.SideTone->checkState(), Qt::Checked);
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    }
    EXPECT_EQ(gDtmf.PTTID, 10);
    // The first click turns the partly ticked box ticked and a second click unticks it. Once the
    // user has clicked, the kept-value tooltip is gone and OK stores 1 or 0.
    for (const Qt::CheckState wanted : {Qt::Checked, Qt::Unchecked}) {
        gDtmf.PTTID = 10;
        FrmDTMF dlg;
        Show(dlg);
        dlg.PttId->click();  // partly ticked -> ticked
        if (wanted == Qt::Unchecked)
            dlg.PttId->click();
        EXPECT_EQ(dlg.PttId->checkState(), wanted);
        EXPECT_TRUE(dlg.PttId->toolTip().isEmpty());
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        EXPECT_EQ(gDtmf.PTTID, wanted == Qt::Checked ? 1 : 0);
    }
}

TEST_F(DtmfDialog, OkAsksBeforeMovingReferencesAndNoKeepsThem)
{
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        const bool yes = answer == platform::Answer::Yes;
        SCOPED_TRACE(yes ? "Yes" : "No");
        // Every round starts from a reset codeplug, because the first round's OK changes gDtmf and
        // the channel.
        ResetCodeplugState();
        redraw.grids.clear();
        prompter.shown.clear();
        gDtmf.Codes[2] = FrmDTMF_Logic::SaveCode(QStringLiteral("33"));
        gDtmf.Codes[6] = FrmDTMF_Logic::SaveCode(QStringLiteral("77"));
        gChannelList[3].Valid = 1;
        gChannelList[3].DTMFCode = 6;
        gOneTouch.QuickCalls[2].Kind = 1;
        gOneTouch.QuickCalls[2].Call_ID = 7;
        // Code 7 (Codes[6]) is referenced by channel 3 and quick call 2. Clearing it asks once,
        // with No as the default.
        prompter.answers = {answer};
        FrmDTMF dlg;
        Show(dlg);
        dlg.Text2[6]->clear();
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        ASSERT_EQ(prompter.shown.size(), 1);
        const auto t = [](int id) { return ModFunLang::GetLangText(id); };
        // The counts, then each change by its record and field, then the question.
        EXPECT_EQ(prompter.shown[0].text,
                  t(99724).arg(1).arg(0).arg(1) + "\n"
                      + t(99696).arg(t(99401).arg(t(12000), "4"), t(20030), t(99882).arg(7), t(99882).arg(3)) + "\n"
                      + t(99696).arg(t(98417).arg(t(12026), t(99890).arg(3)), t(99708), t(99721).arg(7), t(99769))
                      + "\n\n" + t(99725));
        EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
        EXPECT_EQ(gDtmf.Codes[6].Length, 0) << "the edit itself is stored either way";
        // Yes moves the channel to Codes[2], the only code left defined, and clears the quick
        // call. No keeps both references, and only Yes redraws the channel grid.
        EXPECT_EQ(gChannelList[3].DTMFCode, yes ? 2 : 6);
        EXPECT_EQ(gOneTouch.QuickCalls[2].Call_ID, yes ? 0 : 7);
        EXPECT_EQ(redraw.grids, yes ? std::vector<int>{ListKind::Channel} : std::vector<int>{});
    }
}

TEST_F(DtmfDialog, TextsComeFromTheLanguageFileWithTheOptionKeysReadDirectly)
{
    // Tn texts are loaded for the listed sections and ID ranges. The labels of boxes 16 to 19 come
    // from OPTION IDs, while M1 and the window title are fixed strings.
    UseTnLanguage({{"OTHER", {1600, 1800}}, {"OTHER", {3000, 3003}}, {"OTHER", {90000, 90001}},
                   {"OPTION", {60060, 60100}}, {"OPTION", {60300, 60305}}});
    FrmDTMF dlg;
    Show(dlg);
    EXPECT_EQ(dlg.CodeLabels[16]->text(), QStringLiteral("T60302"));
    EXPECT_EQ(dlg.CodeLabels[17]->text(), QStringLiteral("T60303"));
    EXPECT_EQ(dlg.CodeLabels[18]->text(), QStringLiteral("T60069"));
    EXPECT_EQ(dlg.CodeLabels[19]->text(), QStringLiteral("T60093"));
    EXPECT_EQ(dlg.CodeLabels[0]->text(), QStringLiteral("M1"));
    EXPECT_EQ(dlg.Frame1->title(), QStringLiteral("T1602"));
    // Speed entries join the number with text 1780, as in "50T1780".
    EXPECT_EQ(dlg.Speed->itemText(0), QStringLiteral("50T1780"));
    EXPECT_EQ(dlg.DCode->itemText(16), QStringLiteral("16T1781"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("DTMF"));
    Grab(dlg, QStringLiteral("FrmDTMF"));

    // The picker gets separator "*" and own ID "456" and proposes the number 000.
    FrmDTMFSpecial picker(QStringLiteral("*"), QStringLiteral("456"), {}, &dlg);
    picker.show();
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("DTMF Special Call"));
    EXPECT_EQ(picker.Label1->text(), QStringLiteral("T60064"));
    EXPECT_EQ(picker.Label2->text(), QStringLiteral("T60076"));
    EXPECT_EQ(picker.Combo1->currentText(), QStringLiteral("ANI"));
    EXPECT_EQ(picker.Text1->text(), QStringLiteral("000"));
    Grab(picker, QStringLiteral("FrmDTMFSpecial"));
}

} // namespace
