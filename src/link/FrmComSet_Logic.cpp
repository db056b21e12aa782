/*
 * Holds the port dialog's list and selection. Load and Refresh fill entries from
 * ModSetComm2::ComPortList, passing the saved port, and on refresh also the shown one. select then
 * resolves the wanted port to an index and PortID. Choose follows the user's pick, and Ok stores
 * the final port in gCommPortNo and mysetup.ini.
 */
#include "link/FrmComSet_Logic.h"

#include "core/ModMain.h"
#include "link/ModSetComm2.h"
#include "platform/Ini.h"
#include "platform/Paths.h"
#include "platform/SerialPort.h"

void FrmComSet_Logic::select(const QString& wanted)
{
    if (entries.isEmpty()) {
        current = -1;
        PortID.clear();
        return;
    }
    // A port saved by its bare name is listed by its path.
    const QString path = wanted.isEmpty() ? wanted : platform::serial::devicePath(wanted);
    // indexOf gives -1 for an unlisted or empty name, and max turns that into 0, so a non-empty
    // list always has an entry selected.
    current = std::max<int>(0, static_cast<int>(entries.indexOf(path)));
    PortID = entries.at(current);
}

void FrmComSet_Logic::Load()
{
    entries = ModSetComm2::ComPortList({gCommPortNo});
    select(gCommPortNo);
}

void FrmComSet_Logic::Refresh()
{
    entries = ModSetComm2::ComPortList({gCommPortNo, PortID});
    select(PortID);
}

void FrmComSet_Logic::Choose(int index)
{
    current = index >= 0 && index < entries.size() ? index : -1;
    PortID = current >= 0 ? entries.at(current) : QString();
}

void FrmComSet_Logic::Ok(const QString& chosenOrTyped)
{
    const QString port = chosenOrTyped.trimmed();
    gCommPortNo = port;
    if (port.isEmpty())
        return;
    platform::ini::write(platform::paths::userFile(platform::paths::UserFile::MySetup), QStringLiteral("language"),
                         QStringLiteral("comPort"), port);
}
