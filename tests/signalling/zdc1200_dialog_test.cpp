// The real ZDC1200 dialog, offscreen: opening state, the floating editors (kept open and
// unstored when the focus or the tab moves), OK and Cancel, the file round trip, and the
// captions read from section OTHER.
#include "signalling/ui/Frm_MDC.h"

#include "codeplug/ModPreFile.h"
#include "core/ModPubFun.h"
#include "memmap/MemImage.h"
#include "memmap/ModComm.h"
#include "platform/Files.h"
#include "support/SignalFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The helpers take 1-based grid rows, while QTableWidget counts rows from 0. The column passes
// through unchanged, so column 0 is the "ID" header column.
class Zdc1200Dialog : public SignalTest
{
protected:
    // Moving the current cell is how these tests open a cell's editor and leave the previous one;
    // row 1 selects table row 0.
    static void Go(Frm_MDC& dlg, int row, int col) { dlg.MSHFlexGrid1->setCurrentCell(row - 1, col); }
    // This returns the text the grid displays, which can differ from the stored value, for example
    // when an ID is shown zero-padded.
    static QString Cell(Frm_MDC& dlg, int row, int col) { return dlg.MSHFlexGrid1->item(row - 1, col)->text(); }
    // Defines row as call type `type` with the ID text typed into its ID column.
    static void Define(Frm_MDC& dlg, int row, int type, const QString& id)
    {
        // Column 1 holds the call type and its editor is Combo1[4]. It is set first because
        // columns 2 to 6 of an unused row do not open.
        Go(dlg, row, 1);
        dlg.Combo1[4]->setCurrentIndex(type);
        // Call type 0 types the individual ID into column 2 and any other type types the group ID
        // into column 3. For example, Define(dlg, 2, 1, "0AB") ends in IdList[1].Id.
        const int col = type == 0 ? 2 : 3;
        Go(dlg, row, col);
        // txtText1 is indexed by grid column here, and its editor must be showing before keys are
        // sent to it.
        ASSERT_TRUE(dlg.txtText1[size_t(col)]->isVisible());
        QTest::keyClicks(dlg.txtText1[size_t(col)], id);
        // Moving to column 6 leaves the ID editor, so the typed ID reaches the working copy,
        // though not gMdc until OK.
        Go(dlg, row, 6);
    }
};

TEST_F(Zdc1200Dialog, ZeroRecordOpensOnTheIdListAndOkKeepsWhatNoEntryShows)
{
    gMdc.Option2 = 250;
    Frm_MDC dlg;
    Show(dlg);
    Grab(dlg, QStringLiteral("Frm_MDC_english"));
    EXPECT_EQ(dlg.SSTTab0->currentIndex(), 1);
    EXPECT_EQ(dlg.txtText1[0]->text(), QStringLiteral("0000"));
    EXPECT_EQ(dlg.txtText1[1]->text(), QStringLiteral("000"));
    // A stored 250 has no list entry, so the combo selects a last entry made by KeptEntryText.
    // Leaving it selected lets OK write 250 back unchanged.
    EXPECT_EQ(dlg.Combo1[0]->currentIndex(), 250);
    EXPECT_EQ(dlg.Combo1[0]->currentText(), ModPubFun::KeptEntryText(250));
    EXPECT_EQ(Cell(dlg, 1, 1), QString());
    // The braced list needs the casts because the two editor types differ; both stay hidden until
    // a cell is entered.
    for (QWidget* w : {static_cast<QWidget*>(dlg.Combo1[4]), static_cast<QWidget*>(dlg.txtText1[2])})
        EXPECT_FALSE(w->isVisible());
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    EXPECT_EQ(gMdc.Option2, 250);
    EXPECT_EQ(gMdc.IdA, 0);
}

TEST_F(Zdc1200Dialog, EditorsStayOpenUnstoredAcrossTabsAndOkStoresThem)
{
    Frm_MDC dlg;
    Show(dlg);
    Go(dlg, 3, 1);
    dlg.Combo1[4]->setCurrentIndex(0);
    Go(dlg, 3, 2);
    // The key filter turns lowercase hex letters upper and drops 'g' and the space, so "a1g 2"
    // becomes "A12".
    QTest::keyClicks(dlg.txtText1[2], QStringLiteral("a1g 2"));
    EXPECT_EQ(dlg.txtText1[2]->text(), QStringLiteral("A12"));
    // Neither the tab switch nor the focus move may commit or close the row editor, so row 3 stays
    // undefined and editorCol stays 2.
    dlg.SSTTab0->setCurrentIndex(0);
    dlg.txtText1[0]->setFocus();
    EXPECT_EQ(dlg.logic.work.IdList[2].Valid, 0);  // not stored by the tab or the focus moving
    EXPECT_EQ(dlg.logic.editorCol, 2);
    dlg.SSTTab0->setCurrentIndex(1);
    EXPECT_TRUE(dlg.txtText1[2]->isVisible());
    // OK commits the still-open editor before storing, so grid row 3 becomes IdList[2] with Id2
    // 0xA12.
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    EXPECT_EQ(gMdc.IdList[2].Valid, 1);
    EXPECT_EQ(gMdc.IdList[2].Id2, 0xA12);

    Frm_MDC again;
    Show(again);
    EXPECT_EQ(Cell(again, 3, 2), QStringLiteral("0A12"));
    EXPECT_EQ(Cell(again, 3, 1), again.logic.callTypeItems.at(0));
    again.SSTTab0->setCurrentIndex(0);
    again.txtText1[0]->setFocus();  // closed with the focus in a hexadecimal box
    again.txtText1[0]->setText(QStringLiteral("7"));
}

