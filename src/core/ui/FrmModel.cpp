/*
 * Dialog showing the radio model and its band variants as held by FrmModel_Logic. The constructor
 * builds a fixed layout, loads the logic and copies its lists, indexes and text into the widgets.
 * Choosing a variant goes back to the logic, and applyState then redraws everything from it. OK
 * hands over to the logic's Ok and closes the dialog.
 */
#include "core/ui/FrmModel.h"

#include "core/ModFunLang.h"
#include "core/ui/ModPubFun_Captions.h"
#include "platform/Prompt.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Labels keep this gap (twips) to the combo they name.
constexpr double kLabelGap = 50;

// Sets the Qt object name and returns the same pointer, so a widget is created, named and stored
// in one expression.
template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

FrmModel::FrmModel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmModel"));
    Label1_0 = named(new QLabel(this), "Label1_0");
    Label1_1 = named(new QLabel(this), "Label1_1");
    Combo1_0 = named(new QComboBox(this), "Combo1_0");
    Combo1_1 = named(new QComboBox(this), "Combo1_1");
    Text1 = named(new QPlainTextEdit(this), "Text1");
    CommandOK = named(new QPushButton(this), "CommandOK");
    CommandCANCEL = named(new QPushButton(this), "CommandCANCEL");
    // Turning off auto-default keeps a focused button from becoming the dialog's default for
    // Enter.
    for (QPushButton* b : {CommandOK, CommandCANCEL})
        b->setAutoDefault(false);
    Combo1_0->setEnabled(false);  // one model only: shown, not chosen
    Text1->setReadOnly(true);

    const QString other = QStringLiteral("OTHER");
    setWindowTitle(ModFunLang::GetLangText(2300, other));
    Label1_0->setText(ModFunLang::GetLangText(2301, other));
    Label1_1->setText(ModFunLang::GetLangText(2302, other));
    ModPubFun::SetOkCancelCaption(this);

    // Fixed small form: fields in one column, labels placed against them after their texts are known.
    Combo1_0->setGeometry(120, 12, 200, 24);
    Combo1_1->setGeometry(120, 44, 200, 24);
    Text1->setGeometry(120, 76, 200, 48);
    CommandOK->setGeometry(120, 136, 95, 26);
    CommandCANCEL->setGeometry(225, 136, 95, 26);
    // adjustSize fits each label to its text first, so the later placement against the combo works
    // from its real width.
    for (QLabel* l : {Label1_0, Label1_1}) {
        l->adjustSize();
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    Label1_0->move(0, 16);
    Label1_1->move(0, 48);
    ModPubFun::SetLabelLeftOfCombo(Label1_0, Combo1_0, kLabelGap);
    ModPubFun::SetLabelLeftOfCombo(Label1_1, Combo1_1, kLabelGap);
    setFixedSize(340, 176);

    // Load must run before applyState, which only copies what the logic already holds.
    logic_.Load();
    applyState();

    connect(Combo1_1, &QComboBox::currentIndexChanged, this, &FrmModel::onVariantChosen);
    connect(CommandOK, &QPushButton::clicked, this, &FrmModel::onOk);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmModel::ShowModal(QWidget* parent)
{
    FrmModel dlg(parent);
    platform::prompt().exec(dlg);
}

void FrmModel::applyState()
{
    // The blockers stop clear and setCurrentIndex from emitting currentIndexChanged, which would
    // call onVariantChosen in the middle of a refill.
    const QSignalBlocker b0(Combo1_0);
    const QSignalBlocker b1(Combo1_1);
    Combo1_0->clear();
    Combo1_0->addItems(logic_.modelItems);
    Combo1_0->setCurrentIndex(logic_.modelIndex);
    Combo1_1->clear();
    Combo1_1->addItems(logic_.variantItems);
    Combo1_1->setCurrentIndex(logic_.variantIndex);
    // The logic's text uses CRLF breaks; they are turned into "\n", the line break the plain-text
    // box expects.
    Text1->setPlainText(QString(logic_.showText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void FrmModel::onVariantChosen(int index)
{
    // The logic decides the new state from the index; applyState then refreshes every widget from
    // it, not only the variant combo.
    logic_.SelectVariant(index);
    applyState();
}

void FrmModel::onOk()
{
    logic_.Ok();
    accept();  // closes also after Cancel in the question and when nothing changed
}
