/*
 * Builds the APRS dialog's widgets, fills them from Frm_APRS_Logic and keeps them in step with it.
 * The constructor runs BuildControls and then Form_Load. BuildControls creates every list and box,
 * places them in the common area, the two position tabs and the digital and analog group boxes,
 * and wires each user action to a logic call, most followed by ShowState. Form_Load copies the
 * logic's captions and entries once; ShowState then copies current picks, texts and enabled flags
 * with signals blocked. OK stores through the logic and turns the box rules off before closing;
 * Cancel only turns them off.
 */
#include "settings/ui/Frm_APRS.h"

#include "core/ModFunLang.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using L = Frm_APRS_Logic;
using Keys = TextBoxRules::Keys;

// The text boxes take what their fields keep; the others take digits (and ".").
Keys KeysOf(int i)
{
    // Any box index not named here falls to Keys::Any, so a new numeric box accepts every key
    // until it is added to this switch.
    switch (i) {
    case L::FreqBox:
    case L::LatMinutesBox:
    case L::LonMinutesBox:
    case L::LatDecimalBox:
    case L::LonDecimalBox:
        return Keys::Decimal;
    case L::TargetIdBox:
        return Keys::Number;
    default:
        return Keys::Any;
    }
}

// The blocker keeps clear(), addItem and setCurrentIndex from emitting signals during the rebuild;
// a current of -1 leaves the list showing no entry.
void SetItems(QComboBox* combo, const AprsListState& state)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (int e = 0; e < state.count(); ++e)
        combo->addItem(state.texts[e], state.data[e]);
    combo->setCurrentIndex(state.current);
}

// Only the pick and the enabled flag move here; the entries stay as SetItems put them at load, so
// this can run after every user action.
void ShowList(QComboBox* combo, const AprsListState& state)
{
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(state.current);
    combo->setEnabled(state.enabled);
}

} // namespace

// Form_Load writes captions and entries into widgets that only BuildControls creates, so the order
// of these two calls matters.
Frm_APRS::Frm_APRS(QWidget* parent) : QDialog(parent)
{
    BuildControls();
    Form_Load();
}

void Frm_APRS::Install()
{
    // Each launch builds a new dialog on the stack, so the logic starts from its own Form_Load
    // every time and nothing from an earlier showing survives.
    frmMain_Launchers::set(QStringLiteral("Frm_APRS"), [] {
        Frm_APRS dlg(QApplication::activeWindow());
        platform::prompt().exec(dlg);
    });
}

