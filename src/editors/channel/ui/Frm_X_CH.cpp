/*
 * Builds the channel editor's three columns inside Frame1: general settings, analog settings in
 * Frame2[1] and digital settings in Frame2[0]. The controls are kept in step with Frm_X_CH_Logic,
 * which owns all the state. List, check, name and button changes are handed to the logic and
 * followed by a full ShowState redraw with the widgets' signals blocked, so the redraw never feeds
 * back. The frequency and tone-offset boxes only store their text while typing; their rules run on
 * focus out or, at the latest, when Timer_OK fires. Prev, Next and OK are rewired from the
 * pattern's immediate save to pressButton, which records the mode and starts Timer_OK, and its
 * timeout commits.
 */
#include "editors/channel/ui/Frm_X_CH.h"

#include "core/GridPosition.h"
#include "core/ModPubFun.h"
#include "core/ui/KeptCheckBox.h"
#include "core/ui/ModPubFun_Captions.h"
#include "mainwin/frmMain_Launchers.h"
#include "core/ui/TextBoxFilter.h"
#include "editors/channel/ui/Frm_CH_ScanList.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kGapPixels = 7;  // 100 twips between a label and its control
// Lists sized to their contents never shrink below this width.
constexpr int kComboMinWidth = 110;

// Right-aligned so each label's text ends next to the control in the column to its right.
QLabel* newLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QGridLayout* newGrid(QWidget* parent)
{
    auto* g = new QGridLayout(parent);
    g->setHorizontalSpacing(kGapPixels);
    return g;
}

} // namespace

Frm_X_CH::Frm_X_CH(QWidget* parent) : RecordEditorDialog(logic_, QStringLiteral("Frm_X_CH"), parent)
{
    // The controls must exist before the box rules and the connections that refer to them are set
    // up.
    buildControls();
    installBoxRules();
    connectControls();
}

void Frm_X_CH::Install()
{
    frmMain_Launchers::set(QStringLiteral("Frm_X_CH"), [] { ShowRow(); });
    frmMain_Launchers::set(QStringLiteral("Frm_X_CH_Default"), [] { ShowDefaultChannel(); });
}

void Frm_X_CH::ShowRow()
{
    ShowModal<Frm_X_CH>(QApplication::activeWindow());
}

void Frm_X_CH::ShowDefaultChannel()
{
    // Template mode for as long as the editor is open, also when it fails.
    struct TemplateMode
    {
        // The value -1 marks template mode for Timer_OK_Timer; the destructor restores 0 on any
        // exit from this function.
        TemplateMode() { gDefaultChannelMode = -1; }
        ~TemplateMode() { gDefaultChannelMode = 0; }
    } templateMode;
    ShowModal<Frm_X_CH>(QApplication::activeWindow());
}

