// A roaming zone, a roaming channel, an encryption code and an encryption key edited through their
// editors survive Save As and reopening.
#include "editors/lists/ui/Frm_X_EMG_Code.h"
#include "editors/lists/ui/Frm_X_EMG_Code1.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "support/FileFixture.h"

#include "core/ModShowFreFun.h"
#include "core/ui/ListView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Each record is made through its dialog's widgets. It is then copied and compared whole after
// saveAndReopen, so any field the file loses fails an equality check.
TEST_F(EditorFileTest, RoamingAndEncryptionRecordsSurviveSaveAndReopen)
{
    gCurGrid = ListKind::RoamChannel;
    // Rows 1 and 2 fill indices 0 and 1. Colour code combo index 7 is stored as CC 7, which the
    // end of the test checks.
    for (int row : {1, 2}) {
        gGridRow[ListKind::RoamChannel] = static_cast<int16_t>(row);
        Frm_X_WanderCH dlg;
        dlg.Form_Load();
        dlg.TextBox1[0]->setText(row == 1 ? "430.1" : "431.2");
        dlg.TextBox1[1]->setText(row == 1 ? "435.5" : "436.6");
        dlg.Combo1[0]->setCurrentIndex(7);
        dlg.Combo1[1]->setCurrentIndex(1);
        dlg.CommandOK->click();
        ASSERT_EQ(gRoamChannelList[static_cast<std::size_t>(row - 1)].Valid, 1);
    }
    gCurGrid = ListKind::RoamZone;
    gGridRow[ListKind::RoamZone] = 1;
    {
        Frm_X_RomaZone dlg;
        dlg.Form_Load();
        // Two available rows selected together move in one In click, which gives RomaCH_Count 2.
        dlg.logic.available.setSelected(1, true);
        dlg.logic.available.setSelected(2, true);
        dlg.CommandIn->click();
        dlg.TextBox1->setText("Highway");
        dlg.CommandOK->click();
    }
    gCurGrid = ListKind::EncryptCode;
    // Row 3 is index 2; the text "BEEF" is read as hex into Code_N 0xBEEF.
    gGridRow[ListKind::EncryptCode] = 3;
    {
        Frm_X_EMG_Code dlg;
        dlg.Form_Load();
        dlg.Text1[0]->setText("BEEF");
        dlg.CommandOK->click();
    }
    gCurGrid = ListKind::EncryptKey;
    gGridRow[ListKind::EncryptKey] = 4;
    {
        Frm_X_EMG_Code1 dlg;
        dlg.Form_Load();
        // Choosing combo entry 12 sets key_id 12, and the 16-character key text gives aes_key_num
        // 16.
        dlg.logic.ComboBox1_Click(12);
        dlg.txtText1->setText("0123456789ABCDEF");
        dlg.CommandOK->click();
    }
    // Copies are taken before saving, since reopening replaces the global tables.
    const RoamZoneRec zone = gRoamZoneList[0];
    const RoamChannelRec channel = gRoamChannelList[1];
    const EncryptCodeRec code = gEncryptCodeList[2];
    const EncryptKeyRec key = gEncryptKeyList[3];
    EXPECT_EQ(zone.RomaCH_Count, 2);
    EXPECT_EQ(code.Code_N, 0xBEEF);
    EXPECT_EQ(key.key_id, 12);
    EXPECT_EQ(key.aes_key_num, 16);
    saveAndReopen();
    EXPECT_EQ(gRoamZoneList[0], zone);
    // The stored name carries trailing NULs, which RTrimNul removes for the comparison.
    EXPECT_EQ(ModShowFreFun::RTrimNul(gRoamZoneList[0].Name), "Highway");
    EXPECT_EQ(gRoamChannelList[1], channel);
    EXPECT_EQ(gRoamChannelList[1].CC, 7);
    EXPECT_EQ(gEncryptCodeList[2], code);
    EXPECT_EQ(gEncryptKeyList[3], key);
}
