/*
 * Runs the five-tone editor as a modal dialog whose controls mirror a Frm5Tone_Logic held by
 * value. Every user action goes through act(), which calls the logic and then ShowState().
 * ShowState() rewrites each control from the logic while showing_ is set, so the change handlers
 * fired by those writes do nothing. Four floating editors sit in the grid's viewport and are moved
 * over the logic's current tone cell on every redraw. A one-shot focus request is applied after
 * each redraw. All box filters are kept in filters_ and switched off just before the dialog
 * closes.
 */
#include "signalling/ui/Frm5Tone.h"

#include "signalling/ui/Frm5ToneDefTS.h"
#include "signalling/ui/FrmSpecial.h"
#include "core/ModPubFun.h"
#include "core/ui/KeptCheckBox.h"
#include "core/ui/ModPubFun_Captions.h"
#include "signalling/ui/Tone5Ui.h"

#include "core/ui/ModRidTextMenu.h"
#include "core/ui/TextBoxFilter.h"
#include "core/ui/WindowRules.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Control = Frm5Tone_Logic::Control;

// Twips of the grid's layout at 15 twips per pixel.
int px(int twips)
{
    return (twips + 7) / 15;
}

// Header text colour, distinct from the row-number column's colour below.
const QColor kHeaderText(0, 0, 155);
const QColor kRowNumberText(0, 0, 255);

using Tone5Ui::LabelGrid;
using Tone5Ui::RightLabel;
using Tone5Ui::ShowList;

void showBox(QLineEdit* b, const Tone5Box& box)
{
    // Against what the box stores: a name it shows cut is not set again.
    TextBoxFilter::SetText(b, box.text);
    b->setEnabled(box.enabled);
}

// Counts both the main Return key and the keypad Enter key, and only on key press.
bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

} // namespace

// The act() call prepares the logic and redraws, and it does nothing while showing_ is set.
// FrmSpecial works on the same logic_, so the second ShowState() after it closes shows whatever it
// changed.
void Frm5Tone::runSpecialCall(int16_t target)
{
    act([&] { logic_.PrepareSpecialCall(target); });
    FrmSpecial dlg(logic_, this);
    platform::prompt().exec(dlg);
    ShowState();
}

// Each launch builds a new parentless dialog and runs it modally, and the dialog is destroyed when
// the lambda returns.
void Frm5Tone::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm5Tone"), [] {
        Frm5Tone dlg(nullptr);
        platform::prompt().exec(dlg);
    });
}

Frm5Tone::Frm5Tone(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5Tone"));
    // The controls must exist before Form_Load, because the caption and ShowState code below
    // dereferences them.
    buildControls();
    for (QLineEdit* b : {Text2, Text3, Text4[0], Text4[1]})
        ModRidTextMenu::HookRightClick(b);
    {
        QSignalBlocker block(this);
        // With showing_ true, act() and every text or index handler ignore anything raised while
        // the logic loads.
        showing_ = true;
        logic_.Form_Load();
        showing_ = false;
    }
    setWindowTitle(logic_.Caption);
    Label1[0]->setText(logic_.Label1[0]);
    // Label1 index 0 belongs to the own-ID box and 1..12 belong to the Combo1 lists, so index 0 of
    // Combo1 is never filled.
    for (int i = 1; i <= 12; ++i)
        Label1[static_cast<std::size_t>(i)]->setText(logic_.Label1[static_cast<std::size_t>(i)]);
    Check1->setText(logic_.Check1Caption);
    Command1->setText(logic_.Command1Caption);
    Command2->setText(logic_.Command2Caption);
    Command3->setText(logic_.Command3Caption);
    Command4->setText(logic_.Command4Caption);
    for (int k = 0; k < 2; ++k) {
        Frame1[static_cast<std::size_t>(k)]->setTitle(logic_.Frame1[static_cast<std::size_t>(k)]);
        Label2[static_cast<std::size_t>(k)]->setText(logic_.Label2[static_cast<std::size_t>(k)]);
    }
    Label3->setText(logic_.Label3);
    for (int i = 0; i < 4; ++i)
        Label4[static_cast<std::size_t>(i)]->setText(logic_.Label4[static_cast<std::size_t>(i)]);
    CommandOK->setText(logic_.OkCaption);
    CommandCANCEL->setText(logic_.CancelCaption);
    // Cells row 0 holds the column headings. Grid rows come from Cells rows 1..kRows in
    // ShowState().
    for (int c = 0; c < Frm5Tone_Logic::kCols; ++c) {
        auto* h = new QTableWidgetItem(logic_.Cells[0][static_cast<std::size_t>(c)]);
        h->setForeground(kHeaderText);
        h->setTextAlignment(Qt::AlignCenter);
        MSHFlexGrid1->setHorizontalHeaderItem(c, h);
    }
    ShowState();
    // An own ID the box would not let go of (a new codeplug has none): the window opens on the
    // control after the box, so the user can look round first. Leaving the box and OK still
    // ask for the five digits.
    if (!logic_.OwnIdComplete())
        WindowRules::FocusFirstBox(this, Text2->nextInFocusChain());
}

