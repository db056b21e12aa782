/*
 * Runs a one-checkbox dialog whose box mirrors the global gTimeCheck. The constructor builds the
 * box and a centred OK button, sets their captions, then loads the box from gTimeCheck. OK writes
 * the box back as 1 or 0 and accepts. Ask runs a parentless instance through the platform
 * prompter.
 */
#include "link/ui/Frm_TimeCheck.h"

#include "core/ModFunLang.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/Module1.h"
#include "memmap/ModComm_Option.h"
#include "platform/Prompt.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Frm_TimeCheck::Frm_TimeCheck(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_TimeCheck"));
    setWindowTitle(QStringLiteral("Time Check"));
    auto* layout = new QVBoxLayout(this);
    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setProperty(Module1::kTagProperty, 91002);
    Check1->setText(ModFunLang::GetLangText(91002));
    layout->addWidget(Check1);
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(CommandOK);
    row->addStretch();
    layout->addLayout(row);

    ModPubFun::SetOkCancelCaption(this);

    connect(CommandOK, &QPushButton::clicked, this, &Frm_TimeCheck::CommandOK_Click);
    ShowTimeCheck();
}

void Frm_TimeCheck::ShowTimeCheck()
{
    // Any positive value shows as checked, so a stored 2 appears ticked and OK turns it into 1.
    Check1->setChecked(gTimeCheck > 0);
}

void Frm_TimeCheck::CommandOK_Click()
{
    gTimeCheck = Check1->isChecked() ? 1 : 0;
    accept();
}

void Frm_TimeCheck::Ask()
{
    Frm_TimeCheck dlg;
    platform::prompt().exec(dlg);
}
