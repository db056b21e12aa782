/*
 * Dialog with one check box for each of feature flags 0 to 4. The constructor ticks each box from
 * gFeatureFlags; OK writes all five back and saves them with Mod_Check_List::SaveExtFile. Cancel
 * leaves the flags untouched.
 */
#include "core/ui/Frm_Extended.h"

#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ui/ModPubFun_Captions.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Frm_Extended::Frm_Extended(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Extended"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(Label1);
    // Text 10505 is not used by this dialog.
    static constexpr long long kCaptions[5] = {10504, 10506, 10507, 10508, 10509};
    // Box i shows flag i and takes its caption from kCaptions[i], so box 1 is captioned by text
    // 10506.
    for (int i = 0; i < 5; ++i) {
        Check1[i] = new QCheckBox(ModFunLang::GetLangText(kCaptions[i]), this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
        Check1[i]->setChecked(gFeatureFlags[i] != 0);
        layout->addWidget(Check1[i]);
    }
    auto* buttons = ModPubFun::AddOkCancelButtons(this, CommandOK, CommandCANCEL);
    layout->addWidget(buttons);

    setWindowTitle(ModFunLang::GetLangText(29300));
    Label1->setText(ModFunLang::GetLangText(12005));
    ModPubFun::SetOkCancelCaption(this);

    connect(CommandOK, &QPushButton::clicked, this, &Frm_Extended::onOk);
    connect(CommandCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm_Extended::onOk()
{
    // Every flag is rewritten as 1 when ticked and 0 otherwise, so a stored nonzero value such as
    // 2 comes back as 1.
    for (int i = 0; i < 5; ++i)
        gFeatureFlags[i] = Check1[i]->isChecked() ? 1 : 0;
    Mod_Check_List::SaveExtFile(); // a failed save keeps the flags for this run, silently
    accept();
}
