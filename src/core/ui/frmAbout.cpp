/*
 * Builds the About box: a grid with the program icon, title, version, description and disclaimer
 * between two separators, and an OK button at the bottom right. The constructor lets the form
 * localiser fill the captions first, then sets the version, title, disclaimer and description
 * texts itself and enlarges the title font. ShowModal runs a box on the stack through the prompt
 * interface, and OK clears the comm-log switch before it accepts.
 */
#include "core/ui/frmAbout.h"

#include "core/ModFunLang.h"
#include "core/RunGlobals.h"
#include "core/frmAbout_Logic.h"
#include "core/ui/Module1.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#ifndef T410_PROJECT_VERSION
// Defaults for builds that define no project version or name.
#define T410_PROJECT_VERSION "1.0"
#endif
#ifndef T410_PROJECT_NAME
#define T410_PROJECT_NAME "T410"
#endif

namespace {

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setProperty(Module1::kTagProperty, 5052);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Without an application window icon, the style's information icon is shown.
    const QIcon icon = qApp->windowIcon().isNull() ? style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                                   : qApp->windowIcon();
    picIcon->setPixmap(icon.pixmap(32, 32));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setWordWrap(true);
    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setProperty(Module1::kTagProperty, 101);
    cmdOK->setAutoDefault(false);
    // As the default button, OK takes Enter from any control through QDialog's own handling, and
    // the window rules leave default buttons to it.
    cmdOK->setDefault(true);

    auto* grid = new QGridLayout(this);
    // The icon spans rows 0 to 2 of column 0, the rows below span both columns, and column 1 takes
    // the spare width.
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle, 0, 1);
    grid->addWidget(lblVersion, 1, 1);
    grid->addWidget(lblDescription, 2, 1);
    grid->addWidget(separator(this), 3, 0, 1, 2);
    grid->addWidget(lblDisclaimer, 4, 0, 1, 2);
    grid->addWidget(separator(this), 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    Module1::SetFormLangText(this);
    lblVersion->setText(ModFunLang::GetLangText(2200) + u' '
                        + frmAbout_Logic::VersionNumberText(QStringLiteral(T410_PROJECT_VERSION)));
    lblTitle->setText(QStringLiteral(T410_PROJECT_NAME));
    // After the form localiser, which gives every control the language file's font.
    QFont big = lblTitle->font();
    big.setBold(true);
    // A font set in pixels reports a point size of -1, so its pixel size is scaled by 7/5 instead:
    // 15 px becomes 21.
    if (big.pointSizeF() > 0)
        big.setPointSizeF(big.pointSizeF() * 1.4);
    else
        big.setPixelSize(big.pixelSize() * 7 / 5);
    lblTitle->setFont(big);
    lblDisclaimer->setText(ModFunLang::GetLangText(2100));
    lblDescription->setText(ModFunLang::GetLangText(2101));
    setMinimumWidth(420);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::onOk);
}

void frmAbout::ShowModal(QWidget* parent)
{
    frmAbout dlg(parent);
    platform::prompt().exec(dlg);
}

void frmAbout::onOk()
{
    // The trace switch is not offered to the user: OK always leaves it off.
    gCommLogOn = 0;
    accept();
}
