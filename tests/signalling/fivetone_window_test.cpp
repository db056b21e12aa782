// The five-tone editor window over its logic: layout details, OK and Cancel, the launcher.
#include "support/Tone5Fixture.h"

#include "mainwin/frmMain_Launchers.h"
#include "signalling/ui/Frm5Tone.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

// Adds nothing to Tone5Fixture; each test builds its own Frm5Tone over the fixture's shared gTone5
// record and checks what messages() and prompter recorded.
class FivetoneWindowTest : public Tone5Fixture
{
};

// Fixes the grid's shape and look: 100 ID rows under one header row, 6 columns, numbered 1 to 100
// in column 0, with the header and the row numbers in two shades of blue.
TEST_F(FivetoneWindowTest, GridHeaderAndRowNumbersAreBlue)
{
    Frm5Tone w;
    QTableWidget* g = w.MSHFlexGrid1;
    ASSERT_EQ(g->rowCount(), 100);
    ASSERT_EQ(g->columnCount(), 6);
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QStringLiteral("T60079"));
    EXPECT_EQ(g->horizontalHeaderItem(0)->foreground().color(), QColor(0, 0, 155));
    EXPECT_EQ(g->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(g->item(99, 0)->text(), QStringLiteral("100"));
    EXPECT_EQ(g->item(99, 0)->foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(g->columnWidth(2), 287);
    EXPECT_EQ(g->horizontalHeader()->height(), 33);
    EXPECT_EQ(w.Combo1[1]->count(), 15);
    EXPECT_EQ(w.Combo1[1]->currentText(), QStringLiteral("ZVEI1"));
    EXPECT_TRUE(w.Text1->toPlainText().contains(QStringLiteral("(ms) 70")));
    // 21 line breaks means the period text runs to 22 lines.
    EXPECT_EQ(w.Text1->toPlainText().count(u'\n'), 21);
    // isVisibleTo(&w) asks whether Text3 would show if the window did, so the check holds even
    // though the window is never shown here.
    EXPECT_FALSE(w.Text3->isVisibleTo(&w));
}

TEST_F(FivetoneWindowTest, ChoosingEiaProposesItsPeriod)
{
    Frm5Tone w;
    // setCurrentIndex alone does not emit QComboBox::activated, which Qt emits only for a user's
    // choice, so the test emits it to run the handler a user pick would run.
    w.Combo1[1]->setCurrentIndex(14);
    emit w.Combo1[1]->activated(14);
    EXPECT_EQ(w.Combo1[3]->currentText(), QStringLiteral("33"));
    EXPECT_TRUE(w.Text1->toPlainText().startsWith(QStringLiteral("EIA\n")));
}

TEST_F(FivetoneWindowTest, OkWithEmptyOwnIdStaysOpenAndCancelDiscards)
{
    // The record is copied before the window opens, so a refused OK and then Cancel can both be
    // shown to leave gTone5 untouched.
    const Tone5Rec before = gTone5;
    Frm5Tone w;
    w.show();
    w.Text4[0]->setText(QStringLiteral("123"));
    // The own ID is still empty while a PTT-ID code is filled, so OK reports one message and keeps
    // the window open.
    w.CommandOK->click();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("M900C")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gTone5, before);
    w.CommandCANCEL->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(gTone5, before);
}

TEST_F(FivetoneWindowTest, OkStoresTheEditsAndTheLauncherOpensTheWindow)
{
    Frm5Tone w;
    w.Text2->setText(QStringLiteral("12345"));
    w.Text4[1]->setText(QStringLiteral("112"));
    w.CommandOK->click();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(ModShowFreFun::RTrimNul(gTone5.UncodeTones), QStringLiteral("12345"));
    // The 112 typed for the PTT-ID end code is stored as 1E2: the second of two equal tones in a
    // row is written as E.
    EXPECT_EQ(ModShowFreFun::RTrimNul(gTone5.PttIdEnd.Tones), QStringLiteral("1E2"));

    // After Install the launcher finds the window by name; dialogResults lets the recording
    // prompter end the window's run with result 0 instead of waiting.
    Frm5Tone::Install();
    prompter.dialogResults = {0};
    EXPECT_TRUE(frmMain_Launchers::run(QStringLiteral("Frm5Tone")));
    EXPECT_EQ(prompter.dialogsRun, QStringList{QStringLiteral("Frm5Tone")});
}

} // namespace
