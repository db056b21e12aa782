/*
 * Builds the ID-list settings dialog over Frm_MDC_Logic. It has two tabs with eight lists, three
 * switches, five text boxes and a grid of Frm_MDC_Logic::kRows rows. Each widget change is copied
 * into a logic field unless showing_ is set, and ShowState copies the whole logic back to the
 * widgets under that flag. Six controls float over the grid as cell editors: when the current cell
 * changes, the logic picks the editor column and row, and ShowState lays that one editor over the
 * cell and hides the rest. OK calls the logic's Ok and then accepts.
 */
#include "signalling/ui/Frm_MDC.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/ui/KeptCheckBox.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "signalling/ui/SignalUi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using ModPubFun::TwipsToPixels;

QString T(int id) { return ModFunLang::GetLangText(id); }

// Typed characters stop at max characters; a longer text the program shows stays whole.
TextBoxRules::KeyHook LengthLimited(QLineEdit* box, int max)
{
    // Counts the characters left once the selection is replaced. For example, with max 4, text
    // "ABCD" and "BC" selected, 4 − 2 = 2, which is under 4, so the key passes. Control keys below
    // 32 always pass.
    return [box, max](int key) {
        if (key >= 32 && box->text().size() - box->selectedText().size() >= max)
            return 0;
        return key;
    };
}

} // namespace

