/*
 * Edits a user-defined tone set in a modal dialog over a Frm5ToneDefTS_Logic. The logic loads
 * first, so each of the kBoxes line edits starts with its stored text. Typing copies text into the
 * logic at once. Leaving a box lets the logic check that entry and writes the logic's version back
 * to the box. OK hands the logic the index of the focused box, then stops the box filters and
 * closes. Cancel only stops the filters and closes.
 */
#include "signalling/ui/Frm5ToneDefTS.h"

#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "signalling/ui/Tone5Ui.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Frm5ToneDefTS::Frm5ToneDefTS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    logic_.Form_Load();
    setWindowTitle(logic_.Caption);
    auto* top = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    for (int i = 0; i < Frm5ToneDefTS_Logic::kBoxes; ++i) {
        const auto iu = static_cast<std::size_t>(i);
        // The label is the index in uppercase hex, so i = 10 shows "A".
        auto* label = new QLabel(QString::number(i, 16).toUpper(), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* box = new QLineEdit(logic_.Text1[iu], this);
        Text1[iu] = box;
        // Digits 0..7 on the left, 8..F on the right.
        grid->addWidget(label, i % 8, (i / 8) * 2);
        grid->addWidget(box, i % 8, (i / 8) * 2 + 1);
        TextBoxFilter* f = Tone5Ui::FilterBox(box, Frm5ToneDefTS_Logic::kBoxChars, &Frm5ToneDefTS_Logic::FilterKey, true, true);
        // The text is pushed before the check and read back after it, so whatever the logic
        // changed is shown in the box.
        f->options().onFocusOut = [this, i, box] {
            logic_.Text1[static_cast<std::size_t>(i)] = box->text();
            logic_.Text1_LostFocus(i);
            box->setText(logic_.Text1[static_cast<std::size_t>(i)]);
        };
        filters_ << f;
        connect(box, &QLineEdit::textChanged, this, [this, iu, box] { logic_.Text1[iu] = box->text(); });
    }
    top->addLayout(grid);
    top->addWidget(ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL));
    ModPubFun::SetOkCancelCaption(this);
    for (int i = 1; i < Frm5ToneDefTS_Logic::kBoxes; ++i)
        setTabOrder(Text1[static_cast<std::size_t>(i - 1)], Text1[static_cast<std::size_t>(i)]);
    setTabOrder(Text1.back(), CommandOK);
    setTabOrder(CommandOK, CommandCANCEL);
    connect(CommandOK, &QPushButton::clicked, this, [this] {
        // active stays -1 when no box has focus. The dialog then closes whatever CommandOK_Click
        // did.
        int active = -1;
        for (int i = 0; i < Frm5ToneDefTS_Logic::kBoxes; ++i)
            if (Text1[static_cast<std::size_t>(i)]->hasFocus())
                active = i;
        logic_.CommandOK_Click(active);
        stopRules();
        accept();
    });
    connect(CommandCANCEL, &QPushButton::clicked, this, &Frm5ToneDefTS::reject);
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);
}

void Frm5ToneDefTS::stopRules()
{
    for (TextBoxFilter* f : filters_)
        f->setRulesEnabled(false);
}

void Frm5ToneDefTS::reject()
{
    stopRules();
    QDialog::reject();
}
