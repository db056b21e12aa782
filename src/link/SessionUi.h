#pragma once
// What a radio session needs of its windows: the modal progress window of a codeplug read or
// write and the trace viewer. Messages and questions go through the platform prompter. The
// application installs the Qt windows; without them sessions run headless.
#include <QList>

class SessionUi
{
public:
    virtual ~SessionUi() = default;
    // Shows the progress window of a codeplug read or write modally; its start sends the
    // handshake and it returns once the session has ended.
    virtual void RunProgress(int opType) = 0;
    // Closes the progress window; nothing when none is shown.
    virtual void CloseProgress() = 0;
    // Shows percent in the progress window, when shown.
    virtual void SetProgressValue(int percent) = 0;
    // Shows the trace viewer modally.
    virtual void ShowTraceViewer() = 0;

protected:
    // Shared duties of every progress window: its load (trace line, progress hook) and its
    // one-shot timer (trace line, handshake).
    static void ProgressLoaded(SessionUi* ui);
    static void ProgressTimerFired();
    static void ProgressUnloaded();
};

// Headless windows: the progress "window" sends the handshake at once and records every percent.
class HeadlessSessionUi : public SessionUi
{
public:
    QList<int> percents;        // every percent shown
    int runs = 0;               // progress windows run
    int traceViewerShown = 0;   // trace viewers shown
    bool progressOpen = false;

    void RunProgress(int opType) override;
    void CloseProgress() override;
    void SetProgressValue(int percent) override;
    void ShowTraceViewer() override;
};

// The installed windows (a headless default when none is installed).
SessionUi& sessionUi();
// Installs ui (not owned); nullptr returns to the headless default. Returns the previous one.
SessionUi* setSessionUi(SessionUi* ui);
