/*
 * Dialog that chooses the interface language: the combo lists three languages by text id, and OK
 * passes the chosen position plus one to ModFunLang::SetLanguage and then calls
 * MainWindow::Form_ReLoad.
 */
#include "core/ui/FrmLanguage.h"

#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ui/ModPubFun_Captions.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmLanguage::FrmLanguage(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmLanguage"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    auto* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Combo1);
    layout->addWidget(buttons);

    const QString prompt = ModFunLang::GetLangText(1503);
    setWindowTitle(prompt);
    Label1->setText(prompt);
    ModPubFun::SetOkCancelCaption(this);
    Combo1->clear();
    for (long long id : {1501, 1502, 1504})
        Combo1->addItem(ModFunLang::GetLangText(id));
    // Combo positions 0 to 2 stand for language indexes 1 to 3; any other gLangIndex leaves
    // nothing chosen (-1).
    Combo1->setCurrentIndex(gLangIndex >= 1 && gLangIndex <= 3 ? gLangIndex - 1 : -1);

    connect(CommandOK, &QPushButton::clicked, this, &FrmLanguage::onOk);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmLanguage::onOk()
{
    // Only for this run: the next start chooses from the locale and the edition again.
    ModFunLang::SetLanguage(Combo1->currentIndex() + 1);
    // Called after SetLanguage, so whatever it reads of the language is already the new choice.
    MainWindow::Form_ReLoad();
    accept();
}
