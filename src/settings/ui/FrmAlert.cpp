/*
 * Builds the alarm settings window and keeps it a mirror of its logic object logic_. Widgets are
 * made once, then Form_Load has the logic load and copies in its captions and list entries. Each
 * user event is forwarded to logic_: box texts on every keystroke, box rules on focus loss, list
 * picks and check toggles. After analog and digital picks and box focus loss, ShowState copies the
 * whole logic state back into the widgets. OK has the logic commit, while Cancel, Esc and the
 * close box only switch the box rules off and close.
 */
#include "settings/ui/FrmAlert.h"

#include "core/ui/KeptCheckBox.h"
#include "core/ModFunLang.h"
#include "core/ui/PickList.h"
#include "core/ui/TextBoxFilter.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"
#include "settings/ui/Frm_AlertVoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Keys = TextBoxRules::Keys;

// Labels sit in column 0 next to their control, so they are right-aligned toward it.
QLabel* RightLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

void SetItems(PickList* combo, const AlarmListState& state)
{
    combo->fill(state.texts, state.data);
}

// Only the texts are compared: a change in item data alone with the same texts does not refill the
// list.
void ShowList(PickList* combo, const AlarmListState& state)
{
    // The target list is rebuilt by the signalling rule: refill it when its entries changed.
    QStringList shown;
    for (int e = 0; e < combo->count(); ++e)
        shown << combo->itemText(e);
    if (shown != state.texts)
        SetItems(combo, state);
    combo->showIndex(state.current);
    combo->setEnabled(state.enabled);
}

// An equal text is not set again, because QLineEdit::setText moves the caret to the end and clears
// the undo history of a box the user may be editing. The blocker keeps the textChanged handler
// from writing the text back into logic_.
void ShowBox(QLineEdit* box, const QString& text)
{
    if (box->text() != text) {
        const QSignalBlocker block(box);
        box->setText(text);
    }
}

// A box that takes no clipboard, no drop and no context menu, Enter moving on.
TextBoxFilter::Options BoxOptions(Keys keys, int maxBytes)
{
    TextBoxFilter::Options o;
    o.keys = keys;
    o.blockClipboard = true;
    o.enterToTab = true;
    // The caller gives the byte limit: 3 for the group ID box, 4 for the other ID box, 8 for the
    // call ID box.
    o.maxBytes = maxBytes;
    return o;
}

} // namespace

// The widgets must exist first, because Form_Load writes captions and entries into them.
FrmAlert::FrmAlert(QWidget* parent) : QDialog(parent)
{
    BuildControls();
    Form_Load();
}

// Registers the launcher under "FrmAlert". Each launch builds a fresh dialog on the stack,
// parented to the active window, and runs it through the platform prompt, so the logic is loaded
// anew every time.
void FrmAlert::Install()
{
    frmMain_Launchers::set(QStringLiteral("FrmAlert"), [] {
        FrmAlert dlg(QApplication::activeWindow());
        platform::prompt().exec(dlg);
    });
}

