// The keyboard rules every window follows: Tab in a grid (or in an editor over one of its cells)
// leaves the grid while a box's Enter still moves between cells, whoever delivers the keys; the page
// keys turn a window's page from any control; Enter presses the focused push button but no other;
// the focus shows from the moment a window opens.
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ui/FrmLanguage.h"
#include "core/ui/FrmModel.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_Extended.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

using namespace KeyboardWalk;

// A dialog of the usual shape: a list, a grid with an editor laid over its current cell, a box,
// and the shared OK and Cancel row.
struct GridDialog : QDialog
{
    GridDialog()
    {
        auto* layout = new QVBoxLayout(this);
        combo = new QComboBox(this);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
        grid = new QTableWidget(3, 3, this);
        editor = new QLineEdit(grid->viewport());
        editor->hide();
        TextBoxFilter::Options enter;
        enter.enterToTab = true;
        TextBoxFilter::Install(editor, enter);
        box = new QLineEdit(this);
        layout->addWidget(combo);
        layout->addWidget(grid);
        layout->addWidget(box);
        layout->addWidget(ModPubFun::AddOkCancelButtons(this, ok, cancel));
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // The editor follows the current cell, as the settings grids' editors do.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
            editor->setGeometry(grid->visualRect(grid->model()->index(r, c)));
            editor->show();
            editor->setFocus();
        });
    }
    QComboBox* combo;
    QTableWidget* grid;
    QLineEdit* editor;
    QLineEdit* box;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

class WindowKeys : public ::testing::Test
{
protected:
    void SetUp() override { WindowRules::Install(); }
};

// Both ways keys arrive: from the window system, and sent on by an accessibility bridge while a
// screen reader listens (then no key event is spontaneous, the box's own Tab for Enter neither).
TEST_F(WindowKeys, TabLeavesAGridAndTheBoxEnterStillMovesBetweenCells)
{
    for (const Delivery delivery : kDeliveries) {
        SCOPED_TRACE(DeliveryName(delivery));
        ScopedDelivery keys(delivery);
        GridDialog dlg;
        ASSERT_TRUE(ShowAndActivate(dlg));
        dlg.grid->setFocus(Qt::OtherFocusReason);  // the first cell becomes current; its editor opens
        ASSERT_EQ(Focus(), dlg.editor);
        Press(Qt::Key_Down);  // arrows move between cells; the editor follows
        EXPECT_EQ(dlg.grid->currentRow(), 1);
        EXPECT_EQ(Focus(), dlg.editor);
        // Enter in the editor sends the program's own Tab: the next cell.
        Press(Qt::Key_Return);
        EXPECT_EQ(dlg.grid->currentColumn(), 1);
        EXPECT_EQ(Focus(), dlg.editor);
        // Tab typed by the user, in the editor or on the grid itself, leaves the grid both ways.
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), dlg.box);
        EXPECT_EQ(dlg.grid->currentColumn(), 1);
        dlg.grid->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), dlg.box);
        dlg.editor->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), dlg.combo);
        dlg.grid->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focus(), dlg.combo);
        EXPECT_EQ(dlg.grid->currentColumn(), 1);
        EXPECT_TRUE(dlg.isVisible());
    }
}

