/*
 * Asks for a password in a masked box prefilled from gPassWordInput. OK writes the box's text back
 * through RTrimNul and closes; Cancel closes and leaves gPassWordInput as it was. Install gives
 * ModPassWord the Ask function, which runs a new dialog through the prompter, and installs its
 * hook.
 */
#include "link/ui/FrmPassWord.h"

#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModPubFun.h"
#include "core/ModShowFreFun.h"
#include "core/ui/ModPubFun_Captions.h"
#include "core/ui/Module1.h"
#include "link/ModPassWord.h"
#include "platform/Prompt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

FrmPassWord::FrmPassWord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    setFixedSize(320, 100);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setProperty(Module1::kTagProperty, 3101);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // masked as "*"
    Text1->setGeometry(170, 18, 120, 24);
    CommandOK = new QPushButton(QStringLiteral("OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setGeometry(80, 60, 80, 26);
    // Enter presses OK; Cancel is kept from becoming the default.
    CommandOK->setDefault(true);
    CommandCANCEL = new QPushButton(QStringLiteral("Cancel"), this);
    CommandCANCEL->setObjectName(QStringLiteral("CommandCANCEL"));
    CommandCANCEL->setGeometry(180, 60, 80, 26);
    CommandCANCEL->setAutoDefault(false);

    connect(CommandOK, &QPushButton::clicked, this, &FrmPassWord::CommandOK_Click);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    SetFormText();
    ShowPassWord();
}

void FrmPassWord::SetFormText()
{
    setWindowTitle(ModFunLang::GetLangText(3100));
    Label1->setText(ModFunLang::GetLangText(3101));
    Label1->adjustSize();
    // A long translation moves the box (and widens the window) rather than cutting the label.
    const int textX = std::max(170, 12 + Label1->width() + ModPubFun::TwipsToPixels(50));
    Text1->move(textX, Text1->y());
    setFixedSize(std::max(320, textX + Text1->width() + 20), height());
    // This centres the label vertically on the box before SetLabelLeftOfText sets its x.
    Label1->move(Label1->x(), Text1->y() + (Text1->height() - Label1->height()) / 2);
    ModPubFun::SetLabelLeftOfText(Label1, Text1, 50);
    ModPubFun::SetOkCancelCaption(this);
}

void FrmPassWord::ShowPassWord()
{
    Text1->setText(gPassWordInput);
}

void FrmPassWord::CommandOK_Click()
{
    gPassWordInput = ModShowFreFun::RTrimNul(Text1->text());
    accept();
}

void FrmPassWord::Ask()
{
    // Each call builds a new dialog, so it shows the current gPassWordInput.
    FrmPassWord dlg;
    platform::prompt().exec(dlg);
}

void FrmPassWord::Install()
{
    ModPassWord::SetPassWordAsker(&FrmPassWord::Ask);
    ModPassWord::InstallPassWordHook();
}
