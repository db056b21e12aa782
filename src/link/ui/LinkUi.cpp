/*
 * Provides the Qt side of the session UI callbacks. RunProgress shows the progress dialog modally,
 * keeps it in progress_ so CloseProgress and SetProgressValue can reach it, and starts the session
 * when the dialog emits startSession. The other entry points open dialogs over the active window.
 */
#include "link/ui/LinkUi.h"

#include "link/ModCommFun.h"
#include "link/ModSetComm2.h"
#include "link/Mod_basComm.h"
#include "link/RadioSession.h"
#include "link/ui/FrmComSet.h"
#include "link/ui/FrmProgress.h"
#include "link/ui/Frm_ShowLog.h"
#include "platform/Prompt.h"

#include <QApplication>

namespace LinkUi {

void QtSessionUi::RunProgress(int opType)
{
    FrmProgress dlg(opType, QApplication::activeWindow());
    // progress_ points at a stack object and is reset right after exec, so the other callbacks do
    // nothing once the window is gone.
    progress_ = &dlg;
    ProgressLoaded(this);
    QObject::connect(&dlg, &FrmProgress::startSession, &dlg, [] { ProgressTimerFired(); });
    platform::prompt().exec(dlg);
    progress_ = nullptr;
    ProgressUnloaded();
    if (RadioSession::IsBusy()) {
        // The window was closed before its timer started the session (only a prompter that does
        // not run dialogs does that): release the port quietly.
        Mod_basComm::ClosePort();
        gCommState = StIdle;
        gCommOpType = OpNone;
    }
}

void QtSessionUi::CloseProgress()
{
    if (progress_)
        progress_->done(QDialog::Accepted);
}

void QtSessionUi::SetProgressValue(int percent)
{
    if (progress_)
        progress_->SetProgressValue(percent);
}

void QtSessionUi::ShowTraceViewer()
{
    Frm_ShowLog dlg(QApplication::activeWindow());
    platform::prompt().exec(dlg);
}

void InstallLinkUi()
{
    // The object is static because setSessionUi keeps its address for the rest of the run.
    static QtSessionUi ui;
    setSessionUi(&ui);
    ModSetComm2::InstallLinkHooks();
}

void ShowPortDialog()
{
    FrmComSet dlg(QApplication::activeWindow());
    platform::prompt().exec(dlg);
}

} // namespace LinkUi