// A window of pages: a drop-down, a number box and a box on the first, a grid that moves between
// cells by Tab on the second, a page that is switched off, a list on the last.
struct PagedDialog : QDialog
{
    PagedDialog()
    {
        auto* layout = new QVBoxLayout(this);
        tabs = new QTabWidget(this);
        auto* first = new QWidget;
        auto* firstLayout = new QVBoxLayout(first);
        combo = new QComboBox(first);
        combo->addItems({QStringLiteral("Off"), QStringLiteral("1"), QStringLiteral("2")});
        spin = new QSpinBox(first);
        spin->setRange(0, 100);
        spin->setValue(50);
        box = new QLineEdit(first);
        firstLayout->addWidget(combo);
        firstLayout->addWidget(spin);
        firstLayout->addWidget(box);
        grid = new QTableWidget(3, 3);
        grid->setCurrentCell(0, 0);
        list = new QComboBox;
        list->addItems({QStringLiteral("a"), QStringLiteral("b")});
        tabs->addTab(first, QStringLiteral("First"));
        tabs->addTab(grid, QStringLiteral("Grid"));
        tabs->addTab(new QLineEdit, QStringLiteral("Off"));
        tabs->addTab(list, QStringLiteral("Last"));
        tabs->setTabEnabled(2, false);
        layout->addWidget(tabs);
        layout->addWidget(ModPubFun::AddOkCancelButtons(this, ok, cancel));
    }
    QTabWidget* tabs;
    QComboBox* combo;
    QSpinBox* spin;
    QLineEdit* box;
    QTableWidget* grid;
    QComboBox* list;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Ctrl+Tab, Ctrl+PgDn and back turn the page from every control of it, the tab bar, a drop-down,
// a number box and a grid alike; no control takes the keys for a change of value or a move.
TEST_F(WindowKeys, PageKeysTurnThePageFromAnyControl)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    const Key keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                        {Qt::Key_PageDown, Qt::ControlModifier, 1},
                        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                        {Qt::Key_PageUp, Qt::ControlModifier, -1}};
    for (const Delivery delivery : kDeliveries)
        for (const Key& k : keys) {
            SCOPED_TRACE(testing::Message()
                         << DeliveryName(delivery) << ", key " << k.key << " step " << k.step);
            ScopedDelivery by(delivery);
            PagedDialog dlg;
            ASSERT_TRUE(ShowAndActivate(dlg));
            const auto from = [&](QWidget* w, int page) {
                dlg.tabs->setCurrentIndex(page);
                w->setFocus(Qt::OtherFocusReason);
                EXPECT_EQ(Focus(), w);
                Press(k.key, k.modifiers);
            };
            for (QWidget* w : {static_cast<QWidget*>(dlg.combo), static_cast<QWidget*>(dlg.spin),
                               static_cast<QWidget*>(dlg.box), static_cast<QWidget*>(dlg.tabs->tabBar())}) {
                from(w, 0);
                // Forward to the grid; back over the page that is off to the last, wrapping.
                EXPECT_EQ(dlg.tabs->currentIndex(), k.step > 0 ? 1 : 3) << Name(w).toStdString();
                if (w != dlg.tabs->tabBar())
                    EXPECT_TRUE(dlg.tabs->currentWidget()->isAncestorOf(Focus()) &&
                                WindowRules::TakesTabFocus(Focus()))
                        << "the focus goes along into the new page, not to " << Name(Focus()).toStdString();
            }
            EXPECT_EQ(dlg.combo->currentIndex(), 0);
            EXPECT_EQ(dlg.spin->value(), 50);
            from(dlg.grid, 1);
            EXPECT_EQ(dlg.tabs->currentIndex(), k.step > 0 ? 3 : 0);
            EXPECT_EQ(dlg.grid->currentRow(), 0);
            EXPECT_EQ(dlg.grid->currentColumn(), 0);
            from(dlg.list, 3);
            EXPECT_EQ(dlg.tabs->currentIndex(), k.step > 0 ? 0 : 1);
            EXPECT_EQ(dlg.list->currentIndex(), 0);
            // Outside the pages nothing turns.
            from(dlg.ok, 0);
            EXPECT_EQ(dlg.tabs->currentIndex(), 0);
            EXPECT_TRUE(dlg.isVisible());
        }
}

