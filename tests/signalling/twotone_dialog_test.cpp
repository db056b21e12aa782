// The real two-tone dialog, offscreen: the floating editors of both lists, Enter, page 1
// switched off, the texts read from section OPTION, OK repairing references and Cancel.
#include "signalling/ui/Frm2Tone.h"

#include "codeplug/ModPreFile.h"
#include "platform/Files.h"
#include "support/SignalFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class TwoToneDialog : public SignalTest
{
protected:
    // Rows are given from 1, as the logic's CurEncodeRow counts them, and turned into model rows
    // from 0; columns are used as given.
    static void Click(QTableWidget* g, int row, int col)
    {
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void DoubleClick(QTableWidget* g, int row, int col)
    {
        const QRect r = g->visualRect(g->model()->index(row - 1, col));
        // A click comes before the double click so the cell is already current when the double
        // click arrives.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
    }
    static QString Cell(QTableWidget* g, int row, int col) { return g->item(row - 1, col)->text(); }
};

TEST_F(TwoToneDialog, EncodeEditorsFollowTheGuardAndEnterChainsAcrossTheLastRow)
{
    Frm2Tone dlg;
    Show(dlg);
    Grab(dlg, QStringLiteral("Frm2Tone_english"));
    EXPECT_FALSE(dlg.Text1->isVisible());
    // Row 2 has no first tone, so clicking its second-tone cell opens the first-tone editor in
    // column 1 instead.
    Click(dlg.MSHFlexGrid1, 2, 2);  // empty row: the first-tone editor opens instead
    EXPECT_TRUE(dlg.Text1->isVisible());
    EXPECT_EQ(dlg.logic.CurEncodeCol, 1);
    EXPECT_EQ(dlg.MSHFlexGrid1->currentColumn(), 1);
    // The tone editor keeps only digits and the point, so "6a0.5" becomes "60.5".
    QTest::keyClicks(dlg.Text1, QStringLiteral("6a0.5"));
    EXPECT_EQ(dlg.Text1->text(), QStringLiteral("60.5"));
    // The second click commits 60.5, which is raised to the 288.0 minimum and stored as whole
    // hertz (288); the way to column 2 is then open.
    Click(dlg.MSHFlexGrid1, 2, 2);  // the typed first tone opens the way
    EXPECT_EQ(dlg.logic.CurEncodeCol, 2);
    EXPECT_EQ(Cell(dlg.MSHFlexGrid1, 2, 1), QStringLiteral("288.0"));
    EXPECT_EQ(dlg.logic.Tone2Edit.Codes[1].FirstTone, 288);
    EXPECT_TRUE(dlg.Text1->isVisible());
    EXPECT_EQ(dlg.Text1->geometry(), dlg.MSHFlexGrid1->visualRect(dlg.MSHFlexGrid1->model()->index(1, 2)));

    // Enter: second tone -> name -> next row's first tone; empty first tone of row 24 -> row 1.
    QTest::keyClicks(dlg.Text1, QStringLiteral("1000"));
    // Enter stores 1000 as "1000.0" and moves on to the name editor.
    QTest::keyClick(dlg.Text1, Qt::Key_Return);
    EXPECT_TRUE(dlg.Text3->isVisible());
    EXPECT_EQ(Cell(dlg.MSHFlexGrid1, 2, 2), QStringLiteral("1000.0"));
    // The name editor drops '\\' and '~' and stops at seven characters.
    QTest::keyClicks(dlg.Text3, QStringLiteral("N\\a~meLong"));
    EXPECT_EQ(dlg.Text3->text(), QStringLiteral("NameLon"));
    QTest::keyClick(dlg.Text3, Qt::Key_Return);
    EXPECT_EQ(dlg.logic.CurEncodeRow, 3);
    EXPECT_EQ(dlg.logic.CurEncodeCol, 1);
    EXPECT_EQ(Cell(dlg.MSHFlexGrid1, 2, 3), QStringLiteral("NameLon"));
    dlg.MSHFlexGrid1->scrollToBottom();  // a scroll by the user commits and hides the editor
    EXPECT_FALSE(dlg.Text1->isVisible());
    // Model row 23 is row 24 of the logic, the last one.
    dlg.MSHFlexGrid1->setCurrentCell(23, 1);
    EXPECT_EQ(dlg.logic.CurEncodeRow, 24);
    // Enter on the last row's empty first tone wraps round to row 1, scrolling it into view.
    QTest::keyClick(dlg.Text1, Qt::Key_Return);
    EXPECT_EQ(dlg.logic.CurEncodeRow, 1);
    EXPECT_EQ(dlg.logic.CurEncodeCol, 1);
    EXPECT_TRUE(dlg.Text1->isVisible());  // brought into view, still open
    EXPECT_EQ(dlg.Text1->geometry(), dlg.MSHFlexGrid1->visualRect(dlg.MSHFlexGrid1->model()->index(0, 1)));
    // Neither Enter nor Esc closes the dialog.
    QTest::keyClick(dlg.Combo1[0], Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QTest::keyClick(dlg.Combo1[1], Qt::Key_Escape);
    EXPECT_TRUE(dlg.isVisible());
}

TEST_F(TwoToneDialog, DecodeListOpensOnDoubleClickAndCommitsOnLeavingThePage)
{
    Frm2Tone dlg;
    Show(dlg);
    EXPECT_FALSE(dlg.SSTab1->isTabEnabled(1));
    dlg.SSTab1->setCurrentIndex(2);
    // A single click only selects; decVisible stays 0.
    Click(dlg.MSHFlexGrid2, 3, 4);
    EXPECT_EQ(dlg.logic.decVisible, 0);  // a single click opens nothing
    // Row 3 is unused, so the double click on column 4 opens the first-tone editor Text2[2].
    DoubleClick(dlg.MSHFlexGrid2, 3, 4);
    EXPECT_TRUE(dlg.Text2[2]->isVisible());  // unused row: the first-tone editor
    QTest::keyClicks(dlg.Text2[2], QStringLiteral("750"));
    QTest::keyClick(dlg.Text2[2], Qt::Key_Return);  // back to the list, which commits
    EXPECT_FALSE(dlg.Text2[2]->isVisible());
    // Committing the first tone fills column 3 with the first acknowledge item.
    EXPECT_EQ(Cell(dlg.MSHFlexGrid2, 3, 1), QStringLiteral("750.0"));
    EXPECT_EQ(Cell(dlg.MSHFlexGrid2, 3, 3), dlg.logic.ackItems.at(0));
    DoubleClick(dlg.MSHFlexGrid2, 3, 4);
    EXPECT_TRUE(dlg.Text4->isVisible());
    QTest::keyClicks(dlg.Text4, QStringLiteral("Gate"));
    // Leaving the page commits the open name editor into the working list Tone2DecodeEdit.
    dlg.SSTab1->setCurrentIndex(0);  // switching pages commits
    EXPECT_EQ(dlg.logic.Tone2DecodeEdit[2].ToneShow.str().trimmed(), QStringLiteral("Gate"));
    EXPECT_FALSE(dlg.Text4->isVisible());
    EXPECT_EQ(gTone2DecodeList[2].Valid, 0);  // nothing reaches the codeplug before OK
}

TEST_F(TwoToneDialog, OkTakesAnEntryOutOfUseAndRepairsTheChannelWhileCancelKeepsTheFile)
{
    QTemporaryDir dir;
    NewFileCodeplug();
    // DecodeType, the ID and the reserved bytes of code 7 are set so the test can check that OK
    // keeps them.
    gTone2.DecodeType = 2;
    gTone2.Codes[7].ID = 91;
    gTone2.Codes[7].Reserved.fill(7);
    gTone2DecodeList[1].Valid = 1;
    gTone2DecodeList[1].FirstTone = 600;
    gChannelList[0].Valid = 1;
    // Group 2 points at decode entry 1, the one that is in use.
    gChannelList[0].R2ToneDecGroup = 2;
    const QString a = dir.filePath(QStringLiteral("a.rdt"));
    const QString b = dir.filePath(QStringLiteral("b.rdt"));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(a));
    // Saving and reopening a puts the state through the file, so the file b saved after Cancel can
    // be compared with a byte for byte.
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(a));
    {
        Frm2Tone dlg;
        Show(dlg);
        dlg.SSTab1->setCurrentIndex(2);
        DoubleClick(dlg.MSHFlexGrid2, 2, 1);
        // Clearing the first tone takes the entry out of use.
        dlg.Text2[2]->clear();
        QTest::mouseClick(dlg.CommandCANCEL, Qt::LeftButton);
    }
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(b));
    EXPECT_EQ(platform::files::readAll(a), platform::files::readAll(b));

    redraw.grids.clear();
    Frm2Tone dlg;
    Show(dlg);
    dlg.SSTab1->setCurrentIndex(2);
    DoubleClick(dlg.MSHFlexGrid2, 2, 1);
    dlg.Text2[2]->clear();
    prompter.answers << platform::Answer::Yes;  // the channel may leave the entry
    QTest::mouseClick(dlg.CommandOK, Qt::LeftButton);  // OK commits the open editor
    // The question text 99724 is filled with 1, 0 and 0 and followed by a line break.
    EXPECT_TRUE(messages().last().startsWith(ModFunLang::GetLangText(99724).arg(1).arg(0).arg(0) + "\n"));
    EXPECT_EQ(gTone2DecodeList[1].Valid, 0);
    EXPECT_EQ(gChannelList[0].R2ToneDecGroup, 0);
    // Only the channel grid is asked to redraw, since the channel lost its reference.
    EXPECT_EQ(redraw.grids, std::vector<int>{ListKind::Channel});
    EXPECT_EQ(gTone2.DecodeType, 2);
    EXPECT_EQ(gTone2.Codes[7].ID, 91);
    EXPECT_EQ(gTone2.Codes[7].Reserved[15], 7);
}

