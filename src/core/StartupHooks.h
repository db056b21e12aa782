#pragma once
// Slots through which start-up, the main window and this folder's dialogs reach work that lives in
// other folders (codeplug defaults, radio link, windows). Each slot has a harmless default until the
// folder that owns the work assigns it.
#include <QString>
#include <functional>

namespace StartupHooks {

struct Hooks
{
    std::function<void()> initKindSel;                     // factory kind flags to their start values
    std::function<void()> initAllTables;                   // the default codeplug
    std::function<void()> initEmbeddedInfo;                // the default embedded-information record
    std::function<void()> checkTestMode;                   // sets gTestMode
    std::function<bool(const QString&)> isComPortPresent;  // is the named port listed
    std::function<QString()> getFirstComPort;              // first listed port, "" when none
    std::function<void()> closePort;                       // closes the radio link's port
    std::function<void()> recomputeGridColumnWidths;       // contact columns after the extended dialog
    std::function<void()> showToolMode;                    // "Mode Select", modal
    std::function<void()> showAnnex;                       // accessory dialog, modal
    std::function<bool()> showMainWindow;                  // creates and shows the main window
};

// The one set of hooks of the program (created with the defaults on first use).
Hooks& hooks();
// Puts every hook back to its default (for tests).
void resetHooks();

} // namespace StartupHooks
