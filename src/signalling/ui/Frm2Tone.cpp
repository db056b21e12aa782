/*
 * Builds the two-tone dialog's widgets over a Frm2Tone_Logic loaded at construction, wires every
 * control's change into a logic field, and redraws all controls from the logic in ShowState.
 * ShowState sets showing_, so the change signals it fires while refilling controls write nothing
 * back. The encode list opens an editor whenever its current cell changes and commits when the
 * user scrolls. The decode list commits on a click, on focus returning to it or the tab bar, and
 * on a page change, and opens by double-click or keys. OK runs logic.Ok and accepts; Cancel
 * rejects without calling Ok.
 */
#include "signalling/ui/Frm2Tone.h"

#include "core/ui/KeptCheckBox.h"
#include "core/MainWindowService.h"
#include "core/ModPubFun.h"
#include "core/ui/CellEditor.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "core/ModFunLang.h"
#include "signalling/ui/SignalUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QShowEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using ModPubFun::TwipsToPixels;

// Texts of the OPTION section, read raw by key.
QString Option(int key)
{
    return ModFunLang::GetLangTextRaw(key, QStringLiteral("OPTION"));
}

// Logic rows are 1-based, so row r is table row r-1, while columns are used as they are. A missing
// item is skipped, and equal text is not set again, avoiding a needless item change.
void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    QTableWidgetItem* item = g->item(row - 1, col);
    if (item && item->text() != text)
        item->setText(text);
}

} // namespace

