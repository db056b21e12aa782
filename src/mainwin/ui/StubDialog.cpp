/*
 * Shows a dialog whose title and centred label are the given name, with a single Close button. It
 * opens either modally through the prompt interface or as one reusable modeless window per name.
 */
#include "mainwin/ui/StubDialog.h"

#include "core/ModFunLang.h"
#include "platform/Prompt.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

StubDialog::StubDialog(const QString& dialogName, QWidget* parent) : QDialog(parent)
{
    setObjectName(dialogName);
    setWindowTitle(dialogName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* label = new QLabel(dialogName, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    // Close rejects the dialog, which ends a modal run.
    CommandClose = new QPushButton(ModFunLang::GetLangText(90002), this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(CommandClose, 0, Qt::AlignHCenter);
    setMinimumWidth(260);
}

void StubDialog::ShowModal(const QString& dialogName, QWidget* parent)
{
    StubDialog dlg(dialogName, parent);
    platform::prompt().exec(dlg);
}

void StubDialog::ShowModeless(const QString& dialogName, QWidget* parent)
{
    // Keeps one guarded pointer per name. Once WA_DeleteOnClose destroys a closed window, its
    // QPointer turns null and the next call builds a new window; a window that is still open is
    // shown, raised and activated again.
    static QHash<QString, QPointer<StubDialog>> open;
    QPointer<StubDialog>& dlg = open[dialogName];
    if (!dlg) {
        dlg = new StubDialog(dialogName, parent);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
    }
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}
