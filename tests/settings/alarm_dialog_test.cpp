// The real alarm dialog, offscreen: the hexadecimal boxes as typed and left, the call-ID box, the
// ZDC1200 frame by signalling, OK into gAlarm and gOption, the pattern dialog run from its button
// (its commit survives the alarm dialog's OK and Cancel), Cancel writing nothing, the launcher,
// and pictures of the enabling states under the build tree.
#include "support/AlarmFixture.h"

#include "mainwin/frmMain_Launchers.h"
#include "core/ui/PickList.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_AlertVoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>


namespace {

using L = FrmAlert_Logic;

// Adds typing and picture helpers to the window fixture; dlg, open(), pick() and prompter come
// from that fixture.
class AlarmDialog : public AlarmWindowFixture<FrmAlert>
{
protected:
    // Types text into box (its whole text replaced) and leaves it with Enter.
    static void typeAndLeave(QLineEdit* box, const QString& text, QString* shownBeforeLeaving = nullptr)
    {
        box->setFocus();
        // The short wait lets the focus change be handled before keys arrive.
        QTest::qWait(1);
        // With the whole text selected, the first key replaces it.
        box->selectAll();
        QTest::keyClicks(box, text);
        // Captures what the box shows while typing, before the reformatting on leave.
        if (shownBeforeLeaving)
            *shownBeforeLeaving = box->text();
        // Return is the leave that makes the box normalise its text.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(1);
    }
    // Saves a picture of the dialog under the given name.
    void grab(const QString& name) { picture(*dlg, name); }
};

} // namespace

TEST_F(AlarmDialog, HexBoxesAsTypedAndLeft)
{
    // Kind 1 with ToneType 3 (ZDC1200) enables the frame, so the ID boxes are editable.
    gAlarm.ZdcIdA = 10;
    gAlarm.AnaKind = 1;
    gAlarm.ToneType = 3;
    open();
    // A group ID of 10 shows as three hex digits.
    EXPECT_EQ(dlg->txtText1[0]->text(), "00A");
    QString typed;
    typeAndLeave(dlg->txtText1[1], "def", &typed);
    // Typing upper-cases at once; padding to four digits comes only on leave.
    EXPECT_EQ(typed, "DEF");
    EXPECT_EQ(dlg->txtText1[1]->text(), "0DEF");
    typeAndLeave(dlg->txtText1[1], "DEEF");
    // Anything above DEEE is shown as DEEE, the highest individual ID allowed.
    EXPECT_EQ(dlg->txtText1[1]->text(), "DEEE");
    typeAndLeave(dlg->txtText1[1], "xyz12345");  // only hex digits, at most four
    // Non-hex characters are dropped, and only the first four digits are kept.
    EXPECT_EQ(dlg->txtText1[1]->text(), "1234");
    typeAndLeave(dlg->txtText1[0], "ab");
    EXPECT_EQ(dlg->txtText1[0]->text(), "0AB");
    typeAndLeave(dlg->Text1, "-5");
    // The call-ID box drops the minus sign.
    EXPECT_EQ(dlg->Text1->text(), "5");
    dlg->CommandOK->click();
    EXPECT_EQ(gAlarm.ZdcIdB, 0x1234);
    EXPECT_EQ(gAlarm.ZdcIdA, 0xAB);
    EXPECT_EQ(gAlarm.AlarmContact.Code, 5);
}

TEST_F(AlarmDialog, ZdcFrameOnlyForZdcSignalling)
{
    gAlarm.AnaKind = 1;
    gAlarm.ToneType = 1;
    // With kind 1, DTMF signalling and two DTMF codes, the target list is enabled and the ZDC
    // frame is off.
    defineDtmf({2, 5});
    open();
    EXPECT_FALSE(dlg->Frame2->isEnabled());
    EXPECT_TRUE(dlg->Combo1[L::TargetList]->isEnabled());
    EXPECT_EQ(dlg->Combo1[L::TargetList]->count(), 3) << "two codes and the stored target";
    grab("FrmAlert-dtmf");
    // Entry 3 is ZDC1200: the frame comes on, and the target list goes off and is emptied.
    pick(dlg->Combo1[L::SignallingList], 3);
    EXPECT_TRUE(dlg->Frame2->isEnabled());
    EXPECT_FALSE(dlg->Combo1[L::TargetList]->isEnabled());
    EXPECT_EQ(dlg->Combo1[L::TargetList]->count(), 0);
    grab("FrmAlert-zdc1200");
    // Kind 0 turns signalling off and the alarm time on.
    pick(dlg->Combo1[L::AnaKindList], 0);
    EXPECT_FALSE(dlg->Frame2->isEnabled());
    EXPECT_TRUE(dlg->Combo1[L::AlarmTimeList]->isEnabled());
    EXPECT_FALSE(dlg->Combo1[L::SignallingList]->isEnabled());
    grab("FrmAlert-kind0");
}

