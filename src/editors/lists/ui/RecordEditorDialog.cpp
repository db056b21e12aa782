/*
 * Implements the window half shared by the list record editors. The constructor creates and wires
 * the four buttons. Form_Load lets the logic load, then calls the derived ShowState. Prev, Next
 * and OK go through press, which hands the mode to the logic and then either closes the dialog or
 * redraws it. Filters added through AddTextBox are kept so their rules can be turned off before
 * the dialog closes either way.
 */
#include "editors/lists/ui/RecordEditorDialog.h"

#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/ModPubFun_Controls.h"
#include "core/ui/WindowRules.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 28;

} // namespace

RecordEditorDialog::RecordEditorDialog(RecordEditor& logic, const QString& name, QWidget* parent)
    : QDialog(parent), logic_(logic)
{
    setObjectName(name);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const auto button = [this](const char* objName, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(objName));
        b->setAutoDefault(false);
        return b;
    };
    Command_Prev = button("Command_Prev", QStringLiteral("&Previous"));
    Command_Next = button("Command_Next", QStringLiteral("&Next"));
    CommandOK = button("CommandOK", QStringLiteral("OK"));
    CommandCANCEL = button("CommandCANCEL", QStringLiteral("Cancel"));
    // Cancel is excluded from the boxes' losing-focus rules, so clicking it closes at once instead
    // of first running a box's check.
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    connect(Command_Prev, &QPushButton::clicked, this, &RecordEditorDialog::Command_Prev_Click);
    connect(Command_Next, &QPushButton::clicked, this, &RecordEditorDialog::Command_Next_Click);
    connect(CommandOK, &QPushButton::clicked, this, &RecordEditorDialog::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &RecordEditorDialog::CommandCANCEL_Click);
}

void RecordEditorDialog::Form_Load()
{
    logic_.Form_Load();
    ModPubFun::SetOkCancelCaption(this);
    ShowState();
}

void RecordEditorDialog::ShowPatternState()
{
    setWindowTitle(logic_.caption());
    Command_Prev->setEnabled(logic_.prevEnabled());
    Command_Next->setEnabled(logic_.nextEnabled());
}

void RecordEditorDialog::Command_Prev_Click()
{
    press(RecordEditor::ModePrev);
}

void RecordEditorDialog::Command_Next_Click()
{
    press(RecordEditor::ModeNext);
}

void RecordEditorDialog::CommandOK_Click()
{
    press(RecordEditor::ModeOk);
}

void RecordEditorDialog::CommandCANCEL_Click()
{
    reject();
}

void RecordEditorDialog::press(RecordEditor::Mode mode)
{
    const RecordEditor::Outcome o = logic_.Press(mode);
    if (o == RecordEditor::Outcome::Closed) {
        // The rules are switched off before accept, so a box losing focus while the dialog closes
        // runs no check.
        for (TextBoxFilter* f : std::as_const(filters_))
            f->setRulesEnabled(false);
        accept();
        return;
    }
    // Reloaded shows the neighbour; Refused shows what the save's own rules changed.
    ShowState();
}

void RecordEditorDialog::reject()
{
    // Escape and the close box also reach QDialog through reject, so they close without the
    // losing-focus rules as well.
    for (TextBoxFilter* f : std::as_const(filters_))
        f->setRulesEnabled(false);
    QDialog::reject();
}

TextBoxFilter* RecordEditorDialog::AddTextBox(QLineEdit* box, TextBoxFilter::Options options)
{
    TextBoxFilter* f = TextBoxFilter::Install(box, std::move(options));
    filters_.append(f);
    return f;
}

void RecordEditorDialog::SetBoxText(QLineEdit* box, const QString& text)
{
    // Against the text the box stores: a box showing its loaded text cut is not set again.
    TextBoxFilter::SetText(box, text);
}

void RecordEditorDialog::ShowCombo(QComboBox* combo, const ComboState& state)
{
    // The blocker keeps clear, addItem and setCurrentIndex from emitting change signals, so the
    // editor's change handlers do not run while state is shown.
    const QSignalBlocker block(combo);
    // The entries are compared by count, then by text and integer data in order; only a difference
    // causes a refill, so an unchanged list keeps its items.
    bool same = combo->count() == state.count();
    for (int i = 0; same && i < state.count(); ++i) {
        const ComboItemRec& e = state.entries[static_cast<std::size_t>(i)];
        same = combo->itemText(i) == e.Text && combo->itemData(i).toInt() == e.ItemData;
    }
    if (!same) {
        combo->clear();
        for (const ComboItemRec& e : state.entries)
            ModPubFun::AddComboItem(*combo, e.Text, e.ItemData);
    }
    combo->setCurrentIndex(state.index);
}

void RecordEditorDialog::PlaceLabel(QLabel* label, const QString& text, const QWidget* control)
{
    label->setText(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    // adjustSize sets the width to fit the text; the height and top are then taken from the
    // control, so the label lines up with it.
    label->resize(label->width(), control->height());
    label->move(label->x(), control->y());
    ModPubFun::SetLabelLeftOfText(label, control, 100);
}

void RecordEditorDialog::PlaceButtons(int y)
{
    const int w = width();
    Command_Prev->setGeometry(10, y, kButtonWidth, kButtonHeight);
    Command_Next->setGeometry(20 + kButtonWidth, y, kButtonWidth, kButtonHeight);
    // OK and Cancel are placed from the current width, so call this once the dialog has its size;
    // for example, width 400 puts OK at 200 and Cancel at 300.
    CommandOK->setGeometry(w - 20 - 2 * kButtonWidth, y, kButtonWidth, kButtonHeight);
    CommandCANCEL->setGeometry(w - 10 - kButtonWidth, y, kButtonWidth, kButtonHeight);
}

int RecordEditorDialog::RunModal(QDialog& dlg)
{
    return platform::prompt().exec(dlg);
}

void RecordEditorDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())  // a window brought back by the window manager keeps its focus
        WindowRules::FocusFirstBox(this, firstBox_);
}

void RecordEditorDialog::ChainTabOrder(std::initializer_list<QWidget*> order)
{
    // An empty list leaves firstBox_ unchanged; otherwise showEvent gives the focus to this first
    // widget.
    if (order.size() > 0)
        firstBox_ = *order.begin();
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}