TEST_F(WindowKeys, EnterPressesTheFocusedButtonOnly)
{
    GridDialog dlg;
    ASSERT_TRUE(ShowAndActivate(dlg));
    QSignalSpy okPressed(dlg.ok, &QPushButton::clicked);
    QSignalSpy cancelPressed(dlg.cancel, &QPushButton::clicked);
    // Enter in a drop-down list or a box presses nothing (no default button).
    for (QWidget* w : {static_cast<QWidget*>(dlg.combo), static_cast<QWidget*>(dlg.box)}) {
        w->setFocus(Qt::OtherFocusReason);
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_FALSE(dlg.ok->isDefault());
    EXPECT_EQ(okPressed.count() + cancelPressed.count(), 0);
    EXPECT_TRUE(dlg.isVisible());
    // Ctrl+Enter and a held key's repeats are no press; Enter is.
    dlg.cancel->setFocus(Qt::OtherFocusReason);
    QTest::keyPress(dlg.cancel, Qt::Key_Return, Qt::ControlModifier);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(dlg.cancel, &held);
    EXPECT_EQ(cancelPressed.count(), 0);
    Press(Qt::Key_Return);
    EXPECT_EQ(cancelPressed.count(), 1);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(okPressed.count(), 0);

    // The keypad's Enter on OK.
    ASSERT_TRUE(ShowAndActivate(dlg));
    dlg.ok->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(okPressed.count(), 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(WindowKeys, TheFocusShowsFromTheStart)
{
    GridDialog dlg;
    ASSERT_TRUE(ShowAndActivate(dlg));
    EXPECT_TRUE(dlg.testAttribute(Qt::WA_KeyboardFocusChange));  // the style draws the focus
    // The ring lies over the focused control and moves on with the focus.
    dlg.box->setFocus(Qt::TabFocusReason);
    auto* ring = dlg.box->findChild<QWidget*>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_EQ(ring->geometry(), dlg.box->rect());
    dlg.cancel->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring->parentWidget(), dlg.cancel);
    EXPECT_TRUE(ring->isVisible());
    dlg.resize(dlg.width() + 40, dlg.height());
    QApplication::processEvents();
    EXPECT_EQ(ring->geometry(), dlg.cancel->rect());
}

// The dialogs on the shared OK and Cancel row, left by Tab to Cancel and Enter.
TEST_F(WindowKeys, SharedOkCancelDialogsLeaveByTabAndEnter)
{
    ScopedFixtureLanguage language;
    const std::vector<std::pair<const char*, std::function<QDialog*()>>> dialogs = {
        {"FrmLanguage", [] { return new FrmLanguage; }},
        {"Frm_Annex", [] { return new Frm_Annex; }},
        {"Frm_Extended", [] { return new Frm_Extended; }},
        {"FrmModel", [] { return new FrmModel; }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QDialog> dlg(make());
        ASSERT_TRUE(ShowAndActivate(*dlg)) << name;
        auto* cancel = dlg->findChild<QPushButton*>(QStringLiteral("CommandCANCEL"));
        ASSERT_TRUE(cancel) << name;
        QStringList path;
        EXPECT_TRUE(TabTo(cancel, 12, &path)) << name << ": " << path.join(QStringLiteral(", ")).toStdString();
        EXPECT_NE(Focus(), dlg->findChild<QPushButton*>(QStringLiteral("CommandOK")));
        Press(Qt::Key_Return);
        EXPECT_FALSE(dlg->isVisible()) << name;
        EXPECT_EQ(dlg->result(), QDialog::Rejected) << name;
    }
}

} // namespace

// The first start's "Accessory Functions" box is used by keys alone, in every language: Space
// ticks a box, Enter from a box takes the box as it stands (OK), Alt and the letters of OK and
// Cancel press them, Esc cancels.
TEST_F(WindowKeys, AccessoryFunctionsTakeEnterAsOkAndLettersOnItsButtons)
{
    for (const int language : {1, 2, 3}) {
        SCOPED_TRACE(language);
        ModFunLang::SetLanguage(language);
        gFeatureFlags.fill(0);
        {
            Frm_Annex dlg;
            ASSERT_TRUE(ShowAndActivate(dlg));
            auto* gps = dlg.findChild<QCheckBox*>(QStringLiteral("Check1_0"));
            ASSERT_TRUE(gps);
            EXPECT_TRUE(TabTo(gps, 8));
            Press(Qt::Key_Space);
            EXPECT_TRUE(gps->isChecked());
            Press(Qt::Key_Return);
            EXPECT_FALSE(dlg.isVisible());
            EXPECT_EQ(dlg.result(), QDialog::Accepted);
            EXPECT_EQ(gFeatureFlags[FeatureFlag::Gps], 1);
        }
        for (const char* name : {"CommandOK", "CommandCANCEL"}) {
            Frm_Annex dlg;
            ASSERT_TRUE(ShowAndActivate(dlg));
            auto* b = dlg.findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(b);
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            ASSERT_FALSE(key.isEmpty()) << b->text().toStdString();
            Press(key[0].key(), key[0].keyboardModifiers());
            EXPECT_TRUE(QTest::qWaitFor([&dlg] { return !dlg.isVisible(); }, 30000)) << name;
            EXPECT_EQ(dlg.result(), std::string(name) == "CommandOK" ? QDialog::Accepted : QDialog::Rejected) << name;
        }
        Frm_Annex dlg;
        ASSERT_TRUE(ShowAndActivate(dlg));
        Press(Qt::Key_Escape);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    ModFunLang::SetLanguage(1);
    gFeatureFlags.fill(0);
}