TEST_F(AlarmDialog, OkStoresTheControls)
{
    addChannel(3, "Ana4", false);
    // Keeps the added channel (ID 4) as the only valid analog channel (Type bit 0 clear), so entry
    // 0 of the list stores 3.
    for (auto& c : gChannelList)
        if (c.Valid > 0 && (c.Type & 1) == 0 && c.ID != 4)
            c.Valid = 0;
    gAlarm.AnaChan = 100;  // not in use: shown as it is
    gAlarm.AlarmContact.Ring = 2;
    gOption.FailAlarm = 0;
    gOption.ManDownWait = 3;
    open();
    pick(dlg->Combo1[L::AnaChanList], 0);
    // Call type 1 locks the ring list, and the ring is stored as 0 instead of the old 2.
    pick(dlg->Combo2[L::CallTypeList], 1);
    EXPECT_FALSE(dlg->Combo2[L::RingList]->isEnabled());
    // Ticking Check1 turns FailAlarm from 0 to 1.
    dlg->Check1->click();
    pick(dlg->Combo4, 42);
    dlg->CommandOK->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(gAlarm.AnaChan, 3);
    EXPECT_EQ(gAlarm.AlarmContact.Call_Type, 1);
    EXPECT_EQ(gAlarm.AlarmContact.Ring, 0);
    EXPECT_EQ(gOption.FailAlarm, 1);
    EXPECT_EQ(gOption.ManDownWait, 42);
}

TEST_F(AlarmDialog, PatternsCommittedInTheSubDialogSurviveOkAndCancel)
{
    // One pass closes the alarm dialog with Cancel, the other with OK.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        gAlarm.Patterns[1].Num = 1;
        gAlarm.Patterns[1].Time[0] = 10;
        // Stands in for running the pattern dialog. activated is emitted by hand because
        // setCurrentIndex alone does not emit it. Entry 6 of Combo1[1] gives Num 7 and entry
        // kSegments+3 of Combo4 gives Time[3] 25, for pattern 1.
        prompter.onExec = [](QDialog& d) {
            auto* voice = dynamic_cast<Frm_AlertVoice*>(&d);
            EXPECT_NE(voice, nullptr);
            if (!voice)
                return 0;
            voice->SSTab1->setCurrentIndex(1);
            voice->Combo1[1]->setCurrentIndex(6);
            emit voice->Combo1[1]->activated(6);
            voice->Combo4[Frm_AlertVoice_Logic::kSegments + 3]->setCurrentIndex(25);
            emit voice->Combo4[Frm_AlertVoice_Logic::kSegments + 3]->activated(25);
            voice->CommandOK->click();
            return voice->result();
        };
        open();
        dlg->Command_RB->click();
        // The commit is already in gAlarm when the pattern dialog closes, before the alarm dialog
        // closes.
        EXPECT_EQ(gAlarm.Patterns[1].Num, 7);
        EXPECT_EQ(gAlarm.Patterns[1].Time[3], 25);
        (ok ? dlg->CommandOK : dlg->CommandCANCEL)->click();
        EXPECT_EQ(gAlarm.Patterns[1].Num, 7);
        EXPECT_EQ(gAlarm.Patterns[1].Time[3], 25);
        // Destroys the dialog so the next pass opens a fresh one.
        dlg.reset();
    }
}

TEST_F(AlarmDialog, CancelOfEitherDialogWritesNothing)
{
    gAlarm.Time = 0;  // shown as "1": would be stored as 1 on OK
    gAlarm.Patterns[0].Num = 12;
    // Snapshots of both records, compared whole after Cancel.
    const AlarmRec alarm = gAlarm;
    const OptionRec option = gOption;
    // The pattern dialog changes a repeat count and then cancels.
    prompter.onExec = [](QDialog& d) {
        auto* voice = dynamic_cast<Frm_AlertVoice*>(&d);
        if (!voice)
            return 0;
        voice->Combo1[0]->setCurrentIndex(4);
        emit voice->Combo1[0]->activated(4);
        voice->CommandCANCEL->click();
        return voice->result();
    };
    open();
    // Edits in the alarm dialog itself, plus the cancelled pattern dialog.
    typeAndLeave(dlg->txtText1[0], "1");
    dlg->Check1->click();
    dlg->Command_RB->click();
    dlg->CommandCANCEL->click();
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_TRUE(gAlarm == alarm);
    EXPECT_TRUE(gOption == option);
}

TEST_F(AlarmDialog, LauncherOpensTheDialog)
{
    // Install lets frmMain_Launchers::run find the dialog under the name FrmAlert.
    FrmAlert::Install();
    // Checks the dialog's type and title and returns 0 instead of running a window.
    prompter.onExec = [](QDialog& d) {
        EXPECT_NE(dynamic_cast<FrmAlert*>(&d), nullptr);
        EXPECT_EQ(d.windowTitle(), "T2600");
        return 0;
    };
    ASSERT_TRUE(frmMain_Launchers::run(QStringLiteral("FrmAlert")));
    // The launcher ran exactly one dialog.
    EXPECT_EQ(prompter.dialogsRun.size(), 1);
}