void Frm_X_CH::buildControls()
{
    // Creates list i and stores it in Combo1. Its label is made only for positions below
    // kLabel2Count.
    auto newCombo = [this](QWidget* parent, int i) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        c->setMinimumWidth(kComboMinWidth);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        Combo1[static_cast<std::size_t>(i)] = c;
        if (i < Frm_X_CH_Logic::kLabel2Count)  // the second and third code lists have no label
            Label2[static_cast<std::size_t>(i)] = newLabel(parent);
        return c;
    };
    auto newCheck = [this](QWidget* parent, int k) {
        auto* c = new QCheckBox(parent);
        c->setObjectName(QStringLiteral("Check1_%1").arg(k));
        Check1[static_cast<std::size_t>(k)] = c;
        return c;
    };
    auto newBox = [](QWidget* parent, const QString& name) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(name);
        return t;
    };
    // A labelled list on one row of a grid.
    auto addRow = [&](QGridLayout* g, int r, QWidget* parent, int i) {
        newCombo(parent, i);
        g->addWidget(Label2[static_cast<std::size_t>(i)], r, 0);
        g->addWidget(Combo1[static_cast<std::size_t>(i)], r, 1);
    };

    auto* top = new QVBoxLayout(this);

    // Name, above the settings frame.
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(kGapPixels);
    Label4 = newLabel(this);
    Text3 = newBox(this, QStringLiteral("Text3"));
    Text3->setMinimumWidth(200);
    Text3->setMaximumWidth(260);
    nameRow->addWidget(Label4);
    nameRow->addWidget(Text3);
    nameRow->addStretch();
    top->addLayout(nameRow);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* columns = new QHBoxLayout(Frame1);
    top->addWidget(Frame1);

    // General settings.
    auto* general = new QWidget(Frame1);
    auto* g = newGrid(general);
    g->setContentsMargins(0, 0, 0, 0);
    int r = 0;
    for (int k = 0; k < 2; ++k) {
        Label1[static_cast<std::size_t>(k)] = newLabel(general);
        Text1[static_cast<std::size_t>(k)] = newBox(general, QStringLiteral("Text1_%1").arg(k));
        g->addWidget(Label1[static_cast<std::size_t>(k)], r, 0);
        g->addWidget(Text1[static_cast<std::size_t>(k)], r++, 1);
    }
    // The index order here is the on-screen order, with one labelled list per row.
    for (int i : {0, 1, 2, 7, 21, 22, 23, 24, 26, 32})
        addRow(g, r++, general, i);
    // The check boxes span both columns.
    for (int k : {0, 7, 8, 11, 9})
        g->addWidget(newCheck(general, k), r++, 0, 1, 2);
    Frame3 = new QGroupBox(general);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    Command_ScanEdit = new QPushButton(QStringLiteral("..."), Frame3);
    Command_ScanEdit->setObjectName(QStringLiteral("Command_ScanEdit"));
    f3->addWidget(List1);
    f3->addWidget(Command_ScanEdit);
    Frame3->hide();
    g->addWidget(Frame3, r++, 0, 1, 2);
    // The stretch row after the last control keeps the rows packed at the top.
    g->setRowStretch(r, 1);
    // AlignTop keeps a short column from being centred beside taller ones.
    columns->addWidget(general, 0, Qt::AlignTop);

    // Analog settings: the two tone lists of a direction share one place.
    Frame2[1] = new QGroupBox(Frame1);
    Frame2[1]->setObjectName(QStringLiteral("Frame2_1"));
    auto* a = newGrid(Frame2[1]);
    r = 0;
    // Direction 0 puts Combo1[3] beside Combo3[0] and Combo3[2]; direction 1 puts Combo1[4] beside
    // Combo3[1] and Combo3[3]. StackAll keeps both tone lists of a place visible on top of each
    // other, so the logic's visible flags decide which one shows.
    for (int dir = 0; dir < 2; ++dir) {
        addRow(a, r, Frame2[1], 3 + dir);
        auto* place = new QWidget(Frame2[1]);
        auto* stack = new QStackedLayout(place);
        stack->setStackingMode(QStackedLayout::StackAll);
        for (int t : {dir, dir + 2}) {
            auto* c = new QComboBox(place);
            c->setObjectName(QStringLiteral("Combo3_%1").arg(t));
            c->setMinimumWidth(kComboMinWidth);
            Combo3[static_cast<std::size_t>(t)] = c;
            stack->addWidget(c);
        }
        // The stack spans columns 2 and 3 of the direction's row; the row advances here, not in
        // addRow.
        a->addWidget(place, r++, 2, 1, 2);
    }
    Label3 = newLabel(Frame2[1]);
    Text2 = newBox(Frame2[1], QStringLiteral("Text2"));
    a->addWidget(Label3, r, 0);
    a->addWidget(Text2, r++, 1);
    for (int i : {8, 9})
        addRow(a, r++, Frame2[1], i);
    // A signalling system's three code lists stand in one row.
    for (auto [first, second, third] : {std::array{10, 33, 34}, std::array{11, 35, 36}, std::array{12, 37, 38},
                                        std::array{31, 39, 40}}) {
        // For example, {10, 33, 34} puts Combo1[10] with its label in columns 0 and 1, Combo1[33]
        // in column 2 and Combo1[34] in column 3, all on one row.
        addRow(a, r, Frame2[1], first);
        a->addWidget(newCombo(Frame2[1], second), r, 2);
        a->addWidget(newCombo(Frame2[1], third), r++, 3);
    }
    for (int i : {13, 20, 29})
        addRow(a, r++, Frame2[1], i);
    // The custom scrambling frequency has its label above it.
    newCombo(Frame2[1], 30);
    // Left and bottom alignment puts the text right above the list, which sits in the same column
    // on the next row.
    Label2[30]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    a->addWidget(Label2[30], r++, 1);
    a->addWidget(Combo1[30], r++, 1);
    // Check1[1] and Check1[12] share the last row, side by side.
    a->addWidget(newCheck(Frame2[1], 1), r, 0, 1, 2);
    a->addWidget(newCheck(Frame2[1], 12), r++, 2, 1, 2);
    a->setRowStretch(r, 1);
    columns->addWidget(Frame2[1], 0, Qt::AlignTop);

    // Digital settings; the contact is a button showing the contact's name.
    Frame2[0] = new QGroupBox(Frame1);
    Frame2[0]->setObjectName(QStringLiteral("Frame2_0"));
    auto* d = newGrid(Frame2[0]);
    r = 0;
    addRow(d, r++, Frame2[0], 6);
    newCombo(Frame2[0], 5);
    Command_Contact = new QPushButton(Frame2[0]);
    Command_Contact->setObjectName(QStringLiteral("Command_Contact"));
    // The list and the contact button share one cell and overlap. ShowState shows or hides the
    // list by the logic's flag but never changes the button's visibility.
    d->addWidget(Label2[5], r, 0);
    d->addWidget(Combo1[5], r, 1);
    d->addWidget(Command_Contact, r++, 1);
    for (int i : {14, 15, 17, 18, 19, 25, 27, 28})
        addRow(d, r++, Frame2[0], i);
    addRow(d, r++, Frame2[0], 16);
    for (int k : {2, 3, 6, 10, 13, 14})
        d->addWidget(newCheck(Frame2[0], k), r++, 0, 1, 2);
    d->setRowStretch(r, 1);
    columns->addWidget(Frame2[0], 0, Qt::AlignTop);

    // Below the frame: the hidden repeater box, a hidden reserved box, then the buttons.
    auto* below = new QHBoxLayout;
    below->addWidget(newCheck(this, 4));
    below->addWidget(newCheck(this, 5));
    top->addLayout(below);
    auto* buttons = new QHBoxLayout;
    // The pattern's buttons are placed in this layout, Prev and Next on the left, OK and Cancel on
    // the right.
    buttons->addWidget(Command_Prev);
    buttons->addWidget(Command_Next);
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    top->addLayout(buttons);
    Timer_OK = new QTimer(this);
    Timer_OK->setObjectName(QStringLiteral("Timer_OK"));
    // Calling start() on a running single-shot timer restarts the 200 ms, so presses in quick
    // succession end in one timeout.
    Timer_OK->setSingleShot(true);
    Timer_OK->setInterval(200);
}