void Frm5Tone::buildControls()
{
    auto* top = new QHBoxLayout(this);

    // Decode settings and the tone table.
    auto* left = new QVBoxLayout;
    // Row 0 holds the own ID, rows 1..12 hold one list each, and row 13 holds the check box.
    auto* settings = LabelGrid();
    Text2 = addBox(Control::Text2, Frm5Tone_Logic::kOwnIdChars, true, true);
    Label1[0] = RightLabel(this);
    settings->addWidget(Label1[0], 0, 0);
    settings->addWidget(Text2, 0, 1);
    for (int i = 1; i <= 12; ++i) {
        auto* c = new QComboBox(this);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[static_cast<std::size_t>(i)] = c;
        Label1[static_cast<std::size_t>(i)] = RightLabel(this);
        settings->addWidget(Label1[static_cast<std::size_t>(i)], i, 0);
        settings->addWidget(c, i, 1);
        // activated fires only on a user choice, not when ShowState() sets the index, so the logic
        // never sees its own redraws.
        connect(c, &QComboBox::activated, this, [this, i](int pos) { act([&] { logic_.ChooseCombo1(i, pos); }); });
    }
    Check1 = new QCheckBox(this);
    settings->addWidget(Check1, 13, 1);
    // Writes the flag directly, without act(), so a click causes no redraw. clicked is emitted
    // only for user clicks, not for setChecked.
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { logic_.Check1 = on ? 1 : 0; });
    left->addLayout(settings);
    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Text1->setMinimumHeight(200);
    // Stretch factor 1 gives the read-only table text all spare height in the left column.
    left->addWidget(Text1, 1);
    Command4 = new QPushButton(this);
    left->addWidget(Command4);
    connect(Command4, &QPushButton::clicked, this, [this] {
        {
            // The scope ends the dialog's life before the table is redrawn.
            Frm5ToneDefTS dlg(this);
            platform::prompt().exec(dlg);
        }
        // Confirmed or not, the table is drawn again.
        act([&] { logic_.ShowStandardTable(logic_.Combo1[1].text()); });
    });
    top->addLayout(left);

    // The ID grid, PTT-ID codes and information codes.
    auto* right = new QVBoxLayout;
    MSHFlexGrid1 = new QTableWidget(Frm5Tone_Logic::kRows, Frm5Tone_Logic::kCols, this);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->horizontalHeader()->setFixedHeight(px(500));
    MSHFlexGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // In twips, these become 27 + 80 + 287 + 107 + 120 + 70 = 691 pixels. The minimum width adds
    // the scroll bar and 4 more, so no column needs a horizontal scroll.
    const int widths[] = {400, 1200, 4300, 1600, 1800, 1050};
    int total = 0;
    for (int c = 0; c < Frm5Tone_Logic::kCols; ++c) {
        MSHFlexGrid1->setColumnWidth(c, px(widths[c]));
        total += px(widths[c]);
    }
    MSHFlexGrid1->setMinimumWidth(total + MSHFlexGrid1->verticalScrollBar()->sizeHint().width() + 4);
    // Every cell gets an item up front, which is why ShowState() can call item(r, c) without a
    // null check.
    for (int r = 0; r < Frm5Tone_Logic::kRows; ++r)
        for (int c = 0; c < Frm5Tone_Logic::kCols; ++c) {
            auto* it = new QTableWidgetItem;
            it->setTextAlignment(Qt::AlignCenter);
            if (c == 0)
                it->setForeground(kRowNumberText);
            MSHFlexGrid1->setItem(r, c, it);
        }
    right->addWidget(MSHFlexGrid1, 1);
    // Widget rows are 0-based and logic rows are 1-based, with row 0 being the headings. A row or
    // column of -1 means no current cell. The showing_ check stops syncGridCurrent() from echoing
    // back into the logic.
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
        if (!showing_ && r >= 0 && c >= 0)
            act([&] { logic_.SetCurrentCell(r + 1, c); });
    });
    // Click and double click both pass through act(), so they are dropped while the window is
    // being redrawn.
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) {
        act([&] {
            logic_.GridRow = r + 1;
            logic_.GridCol = c;
            logic_.Click();
        });
    });
    connect(MSHFlexGrid1, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
        act([&] {
            logic_.GridRow = r + 1;
            logic_.GridCol = c;
            logic_.DblClick();
        });
    });
    // After scrolling, the redraw calls placeEditors() again, which takes the cell's new
    // visualRect, so a floating editor follows its cell.
    for (QScrollBar* s : {MSHFlexGrid1->verticalScrollBar(), MSHFlexGrid1->horizontalScrollBar()})
        connect(s, &QScrollBar::valueChanged, this, [this] {
            if (!showing_)
                act([&] { logic_.Scroll(); });
        });

    // Floating editors over the current cell.
    QWidget* vp = MSHFlexGrid1->viewport();
    // The editors are parented to the viewport because visualRect() returns viewport coordinates.
    // They are hidden until placeEditors() shows them, and the event filter catches their Enter
    // key.
    Text3 = addBox(Control::Text3, Frm5Tone_Logic::kTonesChars, true, false);
    Text3->setParent(vp);
    Combo2 = new QComboBox(vp);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo3 = new QComboBox(vp);
    Combo3->setObjectName(QStringLiteral("Combo3"));
    Text6 = addBox(Control::Text6, Frm5Tone_Logic::kRowNameChars, true, false);
    Text6->setParent(vp);
    for (QWidget* w : std::initializer_list<QWidget*>{Text3, Combo2, Combo3, Text6}) {
        w->hide();
        w->installEventFilter(this);
    }
    connect(Combo2, &QComboBox::activated, this, [this](int pos) { act([&] { logic_.ChooseCombo2(pos); }); });
    connect(Combo3, &QComboBox::activated, this, [this](int pos) { act([&] { logic_.ChooseCombo3(pos); }); });

    Command1 = new QPushButton(this);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(Command1);
    row1->addStretch(1);
    right->addLayout(row1);
    connect(Command1, &QPushButton::clicked, this, [this] { runSpecialCall(SpecialCallTarget::ListRow); });

    auto* lower = new QHBoxLayout;
    auto* ptt = new QVBoxLayout;
    // Builds two identical PTT-ID frames. Frame k owns Text4[k], Combo4[k] and Combo5[k], and its
    // button opens the composer with target k + 1.
    for (int k = 0; k < 2; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        auto* f = new QGroupBox(this);
        Frame1[ku] = f;
        auto* g = LabelGrid();
        Label2[ku] = RightLabel(f);
        Text4[ku] = addBox(k == 0 ? Control::Text4_0 : Control::Text4_1, Frm5Tone_Logic::kPttIdChars, true, true);
        Combo4[ku] = new QComboBox(f);
        Combo5[ku] = new QComboBox(f);
        QPushButton* b = new QPushButton(f);
        (k == 0 ? Command2 : Command3) = b;
        g->addWidget(Label2[ku], 0, 0);
        g->addWidget(Text4[ku], 0, 1, 1, 3);
        g->addWidget(Combo4[ku], 1, 1);
        g->addWidget(Combo5[ku], 1, 2);
        g->addWidget(b, 1, 3);
        f->setLayout(g);
        ptt->addWidget(f);
        connect(Combo4[ku], &QComboBox::activated, this, [this, k](int pos) { act([&] { logic_.ChooseCombo4(k, pos); }); });
        connect(Combo5[ku], &QComboBox::activated, this, [this, k](int pos) { act([&] { logic_.ChooseCombo5(k, pos); }); });
        connect(b, &QPushButton::clicked, this, [this, k] { runSpecialCall(static_cast<int16_t>(k + 1)); });
        // Leaving either PTT-ID box lets the logic check or tidy it, and the redraw then shows the
        // result.
        TextBoxFilter::Of(Text4[ku])->options().onFocusOut = [this, k] { act([&] { logic_.Text4_LostFocus(k); }); };
    }
    lower->addLayout(ptt, 1);

    Frame3 = new QGroupBox(this);
    auto* info = LabelGrid();
    Label3 = RightLabel(Frame3);
    Combo6 = new QComboBox(Frame3);
    for (std::size_t i = 0; i < 4; ++i)
        Label4[i] = RightLabel(Frame3);
    Combo7[0] = new QComboBox(Frame3);
    Combo7[1] = new QComboBox(Frame3);
    Text5 = addBox(Control::Text5, Frm5Tone_Logic::kInfoTonesChars, true, true);
    // The information name box, unlike the others, allows the clipboard and does not turn Enter
    // into Tab.
    Text7 = addBox(Control::Text7, Frm5Tone_Logic::kInfoNameChars, false, false);
    info->addWidget(Label3, 0, 0);
    info->addWidget(Combo6, 0, 1);
    info->addWidget(Label4[0], 1, 0);
    info->addWidget(Combo7[0], 1, 1);
    info->addWidget(Label4[1], 2, 0);
    info->addWidget(Combo7[1], 2, 1);
    info->addWidget(Label4[2], 3, 0);
    info->addWidget(Text5, 3, 1);
    info->addWidget(Label4[3], 4, 0);
    info->addWidget(Text7, 4, 1);
    Frame3->setLayout(info);
    lower->addWidget(Frame3, 1);
    connect(Combo6, &QComboBox::activated, this, [this](int pos) { act([&] { logic_.ChooseCombo6(pos); }); });
    connect(Combo7[0], &QComboBox::activated, this, [this](int pos) { act([&] { logic_.ChooseCombo7(0, pos); }); });
    connect(Combo7[1], &QComboBox::activated, this, [this](int pos) { act([&] { logic_.ChooseCombo7(1, pos); }); });
    right->addLayout(lower);

    right->addWidget(ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL));
    top->addLayout(right, 1);
    // The dialog closes only when the logic reports success. Otherwise it stays open, with any
    // focus request the logic set applied by the redraw. Rules are stopped first so no focus-loss
    // check runs while the dialog closes.
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        bool done = false;
        act([&] { done = logic_.CommandOK_Click(); });
        if (done) {
            stopRules();
            accept();
        }
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm5Tone::reject);
    // Clicking Cancel must not trigger the focus-loss check of the box being left.
    // NoDefaultButtons keeps Enter in a box from pressing OK.
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);
    TextBoxFilter::Of(Text2)->options().onFocusOut = [this] { act([&] { logic_.Text2_LostFocus(); }); };
}

