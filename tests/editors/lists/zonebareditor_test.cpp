// The zone bar editor: lists, showing an entry (stored values outside the lists included), the
// box checks and the conversion between the two pages, the number box, and what a store writes.
#include "core/ModPubFun.h"
#include "editors/lists/Frm_X_ZONE_BARS_Logic.h"
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"
#include "support/EditorFixture.h"

#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

using Z = Frm_X_ZONE_BARS_Logic;

// Fixture for the zone bar editor logic: it selects the zone bar list and names zones 0 and 2,
// leaving zone 1 unnamed, so the zone list can be checked for gaps.
class ZoneBarEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::ZoneBars;
        gZoneList[0].ZoneName = QStringLiteral("Home") + QChar(u'\0');
        gZoneList[0].Valid = 1;
        // Zone 2 gets a name but no Valid flag, and it still appears in the zone list below, so a
        // name alone is enough for a zone to be offered.
        gZoneList[2].ZoneName = QStringLiteral("Away") + QChar(u'\0'); // named, not used
    }
    // Sets the grid row to edit (counted from 1) and reloads the editor, which then shows
    // gZoneBarsList[row - 1].
    void open(int row)
    {
        gGridRow[ListKind::ZoneBars] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    Frm_X_ZONE_BARS_Logic e;
};

} // namespace

// Opening rows 1, 2 and 1 again checks that reloading rebuilds the lists instead of adding to
// them.
TEST_F(ZoneBarEditor, NewEntryShowsZerosAndListsKeepTheirLength)
{
    open(1);
    open(2);
    open(1);
    // The degree lists hold one item per whole degree: 0 to 90 gives 91 items, and 0 to 180 gives
    // 181.
    EXPECT_EQ(e.degreeItems[Z::Lat].size(), 91);
    EXPECT_EQ(e.degreeItems[Z::Lon].size(), 181);
    EXPECT_EQ(e.zoneItems, (QStringList{"Home", "Away", "Off"}));
    // The zone values are indexed by the stored byte, so there are 256 of them and the last one,
    // 255, reads "Off".
    EXPECT_EQ(e.zoneValues.size(), 256);
    EXPECT_EQ(e.zoneValues[255], "Off");
    EXPECT_EQ(e.enableItems.value(e.enableIndex), text(39006));
    EXPECT_EQ(e.zoneItems.value(e.zoneIndex), "Home");
    EXPECT_EQ(e.kindItems[Z::Lat].value(e.kindIndex[Z::Lat][0]), text(10913));
    EXPECT_EQ(e.kindItems[Z::Lon].value(e.kindIndex[Z::Lon][1]), text(10915));
    EXPECT_EQ(e.degreeIndex[Z::Lat], 0);
    EXPECT_EQ(e.minutesText[Z::Lat], "00.00");
    EXPECT_EQ(e.decimalText[Z::Lon], "0.00000");
    EXPECT_EQ(e.valueText, "0");
    EXPECT_FALSE(e.prevEnabled());
    // Row 16 is the last row, so Next is turned off there, just as Previous is on row 1.
    open(16);
    EXPECT_FALSE(e.nextEnabled());
}

TEST_F(ZoneBarEditor, BoxChecks)
{
    struct M { const char* in; bool atLimit; const char* out; };
    // At the limit degree the minutes are forced to 00.00. Below it they are held to 00.00 through
    // 59.99, so 59.996 gives 59.99 rather than rounding up to 60.00.
    const M minutes[] = {{"12.5", false, "12.50"}, {"75", false, "59.99"}, {"59.996", false, "59.99"},
                         {"-5", false, "00.00"}, {"x", false, "00.00"}, {"30", true, "00.00"}, {"7", false, "07.00"}};
    for (const M& m : minutes)
        EXPECT_EQ(Z::CheckedMinutes(m.in, m.atLimit), m.out) << m.in;
    struct D { const char* in; double limit; const char* out; };
    const D decimals[] = {{"200", 180, "180.00000"}, {"x", 180, "0.00000"}, {"95", 90, "90.00000"},
                          {"-3", 90, "0.00000"}, {"45.5", 90, "45.50000"}};
    for (const D& d : decimals)
        EXPECT_EQ(Z::CheckedDecimal(d.in, d.limit), d.out) << d.in;
    struct N { const char* in; const char* out; };
    // Both 250000 and a value beyond the 32-bit range give 100000.
    const N numbers[] = {{"5", "10"}, {"9", "9"}, {"250000", "100000"}, {"", "10"}, {"99999999999", "100000"},
                         {"1234", "1234"}};
    for (const N& n : numbers)
        EXPECT_EQ(Z::CheckedNumber(n.in), n.out) << n.in;
}