void Frm_X_CH::connectControls()
{
    // List, check and name changes go to the logic first, then ShowState redraws everything. Its
    // signal blockers keep the redraw from re-entering these handlers.
    for (int i = 0; i < Frm_X_CH_Logic::kCombo1Count; ++i)
        connect(Combo1[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i](int pos) {
            logic_.SelectCombo1(i, pos);
            ShowState();
        });
    for (int i = 0; i < 4; ++i)
        connect(Combo3[static_cast<std::size_t>(i)], &QComboBox::currentIndexChanged, this, [this, i](int pos) {
            logic_.SelectCombo3(i, pos);
            ShowState();
        });
    // The toggled state goes to the logic as 1 or 0.
    for (int k = 0; k < Frm_X_CH_Logic::kCheck1Count; ++k)
        connect(Check1[static_cast<std::size_t>(k)], &QCheckBox::toggled, this, [this, k](bool on) {
            logic_.UserCheck1(k, on ? 1 : 0);
            ShowState();
        });
    connect(Text3, &QLineEdit::textChanged, this, [this](const QString& text) {
        logic_.SetText3(text);
        ShowState();
    });
    // The frequency and offset boxes only store their text here, with no redraw; their rules run
    // on focus out or in Timer_OK_Timer.
    for (std::size_t k = 0; k < Text1.size(); ++k)
        connect(Text1[k], &QLineEdit::textChanged, this, [this, k](const QString& text) { logic_.Text1[k].text = text; });
    connect(Text2, &QLineEdit::textChanged, this, [this](const QString& text) { logic_.Text2.text = text; });
    connect(Command_Contact, &QPushButton::clicked, this, [this] {
        logic_.Command_Contact_Click();
        ShowState();
    });
    connect(Command_ScanEdit, &QPushButton::clicked, this, [this] {
        // The logic hears of the scan list only when that dialog returns true; a cancelled edit
        // changes nothing.
        if (Frm_CH_ScanList::ShowModal(this)) {
            logic_.ScanListDialogDone();
            ShowState();
        }
    });
    // The pattern's buttons save at once; here the commit waits for Timer_OK.
    for (QPushButton* b : {Command_Prev, Command_Next, CommandOK})
        disconnect(b, &QPushButton::clicked, this, nullptr);
    connect(Command_Prev, &QPushButton::clicked, this, [this] { pressButton(RecordEditor::ModePrev); });
    connect(Command_Next, &QPushButton::clicked, this, [this] { pressButton(RecordEditor::ModeNext); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { pressButton(RecordEditor::ModeOk); });
    connect(Timer_OK, &QTimer::timeout, this, &Frm_X_CH::Timer_OK_Timer);
}

void Frm_X_CH::installBoxRules()
{
    using TextBoxRules::Keys;
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        // Each box takes at most nine characters, decimal keys only. Leaving either box applies
        // both frequencies through the logic.
        Text1[k]->setMaxLength(9);
        AddTextBox(Text1[k], {.keys = Keys::Decimal,
                                          .blockClipboard = true,
                                          .enterToTab = true,
                                          .onFocusOut = [this] {
                                              logic_.ApplyFrequencies();
                                              ShowState();
                                          }});
    }
    // The box's decimal text is limited to five characters.
    Text2->setMaxLength(5);
    AddTextBox(Text2, {.keys = Keys::Decimal,
                                   .blockClipboard = true,
                                   .enterToTab = true,
                                   .onFocusOut = [this] {
                                       logic_.Text2_LostFocus();
                                       ShowState();
                                   }});
    // The name drops '|' characters and is limited in bytes (kNameBytes), not in characters.
    // Gaining focus calls the logic's Text3_GotFocus.
    AddTextBox(Text3, {.dropChars = QStringLiteral("|"),
                                   .maxBytes = Frm_X_CH_Logic::kNameBytes,
                                   .kept = TextBoxRules::Kept::Radio,
                                   .onFocusIn = [this] {
                                       logic_.Text3_GotFocus();
                                       ShowState();
                                   }});
    TextBoxFilter::NoDefaultButtons(this);
}

