#pragma once
// Connects start-up's first-run slots to this folder's dialogs.
namespace CoreUi {

// showToolMode and showAnnex run "Mode Select" and the accessory dialog modally (through the prompter).
void InstallStartupDialogs();

} // namespace CoreUi