TEST_F(Zdc1200Dialog, DefinedRowsSurviveSaveAsAndCancelKeepsTheFile)
{
    QTemporaryDir dir;
    NewFileCodeplug();
    const QString a = dir.filePath(QStringLiteral("a.rdt"));
    const QString b = dir.filePath(QStringLiteral("b.rdt"));
    const QString c = dir.filePath(QStringLiteral("c.rdt"));
    // The file is saved and reopened so that gMdc and a.rdt start out identical.
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(a));
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(a));
    {
        Frm_MDC dlg;
        Show(dlg);
        Define(dlg, 1, 0, QStringLiteral("1234"));
        // Cancel after an edit must leave the codeplug unchanged, which the byte comparison of b
        // with a checks.
        QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton);
    }
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(b));
    EXPECT_EQ(platform::files::readAll(a), platform::files::readAll(b));
    {
        Frm_MDC dlg;
        Show(dlg);
        Define(dlg, 1, 0, QStringLiteral("1234"));
        Define(dlg, 2, 1, QStringLiteral("0AB"));
        QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);
    }
    EXPECT_EQ(gMdc.IdList[0].Id2, 0x1234);
    EXPECT_EQ(gMdc.IdList[1].Id, 0x0AB);
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(c));
    // gMdc is reset before reopening, so the values checked below can only come from c.rdt.
    gMdc = MdcRec{};
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(c));
    EXPECT_EQ(gMdc.IdList[0].Valid, 1);
    // Option2 holds the call type chosen in column 1.
    EXPECT_EQ(gMdc.IdList[0].Option2, 0);
    EXPECT_EQ(gMdc.IdList[0].Id2, 0x1234);
    EXPECT_EQ(gMdc.IdList[1].Valid, 1);
    EXPECT_EQ(gMdc.IdList[1].Option2, 1);
    EXPECT_EQ(gMdc.IdList[1].Id, 0x0AB);

    // In the radio image each row takes 32 bytes: group ID at bytes 4-5, individual ID at 6-7.
    gMemImage.clear();
    // The IDs are stored low byte first: 0x1234 gives 0x34 then 0x12, and 0x0AB gives 0xAB then
    // 0x00.
    ModComm::SetCommDataByMDC();
    constexpr int64_t rows = 0x24CC000;
    EXPECT_EQ(gMemImage.byte(rows + 6), 0x34);
    EXPECT_EQ(gMemImage.byte(rows + 7), 0x12);
    EXPECT_EQ(gMemImage.byte(rows + 32 + 4), 0xAB);
    EXPECT_EQ(gMemImage.byte(rows + 32 + 5), 0x00);
    gMemImage.clear();
}

TEST_F(Zdc1200Dialog, CaptionsComeFromSectionOther)
{
    UseTnLanguage({{"OTHER", {23000, 23080}}, {"OTHER", {90000, 90001}}});
    Frm_MDC dlg;
    Show(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("T23000"));
    EXPECT_EQ(dlg.SSTTab0->tabText(0), QStringLiteral("T23001"));
    EXPECT_EQ(dlg.SSTTab0->tabText(1), QStringLiteral("T23002"));
    EXPECT_EQ(dlg.Check1->text(), QStringLiteral("T23003"));
    // The header ids do not follow column order. Columns 1 to 6 take 23010, 23013, 23014, 23011,
    // 23012 and 23015, and column 0 keeps the literal "ID".
    const char* headers[7] = {"ID", "T23010", "T23013", "T23014", "T23011", "T23012", "T23015"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(dlg.MSHFlexGrid1->horizontalHeaderItem(c)->text(), QString::fromLatin1(headers[c]));
    EXPECT_EQ(dlg.Combo1[4]->itemText(2), QStringLiteral("T23052"));
    EXPECT_EQ(dlg.CommandOK->text(), QStringLiteral("T90000"));
    EXPECT_EQ(dlg.CommandCANCEL->text(), QStringLiteral("T90001"));
    Grab(dlg, QStringLiteral("Frm_MDC_tab1"));
    dlg.SSTTab0->setCurrentIndex(0);
    Grab(dlg, QStringLiteral("Frm_MDC_tab0"));
}

} // namespace
