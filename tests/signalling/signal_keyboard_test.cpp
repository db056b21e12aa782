// The signalling windows with keys alone: Tab from each grid (or from the editor open over its
// cell) reaches the control after it, Shift+Tab the one before; the two-tone window is left by Tab
// to Cancel and Enter, or Space (its plain buttons ignore Esc); the two-tone decode list opens its
// cells by key; the five-tone window on a new codeplug can be looked through before an own ID is
// typed.
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm_MDC.h"
#include "KeyboardWalk.h"
#include "support/SignalFixture.h"

#include "core/ModShowFreFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using namespace KeyboardWalk;

class SignalKeyboard : public SignalTest
{
protected:
    void SetUp() override
    {
        SignalTest::SetUp();
        gTone5.UncodeTones = QStringLiteral("54321");  // an own ID the five-tone window lets the focus leave
        WindowRules::Install();
    }
};

// A window shown with one of its grids, and the controls beside that grid in the tab order.
struct GridCase
{
    std::unique_ptr<QDialog> dlg;
    QWidget* grid;
    QWidget* next;
    QWidget* previous;
};

TEST_F(SignalKeyboard, TabFromEachGridReachesTheControlsBesideIt)
{
    const std::vector<std::pair<const char*, std::function<GridCase()>>> cases = {
        {"two-tone encode list", [] {
             auto d = std::make_unique<Frm2Tone>();
             GridCase c{nullptr, d->MSHFlexGrid1, d->CommandOK, d->Check1};
             c.dlg = std::move(d);
             return c;
         }},
        {"two-tone decode list", [] {
             auto d = std::make_unique<Frm2Tone>();
             d->SSTab1->setCurrentIndex(2);
             GridCase c{nullptr, d->MSHFlexGrid2, d->CommandOK, d->SSTab1->tabBar()};
             c.dlg = std::move(d);
             return c;
         }},
        {"five-tone ID list", [] {
             auto d = std::make_unique<Frm5Tone>();
             GridCase c{nullptr, d->MSHFlexGrid1, d->Command1, d->Command4};
             c.dlg = std::move(d);
             return c;
         }},
        {"ZDC1200 ID list", [] {
             auto d = std::make_unique<Frm_MDC>();
             GridCase c{nullptr, d->MSHFlexGrid1, d->CommandOK, d->Check1};
             c.dlg = std::move(d);
             return c;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        GridCase c = make();
        Show(*c.dlg);
        // Entering the grid by Tab opens the editor of its first cell where the window has one.
        c.grid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(InGrid(Focus(), c.grid)) << Name(Focus()).toStdString();
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), c.next) << Name(Focus()).toStdString();
        c.grid->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), c.previous) << Name(Focus()).toStdString();
        // Down moves between the cells and keeps the focus in the grid.
        c.grid->setFocus(Qt::TabFocusReason);
        const int row = static_cast<QTableWidget*>(c.grid)->currentRow();
        QTest::keyClick(c.grid, Qt::Key_Down);
        EXPECT_EQ(static_cast<QTableWidget*>(c.grid)->currentRow(), row + 1);
        EXPECT_TRUE(InGrid(Focus(), c.grid)) << Name(Focus()).toStdString();
        EXPECT_TRUE(c.dlg->isVisible());
    }
}

