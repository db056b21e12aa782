/*
 * Fills the start-up hook slots with lambdas, each of which builds its dialog on the stack and
 * runs it modally through the prompter.
 */
#include "core/ui/StartupDialogs.h"

#include "core/StartupHooks.h"
#include "core/ui/Frm_Annex.h"
#include "core/ui/Frm_ToolMode.h"
#include "platform/Prompt.h"

namespace CoreUi {

void InstallStartupDialogs()
{
    auto& h = StartupHooks::hooks();
    h.showToolMode = [] {
        Frm_ToolMode dlg;
        platform::prompt().exec(dlg);
    };
    h.showAnnex = [] {
        Frm_Annex dlg;
        platform::prompt().exec(dlg);
    };
}

} // namespace CoreUi