void FrmAlert::BuildControls()
{
    for (auto& f : Frame1)
        f = new QGroupBox(this);
    Frame2 = new QGroupBox(Frame1[0]);
    // Puts the label in column 0 and the list in column 1 of the given row; the buddy lets the
    // label's mnemonic focus the list.
    const auto list = [](QWidget* parent, QGridLayout* g, int row, QLabel*& label, PickList*& combo) {
        label = RightLabel(parent);
        combo = new PickList(parent);
        label->setBuddy(combo);
        g->addWidget(label, row, 0);
        g->addWidget(combo, row, 1);
    };

    // Analog alarm, with the ZDC1200 frame at its foot.
    auto* ga = new QGridLayout(Frame1[0]);
    // AnaCycleList is inclusive, so this covers lists 0 to AnaCycleList, one row each.
    for (int k = 0; k <= L::AnaCycleList; ++k)
        list(Frame1[0], ga, k, label1_[size_t(k)], Combo1[size_t(k)]);
    auto* gz = new QGridLayout(Frame2);
    list(Frame2, gz, 0, label1_[L::ZdcCallTypeList], Combo1[L::ZdcCallTypeList]);
    // The two ID boxes take rows 1 and 2 under the ZDC1200 call type; their labels use the label1_
    // slots from kAnaLists on, after the list labels.
    for (int i = 0; i < 2; ++i) {
        label1_[size_t(L::kAnaLists + i)] = RightLabel(Frame2);
        txtText1[size_t(i)] = new QLineEdit(Frame2);
        label1_[size_t(L::kAnaLists + i)]->setBuddy(txtText1[size_t(i)]);
        gz->addWidget(label1_[size_t(L::kAnaLists + i)], i + 1, 0);
        gz->addWidget(txtText1[size_t(i)], i + 1, 1);
    }
    // The ZDC1200 frame spans both columns, and the stretch row beneath it keeps the rows packed
    // at the top.
    ga->addWidget(Frame2, L::kAnaLists, 0, 1, 2);
    ga->setRowStretch(L::kAnaLists + 1, 1);

    // Digital alarm: the ring list and its label exist but are never shown.
    auto* gd = new QGridLayout(Frame1[1]);
    int row = 0;
    for (int k : {L::DigiKindList, L::DigiChanList, L::CallTypeList})
        list(Frame1[1], gd, row++, label2_[size_t(k)], Combo2[size_t(k)]);
    label3_ = RightLabel(Frame1[1]);
    Text1 = new QLineEdit(Frame1[1]);
    label3_->setBuddy(Text1);
    gd->addWidget(label3_, row, 0);
    gd->addWidget(Text1, row++, 1);
    for (int k = L::DigiTimeList; k <= L::DigiCycleList; ++k)
        list(Frame1[1], gd, row++, label2_[size_t(k)], Combo2[size_t(k)]);
    Check2 = new QCheckBox(Frame1[1]);
    gd->addWidget(Check2, row++, 1);
    gd->setRowStretch(row, 1);
    // The ring list is built and labelled but never added to a layout, and it stays hidden.
    label2_[L::RingList] = RightLabel(Frame1[1]);
    Combo2[L::RingList] = new PickList(Frame1[1]);
    label2_[L::RingList]->hide();
    Combo2[L::RingList]->hide();

    // Lone worker.
    auto* gl = new QGridLayout(Frame1[2]);
    for (int k = 0; k < L::kAloneLists; ++k)
        list(Frame1[2], gl, k, label4_[size_t(k)], Combo3[size_t(k)]);

    // Tilt alarm, the sound patterns, OK and Cancel.
    Check1 = new QCheckBox(this);
    label5_ = RightLabel(this);
    Combo4 = new PickList(this);
    label5_->setBuddy(Combo4);
    Command_RB = new QPushButton(this);
    CommandOK = new QPushButton(this);
    CommandCANCEL = new QPushButton(this);
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);

    auto* right = new QVBoxLayout;
    right->addWidget(Frame1[1]);
    right->addWidget(Frame1[2]);
    auto* upper = new QHBoxLayout;
    upper->addWidget(Frame1[0], 1);
    upper->addLayout(right, 1);
    auto* tilt = new QHBoxLayout;
    tilt->addWidget(Check1);
    tilt->addSpacing(24);
    tilt->addWidget(label5_);
    tilt->addWidget(Combo4);
    tilt->addStretch(1);
    tilt->addWidget(Command_RB);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCANCEL);
    auto* main = new QVBoxLayout(this);
    main->addLayout(upper);
    main->addLayout(tilt);
    main->addLayout(buttons);

    // Boxes: hexadecimal IDs (a-f raised) and the call ID (digits only: a sign would store a
    // call ID the radio cannot hold).
    for (int i = 0; i < 2; ++i) {
        QLineEdit* b = txtText1[size_t(i)];
        TextBoxFilter::Options o = BoxOptions(Keys::HexUpper, i == L::kGroupBox ? 3 : 4);
        // On leaving a box, the logic normalises and stores its text, and ShowState then shows the
        // result in the box.
        o.onFocusOut = [this, i] {
            logic_.txtText1_LostFocus(i);
            ShowState();
        };
        TextBoxFilter::Install(b, o);
        b->setContextMenuPolicy(Qt::NoContextMenu);
        b->setAcceptDrops(false);
        // Every keystroke is mirrored into logic_, so the logic always sees the current text, even
        // before focus leaves the box.
        connect(b, &QLineEdit::textChanged, this, [this, i] { logic_.txtText1[size_t(i)] = txtText1[size_t(i)]->text(); });
    }
    TextBoxFilter::Install(Text1, BoxOptions(Keys::Number, 8));
    Text1->setContextMenuPolicy(Qt::NoContextMenu);
    Text1->setAcceptDrops(false);
    connect(Text1, &QLineEdit::textChanged, this, [this] { logic_.Text1[L::kCallIdBox] = Text1->text(); });

    // Only analog and digital picks are followed by ShowState, since they can change other lists
    // and the ZDC1200 frame. Lone-worker and tilt picks go to logic_ without refreshing the
    // window.
    for (int k = 0; k < L::kAnaLists; ++k)
        Combo1[size_t(k)]->setHandler([this, k] {
            logic_.Choose1(k, Combo1[size_t(k)]->currentIndex());
            ShowState();
        });
    for (int k = 0; k < L::kDigiLists; ++k)
        Combo2[size_t(k)]->setHandler([this, k] {
            logic_.Choose2(k, Combo2[size_t(k)]->currentIndex());
            ShowState();
        });
    for (int k = 0; k < L::kAloneLists; ++k)
        Combo3[size_t(k)]->setHandler([this, k] { logic_.Choose3(k, Combo3[size_t(k)]->currentIndex()); });
    Combo4->setHandler([this] { logic_.Choose4(Combo4->currentIndex()); });
    // A user toggle sets the value and clears its kept state; ShowState later passes both to
    // KeptCheckBox::Show.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        logic_.Check1 = on;
        logic_.Check1Kept.reset();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        logic_.Check2 = on;
        logic_.Check2Kept.reset();
    });
    connect(Command_RB, &QPushButton::clicked, this, &FrmAlert::Command_RB_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmAlert::CommandOK_Click);
    // Cancel goes through the overridden reject, so it shares the Esc and close-box path.
    connect(CommandCANCEL, &QPushButton::clicked, this, &FrmAlert::reject);
    TextBoxFilter::NoDefaultButtons(this);

    // Enter and Tab follow the layout: analog, ZDC1200, digital, lone worker, tilt, buttons.
    QList<QWidget*> order;
    for (int k = 0; k < L::kAnaLists; ++k)
        order << Combo1[size_t(k)];
    order << txtText1[0] << txtText1[1] << Combo2[L::DigiKindList] << Combo2[L::DigiChanList]
          << Combo2[L::CallTypeList] << Text1;
    for (int k = L::DigiTimeList; k <= L::DigiCycleList; ++k)
        order << Combo2[size_t(k)];
    order << Check2 << Combo3[0] << Combo3[1] << Combo3[2] << Check1 << Combo4 << Command_RB << CommandOK
          << CommandCANCEL;
    // Chains consecutive pairs; the hidden ring list is left out, so focus never lands on it.
    for (qsizetype n = 1; n < order.size(); ++n)
        setTabOrder(order[n - 1], order[n]);
}