Frm_MDC::Frm_MDC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_MDC"));
    setWindowTitle(ModFunLang::GetLangTextRaw(23000, QStringLiteral("OTHER")));

    SSTTab0 = new QTabWidget(this);
    SSTTab0->setObjectName(QStringLiteral("SSTTab0"));
    auto* tab0 = new QWidget;
    auto* tab1 = new QWidget;
    SSTTab0->addTab(tab0, ModFunLang::GetLangTextRaw(23001, QStringLiteral("OTHER")));
    SSTTab0->addTab(tab1, ModFunLang::GetLangTextRaw(23002, QStringLiteral("OTHER")));

    for (int i = 0; i < 8; ++i) {
        // Lists 1 and 6 belong to tab 0. The others start on tab 1, and lists 4, 5 and 7 are moved
        // onto the grid viewport below.
        Combo1[size_t(i)] = new QComboBox(i == 1 || i == 6 ? tab0 : tab1);
        Combo1[size_t(i)]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        SignalUi::EnterMovesFocus(Combo1[size_t(i)]);
    }
    auto label = [this](int i, int textId, QWidget* page) {
        Label1[size_t(i)] = new QLabel(T(textId), page);
        Label1[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return Label1[size_t(i)];
    };
    for (int i = 0; i < 5; ++i) {
        txtText1[size_t(i)] = new QLineEdit(tab1);
        txtText1[size_t(i)]->setObjectName(QStringLiteral("txtText1_%1").arg(i));
    }

    // Tab 1: switch 1 and the lists above the grid.
    Check1 = new QCheckBox(ModFunLang::GetLangTextRaw(23003, QStringLiteral("OTHER")), tab1);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto* top = new QGridLayout;
    top->setHorizontalSpacing(7);
    top->addWidget(Check1, 0, 1);
    top->addWidget(label(0, 23004, tab1), 0, 2);
    top->addWidget(Combo1[0], 0, 3);
    top->addWidget(label(4, 23008, tab1), 1, 0);
    top->addWidget(Combo1[2], 1, 1);
    top->addWidget(label(5, 23009, tab1), 1, 2);
    top->addWidget(Combo1[3], 1, 3);
    MSHFlexGrid1 = SignalUi::MakeGrid(tab1, Frm_MDC_Logic::kRows,
                                      {QStringLiteral("ID"), T(23010), T(23013), T(23014), T(23011), T(23012), T(23015)});
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Column 0, which holds the row numbers, is 500 twips wide, column 6 is 2000 twips, and each
    // other column is 1250 twips, all converted by TwipsToPixels.
    for (int c = 0; c <= Frm_MDC_Logic::kCols; ++c)
        MSHFlexGrid1->setColumnWidth(c, TwipsToPixels(c == 0 ? 500 : c == 6 ? 2000 : 1250));
    auto* t1 = new QVBoxLayout(tab1);
    t1->addLayout(top);
    t1->addWidget(MSHFlexGrid1, 1);
    // The floating editors live on the grid's viewport, so they follow its scrolling.
    for (QWidget* w : {static_cast<QWidget*>(Combo1[4]), static_cast<QWidget*>(Combo1[5]),
                       static_cast<QWidget*>(Combo1[7]), static_cast<QWidget*>(txtText1[2]),
                       static_cast<QWidget*>(txtText1[3]), static_cast<QWidget*>(txtText1[4])}) {
        w->setParent(MSHFlexGrid1->viewport());
        w->hide();
    }

    // Tab 0.
    txtText1[0]->setParent(tab0);
    // The two own-ID boxes were created on tab 1 with the other boxes and are moved to tab 0 here.
    txtText1[1]->setParent(tab0);
    Check2 = new QCheckBox(T(23019), tab0);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check3 = new QCheckBox(T(23020), tab0);
    Check3->setObjectName(QStringLiteral("Check3"));
    auto* t0 = new QGridLayout(tab0);
    t0->setHorizontalSpacing(7);
    t0->addWidget(label(1, 23005, tab0), 0, 0);
    t0->addWidget(Combo1[1], 0, 1);
    t0->addWidget(label(2, 23006, tab0), 1, 0);
    t0->addWidget(txtText1[0], 1, 1);
    t0->addWidget(label(3, 23007, tab0), 2, 0);
    t0->addWidget(txtText1[1], 2, 1);
    t0->addWidget(label(11, 23018, tab0), 3, 0);
    t0->addWidget(Combo1[6], 3, 1);
    t0->addWidget(Check2, 4, 1);
    t0->addWidget(Check3, 5, 1);
    t0->setRowStretch(6, 1);
    t0->setColumnStretch(2, 1);

    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    ModPubFun::SetOkCancelCaption(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    auto* all = new QVBoxLayout(this);
    all->addWidget(SSTTab0);
    all->addLayout(buttons);

    // Hexadecimal boxes and the name editor.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* b = txtText1[size_t(i)];
        TextBoxFilter::Options o;
        // Boxes 0 and 2 take four hex digits, boxes 1 and 3 take three, and box 4 takes the name
        // up to kNameMax characters.
        const int digits = i == 0 || i == 2 ? 4 : i == 4 ? Frm_MDC_Logic::kNameMax : 3;
        o.keys = i < 4 ? TextBoxRules::Keys::HexUpper : TextBoxRules::Keys::Any;
        o.keyHook = LengthLimited(b, digits);
        // The clipboard is blocked only for the four hex boxes; the name box allows pasting.
        o.blockClipboard = i < 4;
        if (i == 4) {
            // The name is a one-byte field of the radio: what it cannot show leaves the box.
            o.kept = TextBoxRules::Kept::OneByte;
            o.maxBytes = Frm_MDC_Logic::kNameMax;
        }
        o.enterToTab = true;
        // Leaving a hex box passes its index to HexBoxLeft, then ShowState redraws, so any change
        // the logic made to the box or the grid becomes visible.
        if (i < 4)
            o.onFocusOut = [this, i] {
                logic.HexBoxLeft(i);
                ShowState();
            };
        TextBoxFilter::Install(b, o);
        // The logic holds the text the filter stores for the box, not the widget's raw text.
        connect(b, &QLineEdit::textChanged, this, [this, i, b] {
            if (!showing_)
                logic.box[size_t(i)] = TextBoxFilter::StoredText(b);
        });
    }
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);

    // Member pointers map list i to its logic field in Combo1 order; reordering either array
    // breaks the mapping.
    int Frm_MDC_Logic::*positions[8] = {&Frm_MDC_Logic::preSend, &Frm_MDC_Logic::reset, &Frm_MDC_Logic::ackWait,
                                        &Frm_MDC_Logic::retry,   &Frm_MDC_Logic::callTypeIdx, &Frm_MDC_Logic::ackIdx,
                                        &Frm_MDC_Logic::extra,   &Frm_MDC_Logic::opIdx};
    for (int i = 0; i < 8; ++i) {
        int Frm_MDC_Logic::*field = positions[i];
        connect(Combo1[size_t(i)], &QComboBox::currentIndexChanged, this, [this, field](int v) {
            if (!showing_)
                logic.*field = v;
        });
    }
    bool Frm_MDC_Logic::*switches[3] = {&Frm_MDC_Logic::switch1, &Frm_MDC_Logic::switch2, &Frm_MDC_Logic::switch3};
    std::optional<long long> Frm_MDC_Logic::*kept[3] = {&Frm_MDC_Logic::switch1Kept, &Frm_MDC_Logic::switch2Kept,
                                                        &Frm_MDC_Logic::switch3Kept};
    QCheckBox* checks[3] = {Check1, Check2, Check3};
    for (int i = 0; i < 3; ++i) {
        bool Frm_MDC_Logic::*field = switches[i];
        std::optional<long long> Frm_MDC_Logic::*keptField = kept[i];
        // A user toggle sets the switch and clears its kept value; toggles made by ShowState are
        // ignored.
        connect(checks[i], &QCheckBox::toggled, this, [this, field, keptField](bool on) {
            if (showing_)
                return;
            logic.*field = on;
            (logic.*keptField).reset();
        });
    }
    connect(MSHFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int r, int c) {
        // Skipped while ShowState runs, before Form_Load has set Loaded, and when no cell is
        // current (r is -1).
        if (showing_ || !logic.Loaded || r < 0)
            return;
        // Table rows start at 0 and logic rows at 1, so table row 0 is logic row 1.
        logic.EnterCell(r + 1, c);
        ShowState();
        // Indexed by grid column, and column 0 has no editor; this array must match the one in
        // ShowState.
        QWidget* editors[7] = {nullptr, Combo1[4], txtText1[2], txtText1[3], Combo1[7], Combo1[5], txtText1[4]};
        if (logic.editorCol > 0)
            editors[logic.editorCol]->setFocus();
    });
    connect(CommandOK, &QPushButton::clicked, this, &Frm_MDC::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    // Loaded before ShowState and before the width pass below, which reads the size hints of the
    // filled lists.
    logic.Form_Load();
    ShowState();
    // A column is as wide as the longest choice of its list, so that the open list shows it whole.
    const std::pair<int, QComboBox*> listColumns[] = {{1, Combo1[4]}, {4, Combo1[7]}, {5, Combo1[5]}};
    // Columns 1, 4 and 5 widen to their editor list's size hint when that is wider than the set
    // width.
    for (const auto& [col, list] : listColumns)
        MSHFlexGrid1->setColumnWidth(col, std::max(MSHFlexGrid1->columnWidth(col), list->sizeHint().width()));
    int gridWidth = 0;
    for (int c = 0; c <= Frm_MDC_Logic::kCols; ++c)
        gridWidth += MSHFlexGrid1->columnWidth(c);
    MSHFlexGrid1->setMinimumSize(gridWidth + 24, TwipsToPixels(4500));
    // The grid tab opens first.
    SSTTab0->setCurrentIndex(1);
}

