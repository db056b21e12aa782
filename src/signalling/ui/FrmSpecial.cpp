/*
 * Builds the special-call composer over a FrmSpecial_Logic made from the five-tone editor's logic:
 * two head lists, a message frame with a called-ID box and a message box, and an ANI frame with a
 * called-ID box and a list. User actions flow into the logic as list indexes, box texts and the
 * kind choice. ShowState copies the logic back to the widgets under the showing_ flag, so that
 * copy is not written back again. Form_Load must run before the captions and ShowState read the
 * logic.
 */
#include "signalling/ui/FrmSpecial.h"

#include "core/ui/TextBoxFilter.h"
#include "core/ui/ModPubFun_Captions.h"
#include "signalling/ui/Tone5Ui.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Tone5Ui::LabelGrid;
using Tone5Ui::RightLabel;
using Tone5Ui::ShowList;

FrmSpecial::FrmSpecial(Frm5Tone_Logic& editor, QWidget* parent) : QDialog(parent), logic_(editor)
{
    setObjectName(QStringLiteral("FrmSpecial"));
    auto* top = new QVBoxLayout(this);
    auto* head = LabelGrid();
    for (std::size_t i = 0; i < 2; ++i) {
        Label1[i] = RightLabel(this);
        Combo1[i] = new QComboBox(this);
        head->addWidget(Label1[i], static_cast<int>(i), 0);
        head->addWidget(Combo1[i], static_cast<int>(i), 1);
    }
    top->addLayout(head);
    // Only the index is stored; the window is not redrawn for this list.
    connect(Combo1[0], &QComboBox::activated, this, [this](int pos) { logic_.Combo1[0].index = pos; });
    // The kind choice goes through ChooseKind, and then the whole window is redrawn from the
    // logic.
    connect(Combo1[1], &QComboBox::activated, this, [this](int pos) {
        logic_.ChooseKind(pos);
        ShowState();
    });

    MessageFrame = new QGroupBox(this);
    auto* m = LabelGrid();
    Label2[0] = RightLabel(MessageFrame);
    Text1[0] = addBox(FrmSpecial_Logic::Box::Text1_0, FrmSpecial_Logic::kCalledIdChars, logic_.Text1[0]);
    Label3 = RightLabel(MessageFrame);
    Text2 = addBox(FrmSpecial_Logic::Box::Text2, FrmSpecial_Logic::kMessageChars, logic_.Text2);
    m->addWidget(Label2[0], 0, 0);
    m->addWidget(Text1[0], 0, 1);
    m->addWidget(Label3, 1, 0);
    m->addWidget(Text2, 1, 1);
    MessageFrame->setLayout(m);
    top->addWidget(MessageFrame);

    AniFrame = new QGroupBox(this);
    auto* a = LabelGrid();
    Label2[1] = RightLabel(AniFrame);
    Text1[1] = addBox(FrmSpecial_Logic::Box::Text1_1, FrmSpecial_Logic::kCalledIdChars, logic_.Text1[1]);
    Label5 = RightLabel(AniFrame);
    Combo3 = new QComboBox(AniFrame);
    a->addWidget(Label2[1], 0, 0);
    a->addWidget(Text1[1], 0, 1);
    a->addWidget(Label5, 1, 0);
    a->addWidget(Combo3, 1, 1);
    AniFrame->setLayout(a);
    top->addWidget(AniFrame);
    connect(Combo3, &QComboBox::activated, this, [this](int pos) { logic_.Combo3.index = pos; });
    top->addStretch(1);

    // A short called ID is only reported: the focus goes where the user sent it.
    for (int i = 0; i < 2; ++i)
        TextBoxFilter::Of(Text1[static_cast<std::size_t>(i)])->options().onFocusOut = [this, i] {
            // i is captured by value, so each box reports its own index, 0 or 1.
            logic_.Text1_LostFocus(i);
        };

    top->addWidget(ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL));
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // If the logic refuses OK, the dialog stays open. If it accepts, the box rules are
        // switched off first, so focus leaving a box while the dialog closes runs no check.
        if (logic_.CommandOK_Click()) {
            for (TextBoxFilter* f : filters_)
                f->setRulesEnabled(false);
            accept();
        }
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, &FrmSpecial::reject);
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);

    logic_.Form_Load();
    setWindowTitle(logic_.Caption);
    Label1[0]->setText(logic_.Label1[0]);
    Label1[1]->setText(logic_.Label1[1]);
    Label2[0]->setText(logic_.Label2[0]);
    Label2[1]->setText(logic_.Label2[1]);
    Label3->setText(logic_.Label3);
    Label5->setText(logic_.Label5);
    MessageFrame->setTitle(logic_.MessageFrame);
    CommandOK->setText(logic_.OkCaption);
    CommandCANCEL->setText(logic_.CancelCaption);
    ShowState();
}

// Creates a filtered box in the dialog and ties its text to state: each user edit is copied into
// state.text, and edits made by ShowState are skipped. state is captured by reference, so it must
// be a part of logic_, which lives as long as the dialog and its boxes.
QLineEdit* FrmSpecial::addBox(FrmSpecial_Logic::Box which, int limit, Tone5Box& state)
{
    auto* box = new QLineEdit(this);
    // The key filter passes which box this is to FrmSpecial_Logic::FilterKey, so each box has its
    // own character rules. The box's filter is kept in filters_ so it can be switched off on OK or
    // cancel.
    filters_ << Tone5Ui::FilterBox(box, limit, [which](int k) { return FrmSpecial_Logic::FilterKey(which, k); }, true,
                                   true);
    connect(box, &QLineEdit::textChanged, this, [this, box, &state] {
        if (!showing_)
            state.text = box->text();
    });
    return box;
}

void FrmSpecial::ShowState()
{
    // Set for the whole method, so textChanged from the setText calls below is not copied back
    // into the logic.
    showing_ = true;
    Combo1[0]->setVisible(logic_.Combo1[0].visible);
    ShowList(Combo1[0], logic_.Combo1[0]);
    ShowList(Combo1[1], logic_.Combo1[1]);
    ShowList(Combo3, logic_.Combo3);
    MessageFrame->setVisible(logic_.MessageVisible);
    AniFrame->setVisible(logic_.AniVisible);
    AniFrame->setTitle(logic_.AniFrame);
    // Only differing text is set, so an unchanged box keeps its cursor and selection.
    for (std::size_t i = 0; i < 2; ++i)
        if (Text1[i]->text() != logic_.Text1[i].text)
            Text1[i]->setText(logic_.Text1[i].text);
    if (Text2->text() != logic_.Text2.text)
        Text2->setText(logic_.Text2.text);
    showing_ = false;
}

void FrmSpecial::reject()
{
    // Box rules go off before closing, so cancelling (button, Escape or closing the window) runs
    // no focus-out check on a called-ID box.
    for (TextBoxFilter* f : filters_)
        f->setRulesEnabled(false);
    QDialog::reject();
}
