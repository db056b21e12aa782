#include "core/ui/Frm_Annex.h"

#include "core/FeatureFlags.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/ModPubFun_Captions.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

Frm_Annex::Frm_Annex(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Annex"));
    auto* layout = new QVBoxLayout(this);
    static const char* const kCaptions[6] = {"GPS", "Bluetooth", "500 Hours Record", "Vibration", "Ana APRS",
                                             "Digi Ana APRS"};
    for (int i = 0; i < 6; ++i) {
        Check1[i] = new QCheckBox(QString::fromLatin1(kCaptions[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(gFeatureFlags[i + FeatureFlag::Gps] != 0);
        layout->addWidget(Check1[i]);
    }
    auto* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    layout->addWidget(buttons);

    setWindowTitle(ModFunLang::GetLangText(29310));
    ModPubFun::SetOkCancelCaption(this);
    // The first start shows this box before any window: Enter takes it as it stands (OK), and OK
    // and Cancel have letters of their own, so that it needs no mouse.
    CommandOK->setText(ModFunLang::GetLangText(29311));
    CommandCANCEL->setText(ModFunLang::GetLangText(29312));
    CommandOK->setDefault(true);

    connect(CommandOK, &QPushButton::clicked, this, &Frm_Annex::onOk);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Annex::onOk()
{
    for (int i = 0; i < 6; ++i)
        gFeatureFlags[i + FeatureFlag::Gps] = Check1[i]->isChecked() ? 1 : 0;
    Mod_Check_List::SaveExtFile();
    // The tree's zone-bar and APRS pages follow the flags; on the first run there is no window yet.
    MainWindow::LoadShowTree();
    accept();
}
