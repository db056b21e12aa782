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
    // No inline completion: a typed path stays as typed, not lengthened to a listed one.
    Combo1->setCompleter(nullptr);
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
        typed_ = false;
        logic.Choose(i);
    });
    connect(Combo1->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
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
    // Refilling the list rewrites the box: what the user has there is put back afterwards when
    // it was typed, or when the box shows the same entry again.
    QLineEdit* box = Combo1->lineEdit();
    const QString text = box->text();
    const int cursor = box->cursorPosition();
    const int selStart = box->selectionStart();
    const int selLength = box->selectionLength();
    {
        const QSignalBlocker block(Combo1);
        Combo1->clear();
        Combo1->addItems(logic.entries);
        Combo1->setCurrentIndex(logic.current); // -1 leaves nothing selected
        if (logic.current < 0)
            Combo1->setEditText(QString());
    }
    const QSignalBlocker block(box);
    if (!typed_ && box->text() != text) {
        // Another entry shows; a box selected whole (about to be typed over) stays selected whole.
        if (selLength > 0 && selLength == text.size())
            box->selectAll();
        return;
    }
    if (box->text() != text)
        box->setText(text);
    if (selLength <= 0)
        box->setCursorPosition(cursor);
    else if (cursor == selStart) // selected leftwards: the cursor stays at its start
        box->setSelection(selStart + selLength, -selLength);
    else
        box->setSelection(selStart, selLength);
}

void FrmComSet::ReShowComPortTimer_Timer()
{
    logic.Refresh();
    QStringList shown;
    for (int i = 0; i < Combo1->count(); ++i)
        shown << Combo1->itemText(i);
    if (shown == logic.entries && Combo1->currentIndex() == logic.current)
        return; // nothing new: the box and an open list are left alone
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
