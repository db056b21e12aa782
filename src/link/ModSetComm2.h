#pragma once
// The list of serial ports the user can choose from: the ports the system reports, sorted by
// name, plus a saved or typed device path that exists but is not reported (pseudo-terminals
// never are). Ports are named by device name ("ttyUSB0") or path ("/tmp/radio-tty").
#include <QString>
#include <QStringList>
#include <functional>

namespace ModSetComm2 {

// Names of the ports the system reports; replaceable in tests.
using Enumerator = std::function<QStringList()>;
// Installs e; nullptr returns to the system's serial-port list.
void SetEnumerator(Enumerator e);

// Reported ports sorted by name, then each of extras that is an existing device not listed.
QStringList ComPortList(const QStringList& extras = {});
// The list for the dialog and start-up: reported ports plus gCommPortNo when it is an unlisted device.
QStringList FillComPortList();
// True when port is reported, or is the absolute path of an existing device.
bool IsComPortPresent(const QString& port);
// First entry of FillComPortList(), "" when there is none.
QString GetFirstComPort();
// True when path is absolute and names an existing character device (links followed).
bool IsExistingDevice(const QString& path);

// Start-up's port slots: presence test, first port and closing the session's port.
void InstallLinkHooks();

} // namespace ModSetComm2
