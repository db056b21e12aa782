#pragma once
// The scan lists of the channel open in the channel editor: a working list read from the
// channel's eight scan-list bytes (used, named lists only, each once, in order), changed by the
// channel scan-list dialog and written back into the bytes.
#include <QStringList>
#include <array>
#include <cstdint>

extern std::array<int16_t, 8> gChScanList;  // scan-list indexes; the first gChScanListCount count
extern int16_t gChScanListCount;            // 0..8
extern int16_t gChScanListOK;               // True when the scan-list dialog ended with OK

namespace Mod_Edit_ScanList {

using Bytes = std::array<uint8_t, 8>;

// Reads the bytes into the working list, then writes the tidied list back into them (valid
// entries first, in their order, the rest 255).
void LoadChScanList(Bytes& bytes);
// Byte i := entry i of the working list, 255 beyond its count.
void SaveChScanList(Bytes& bytes);
// The names of the working list's lists, in order (the lines of the editor's list box).
QStringList ShowChScanList();
// True when index is among the working list's entries.
bool IsInChScanList(int index);

} // namespace Mod_Edit_ScanList
