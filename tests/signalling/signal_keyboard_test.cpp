// The signalling windows with keys alone: Tab from each grid (or from the editor open over its
// cell) reaches the control after it, Shift+Tab the one before; the two-tone window is left by Tab
// to Cancel and Enter, or Space (its plain buttons ignore Esc).
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm_MDC.h"
#include "KeyboardWalk.h"
#include "support/SignalFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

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

} // namespace
