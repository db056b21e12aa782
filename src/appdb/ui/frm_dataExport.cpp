/*
 * Shows the export dialog: a progress bar and one button that starts the export. One dialog
 * instance is kept in a guarded pointer and reused by each ShowModal call. Install registers a
 * launcher that opens the dialog modally over the main window. A click disables the button, runs
 * the export logic and feeds its progress values to the bar.
 */
#include "appdb/ui/frm_dataExport.h"

#include "appdb/frm_dataExport_Logic.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ui/Module1.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Prompt.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Function-local static, so every caller shares one pointer; QPointer turns null once the dialog
// is destroyed, which makes ShowModal build a new one.
QPointer<frm_dataExport>& loaded()
{
    static QPointer<frm_dataExport> dlg;
    return dlg;
}

} // namespace

frm_dataExport::frm_dataExport(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frm_dataExport"));
    setProperty(Module1::kTagProperty, 3200);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMinimumWidth(320);
    layout->addWidget(ProgressBar1);

    cmdCommand1 = new QPushButton(this);
    cmdCommand1->setObjectName(QStringLiteral("cmdCommand1"));
    cmdCommand1->setProperty(Module1::kTagProperty, 3201);
    cmdCommand1->setAutoDefault(false);
    cmdCommand1->setMinimumWidth(120);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdCommand1);
    row->addStretch();
    layout->addLayout(row);

    connect(cmdCommand1, &QPushButton::clicked, this, &frm_dataExport::cmdCommand1_Click);
    SetFormText();
    // Called after SetFormText so the fixed size fits the translated button text.
    setFixedSize(sizeHint());
}

void frm_dataExport::SetFormText()
{
    setWindowTitle(ModFunLang::GetLangText(3200));
    cmdCommand1->setText(ModFunLang::GetLangText(3201));
}

void frm_dataExport::cmdCommand1_Click()
{
    // The export runs to its end inside this click without yielding to events; the button stays
    // disabled meanwhile so that nothing can start a second export.
    cmdCommand1->setEnabled(false);
    frm_dataExport_Logic::cmdCommand1_Click([this](int value) {
        ProgressBar1->setValue(value);
        // Paints at once, because no events are processed until the export returns.
        ProgressBar1->repaint();
    });
    cmdCommand1->setEnabled(true);
}

frm_dataExport* frm_dataExport::Loaded()
{
    return loaded().data();
}

void frm_dataExport::ShowModal(QWidget* parent)
{
    // The parent counts only when the dialog is first created; later calls reuse it.
    if (!loaded())
        loaded() = new frm_dataExport(parent);
    platform::prompt().exec(*loaded());
}

void frm_dataExport::Install()
{
    // dynamic_cast yields null if the main-window service is not a QWidget, leaving the dialog
    // without a parent.
    frmMain_Launchers::set(QStringLiteral("frm_dataExport"),
                           [] { ShowModal(dynamic_cast<QWidget*>(MainWindow::service())); });
}
