#include "link/ui/FrmComSet.h"

#include "core/ModFunLang.h"
#include "core/ui/ModPubFun_Captions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

FrmComSet::FrmComSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmComSet"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(220);
    CommandOK = new QPushButton(this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCANCEL = new QPushButton(this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    CommandOK->setAutoDefault(false);
    CommandCANCEL->setAutoDefault(false);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(CommandOK, QDialogButtonBox::AcceptRole);
    buttons->addButton(CommandCANCEL, QDialogButtonBox::RejectRole);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(7);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Combo1, 0, 1);
    grid->addWidget(buttons, 1, 0, 1, 2);

    SetFormText();
    logic.Load();
    showLogic();

    connect(Combo1, &QComboBox::activated, this, [this](int i) {
        typed_.clear();
        logic.Choose(i);
    });
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& t) { typed_ = t; });
    connect(CommandOK, &QPushButton::clicked, this, &FrmComSet::onOk);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    ReShowComPortTimer = new QTimer(this);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer->setInterval(3000);
    ReShowComPortTimer->setTimerType(Qt::PreciseTimer);
    connect(ReShowComPortTimer, &QTimer::timeout, this, &FrmComSet::ReShowComPortTimer_Timer);
    ReShowComPortTimer->start();
}

FrmComSet::~FrmComSet() = default;

void FrmComSet::SetFormText()
{
    setWindowTitle(ModFunLang::GetLangText(1401));
    Label1->setText(ModFunLang::GetLangText(1402));
    ModPubFun::SetOkCancelCaption(this);
}

void FrmComSet::showLogic()
{
    const QSignalBlocker block(Combo1);
    Combo1->clear();
    Combo1->addItems(logic.entries);
    Combo1->setCurrentIndex(logic.current); // -1 leaves nothing selected
    if (logic.current < 0)
        Combo1->setEditText(QString());
    if (!typed_.isEmpty())
        Combo1->setEditText(typed_);
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    logic.Refresh();
    showLogic();
}

void FrmComSet::onOk()
{
    logic.Ok(Combo1->currentText());
    accept();
}

void FrmComSet::done(int r)
{
    ReShowComPortTimer->stop(); // closing in any way stops the refresh
    QDialog::done(r);
}