void Frm_X_CH::pressButton(int16_t mode)
{
    // The logic records the pressed mode now, but the commit waits for Timer_OK, which acts on
    // whatever EditorMode holds when it fires.
    logic_.PressButton(mode);
    Timer_OK->start();
}

void Frm_X_CH::Timer_OK_Timer()
{
    Timer_OK->stop();
    // A button reached without a focus change (a mnemonic, a click in code) left the box's rule
    // unrun: it runs now, before the working copy is read.
    const QWidget* focused = focusWidget();
    // Only the box holding focus can have a rule that has not run yet; both frequency boxes share
    // ApplyFrequencies.
    if (focused == Text1[0] || focused == Text1[1])
        logic_.ApplyFrequencies();
    else if (focused == Text2)
        logic_.Text2_LostFocus();
    // The template is stored and the dialog closes whatever button was pressed.
    if (gDefaultChannelMode || logic_.EditorMode == RecordEditor::ModeOk)
        CommandOK_Click();
    else if (logic_.EditorMode == RecordEditor::ModePrev)
        Command_Prev_Click();
    else
        Command_Next_Click();
}

void Frm_X_CH::reject()
{
    // Stopping the timer first keeps a pending press from committing after the dialog is
    // dismissed.
    Timer_OK->stop();
    RecordEditorDialog::reject();
}