Frm2Tone::Frm2Tone(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm2Tone"));
    setWindowTitle(Option(60051));
    // The logic is loaded before any control exists, so the first ShowState already has its lists
    // and cells.
    logic.Form_Load();

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto* page0 = new QWidget;
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    SSTab1->addTab(page0, Option(60043));
    SSTab1->addTab(page1, Option(60044));
    // Pages 1 and 2 share one title text.
    SSTab1->addTab(page2, Option(60044));
    SSTab1->setTabEnabled(1, false);  // the single decode pair is switched off

    // Page 0: the timings on the left, the encode list on the right.
    auto* timings = new QGridLayout;
    timings->setHorizontalSpacing(7);
    // Combo1[i] is bound below to tone1, tone2, longTone, interval and reset in this same index
    // order.
    const int labelKeys[5] = {60045, 60046, 60047, 60048, 60307};
    for (int i = 0; i < 5; ++i) {
        Label1[size_t(i)] = new QLabel(Option(labelKeys[i]), page0);
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[size_t(i)] = new QComboBox(page0);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        SignalUi::EnterMovesFocus(Combo1[size_t(i)]);
        timings->addWidget(Label1[size_t(i)], i, 0);
        timings->addWidget(Combo1[size_t(i)], i, 1);
    }
    Check1 = new QCheckBox(Option(60312), page0);
    Check1->setObjectName(QStringLiteral("Check1"));
    timings->addWidget(Check1, 5, 1);
    timings->setRowStretch(6, 1);
    // Column 0 is never bound to logic cells; ShowState fills only columns 1 to kEncodeCols.
    MSHFlexGrid1 = SignalUi::MakeGrid(page0, Frm2Tone_Logic::kEncodeRows, {Option(60053), Option(60054), Option(60055), Option(60304)});
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Only the user scrolls this list (a scroll commits and hides the editors).
    MSHFlexGrid1->setAutoScroll(false);
    MSHFlexGrid1->setMinimumSize(TwipsToPixels(6300), TwipsToPixels(4800));
    auto* p0 = new QHBoxLayout(page0);
    p0->addLayout(timings);
    p0->addWidget(MSHFlexGrid1, 1);

    // The floating editors live in the list's viewport and stay hidden until ShowState places one
    // over the open cell.
    Text1 = new QLineEdit(MSHFlexGrid1->viewport());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text3 = new QLineEdit(MSHFlexGrid1->viewport());
    Text3->setObjectName(QStringLiteral("Text3"));

    // Page 1: the decode pair and its response.
    auto* pair = new QGridLayout(page1);
    pair->setHorizontalSpacing(7);
    for (int i = 0; i < 2; ++i) {
        Label3[size_t(i)] = new QLabel(Option(60054 + i), page1);
        Label3[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text2[size_t(i)] = new QLineEdit(page1);
        Text2[size_t(i)]->setObjectName(QStringLiteral("Text2_%1").arg(i));
        pair->addWidget(Label3[size_t(i)], i, 0);
        pair->addWidget(Text2[size_t(i)], i, 1);
    }
    Label2 = new QLabel(Option(60050), page1);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo2[0] = new QComboBox(page1);
    Combo2[0]->setObjectName(QStringLiteral("Combo2_0"));
    SignalUi::EnterMovesFocus(Combo2[0]);
    pair->addWidget(Label2, 2, 0);
    pair->addWidget(Combo2[0], 2, 1);
    pair->setRowStretch(3, 1);

    // Page 2: the decode list.
    MSHFlexGrid2 = SignalUi::MakeGrid(page2, Frm2Tone_Logic::kDecodeRows,
                            {Option(60053), Option(60054), Option(60055), Option(60050), Option(60304)});
    MSHFlexGrid2->setObjectName(QStringLiteral("MSHFlexGrid2"));
    MSHFlexGrid2->setMinimumWidth(TwipsToPixels(5550 + 2000));
    auto* p2 = new QVBoxLayout(page2);
    p2->addWidget(MSHFlexGrid2);
    Text2[2] = new QLineEdit(MSHFlexGrid2->viewport());
    Text2[3] = new QLineEdit(MSHFlexGrid2->viewport());
    Text2[2]->setObjectName(QStringLiteral("Text2_2"));
    Text2[3]->setObjectName(QStringLiteral("Text2_3"));
    // This is the decode editor of column 3. It is separate from Combo2[0], the page 1 response
    // list, and is filled from decAckItems rather than the AckList entries.
    Combo2[1] = new QComboBox(MSHFlexGrid2->viewport());
    Combo2[1]->setObjectName(QStringLiteral("Combo2_1"));
    Text4 = new QLineEdit(MSHFlexGrid2->viewport());
    Text4->setObjectName(QStringLiteral("Text4"));
    // All six floating editors start hidden; ShowState later shows only the open one.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text2[2]),
                       static_cast<QWidget*>(Text2[3]), static_cast<QWidget*>(Combo2[1]), static_cast<QWidget*>(Text4)})
        w->hide();

    // Plain buttons: Enter and Esc press neither (a focused button still takes Enter).
    CommandOK = new QPushButton(Option(60024), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(Option(60025), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    auto* all = new QVBoxLayout(this);
    all->addWidget(SSTab1);
    all->addLayout(buttons);

    // Box filters.
    TextBoxFilter::Options tone;
    tone.keys = TextBoxRules::Keys::Decimal;
    tone.blockClipboard = true;
    tone.maxBytes = Frm2Tone_Logic::kToneBoxMax;
    // Only the two page 1 boxes move focus on Enter and apply DecodeToneBoxLeft when left. The
    // result is written back into the logic field and redrawn, so the box shows the corrected
    // text.
    for (int i = 0; i < 2; ++i) {
        TextBoxFilter::Options o = tone;
        o.enterToTab = true;
        o.onFocusOut = [this, i] {
            QString& t = i == 0 ? logic.decodeFirstText : logic.decodeSecondText;
            t = Frm2Tone_Logic::DecodeToneBoxLeft(t);
            ShowState();
        };
        TextBoxFilter::Install(Text2[size_t(i)], o);
    }
    TextBoxFilter::Install(Text1, tone);
    TextBoxFilter::Install(Text2[2], tone);
    TextBoxFilter::Install(Text2[3], tone);
    // Name editors share one key set with no clipboard. Their length limits differ: kEncodeNameMax
    // for Text3 and kDecodeNameMax for Text4.
    TextBoxFilter::Options name;
    name.keys = TextBoxRules::Keys::AsciiSafe;
    name.blockClipboard = true;
    name.kept = TextBoxRules::Kept::OneByte;
    name.maxBytes = Frm2Tone_Logic::kEncodeNameMax;
    TextBoxFilter::Install(Text3, name);
    name.maxBytes = Frm2Tone_Logic::kDecodeNameMax;
    TextBoxFilter::Install(Text4, name);
    // Enter in the floating editors (installed after the box filters, so seen first). A decode
    // editor stores by Enter and drops its edit by Esc, back on the list either way.
    Text1->installEventFilter(this);
    Text3->installEventFilter(this);
    // Setting decVisible to 0 closes the decode editor without CommitDecodeCell, so its edit is
    // lost.
    const auto dropDecode = [this] {
        logic.decVisible = 0;
        MSHFlexGrid2->setFocus(Qt::OtherFocusReason);  // before the editor hides: the focus stays here
        ShowState();
    };
    for (QWidget* w : {static_cast<QWidget*>(Text2[2]), static_cast<QWidget*>(Text2[3]),
                       static_cast<QWidget*>(Combo2[1]), static_cast<QWidget*>(Text4)})
        CellEditor::CloseByKeys(w, MSHFlexGrid2, [this] { CommitDecode(); }, dropDecode);
    // Focus reaching the decode list or the tab bar is watched so that leaving a decode editor for
    // either commits it (see eventFilter).
    MSHFlexGrid2->installEventFilter(this);
    SSTab1->tabBar()->installEventFilter(this);
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);

    // Text and choice reach the logic.
    auto text = [this](QLineEdit* box, QString Frm2Tone_Logic::*field) {
        connect(box, &QLineEdit::textChanged, this, [this, box, field] {
            // Changes made by ShowState itself are ignored, so a redraw never writes back into the
            // logic.
            if (!showing_)
                logic.*field = TextBoxFilter::StoredText(box);
        });
    };
    text(Text1, &Frm2Tone_Logic::encText1);
    text(Text3, &Frm2Tone_Logic::encText3);
    text(Text2[0], &Frm2Tone_Logic::decodeFirstText);
    text(Text2[1], &Frm2Tone_Logic::decodeSecondText);
    text(Text2[2], &Frm2Tone_Logic::decFirstText);
    text(Text2[3], &Frm2Tone_Logic::decSecondText);
    text(Text4, &Frm2Tone_Logic::decNameText);
    int Frm2Tone_Logic::*positions[5] = {&Frm2Tone_Logic::tone1, &Frm2Tone_Logic::tone2, &Frm2Tone_Logic::longTone,
                                         &Frm2Tone_Logic::interval, &Frm2Tone_Logic::reset};
    for (int i = 0; i < 5; ++i) {
        int Frm2Tone_Logic::*field = positions[i];
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, field](int v) {
            if (!showing_)
                logic.*field = v;
        });
    }
    connect(Combo2[0], &QComboBox::currentIndexChanged, this, [this](int v) {
        if (!showing_)
            logic.ack = v;
    });
    connect(Combo2[1], &QComboBox::currentIndexChanged, this, [this](int v) {
        if (!showing_)
            logic.decAck = v;
    });
    // A user's click drops beepKept, so from then on only beep holds the switch's value.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (showing_)
            return;
        logic.beep = on;
        logic.beepKept.reset();
    });

    // Encode list: the current cell changing or a click opens the cell; scrolling commits.
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        // r is -1 when the table loses its current cell; that case and moves made during a redraw
        // open nothing.
        if (!showing_ && r >= 0)
            EnterEncode(r + 1, c);
    });
    // A click on the cell that is already current fires no currentCellChanged, so it is entered
    // here, unless one of the encode editors is already open on that cell.
    connect(MSHFlexGrid1, &QTableWidget::cellClicked, this, [this](int r, int c) {
        const bool open = logic.CurEncodeRow == r + 1 && logic.CurEncodeCol == c
                          && (logic.text1Visible || logic.text3Visible);
        if (!open)
            EnterEncode(r + 1, c);
    });
    for (QScrollBar* bar : {MSHFlexGrid1->verticalScrollBar(), MSHFlexGrid1->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            // moving_ marks the scroll EncodeEnterKey makes itself, which must not commit and
            // close the editors the way a scroll by the user does.
            if (showing_ || moving_)
                return;
            logic.EncodeScrolled(MSHFlexGrid1->currentRow() + 1, MSHFlexGrid1->currentColumn());
            ShowState();
        });
    // Decode list: a click commits, a double-click (or Enter, F2, Space) opens.
    connect(MSHFlexGrid2, &QTableWidget::cellClicked, this, [this] { CommitDecode(); });
    connect(MSHFlexGrid2, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { OpenDecode(r + 1, c); });
    CellEditor::OpenByKeys(MSHFlexGrid2, [this](int r, int c) { OpenDecode(r + 1, c); });
    // Switching pages commits an open decode editor and recomputes column widths, since a page's
    // list has its real width only once it is shown.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        CommitDecode();
        LayoutGrids();
    });

    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    // First layout uses the minimum widths; showEvent repeats both steps once the real widths are
    // known.
    LayoutGrids();
    ShowState();
}

