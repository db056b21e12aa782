// The zone editor's channel A and channel B lists: loaded from the zone, the choice stored by
// Next and by OK, and still there after Save As and reopening.
#include "core/ModPubFun.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "support/FileFixture.h"

#include <QComboBox>
#include <QPushButton>

namespace {

class ZoneEditorFile : public EditorFileTest
{
protected:
    static void setZone(int index, const QString& name, std::initializer_list<int16_t> channels, int16_t a,
                        int16_t b)
    {
        EditorFileTest::setZone(index, name, channels);
        gZoneList[static_cast<std::size_t>(index)].CurWorkCH = a;
        gZoneList[static_cast<std::size_t>(index)].CurWorkCH_Sub = b;
    }
    // The user picks the entry with this text.
    static void pick(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

} // namespace

TEST_F(ZoneEditorFile, ChannelsAAndBLoadAndStoreTheirChoice)
{
    useChannel(10, "North");
    useChannel(11, "East");
    useChannel(12, "South");
    useChannel(13, "West");
    setZone(2, "Z3", {10, 11, 12}, 11, 12);
    setZone(3, "Z4", {10, 13}, 200, 200); // neither is a member
    gOption.Work_Zone1 = 2;               // a zone in use: no upkeep moves it
    gCurGrid = ListKind::Zone;
    gGridRow[ListKind::Zone] = 3;
    {
        Frm_X_Zone dlg;
        dlg.Form_Load();
        EXPECT_EQ(dlg.Combo1[1]->count(), 3);
        EXPECT_EQ(dlg.Combo1[1]->currentText(), "East");
        EXPECT_EQ(dlg.Combo1[2]->currentText(), "South");
        pick(dlg.Combo1[1], "South");
        pick(dlg.Combo1[2], "North");
        dlg.Command_Next->click();
        // The next zone: a channel that is no member shows as stored (channel 201, out of use, by
        // its number); the one the user does not choose again keeps what it holds.
        const QString stored = ModPubFun::KeptEntryText(201);
        EXPECT_EQ(dlg.Combo1[1]->count(), 3);
        EXPECT_EQ(dlg.Combo1[1]->currentText(), stored);
        EXPECT_EQ(dlg.Combo1[2]->currentText(), stored);
        pick(dlg.Combo1[2], "North");
        dlg.CommandOK->click();
    }
    EXPECT_EQ(gZoneList[2].CurWorkCH, 12);
    EXPECT_EQ(gZoneList[2].CurWorkCH_Sub, 10);
    EXPECT_EQ(gZoneList[3].CurWorkCH, 200);
    EXPECT_EQ(gZoneList[3].CurWorkCH_Sub, 10);

    saveAndReopen();
    EXPECT_EQ(gZoneList[2].CurWorkCH, 12);
    EXPECT_EQ(gZoneList[2].CurWorkCH_Sub, 10);
    EXPECT_EQ(gZoneList[3].CurWorkCH, 200);
    gGridRow[ListKind::Zone] = 3;
    Frm_X_Zone reopened;
    reopened.Form_Load();
    EXPECT_EQ(reopened.Combo1[1]->currentText(), "South");
    EXPECT_EQ(reopened.Combo1[2]->currentText(), "North");
}