TEST_F(ZoneBarEditor, DecimalPageConvertsAndStores)
{
    open(1);
    // Page 1 is the decimal page. Going back to page 0 turns the decimal text into degrees and
    // minutes.
    e.TabChanged(1);
    e.decimalText[Z::Lat] = "45.5";
    // 89.99999 is 89 degrees and 59.9994 minutes, which rounds to 60.00, so the result carries
    // into 90 degrees and 00.00 minutes.
    e.decimalText[Z::Lon] = "89.99999";
    e.TabChanged(0);
    EXPECT_EQ(e.degreeIndex[Z::Lat], 45);
    EXPECT_EQ(e.minutesText[Z::Lat], "30.00");
    EXPECT_EQ(e.degreeIndex[Z::Lon], 90);
    EXPECT_EQ(e.minutesText[Z::Lon], "00.00");
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ZoneBarsRec& r = gZoneBarsList[0];
    EXPECT_EQ(r.Option1, 45);   // LatiDegree
    EXPECT_EQ(r.LatDegree, 30); // LatiMinInt
    EXPECT_EQ(r.LatMinute, 0);  // LatiMinMark
    EXPECT_EQ(r.Option2, 90);
    EXPECT_EQ(r.Number, 0);     // the number box left at 0, as stored: no rule of the box ran
}

TEST_F(ZoneBarEditor, MinutesPageConvertsAndStores)
{
    open(1);
    e.degreeIndex[Z::Lat] = 12;
    // 12 degrees and 12.5 minutes is 12 + 12.5/60 = 12.208333, shown with five decimals as
    // 12.20833.
    e.minutesText[Z::Lat] = "12.5";
    e.MinutesBox_LostFocus(Z::Lat);
    EXPECT_EQ(e.minutesText[Z::Lat], "12.50");
    EXPECT_EQ(e.decimalText[Z::Lat], "12.20833");
    e.minutesText[Z::Lon] = "-5";
    // Choosing side 1 for the longitude sets kindIndex[Lon][0], and that index is stored as
    // LonSide.
    e.KindChosen(Z::Lon, 1, 1);
    EXPECT_EQ(e.kindIndex[Z::Lon][0], 1);
    e.valueText = "250000";
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed); // OK checks page 0
    const ZoneBarsRec& r = gZoneBarsList[0];
    EXPECT_EQ(r.Option1, 12);
    EXPECT_EQ(r.LatDegree, 12);
    EXPECT_EQ(r.LatMinute, 50);
    EXPECT_EQ(r.LonDegree, 0); // negative minutes become 0
    EXPECT_EQ(r.LonMinute, 0);
    EXPECT_EQ(r.LonSide, 1);
    EXPECT_EQ(r.Number, 100000);
}

