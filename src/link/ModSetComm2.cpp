/*
 * Builds the serial-port list from the enumerator's ports, or the system's when none is installed.
 * The names become device paths, which are sorted and deduplicated. Extra paths are appended only
 * when they name an existing character device not already listed. Presence checks and the
 * first-port choice reuse this list, and InstallLinkHooks routes start-up's port slots to these
 * functions.
 */
#include "link/ModSetComm2.h"

#include "core/ModMain.h"
#include "core/StartupHooks.h"
#include "link/Mod_basComm.h"
#include "platform/SerialPort.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

ModSetComm2::Enumerator gEnumerator;

QStringList systemPorts()
{
    QStringList paths;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const auto& p : ports)
        paths.append(p.systemLocation());
    return paths;
}

QStringList reportedPorts()
{
    QStringList paths;
    // An empty enumerator falls back to the system list, and empty names are skipped before
    // devicePath.
    for (const QString& port : gEnumerator ? gEnumerator() : systemPorts())
        if (!port.isEmpty())
            paths.append(platform::serial::devicePath(port));
    // A bare name and its full path, such as "ttyUSB0" and "/dev/ttyUSB0", map to one path, so
    // removeDuplicates leaves a single entry.
    std::sort(paths.begin(), paths.end());
    paths.removeDuplicates();
    return paths;
}

} // namespace

namespace ModSetComm2 {

void SetEnumerator(Enumerator e)
{
    gEnumerator = std::move(e);
}

bool IsExistingDevice(const QString& path)
{
    // Bare or relative names are rejected before stat, so only absolute paths are looked up.
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    struct stat st;
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

QStringList ComPortList(const QStringList& extras)
{
    QStringList list = reportedPorts();
    for (const QString& e : extras) {
        if (e.isEmpty())
            continue;
        const QString path = platform::serial::devicePath(e);
        if (!list.contains(path) && IsExistingDevice(path))
            list.append(path);
    }
    return list;
}

QStringList FillComPortList()
{
    return ComPortList({gCommPortNo});
}

bool IsComPortPresent(const QString& port)
{
    if (port.isEmpty())
        return false;
    const QString path = platform::serial::devicePath(port);
    return reportedPorts().contains(path) || IsExistingDevice(path);
}

QString GetFirstComPort()
{
    return FillComPortList().value(0);
}

void InstallLinkHooks()
{
    auto& h = StartupHooks::hooks();
    h.isComPortPresent = [](const QString& port) { return IsComPortPresent(port); };
    h.getFirstComPort = [] { return GetFirstComPort(); };
    h.closePort = [] { Mod_basComm::ClosePort(); };
}

} // namespace ModSetComm2