// Creates a line edit with a filter whose allowed keys come from the logic for this control. The
// filter is kept in filters_ for stopRules().
QLineEdit* Frm5Tone::addBox(Control which, int limit, bool blockClipboard, bool enterToTab)
{
    auto* box = new QLineEdit(this);
    // The names are the radio's one-byte field (RadioTextForm::fields::Tone5Name).
    const bool name = which == Control::Text6 || which == Control::Text7;
    filters_ << Tone5Ui::FilterBox(box, limit, [which](int k) { return Frm5Tone_Logic::FilterKey(which, k); },
                                   blockClipboard, enterToTab,
                                   name ? TextBoxRules::KeptOf(RadioTextForm::fields::Tone5Name) : TextBoxRules::Kept::Codeplug);
    // Copies each keystroke into the matching Tone5Box without act(), so typing triggers no
    // redraw. Controls without a box here fall through and write nothing.
    connect(box, &QLineEdit::textChanged, this, [this, which, box] {
        if (showing_)
            return;
        Tone5Box* b = nullptr;
        switch (which) {
        case Control::Text2: b = &logic_.Text2; break;
        case Control::Text3: b = &logic_.Text3; break;
        case Control::Text6: b = &logic_.Text6; break;
        case Control::Text4_0: b = &logic_.Text4[0]; break;
        case Control::Text4_1: b = &logic_.Text4[1]; break;
        case Control::Text5: b = &logic_.Text5; break;
        case Control::Text7: b = &logic_.Text7; break;
        default: break;
        }
        if (b)
            b->text = box->text();
    });
    return box;
}

