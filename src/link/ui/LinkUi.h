#pragma once
// The radio link's windows for the application: the session's progress window and trace viewer,
// the port dialog, and the start-up slots of the port list.
#include "link/SessionUi.h"

class FrmProgress;

namespace LinkUi {

// The Qt windows of a session (installed by InstallLinkUi).
class QtSessionUi : public SessionUi
{
public:
    void RunProgress(int opType) override;
    void CloseProgress() override;
    void SetProgressValue(int percent) override;
    void ShowTraceViewer() override;
    // The progress window while shown, else nullptr.
    FrmProgress* progressWindow() const { return progress_; }

private:
    FrmProgress* progress_ = nullptr;
};

// Installs the Qt session windows and start-up's port-list slots; the application calls it once
// before start-up.
void InstallLinkUi();
// The port dialog, modal (the main window's port command).
void ShowPortDialog();

} // namespace LinkUi