TEST_F(SignalKeyboard, TwoToneWindowIsLeftByTabToCancelAndEnterOrSpace)
{
    {
        Frm2Tone dlg;
        Show(dlg);
        QStringList path;
        ASSERT_TRUE(TabTo(dlg.CommandCANCEL, 30, &path)) << path.join(QStringLiteral(", ")).toStdString();
        // The way led through the encode list and on.
        EXPECT_TRUE(path.contains(QStringLiteral("MSHFlexGrid1"))) << path.join(QStringLiteral(", ")).toStdString();
        Press(Qt::Key_Return);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    {
        Frm2Tone dlg;
        Show(dlg);
        dlg.MSHFlexGrid1->setCurrentCell(0, 1);  // the first tone's editor opens
        ASSERT_EQ(Focus(), dlg.Text1);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(dlg.isVisible());
        ASSERT_TRUE(TabTo(dlg.CommandCANCEL, 30));
        Press(Qt::Key_Space);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
}

// The decode list opens a cell as its double click does, by Enter, F2 or Space; Enter in the editor
// stores, Esc drops the edit; back on the list's cell either way.
TEST_F(SignalKeyboard, TwoToneDecodeCellsOpenByKeyAndCloseByEnterOrEsc)
{
    Frm2Tone dlg;
    Show(dlg);
    dlg.SSTab1->setCurrentIndex(2);
    QTableWidget* list = dlg.MSHFlexGrid2;
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentCell(0, 1);
    for (const Qt::Key open : {Qt::Key_Return, Qt::Key_F2, Qt::Key_Space}) {
        SCOPED_TRACE(open);
        ASSERT_EQ(Focus(), list);
        Press(open);
        ASSERT_EQ(Focus(), dlg.Text2[2]);
        QTest::keyClicks(Focus(), QStringLiteral("1"));
        Press(Qt::Key_Escape);
        EXPECT_EQ(Focus(), list);
        EXPECT_FALSE(dlg.Text2[2]->isVisible());
        EXPECT_EQ(dlg.logic.Tone2DecodeEdit[0].Valid, 0) << "Esc stores nothing";
        EXPECT_TRUE(list->item(0, 1)->text().isEmpty());
        EXPECT_TRUE(dlg.isVisible());
    }
    Press(Qt::Key_F2);
    QTest::keyClicks(Focus(), QStringLiteral("1000"));
    Press(Qt::Key_Return);
    EXPECT_EQ(Focus(), list);
    EXPECT_FALSE(dlg.Text2[2]->isVisible());
    EXPECT_EQ(dlg.logic.Tone2DecodeEdit[0].Valid, 1);
    EXPECT_EQ(dlg.logic.Tone2DecodeEdit[0].FirstTone, 1000);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->currentColumn(), 1);
}

// A new codeplug has no own ID, which the own-ID box would not let go of: the window opens on the
// control after it, and Tab goes all round to Cancel without a message. Leaving the box and OK
// still ask for the five digits.
TEST_F(SignalKeyboard, FiveToneOnANewCodeplugOpensPastTheOwnIdBox)
{
    NewFileCodeplug();
    ASSERT_TRUE(ModShowFreFun::RTrimNul(gTone5.UncodeTones).isEmpty());
    {
        Frm5Tone dlg;
        Show(dlg);
        EXPECT_NE(Focus(), dlg.Text2);
        EXPECT_EQ(Focus(), dlg.Combo1[1]) << Name(Focus()).toStdString();
        QSet<QWidget*> visited;
        for (int i = 0; i < 60 && Focus() != dlg.CommandCANCEL; ++i) {
            Press(Qt::Key_Tab);
            visited << Focus();
        }
        ASSERT_EQ(Focus(), dlg.CommandCANCEL);
        const bool throughGrid = std::any_of(visited.begin(), visited.end(),
                                             [&](QWidget* w) { return InGrid(w, dlg.MSHFlexGrid1); });
        EXPECT_TRUE(throughGrid);
        for (QWidget* w : {static_cast<QWidget*>(dlg.Check1), static_cast<QWidget*>(dlg.Text4[0]),
                           static_cast<QWidget*>(dlg.Text4[1]), static_cast<QWidget*>(dlg.Combo6),
                           static_cast<QWidget*>(dlg.CommandOK)})
            EXPECT_TRUE(visited.contains(w)) << Name(w).toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(QStringLiteral(" | ")).toStdString();

        // Into the box and out again without five digits: the message, and the focus stays.
        ASSERT_TRUE(TabTo(dlg.Text2, 60));
        QTest::keyClicks(Focus(), QStringLiteral("123"));
        Press(Qt::Key_Tab);
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(Focus(), dlg.Text2);
        dlg.CommandOK->click();
        EXPECT_EQ(messages().size(), 2);
        EXPECT_TRUE(dlg.isVisible()) << "OK keeps the window open";
        dlg.CommandCANCEL->click();
    }
    EXPECT_TRUE(ModShowFreFun::RTrimNul(gTone5.UncodeTones).isEmpty());

    // With a whole own ID the window opens on its box, as before.
    gTone5.UncodeTones = QStringLiteral("54321");
    Frm5Tone dlg;
    Show(dlg);
    EXPECT_EQ(Focus(), dlg.Text2);
}

} // namespace
