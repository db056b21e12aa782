#pragma once
// The radio link's windows and transfers for the application. Installed from main() rather than a
// static registrar, because their slots live in other libraries' globals, whose construction
// order before main() is not fixed.

// Installs the session windows, port-list slots, password dialog, embedded information and boot
// picture transfers; main() calls it once before start-up.
void InstallRadioLink();
// The rules every window follows (titles, tooltips, dialog widths); needs the application object.
void InstallWindowRules();
