#include "core/StartupHooks.h"

#include "core/RunGlobals.h"

namespace StartupHooks {

namespace {
Hooks defaults()
{
    Hooks h;
    h.initKindSel = [] { gFactoryKindSel.fill(1); };
    h.initAllTables = [] {};
    h.initEmbeddedInfo = [] {};
    h.checkTestMode = [] {};
    // Until the port list exists every port counts as present, so a stored port is kept.
    h.isComPortPresent = [](const QString&) { return true; };
    h.getFirstComPort = [] { return QString(); };
    h.closePort = [] {};
    h.recomputeGridColumnWidths = [] {};
    h.showToolMode = [] {};
    h.showAnnex = [] {};
    h.showMainWindow = [] { return false; };
    return h;
}
} // namespace

Hooks& hooks()
{
    static Hooks h = defaults();
    return h;
}

void resetHooks()
{
    hooks() = defaults();
}

} // namespace StartupHooks
