// Connects the folders' windows to start-up's slots. This object file belongs to the executable
// itself, so its registrar always runs before main().
#include "core/StartupHooks.h"
#include "core/ui/StartupDialogs.h"
#include "mainwin/ui/frmMain.h"
#include "platform/QtPrompter.h"


namespace {

struct AppWiring
{
    platform::QtPrompter prompter;

    AppWiring()
    {
        platform::setPrompter(&prompter);
        CoreUi::InstallStartupDialogs();
        StartupHooks::hooks().showMainWindow = [] {
            auto* w = new frmMain;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            return true;
        };
    }
};

AppWiring gWiring;

} // namespace
