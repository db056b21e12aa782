/*
 * Dialog that sets the repeat-names mode. OK writes the box's state to gSameName (1 ticked, 0
 * cleared), stores it through ModMain::WriteSameName and accepts; closing the window any other way
 * changes nothing.
 */
#include "core/ui/Frm_ToolMode.h"

#include "core/ModMain.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Frm_ToolMode::Frm_ToolMode(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_ToolMode"));
    setWindowTitle(QStringLiteral("Mode Select"));
    // The box starts empty every time, whatever the current setting.
    Check1 = new QCheckBox(QStringLiteral("Contacts name is not unique    Channel name is not unique"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    CommandOK = new QPushButton(QStringLiteral("&OK"), this);
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandOK->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(CommandOK);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Check1);
    layout->addLayout(row);
    connect(CommandOK, &QPushButton::clicked, this, &Frm_ToolMode::onOk);
    // The close box rejects: nothing changes.
}

void Frm_ToolMode::onOk()
{
    // The box always starts unticked, so pressing OK without ticking it sets the mode back to 0
    // whatever it was.
    gSameName = Check1->isChecked() ? 1 : 0;
    ModMain::WriteSameName(gSameName);
    accept();
}
