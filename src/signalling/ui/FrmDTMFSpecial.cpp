/*
 * Builds the DTMF special-call picker: an option list with its single ANI entry, a number box
 * starting at "000", and OK/Cancel buttons. The number box takes digits only, at most three bytes,
 * with the clipboard blocked. When the box loses focus, its text is replaced by
 * FrmDTMF_Logic::PadZeros of that text. On OK the dialog asks FrmDTMF_Logic::SpecialCode for the
 * code made from the number, the separator and the own ID given at construction, hands it to the
 * write callback, and closes accepted.
 */
#include "signalling/ui/FrmDTMFSpecial.h"

#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/TextBoxFilter.h"
#include "signalling/FrmDTMF_Logic.h"
#include "core/ModFunLang.h"
#include "signalling/ui/SignalUi.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FrmDTMFSpecial::FrmDTMFSpecial(QString separator, QString ownId, std::function<void(const QString&)> write,
                               QWidget* parent)
    : QDialog(parent), separator_(std::move(separator)), ownId_(std::move(ownId)), write_(std::move(write))
{
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    setWindowTitle(QStringLiteral("DTMF Special Call"));

    Label1 = new QLabel(ModFunLang::GetLangTextRaw(60064, QStringLiteral("OPTION")), this);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->addItem(QStringLiteral("ANI"));
    Combo1->setCurrentIndex(0);
    SignalUi::EnterMovesFocus(Combo1);

    Frame1 = new QFrame(this);
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label2 = new QLabel(ModFunLang::GetLangTextRaw(60076, QStringLiteral("OPTION")), Frame1);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1 = new QLineEdit(QStringLiteral("000"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto* inner = new QGridLayout(Frame1);
    inner->setHorizontalSpacing(7);
    inner->addWidget(Label2, 0, 0);
    inner->addWidget(Text1, 0, 1);
    Frame1->setVisible(true);

    TextBoxFilter::Options o;
    o.keys = TextBoxRules::Keys::Number;
    o.blockClipboard = true;
    o.enterToTab = true;
    o.maxBytes = 3;
    // Runs on focus-out, so OK reads the text after PadZeros has rewritten it; Cancel is exempted
    // from these focus-out rules below.
    o.onFocusOut = [this] { Text1->setText(FrmDTMF_Logic::PadZeros(Text1->text())); };
    TextBoxFilter::Install(Text1, o);

    QWidget* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    ModPubFun::SetOkCancelCaption(this);
    // Without this, clicking Cancel would first run Text1's focus-out rules.
    TextBoxFilter::SkipLosingFocusRules(CommandCANCEL);
    TextBoxFilter::NoDefaultButtons(this);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(Frame1, 1, 0, 1, 2);
    auto* all = new QVBoxLayout(this);
    all->addLayout(grid);
    all->addWidget(buttons);
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCANCEL);
}

void FrmDTMFSpecial::CommandOK_Click()
{
    // With an empty callback nothing is written, but the dialog still closes accepted.
    if (write_)
        write_(FrmDTMF_Logic::SpecialCode(Text1->text(), separator_, ownId_));
    accept();
}

FrmDTMFSpecial::~FrmDTMFSpecial()
{
    // Signals and box rules stop first, so the focus-out lambda on Text1 cannot run while the
    // dialog's widgets are being destroyed.
    SignalUi::Quiesce(this);
}