void Frm_MDC::ShowState()
{
    // Set for the whole redraw, so the change handlers above do not write the shown values back
    // into the logic.
    showing_ = true;
    SignalUi::FillList(Combo1[0], logic.preSendItems, logic.preSend);
    SignalUi::FillList(Combo1[1], logic.resetItems, logic.reset);
    SignalUi::FillList(Combo1[2], logic.ackWaitItems, logic.ackWait);
    SignalUi::FillList(Combo1[3], logic.retryItems, logic.retry);
    SignalUi::FillList(Combo1[4], logic.editCallTypeItems, logic.callTypeIdx);
    SignalUi::FillList(Combo1[5], logic.editAckItems, logic.ackIdx);
    SignalUi::FillList(Combo1[6], logic.extraItems, logic.extra);
    SignalUi::FillList(Combo1[7], logic.editOpItems, logic.opIdx);
    QCheckBox* checks[3] = {Check1, Check2, Check3};
    const bool on[3] = {logic.switch1, logic.switch2, logic.switch3};
    const std::optional<long long> kept[3] = {logic.switch1Kept, logic.switch2Kept, logic.switch3Kept};
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker block(checks[i]);
        KeptCheckBox::Show(checks[i], on[i], kept[i]);
    }
    for (int i = 0; i < 5; ++i)
        SignalUi::SetBoxText(txtText1[size_t(i)], logic.box[size_t(i)]);
    // logic.cells counts rows and columns from 1. Table row r-1 shows logic row r, and column 0
    // with the row numbers is left alone.
    for (int r = 1; r <= Frm_MDC_Logic::kRows; ++r)
        for (int c = 1; c <= Frm_MDC_Logic::kCols; ++c) {
            QTableWidgetItem* item = MSHFlexGrid1->item(r - 1, c);
            if (item->text() != logic.cells[size_t(r)][size_t(c)])
                item->setText(logic.cells[size_t(r)][size_t(c)]);
        }
    QWidget* editors[7] = {nullptr, Combo1[4], txtText1[2], txtText1[3], Combo1[7], Combo1[5], txtText1[4]};
    // Only the editor whose column equals editorCol shows, laid over row editRow. When editorCol
    // is outside 1 to kCols, every editor is hidden.
    for (int c = 1; c <= Frm_MDC_Logic::kCols; ++c) {
        const bool open = logic.editorCol == c;
        if (open)
            SignalUi::PlaceOverCell(editors[c], MSHFlexGrid1, logic.editRow, c);
        editors[c]->setVisible(open);
    }
    showing_ = false;
}

void Frm_MDC::CommandOK_Click()
{
    // There is no refusal path: after Ok the dialog always closes accepted.
    logic.Ok();
    accept();
}

void Frm_MDC::Install()
{
    // Each launch builds a new dialog with RunModal over the main window.
    frmMain_Launchers::set(QStringLiteral("Frm_MDC"), &SignalUi::RunModal<Frm_MDC>);
}

Frm_MDC::~Frm_MDC()
{
    // Silences child signals and box rules before Qt deletes the widgets, so no handler reaches
    // logic or showing_ during teardown.
    SignalUi::Quiesce(this);
}