TEST_F(TwoToneDialog, TextsComeFromSectionOption)
{
    // Keys 60020 to 60060 and 60300 to 60315 of OPTION read "T" and their number, so each caption
    // below shows which key it came from.
    UseTnLanguage({{"OPTION", {60020, 60060}}, {"OPTION", {60300, 60315}}});
    Frm2Tone dlg;
    Show(dlg);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("T60051"));
    EXPECT_EQ(dlg.SSTab1->tabText(0), QStringLiteral("T60043"));
    EXPECT_EQ(dlg.SSTab1->tabText(2), QStringLiteral("T60044"));
    EXPECT_EQ(dlg.Label1[4]->text(), QStringLiteral("T60307"));
    EXPECT_EQ(dlg.Check1->text(), QStringLiteral("T60312"));
    EXPECT_EQ(dlg.CommandOK->text(), QStringLiteral("T60024"));
    EXPECT_EQ(dlg.CommandCANCEL->text(), QStringLiteral("T60025"));
    EXPECT_EQ(dlg.MSHFlexGrid1->horizontalHeaderItem(3)->text(), QStringLiteral("T60304"));
    EXPECT_EQ(dlg.MSHFlexGrid2->horizontalHeaderItem(3)->text(), QStringLiteral("T60050"));
    EXPECT_EQ(dlg.Combo2[1]->itemText(2), QStringLiteral("T60059"));
    // Pictures of both pages are written to screens/ for looking at.
    Grab(dlg, QStringLiteral("Frm2Tone_page0"));
    dlg.SSTab1->setCurrentIndex(2);
    Grab(dlg, QStringLiteral("Frm2Tone_page2"));
}

} // namespace
