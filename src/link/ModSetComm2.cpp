#include "link/ModSetComm2.h"

#include "core/ModMain.h"
#include "core/StartupHooks.h"
#include "link/Mod_basComm.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <sys/stat.h>

namespace {

ModSetComm2::Enumerator gEnumerator;

QStringList systemPorts()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const auto& p : ports)
        names.append(p.portName());
    return names;
}

QStringList reportedPorts()
{
    QStringList names = gEnumerator ? gEnumerator() : systemPorts();
    std::sort(names.begin(), names.end());
    names.removeDuplicates();
    return names;
}

} // namespace

namespace ModSetComm2 {

void SetEnumerator(Enumerator e)
{
    gEnumerator = std::move(e);
}

bool IsExistingDevice(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')))
        return false;
    struct stat st;
    return ::stat(path.toLocal8Bit().constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

QStringList ComPortList(const QStringList& extras)
{
    QStringList list = reportedPorts();
    for (const QString& e : extras)
        if (!e.isEmpty() && !list.contains(e) && IsExistingDevice(e))
            list.append(e);
    return list;
}

QStringList FillComPortList()
{
    return ComPortList({gCommPortNo});
}

bool IsComPortPresent(const QString& port)
{
    return !port.isEmpty() && (reportedPorts().contains(port) || IsExistingDevice(port));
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