TEST_F(ZoneBarEditor, StoredValuesOutsideTheListsAndUnnamedZone)
{
    ZoneBarsRec& r = gZoneBarsList[0];
    r.Zone1 = 2;     // Enable
    r.Zone2 = 20;    // Zone: no such named zone
    r.Option1 = 95;  // LatiDegree
    r.LatSide = 3;   // LatiKind
    r.Number = 500;
    // Row 2 holds zone 255, so after Next its zone box must read "Off".
    gZoneBarsList[1].Zone2 = 255;
    open(1);
    // Each shows as stored, and an untouched save keeps it.
    EXPECT_EQ(e.enableItems.value(e.enableIndex), ModPubFun::KeptEntryText(2));
    EXPECT_EQ(e.zoneItems.value(e.zoneIndex), ModPubFun::KeptEntryText(20));
    EXPECT_EQ(e.degreeItems[Z::Lat].value(e.degreeIndex[Z::Lat]), ModPubFun::KeptEntryText(95));
    EXPECT_EQ(e.kindItems[Z::Lat].value(e.kindIndex[Z::Lat][0]), ModPubFun::KeptEntryText(3));
    // Next stores the untouched row and then loads row 2, and that store must keep every value
    // that lay outside the lists.
    ASSERT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(r.Zone1, 2);
    EXPECT_EQ(r.Zone2, 20);
    EXPECT_EQ(r.Option1, 95);
    EXPECT_EQ(r.LatSide, 3);
    EXPECT_EQ(r.Number, 500);
    EXPECT_EQ(e.zoneItems.value(e.zoneIndex), "Off");
    // List position 1 stands for zone index 2, because unnamed zone 1 has no entry.
    e.ZoneChosen(1); // "Away" = zone index 2
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gZoneBarsList[1].Zone2, 2);
    // No prompt may appear for stored values outside the lists, or for a zone change.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(ZoneBarEditor, DialogTabsConvertByKeyboardAndMouse)
{
    gGridRow[ListKind::ZoneBars] = 1;
    Frm_X_ZONE_BARS dlg;
    dlg.Form_Load();
    dlg.show();
    // The dialog must be the active window before the clicks and keys below can reach the tab bar.
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // 45 degrees and 30 minutes is 45.5, which the decimal page shows as 45.50000.
    dlg.ComboDegree[Z::Lat]->setCurrentIndex(45);
    dlg.TextMinutes[Z::Lat]->setText("30");
    // Mouse: a click on the second tab.
    QTabBar* bar = dlg.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(dlg.SSTab1->currentIndex(), 1);
    EXPECT_EQ(dlg.TextDecimal[Z::Lat]->text(), "45.50000");
    // 120.25 converts to 120 degrees and 0.25 × 60 = 15.00 minutes.
    dlg.TextDecimal[Z::Lon]->setText("120.25");
    // Keyboard: Ctrl+Tab back to the first page.
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Left);
    ASSERT_EQ(dlg.SSTab1->currentIndex(), 0);
    EXPECT_EQ(dlg.ComboDegree[Z::Lon]->currentText(), "120");
    EXPECT_EQ(dlg.TextMinutes[Z::Lon]->text(), "15.00");
    // The page stays across Next.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    // Next stores the row and reloads while keeping the decimal page open. The stored longitude
    // 120 / 15 comes from the earlier conversion.
    dlg.Command_Next->click();
    EXPECT_EQ(dlg.SSTab1->currentIndex(), 1);
    EXPECT_EQ(gZoneBarsList[0].Option2, 120);
    EXPECT_EQ(gZoneBarsList[0].LonDegree, 15);
}

TEST_F(ZoneBarEditor, NegativeMinutesTypedGoToTheRadioAsZero)
{
    gGridRow[ListKind::ZoneBars] = 3;
    Frm_X_ZONE_BARS dlg;
    dlg.Form_Load();
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    dlg.ComboDegree[Z::Lat]->setCurrentIndex(33);
    // "-5.25" is typed into both minutes boxes. OK must store 0 minutes, while the latitude degree
    // 33 is kept.
    for (QLineEdit* box : dlg.TextMinutes) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "-5.25");
    }
    dlg.CommandOK->click();
    const ZoneBarsRec& r = gZoneBarsList[2];
    EXPECT_EQ(r.Option1, 33);
    EXPECT_EQ(r.LatDegree, 0);
    EXPECT_EQ(r.LatMinute, 0);
    EXPECT_EQ(r.LonDegree, 0);
    EXPECT_EQ(r.LonMinute, 0);
    gMemImage.clear();
    ASSERT_NO_THROW(ModComm::SetCommDataByZoneBars());
    // This is the start of the third record (row 3, index 2), at 32 bytes per record as the test
    // counts them. Byte 2 holds the latitude degree, and bytes 3, 4, 7 and 8 hold the minute
    // parts, which are zero here.
    const int64_t at = ModComm::kZoneBarsAddr + 32 * 2;
    EXPECT_EQ(gMemImage.byte(at + 2), 33);
    for (int off : {3, 4, 7, 8})
        EXPECT_EQ(gMemImage.byte(at + off), 0) << off;
}
