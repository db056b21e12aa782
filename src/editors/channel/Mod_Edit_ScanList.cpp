/*
 * Keeps the open channel's scan lists as a working list of at most eight indexes, filled from and
 * written back to the channel's eight bytes, with names looked up for display.
 */
#include "editors/channel/Mod_Edit_ScanList.h"

#include "codeplug/Mod_Show_CBL.h"

std::array<int16_t, 8> gChScanList{};
int16_t gChScanListCount = 0;
int16_t gChScanListOK = 0;

namespace Mod_Edit_ScanList {

void LoadChScanList(Bytes& bytes)
{
    gChScanListCount = 0;
    // Each byte adds at most one entry, so eight bytes never overrun the eight slots; unnamed
    // lists and repeats are dropped. For example, bytes 3, 3, 5 with lists 3 and 5 named give the
    // list 3, 5.
    for (uint8_t b : bytes) {
        if (Mod_Show_CBL::GetScanListName(b).isEmpty() || IsInChScanList(b))
            continue;
        gChScanList[static_cast<std::size_t>(gChScanListCount++)] = b;
    }
    SaveChScanList(bytes);
}

void SaveChScanList(Bytes& bytes)
{
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] =
            i < gChScanListCount ? static_cast<uint8_t>(gChScanList[static_cast<std::size_t>(i)]) : uint8_t{255};
}

QStringList ShowChScanList()
{
    QStringList lines;
    for (int i = 0; i < gChScanListCount; ++i)
        lines << Mod_Show_CBL::GetScanListName(gChScanList[static_cast<std::size_t>(i)]);
    return lines;
}

bool IsInChScanList(int index)
{
    for (int i = 0; i < gChScanListCount; ++i)
        if (gChScanList[static_cast<std::size_t>(i)] == index)
            return true;
    return false;
}

} // namespace Mod_Edit_ScanList