void Frm_X_CH::Form_Load()
{
    // The logic loads before the captions and the redraw, which both read its state.
    logic_.Form_Load();
    ModPubFun::SetOkCancelCaption(this);
    ShowState();
}

void Frm_X_CH::ShowState()
{
    const Frm_X_CH_Logic& s = logic_;
    setWindowTitle(s.Caption);
    // Each control remembers the rev of the ChoiceList it last copied. Its items are rebuilt only
    // when the logic's rev differs (seen 3, now 4: clear and refill); otherwise only the index,
    // enabled and visible states are applied. Items beyond c.data get an empty QVariant.
    auto applyCombo = [](QComboBox* w, const ChoiceList& c, int& rev) {
        const QSignalBlocker block(w);
        if (rev != c.rev) {
            w->clear();
            for (int n = 0; n < c.count(); ++n)
                w->addItem(c.items.at(n), n < c.data.size() ? QVariant(c.data.at(n)) : QVariant());
            rev = c.rev;
        }
        if (w->currentIndex() != c.index)
            w->setCurrentIndex(c.index);
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
    };
    for (std::size_t i = 0; i < Combo1.size(); ++i) {
        applyCombo(Combo1[i], s.Combo1[i], combo1Rev_[i]);
        // Only the first kLabel2Count lists have labels, and each label's visibility follows its
        // list.
        if (i < Label2.size()) {
            Label2[i]->setText(s.Label2[i]);
            Label2[i]->setVisible(s.Combo1[i].visible);
        }
    }
    Label2[5]->setVisible(true);  // it names the contact button that stands in the hidden list's place
    for (std::size_t i = 0; i < Combo3.size(); ++i)
        applyCombo(Combo3[i], s.Combo3[i], combo3Rev_[i]);
    for (std::size_t k = 0; k < Check1.size(); ++k) {
        QCheckBox* c = Check1[k];
        const QSignalBlocker block(c);
        c->setText(s.Check1[k].caption);
        KeptCheckBox::Show(c, s.Check1[k].value != 0, s.Check1[k].kept);
        c->setEnabled(s.Check1[k].enabled);
        c->setVisible(s.Check1[k].visible);
    }
    // setText runs only when the text differs, so an unchanged box keeps its cursor and selection.
    auto applyBox = [](QLineEdit* w, const TextBoxState& t) {
        const QSignalBlocker block(w);
        if (w->text() != t.text)
            w->setText(t.text);
        w->setEnabled(t.enabled);
    };
    for (std::size_t k = 0; k < Text1.size(); ++k) {
        applyBox(Text1[k], s.Text1[k]);
        Label1[k]->setText(s.Label1[k]);
    }
    applyBox(Text2, s.Text2);
    applyBox(Text3, s.Text3);
    // The box's filter tells why it shows the loaded name cut, or dropped a letter typed, while
    // the box holds the cause.
    if (TextBoxFilter* f = TextBoxFilter::Of(Text3))
        f->ShownLoaded(logic_.LoadedName());
    Label3->setText(s.Label3);
    Label4->setText(s.Label4);
    Frame1->setEnabled(s.Frame1Enabled);
    Frame2[0]->setTitle(s.Frame2[0]);
    Frame2[1]->setTitle(s.Frame2[1]);
    Frame3->setTitle(s.Frame3);
    {
        const QSignalBlocker block(List1);
        // The scan list is rebuilt in full on every redraw.
        List1->clear();
        List1->addItems(s.List1);
    }
    // Each '&' is doubled so a contact name shows it literally instead of as a mnemonic marker.
    Command_Contact->setText(QString(s.ContactCaption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    Command_Contact->setToolTip(s.ContactToolTip);
    Command_Contact->setEnabled(s.ContactEnabled);
    Command_Prev->setVisible(s.PrevVisible);
    Command_Next->setVisible(s.NextVisible);
    // Visibility and enabled state come from the logic separately.
    Command_Prev->setEnabled(s.prevEnabled());
    Command_Next->setEnabled(s.nextEnabled());
}
