// The alarm dialog between a saved codeplug and the next save: Cancel (after edits, and after the
// pattern dialog was cancelled) saves the same bytes; OK with individual ID 1234 and group ID 0AB
// saves them in their own fields, with a pattern committed in the pattern dialog, and keeps what
// no control showed differently.
#include "../codeplug/CodeplugFileFixture.h"

#include "FixtureLanguage.h"
#include "core/ui/PickList.h"
#include "settings/ui/FrmAlert.h"
#include "settings/ui/Frm_AlertVoice.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using L = FrmAlert_Logic;

class AlarmFile : public CodeplugFileFixture
{
protected:
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        // Values no control of the dialog offers: Cancel and OK keep them.
        gAlarm.Time = 0;
        gAlarm.AnaKind = 1;
        gAlarm.ToneType = 3;
        gAlarm.ZdcIdA = 0x123;
        gAlarm.ZdcIdB = 0xBEEF;
        gAlarm.Patterns[0].Num = 12;
        gAlarm.Patterns[0].Time[0] = 40;
        gOption.FailAlarm = 2;
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("fixture.rdt")));
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("fixture.rdt")));
        prompter.shown.clear();
    }
    std::unique_ptr<FrmAlert> open()
    {
        auto dlg = std::make_unique<FrmAlert>();
        EXPECT_TRUE(ShowAndActivate(*dlg));
        return dlg;
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // Runs the pattern dialog from the button: a new repeat count for pattern 1, then OK or Cancel.
    void runPatterns(FrmAlert& dlg, bool ok)
    {
        prompter.onExec = [ok](QDialog& d) {
            auto& voice = dynamic_cast<Frm_AlertVoice&>(d);
            voice.Combo1[0]->setCurrentIndex(2);
            emit voice.Combo1[0]->activated(2);
            (ok ? voice.CommandOK : voice.CommandCANCEL)->click();
            return voice.result();
        };
        dlg.Command_RB->click();
    }
};

} // namespace

TEST_F(AlarmFile, CancelSavesTheSameBytes)
{
    auto dlg = open();
    type(dlg->txtText1[L::kIndividualBox], "12");
    dlg->Check1->click();
    runPatterns(*dlg, false);
    QTest::mouseClick(dlg->CommandCANCEL, Qt::LeftButton);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(prompter.shown.isEmpty());
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("again.rdt")));
    EXPECT_EQ(readFile(path("again.rdt")), readFile(path("fixture.rdt")));
    // Both files stay under the build tree for a look with cmp.
    const QString keep = QCoreApplication::applicationDirPath() + QStringLiteral("/alarm-png");
    QDir().mkpath(keep);
    for (const char* name : {"fixture.rdt", "again.rdt"}) {
        QFile::remove(keep + "/" + name);
        QFile::copy(path(name), keep + "/" + name);
    }
}

TEST_F(AlarmFile, OkSavesTheIdsInTheirFields)
{
    auto dlg = open();
    type(dlg->txtText1[L::kIndividualBox], "1234");
    type(dlg->txtText1[L::kGroupBox], "0AB");
    runPatterns(*dlg, true);
    dlg->CommandOK->click();
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("ok.rdt")));
    EXPECT_NE(readFile(path("ok.rdt")), readFile(path("fixture.rdt")));
    ResetCodeplugState();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path("ok.rdt")));
    EXPECT_EQ(gAlarm.ZdcIdB, 0x1234);
    EXPECT_EQ(gAlarm.ZdcIdA, 0xAB);
    EXPECT_EQ(gAlarm.Time, 0);
    EXPECT_EQ(gAlarm.Patterns[0].Num, 3);
    EXPECT_EQ(gAlarm.Patterns[0].Time[0], 40);
    EXPECT_EQ(gOption.FailAlarm, 2);  // shown unticked, left so
}