void Frm2Tone::LayoutGrids()
{
    // Widths follow the lists' visible width (the minimum until they are laid out).
    const int w1 = MSHFlexGrid1->isVisible() ? MSHFlexGrid1->viewport()->width() : MSHFlexGrid1->minimumWidth();
    // Widths are worked in twips. Column 0 takes 500, and columns 1 to 3 share what is left after
    // 500 and a 300 margin, at least 600 each. Example: a 6300-twip viewport gives
    // (6300-500-300)/3 = 1833.33 twips per column.
    const int twips1 = ModPubFun::PixelsToTwips(w1);
    MSHFlexGrid1->setColumnWidth(0, TwipsToPixels(500));
    for (int c = 1; c <= 3; ++c)
        MSHFlexGrid1->setColumnWidth(c, std::max(TwipsToPixels(600), TwipsToPixels((twips1 - 500 - 300) / 3.0)));
    const int w2 = MSHFlexGrid2->isVisible() ? MSHFlexGrid2->viewport()->width() : MSHFlexGrid2->minimumWidth();
    // Columns 0 to 3 are fixed at 5200 twips in total, and column 4 takes the rest less 350, at
    // least 1000. At the 7550-twip minimum width it gets about 7550-5200-350 = 2000.
    const int widths[4] = {500, 1250, 1250, 2200};
    for (int c = 0; c < 4; ++c)
        MSHFlexGrid2->setColumnWidth(c, TwipsToPixels(widths[c]));
    MSHFlexGrid2->setColumnWidth(4, std::max(TwipsToPixels(1000), TwipsToPixels(ModPubFun::PixelsToTwips(w2) - 5200 - 350)));
}