// The showing_ guard keeps handlers raised by ShowState()'s own writes from re-entering the logic
// and redrawing recursively.
void Frm5Tone::act(const std::function<void()>& f)
{
    if (showing_)
        return;
    f();
    ShowState();
}

void Frm5Tone::ShowState()
{
    showing_ = true;
    showBox(Text2, logic_.Text2);
    for (int i = 1; i <= 12; ++i)
        ShowList(Combo1[static_cast<std::size_t>(i)], logic_.Combo1[static_cast<std::size_t>(i)]);
    KeptCheckBox::Show(Check1, logic_.Check1 != 0, ModPubFun::KeptCheckValue(logic_.Check1));
    // The logic's text uses CRLF line ends and the widget holds LF. Comparing after the swap
    // avoids resetting an unchanged text and losing its scroll position.
    if (Text1->toPlainText() != QString(logic_.Text1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")))
        Text1->setPlainText(QString(logic_.Text1).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (int r = 1; r <= Frm5Tone_Logic::kRows; ++r)
        for (int c = 0; c < Frm5Tone_Logic::kCols; ++c) {
            QTableWidgetItem* it = MSHFlexGrid1->item(r - 1, c);
            const QString& t = logic_.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            // Only changed cells are rewritten, which limits repaints on each action.
            if (it->text() != t)
                it->setText(t);
        }
    showBox(Text3, logic_.Text3);
    ShowList(Combo2, logic_.Combo2);
    ShowList(Combo3, logic_.Combo3);
    showBox(Text6, logic_.Text6);
    for (std::size_t k = 0; k < 2; ++k) {
        showBox(Text4[k], logic_.Text4[k]);
        ShowList(Combo4[k], logic_.Combo4[k]);
        ShowList(Combo5[k], logic_.Combo5[k]);
    }
    Frame3->setTitle(logic_.Frame3);
    ShowList(Combo6, logic_.Combo6);
    ShowList(Combo7[0], logic_.Combo7[0]);
    ShowList(Combo7[1], logic_.Combo7[1]);
    showBox(Text5, logic_.Text5);
    showBox(Text7, logic_.Text7);
    // The current cell is synced before the editors are placed, while showing_ still mutes the
    // currentCellChanged handler.
    syncGridCurrent();
    placeEditors();
    // showing_ is cleared before focus moves, so focus-in and focus-out handlers raised by the
    // move can reach the logic through act().
    showing_ = false;
    takeFocusRequest();
}

void Frm5Tone::syncGridCurrent()
{
    // Example: GridRow 3 with GridCol 2 selects widget cell (2, 2). setCurrentCell is called only
    // when the cell differs, so the scroll position stays put.
    const int r = logic_.GridRow - 1, c = logic_.GridCol;
    if (MSHFlexGrid1->currentRow() != r || MSHFlexGrid1->currentColumn() != c)
        MSHFlexGrid1->setCurrentCell(r, c);
}

void Frm5Tone::placeEditors()
{
    // A CurTone5Row of 0 gives r = -1, which hides every editor whatever its visible flag.
    const int r = logic_.CurTone5Row - 1, c = logic_.CurTone5Col;
    const std::pair<QWidget*, bool> editors[] = {{Text3, logic_.Text3.visible},
                                                 {Combo2, logic_.Combo2.visible},
                                                 {Combo3, logic_.Combo3.visible},
                                                 {Text6, logic_.Text6.visible}};
    for (const auto& [w, visible] : editors) {
        if (!visible || r < 0) {
            w->hide();
            continue;
        }
        // The editor covers the cell exactly and is raised above the viewport's painting. It is
        // placed again on every redraw.
        w->setGeometry(MSHFlexGrid1->visualRect(MSHFlexGrid1->model()->index(r, c))); // the whole cell
        w->show();
        w->raise();
    }
}

void Frm5Tone::takeFocusRequest()
{
    // The request is cleared before it is applied, so it takes effect once and a later ShowState()
    // does not steal focus again. Only the own-ID box and the four cell editors can be targets.
    const Control want = logic_.FocusRequest;
    logic_.FocusRequest = Control::None;
    QWidget* w = nullptr;
    switch (want) {
    case Control::Text2: w = Text2; break;
    case Control::Text3: w = Text3; break;
    case Control::Combo2: w = Combo2; break;
    case Control::Combo3: w = Combo3; break;
    case Control::Text6: w = Text6; break;
    default: break;
    }
    if (!w)
        return;
    w->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the user retype a rejected value at once.
    if (auto* b = qobject_cast<QLineEdit*>(w))
        b->selectAll();
}

bool Frm5Tone::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in one of the four cell editors is handled by the logic and consumed. All other events
    // and widgets go to QDialog.
    if (isEnter(event)) {
        Control which = Control::None;
        if (watched == Text3)
            which = Control::Text3;
        else if (watched == Combo2)
            which = Control::Combo2;
        else if (watched == Combo3)
            which = Control::Combo3;
        else if (watched == Text6)
            which = Control::Text6;
        if (which != Control::None) {
            act([&] { logic_.EditorEnter(which); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Frm5Tone::stopRules()
{
    // Turns off every box filter's rules, including focus-loss checks, so closing cannot be vetoed
    // by a box.
    for (TextBoxFilter* f : filters_)
        f->setRulesEnabled(false);
}

void Frm5Tone::reject()
{
    // Cancel, Esc and the close box discard everything: no box check may hold the window open.
    stopRules();
    QDialog::reject();
}