void Frm_APRS::BuildControls()
{
    for (int k = 0; k < L::kListCount; ++k) {
        Combo1[size_t(k)] = new QComboBox(this);
        ListLabel[size_t(k)] = new QLabel(this);
        ListLabel[size_t(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ListLabel[size_t(k)]->setBuddy(Combo1[size_t(k)]);
    }
    for (int i = 0; i < L::kBoxCount; ++i) {
        Text1[size_t(i)] = new QLineEdit(this);
        BoxLabel[size_t(i)] = new QLabel(this);
        BoxLabel[size_t(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // A form column c takes two grid columns: the label in 2c and the control in 2c+1, so column 1
    // lands in grid columns 2 and 3.
    const auto row = [](QGridLayout* g, int r, int c, QLabel* label, QWidget* w) {
        g->addWidget(label, r, c * 2);
        g->addWidget(w, r, c * 2 + 1);
    };
    const auto list = [&](QGridLayout* g, int r, int c, int k) {
        row(g, r, c, ListLabel[size_t(k)], Combo1[size_t(k)]);
    };
    const auto box = [&](QGridLayout* g, int r, int c, int i) {
        row(g, r, c, BoxLabel[size_t(i)], Text1[size_t(i)]);
    };

    // Common area: beacon settings, then the two position pages.
    auto* common = new QWidget(this);
    auto* commonGrid = new QGridLayout(common);
    commonGrid->setContentsMargins(0, 0, 0, 0);
    for (int k : {15, 5, 6, 8})
        Combo1[size_t(k)]->setParent(common);
    list(commonGrid, 0, 0, 15);
    list(commonGrid, 1, 0, 5);
    list(commonGrid, 2, 0, 6);
    list(commonGrid, 3, 0, 8);
    SSTab1 = new QTabWidget(common);
    auto* page0 = new QWidget;
    auto* g0 = new QGridLayout(page0);
    for (int k : {9, 10, 11, 12})
        Combo1[size_t(k)]->setParent(page0);
    for (int i : {7, 8})
        Text1[size_t(i)]->setParent(page0);
    list(g0, 0, 0, 9);
    box(g0, 1, 0, 7);
    list(g0, 2, 0, 10);
    list(g0, 3, 0, 11);
    box(g0, 4, 0, 8);
    list(g0, 5, 0, 12);
    auto* page1 = new QWidget;
    auto* g1 = new QGridLayout(page1);
    for (int k : {17, 18})
        Combo1[size_t(k)]->setParent(page1);
    for (int i : {9, 10})
        Text1[size_t(i)]->setParent(page1);
    box(g1, 0, 0, 9);
    list(g1, 1, 0, 17);
    box(g1, 2, 0, 10);
    list(g1, 3, 0, 18);
    g1->setRowStretch(4, 1);
    SSTab1->addTab(page0, QStringLiteral("ddd.mm.mm"));
    SSTab1->addTab(page1, QStringLiteral("ddd.ddddd"));
    // The tab widget spans both grid columns under the four beacon rows; the stretch on row 5
    // keeps those rows at the top.
    commonGrid->addWidget(SSTab1, 4, 0, 1, 2);
    commonGrid->setRowStretch(5, 1);

    // Digital section: call type, target ID and the eight report rows.
    FrameDigital = new QGroupBox(this);
    auto* gd = new QGridLayout(FrameDigital);
    Combo1[19]->setParent(FrameDigital);
    Text1[11]->setParent(FrameDigital);
    auto* top = new QGridLayout;
    list(top, 0, 0, 19);
    box(top, 1, 0, 11);
    gd->addLayout(top, 0, 0, 1, 3);
    std::array<QLabel*, 3> headers{};
    for (int c = 0; c < 3; ++c) {
        headers[size_t(c)] = new QLabel(FrameDigital);
        // The headers are found again by these object names in Form_Load, which sets their text.
        headers[size_t(c)]->setObjectName(QStringLiteral("ReportHeader%1").arg(c));
        gd->addWidget(headers[size_t(c)], 1, c);
    }
    // Grid rows 0 and 1 hold the call-type layout and the headers, so report row r goes to grid
    // row r+2: row 0 sits in grid row 2, labelled "1".
    for (int r = 0; r < L::kReportRows; ++r) {
        auto* number = new QLabel(QString::number(r + 1), FrameDigital);
        number->setAlignment(Qt::AlignCenter);
        Combo2[size_t(r)] = new QComboBox(FrameDigital);
        Combo3[size_t(r)] = new QComboBox(FrameDigital);
        gd->addWidget(number, r + 2, 0);
        gd->addWidget(Combo2[size_t(r)], r + 2, 1);
        gd->addWidget(Combo3[size_t(r)], r + 2, 2);
    }
    gd->setColumnStretch(1, 1);

    // Analog section across the bottom, three columns.
    FrameAnalog = new QGroupBox(this);
    auto* ga = new QGridLayout(FrameAnalog);
    for (int k : {1, 2, 3, 4, 7, 13, 14, 16})
        Combo1[size_t(k)]->setParent(FrameAnalog);
    for (int i : {0, 1, 2, 3, 4, 5, 6})
        Text1[size_t(i)]->setParent(FrameAnalog);
    box(ga, 0, 0, 0);
    list(ga, 1, 0, 1);
    list(ga, 2, 0, 16);
    list(ga, 3, 0, 7);
    list(ga, 0, 1, 2);
    list(ga, 1, 1, 3);
    list(ga, 2, 1, 4);
    box(ga, 3, 1, 4);
    box(ga, 0, 2, 1);
    list(ga, 1, 2, 13);
    box(ga, 2, 2, 2);
    list(ga, 3, 2, 14);
    box(ga, 4, 2, 5);
    box(ga, 4, 0, 3);
    ga->addWidget(Text1[3], 4, 1, 1, 3);  // the path is long: it takes two columns
    box(ga, 5, 0, 6);
    ga->addWidget(Text1[6], 5, 1, 1, 5);

    // The working-mode list is never shown; it still carries its field.
    Combo1[0]->hide();
    ListLabel[0]->hide();

    CommandOK = new QPushButton(this);
    CommandCANCEL = new QPushButton(this);
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);

    auto* upper = new QHBoxLayout;
    upper->addWidget(common, 0, Qt::AlignTop);
    upper->addWidget(FrameDigital, 1, Qt::AlignTop);
    auto* main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addWidget(FrameAnalog);
    main->addLayout(buttons);

    // Every box: its key policy, no clipboard, Enter to the next control, checks on leaving.
    for (int i = 0; i < L::kBoxCount; ++i) {
        QLineEdit* b = Text1[size_t(i)];
        // Wide enough for the whole value of a short box (a frequency, a callsign).
        const int shown = std::min(L::BoxMaxLength(i), 10);
        // The minimum width is that many 'W's plus 12 pixels: a box of length 6 gets six W widths,
        // while a box of length 40 is capped at ten.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString(shown, QLatin1Char('W'))) + 12);
        b->setContextMenuPolicy(Qt::NoContextMenu);
        b->setAcceptDrops(false);
        TextBoxFilter::Options o;
        o.keys = KeysOf(i);
        o.blockClipboard = true;
        o.enterToTab = true;
        // The byte limit comes from the same BoxMaxLength that sized the box above.
        o.maxBytes = L::BoxMaxLength(i);
        // A text box takes what its one-byte field of the radio keeps ("ß" where the radio keeps
        // code page 1252), dropping any other character with its reason; the number boxes take
        // their digits alone.
        if (const std::optional<RadioTextForm::Field> field = L::BoxField(i))
            o.kept = TextBoxRules::KeptOf(*field);
        // Leaving box i lets the logic check it, and ShowState then shows whatever text or enabled
        // flags that check changed on any control.
        o.onFocusOut = [this, i] {
            logic_.Text1_LostFocus(i);
            ShowState();
        };
        TextBoxFilter::Install(b, o);
        // Each edit reaches the logic at once without ShowState; ShowState's own setText runs
        // under a blocker, so it never comes back through here.
        connect(b, &QLineEdit::textChanged, this, [this, i] { logic_.Text1[size_t(i)].text = Text1[size_t(i)]->text(); });
    }
    for (int k = 0; k < L::kListCount; ++k)
        connect(Combo1[size_t(k)], &QComboBox::activated, this, [this, k](int pos) {
            logic_.Choose(k, pos);
            ShowState();
        });
    for (int r = 0; r < L::kReportRows; ++r) {
        // Report-row picks reach the logic without ShowState, so no other control is refreshed
        // after them.
        connect(Combo2[size_t(r)], &QComboBox::activated, this, [this, r](int pos) { logic_.ChooseChannel(r, pos); });
        connect(Combo3[size_t(r)], &QComboBox::activated, this, [this, r](int pos) { logic_.ChooseSlot(r, pos); });
    }
    // currentChanged also fires on setCurrentIndex, which is why ShowState sets the page under a
    // blocker.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        logic_.ShowPage(page);
        ShowState();
    });
    connect(CommandOK, &QPushButton::clicked, this, &Frm_APRS::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm_APRS::reject);
    TextBoxFilter::NoDefaultButtons(this);

    // Enter and Tab follow the layout: common area, position pages, digital, analog.
    QList<QWidget*> order{Combo1[15], Combo1[5], Combo1[6], Combo1[8], SSTab1, Combo1[9], Text1[7], Combo1[10],
                          Combo1[11], Text1[8], Combo1[12], Text1[9], Combo1[17], Text1[10], Combo1[18],
                          Combo1[19], Text1[11]};
    for (int r = 0; r < L::kReportRows; ++r)
        order << Combo2[size_t(r)] << Combo3[size_t(r)];
    order << Text1[0] << Combo1[1] << Combo1[16] << Combo1[7] << Combo1[2] << Combo1[3] << Combo1[4] << Text1[4]
          << Text1[1] << Combo1[13] << Text1[2] << Combo1[14] << Text1[5] << Text1[3] << Text1[6] << CommandOK
          << CommandCANCEL;
    // Each setTabOrder(a, b) puts b right after a, so chaining neighbouring pairs gives the whole
    // list's order.
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

void Frm_APRS::Form_Load()
{
    // The logic loads first; every caption, entry list and visibility flag copied below is read
    // from it.
    logic_.Form_Load();
    setWindowTitle(logic_.caption);
    FrameAnalog->setTitle(logic_.analogCaption);
    FrameDigital->setTitle(logic_.digitalCaption);
    for (int k = 0; k < L::kListCount; ++k) {
        ListLabel[size_t(k)]->setText(logic_.listCaptions[size_t(k)]);
        SetItems(Combo1[size_t(k)], logic_.Combo1[size_t(k)]);
    }
    for (int i = 0; i < L::kBoxCount; ++i)
        BoxLabel[size_t(i)]->setText(logic_.boxCaptions[size_t(i)]);
    for (int c = 0; c < 3; ++c)
        findChild<QLabel*>(QStringLiteral("ReportHeader%1").arg(c))->setText(logic_.reportHeaders[size_t(c)]);
    for (int r = 0; r < L::kReportRows; ++r) {
        SetItems(Combo2[size_t(r)], logic_.Combo2[size_t(r)]);
        SetItems(Combo3[size_t(r)], logic_.Combo3[size_t(r)]);
    }
    CommandOK->setText(ModFunLang::GetLangText(90000));
    CommandCANCEL->setText(ModFunLang::GetLangText(90001));
    // Section visibility is set only here, at load; ShowState does not change it.
    FrameAnalog->setVisible(logic_.analogVisible);
    FrameDigital->setVisible(logic_.digitalVisible);
    ShowState();
}

void Frm_APRS::ShowState()
{
    for (int k = 0; k < L::kListCount; ++k)
        ShowList(Combo1[size_t(k)], logic_.Combo1[size_t(k)]);
    for (int r = 0; r < L::kReportRows; ++r) {
        ShowList(Combo2[size_t(r)], logic_.Combo2[size_t(r)]);
        ShowList(Combo3[size_t(r)], logic_.Combo3[size_t(r)]);
    }
    for (int i = 0; i < L::kBoxCount; ++i) {
        QLineEdit* b = Text1[size_t(i)];
        const AprsBoxState& s = logic_.Text1[size_t(i)];
        // setText moves the cursor to the end, so an unchanged box is left alone and the user's
        // cursor keeps its place.
        if (b->text() != s.text) {
            const QSignalBlocker block(b);
            b->setText(s.text);
        }
        b->setEnabled(s.enabled);
    }
    {
        const QSignalBlocker block(SSTab1);
        SSTab1->setCurrentIndex(logic_.page);
    }
    SSTab1->setEnabled(logic_.positionEnabled);
}

void Frm_APRS::CommandOK_Click()
{
    // The logic stores before the rules stop; stopping them before accept keeps the focus leaving
    // a box as the dialog closes from running its check.
    logic_.CommandOK_Click();
    StopBoxRules();
    accept();
}

void Frm_APRS::StopBoxRules()
{
    for (QLineEdit* b : Text1)
        if (TextBoxFilter* f = TextBoxFilter::Of(b))
            f->setRulesEnabled(false);
}

void Frm_APRS::reject()
{
    // Cancel, Esc and the close box store nothing, so no box check (or its warning) runs.
    StopBoxRules();
    QDialog::reject();
}