void Frm2Tone::EnterEncode(int row, int col)
{
    // A returned row above 0 names another cell to go to instead of this one. Making it current
    // fires currentCellChanged, which brings control back here for that cell.
    const Frm2Tone_Logic::Cell moved = logic.EnterEncodeCell(row, col);
    if (moved.row > 0) {
        MSHFlexGrid1->setCurrentCell(moved.row - 1, moved.col);  // enters that cell in turn
        return;
    }
    // Drawing first places and shows the editor before it takes focus.
    ShowState();
    if (logic.text1Visible)
        Text1->setFocus();
    else if (logic.text3Visible)
        Text3->setFocus();
}

void Frm2Tone::EncodeEnterKey()
{
    // Enter in an encode editor asks the logic for the next cell; a row of 0 or less means no
    // move.
    const Frm2Tone_Logic::Cell next = logic.EncodeEnter();
    ShowState();
    if (next.row <= 0)
        return;
    // Bringing the next cell into view is part of the move, not a scroll by the user.
    moving_ = true;
    MSHFlexGrid1->scrollToItem(MSHFlexGrid1->item(next.row - 1, next.col));
    moving_ = false;
    // When the target is already current, setCurrentCell would fire no signal, so the cell is
    // entered directly. Otherwise the currentCellChanged handler enters it.
    if (MSHFlexGrid1->currentRow() == next.row - 1 && MSHFlexGrid1->currentColumn() == next.col)
        EnterEncode(next.row, next.col);
    else
        MSHFlexGrid1->setCurrentCell(next.row - 1, next.col);
}

void Frm2Tone::OpenDecode(int row, int col)
{
    // A returned row above 0 moves the current cell. Blocking the list's signals keeps that move
    // from reaching the handlers connected to the list.
    const Frm2Tone_Logic::Cell moved = logic.OpenDecodeEditor(row, col);
    if (moved.row > 0) {
        const QSignalBlocker block(MSHFlexGrid2);
        MSHFlexGrid2->setCurrentCell(moved.row - 1, moved.col);
    }
    ShowState();
    // The editor for decode column c sits at index c; index 0 stands for no editor, and decVisible
    // 0 means none opened.
    QWidget* editors[5] = {nullptr, Text2[2], Text2[3], Combo2[1], Text4};
    if (logic.decVisible > 0)
        editors[logic.decVisible]->setFocus();
}

void Frm2Tone::CommitDecode()
{
    // With nothing open there is no commit and no redraw, so the many callers (clicks, focus, page
    // changes) do nothing.
    if (logic.decVisible == 0)
        return;
    logic.CommitDecodeCell();
    ShowState();
}

