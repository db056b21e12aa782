// The keyboard rules every window follows: Tab typed in a grid (or in an editor over one of its
// cells) leaves the grid while a box's Enter still moves between cells; Enter presses the focused
// push button but no other; the focus shows from the moment a window opens.
#include "core/ui/FrmLanguage.h"
#include "core/ui/FrmModel.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_Extended.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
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

TEST_F(WindowKeys, TabLeavesAGridAndTheBoxEnterStillMovesBetweenCells)
{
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
    EXPECT_TRUE(dlg.isVisible());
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