// The entries are filled before ShowState, so ShowList finds equal texts and only sets positions
// and enabled flags.
void FrmAlert::Form_Load()
{
    logic_.Form_Load();
    setWindowTitle(logic_.caption);
    for (int f = 0; f < 3; ++f)
        Frame1[size_t(f)]->setTitle(logic_.frameCaptions[size_t(f)]);
    Frame2->setTitle(logic_.zdcCaption);
    for (size_t k = 0; k < label1_.size(); ++k)
        label1_[k]->setText(logic_.label1[k]);
    for (size_t k = 0; k < label2_.size(); ++k)
        label2_[k]->setText(logic_.label2[k]);
    label3_->setText(logic_.label3[0]);
    for (size_t k = 0; k < label4_.size(); ++k)
        label4_[k]->setText(logic_.label4[k]);
    label5_->setText(logic_.label5Caption);
    Check1->setText(logic_.check1Caption);
    Check2->setText(logic_.check2Caption);
    Command_RB->setText(logic_.rbCaption);
    CommandOK->setText(ModFunLang::GetLangText(90000));
    CommandCANCEL->setText(ModFunLang::GetLangText(90001));
    for (int k = 0; k < L::kAnaLists; ++k)
        SetItems(Combo1[size_t(k)], logic_.Combo1[size_t(k)]);
    for (int k = 0; k < L::kDigiLists; ++k)
        SetItems(Combo2[size_t(k)], logic_.Combo2[size_t(k)]);
    for (int k = 0; k < L::kAloneLists; ++k)
        SetItems(Combo3[size_t(k)], logic_.Combo3[size_t(k)]);
    SetItems(Combo4, logic_.Combo4);
    ShowState();
}

// Copies every list, box, check and the ZDC1200 frame's enabled flag from logic_ into the widgets;
// widgets are never read back here.
void FrmAlert::ShowState()
{
    for (int k = 0; k < L::kAnaLists; ++k)
        ShowList(Combo1[size_t(k)], logic_.Combo1[size_t(k)]);
    for (int k = 0; k < L::kDigiLists; ++k)
        ShowList(Combo2[size_t(k)], logic_.Combo2[size_t(k)]);
    for (int k = 0; k < L::kAloneLists; ++k)
        ShowList(Combo3[size_t(k)], logic_.Combo3[size_t(k)]);
    ShowList(Combo4, logic_.Combo4);
    Frame2->setEnabled(logic_.zdcEnabled);
    for (int i = 0; i < 2; ++i)
        ShowBox(txtText1[size_t(i)], logic_.txtText1[size_t(i)]);
    ShowBox(Text1, logic_.Text1[L::kCallIdBox]);
    // Without the blockers, showing a check state would fire toggled, whose handler clears the
    // kept state that KeptCheckBox::Show has just been given.
    const QSignalBlocker b1(Check1), b2(Check2);
    KeptCheckBox::Show(Check1, logic_.Check1, logic_.Check1Kept);
    KeptCheckBox::Show(Check2, logic_.Check2, logic_.Check2Kept);
}

void FrmAlert::Command_RB_Click()
{
    // The pattern dialog commits into gAlarm itself; nothing here changes when it returns.
    Frm_AlertVoice dlg(this);
    platform::prompt().exec(dlg);
}

// The logic commits first; the box rules are then switched off, so focus leaving a box as the
// dialog closes runs no box handling after the commit.
void FrmAlert::CommandOK_Click()
{
    logic_.CommandOK_Click();
    StopBoxRules();
    accept();
}

void FrmAlert::StopBoxRules()
{
    // TextBoxFilter::Of can give null for a box, which is then skipped.
    for (QLineEdit* b : {txtText1[0], txtText1[1], Text1})
        if (TextBoxFilter* f = TextBoxFilter::Of(b))
            f->setRulesEnabled(false);
}

void FrmAlert::reject()
{
    // Cancel, Esc and the close box store nothing, so no box check runs.
    StopBoxRules();
    QDialog::reject();
}
