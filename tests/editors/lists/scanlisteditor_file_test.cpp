// Group lists and scan lists made in their editors: offered by the channel editor's group list
// choice, shown in the scan-list grid, and unchanged after Save As and reopening (the priority
// channel as its choice code, channel index + 2).
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "support/FileFixture.h"

#include "codeplug/Mod_Show_CBL.h"
#include "core/ModShowFreFun.h"
#include "core/ui/ListView.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/ui/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// addGroupContact makes a used contact with Call_Type 1, the given code and a NUL-terminated name.
// The group list editor then offers these contacts by name.
class ListEditorsFile : public EditorFileTest
{
protected:
    static void addGroupContact(int index, int32_t code, const QString& name)
    {
        ContactRec& c = gContactList[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Call_Type = 1;
        c.Code = code;
        c.Name = name + QChar(u'\0');
    }
};

} // namespace

// Builds group list row 2 and scan list row 2 through their dialogs, checks how other views show
// them, then compares both records whole after Save As and reopening.
TEST_F(ListEditorsFile, GroupAndScanListsSurviveSaveAndReopen)
{
    addGroupContact(20, 9001, "Fire");
    addGroupContact(21, 9002, "Rescue");
    gCurGrid = ListKind::GCallList;
    const int groupRow = 2;
    gGridRow[ListKind::GCallList] = groupRow;
    {
        Frm_X_GCall dlg;
        dlg.Form_Load();
        const int before = dlg.logic.members.count();
        for (const char* name : {"Fire", "Rescue"}) {
            // Finds the offered row by its text, makes it current, then moves it in; a name not
            // offered leaves the current row unchanged.
            for (int n = 1; n <= dlg.logic.available.count(); ++n)
                if (dlg.logic.available.text(n) == QLatin1String(name))
                    dlg.logic.available.setCurrent(n);
            dlg.CommandIn->click();
        }
        ASSERT_EQ(dlg.logic.members.count(), before + 2);
        dlg.Text1->setText("Emergency");
        dlg.CommandOK->click();
    }
    EXPECT_TRUE(Mod_Show_CBL::GroupListComboTexts().contains("Emergency"));

    // Channels 4 and 9 are put into zones, so the scan list editor offers them by their 1-based
    // numbers, "5" and "10".
    useChannel(4, "North");
    useChannel(9, "South");
    setZone(1, "Z2", {9});
    setZone(3, "Z4", {4, 9});
    gCurGrid = ListKind::ScanList;
    gGridRow[ListKind::ScanList] = 2;
    {
        Frm_X_Scan dlg;
        dlg.Form_Load();
        dlg.Text1->setText("Sweep");
        // Picks the last offered row showing "5" or "10" until two members are in. ASSERT_NE stops
        // the loop if neither is offered.
        while (dlg.logic.available.count() > 0 && dlg.logic.members.count() < 2) {
            int pick = 0;
            for (int n = 1; n <= dlg.logic.available.count(); ++n)
                if (dlg.logic.available.text(n) == "5" || dlg.logic.available.text(n) == "10")
                    pick = n;
            ASSERT_NE(pick, 0);
            dlg.logic.available.setCurrent(pick);
            dlg.CommandIn->click();
        }
        // Priority mode index 1 enables the first priority list, which is then set to North.
        dlg.Combo1[Frm_X_Scan_Logic::PriorityMode]->setCurrentIndex(1);
        const int north = dlg.Combo1[Frm_X_Scan_Logic::Priority1]->findText("North");
        ASSERT_GE(north, 0);
        dlg.Combo1[Frm_X_Scan_Logic::Priority1]->setCurrentIndex(north);
        dlg.CommandOK->click();
    }
    const ScanListRec scan = gScanListTable[1];
    ASSERT_EQ(scan.Valid, 1);
    // North is channel index 4, stored as choice code 4 + 2 = 6.
    EXPECT_EQ(scan.Settings.Scn_PriorityCH1, 4 + 2);
    // The zones the members were found in: South first in zone 1, North in zone 3.
    EXPECT_EQ(scan.MemberSet.cH_Count, 2);
    {
        frmMain w;
        w.ReShow_GridData(ListKind::ScanList);
        // Grid row 2, column 4 shows the priority channel by name rather than by code.
        EXPECT_EQ(w.gridModel(ListKind::ScanList)->text(2, 4), "North");
    }
    // Copied before saving, since reopening replaces the global tables.
    const GCallListRec group = gGCallList[groupRow - 1];
    saveAndReopen();
    EXPECT_EQ(gGCallList[groupRow - 1], group);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gGCallList[groupRow - 1].G_Name), "Emergency");
    EXPECT_EQ(gScanListTable[1], scan);
    EXPECT_EQ(gScanListTable[1].Settings.Scn_PriorityCH1, 6);
}
