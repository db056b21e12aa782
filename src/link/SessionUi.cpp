/*
 * Chooses the windows a session uses: an installed SessionUi, else a headless one that runs the
 * progress sequence inline. Loading a progress window routes percents through gCommProgressHook to
 * it, its timer step sends the handshake, and unloading clears the hook. The headless run does
 * these three steps in that order.
 */
#include "link/SessionUi.h"

#include "core/RunGlobals.h"
#include "link/ModCommFun.h"
#include "link/ModCommSpeed.h"
#include "link/Mod_Log.h"

namespace {
HeadlessSessionUi gHeadless;
SessionUi* gUi = nullptr;
} // namespace

void SessionUi::ProgressLoaded(SessionUi* ui)
{
    if (gCommLogOn)
        Mod_Log::AddLogText(QStringLiteral("加载进度条"));
    // The hook holds ui by pointer, so it is valid only until ProgressUnloaded clears it.
    gCommProgressHook = [ui](int percent) { ui->SetProgressValue(percent); };
}

void SessionUi::ProgressTimerFired()
{
    if (gCommLogOn)
        Mod_Log::AddLogText(QStringLiteral("准备联机"));
    ModCommFun::SendProgram();
}

void SessionUi::ProgressUnloaded()
{
    gCommProgressHook = nullptr;
}

void HeadlessSessionUi::RunProgress(int)
{
    ++runs;
    progressOpen = true;
    ProgressLoaded(this);
    ProgressTimerFired(); // returns once the session has ended
    CloseProgress();
}

void HeadlessSessionUi::CloseProgress()
{
    if (!progressOpen)
        return;
    progressOpen = false;
    ProgressUnloaded();
}

void HeadlessSessionUi::SetProgressValue(int percent)
{
    if (progressOpen)
        percents.append(percent);
}

void HeadlessSessionUi::ShowTraceViewer()
{
    ++traceViewerShown;
}

SessionUi& sessionUi()
{
    return gUi ? *gUi : gHeadless;
}

SessionUi* setSessionUi(SessionUi* ui)
{
    SessionUi* prev = gUi;
    gUi = ui;
    return prev;
}
