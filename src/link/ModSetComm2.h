#pragma once
// The list of serial ports the user can choose from: the ports the system reports, by device
// path ("/dev/ttyUSB0") and sorted, plus a saved or typed device path that exists but is not
// reported (pseudo-terminals never are). A port saved by its bare name ("ttyUSB0", as earlier
// versions stored it) is the device of that name in /dev.
#include <QString>
#include <QStringList>
#include <functional>

namespace ModSetComm2 {

// The ports the system reports, by name or path; replaceable in tests.
using Enumerator = std::function<QStringList()>;
// Installs e; nullptr returns to the system's serial-port list.
void SetEnumerator(Enumerator e);

// Reported ports' paths sorted, then the path of each of extras that is an existing device not
// listed.
QStringList ComPortList(const QStringList& extras = {});
// The list for the dialog and start-up: reported ports plus gCommPortNo when it is an unlisted device.
QStringList FillComPortList();
// True when port (a name or a path) is reported, or names an existing device.
bool IsComPortPresent(const QString& port);
// First entry of FillComPortList(), "" when there is none.
QString GetFirstComPort();
// True when path is absolute and names an existing character device (links followed).
bool IsExistingDevice(const QString& path);

// Start-up's port slots: presence test, first port and closing the session's port.
void InstallLinkHooks();

} // namespace ModSetComm2