void Frm2Tone::ShowState()
{
    // showing_ stays set for the whole redraw, so every change signal the refill fires is dropped
    // by the handlers.
    showing_ = true;
    using L = Frm2Tone_Logic;
    SignalUi::FillList(Combo1[0], logic.Entries(L::Tone1List), logic.tone1);
    SignalUi::FillList(Combo1[1], logic.Entries(L::Tone2List), logic.tone2);
    SignalUi::FillList(Combo1[2], logic.Entries(L::LongToneList), logic.longTone);
    SignalUi::FillList(Combo1[3], logic.Entries(L::IntervalList), logic.interval);
    SignalUi::FillList(Combo1[4], logic.Entries(L::ResetList), logic.reset);
    SignalUi::FillList(Combo2[0], logic.Entries(L::AckList), logic.ack);
    SignalUi::FillList(Combo2[1], logic.decAckItems, logic.decAck);
    {
        const QSignalBlocker block(Check1);
        // Show gets beepKept as well as beep, so a stored value that is neither state can still be
        // drawn.
        KeptCheckBox::Show(Check1, logic.beep, logic.beepKept);
    }
    SignalUi::SetBoxText(Text2[0], logic.decodeFirstText);
    SignalUi::SetBoxText(Text2[1], logic.decodeSecondText);
    // Row r and column c of the logic's enc and dec cells go to table row r-1, column c; table
    // column 0 is never written.
    for (int r = 1; r <= Frm2Tone_Logic::kEncodeRows; ++r)
        for (int c = 1; c <= Frm2Tone_Logic::kEncodeCols; ++c)
            SetCell(MSHFlexGrid1, r, c, logic.enc[size_t(r)][size_t(c)]);
    for (int r = 1; r <= Frm2Tone_Logic::kDecodeRows; ++r)
        for (int c = 1; c <= Frm2Tone_Logic::kDecodeCols; ++c)
            SetCell(MSHFlexGrid2, r, c, logic.dec[size_t(r)][size_t(c)]);

    SignalUi::SetBoxText(Text1, logic.encText1);
    SignalUi::SetBoxText(Text3, logic.encText3);
    // An open editor is placed over its cell on every redraw, so it follows the cell after a
    // resize or scroll.
    if (logic.text1Visible)
        SignalUi::PlaceOverCell(Text1, MSHFlexGrid1, logic.CurEncodeRow, logic.CurEncodeCol);
    if (logic.text3Visible)
        SignalUi::PlaceOverCell(Text3, MSHFlexGrid1, logic.CurEncodeRow, logic.CurEncodeCol);
    Text1->setVisible(logic.text1Visible);
    Text3->setVisible(logic.text3Visible);

    SignalUi::SetBoxText(Text2[2], logic.decFirstText);
    SignalUi::SetBoxText(Text2[3], logic.decSecondText);
    SignalUi::SetBoxText(Text4, logic.decNameText);
    QWidget* decEditors[5] = {nullptr, Text2[2], Text2[3], Combo2[1], Text4};
    // Decode editors are indexed by column 1 to 4; only the one whose column equals decVisible is
    // placed and shown, and the rest are hidden.
    for (int c = 1; c <= 4; ++c) {
        const bool on = logic.decVisible == c;
        if (on)
            SignalUi::PlaceOverCell(decEditors[c], MSHFlexGrid2, logic.CurDecodeRow, c);
        decEditors[c]->setVisible(on);
    }
    showing_ = false;
}

bool Frm2Tone::eventFilter(QObject* watched, QEvent* event)
{
    // Focus arriving at the decode list or the tab bar means a decode editor was left, so it is
    // committed. Returning false lets the focus change go on.
    if (event->type() == QEvent::FocusIn && (watched == MSHFlexGrid2 || watched == SSTab1->tabBar())) {
        CommitDecode();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Only Enter or Return in Text1 or Text3 is taken here; returning true consumes the key so the
    // box filter never sees it.
    if (watched != Text1 && watched != Text3)
        return QDialog::eventFilter(watched, event);
    EncodeEnterKey();
    return true;
}

void Frm2Tone::keyPressEvent(QKeyEvent* e)
{
    // OK and Cancel are plain buttons: neither Enter nor Esc presses them.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepting the key without passing it on keeps QDialog from accepting on Enter or
        // rejecting on Esc.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Frm2Tone::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    LayoutGrids();
    ShowState();  // the open editor follows its cell
}

void Frm2Tone::showEvent(QShowEvent* e)
{
    // Viewport widths are real only once the dialog is shown, so the columns are worked out again
    // here.
    QDialog::showEvent(e);
    LayoutGrids();
    ShowState();
}

void Frm2Tone::CommandOK_Click()
{
    // OK stores through logic.Ok before closing; Cancel goes straight to reject, so the logic's
    // working state is discarded.
    logic.Ok();
    accept();
}

void Frm2Tone::Install()
{
    // The registry runs the dialog modally through SignalUi::RunModal.
    frmMain_Launchers::set(QStringLiteral("Frm2Tone"), &SignalUi::RunModal<Frm2Tone>);
}

Frm2Tone::~Frm2Tone()
{
    SignalUi::Quiesce(this);
}
