#pragma once
// Starting the radio sessions of the main window's commands (after their questions and checks):
// codeplug read, codeplug write, embedded-information read. While a session runs no second one
// starts. T410_COMM_TRACE=1 in the environment switches the traffic trace on for every session.
namespace RadioSession {

// True while a radio session runs (gCommOpType not 0).
bool IsBusy();
// Codeplug read: port, cleared image, schedule, then the progress window runs the session.
// False when refused (busy) or the port did not open.
bool ReadCodeplug();
// Codeplug write of the current codeplug; false when refused or the port did not open.
bool WriteCodeplug();
// Embedded-information read, run at once without a progress window.
bool ReadEmbeddedInfo();

} // namespace RadioSession
