#pragma once
// The list file kinds: which codeplug list each kind carries, how many rows it may hold, whether
// the importer reads it and how many cell positions the importer maps.
#include <QString>
#include <vector>

namespace ListFileKind {
enum : int {
    Channel = 0,
    RadioId = 1,
    Zone = 2,
    ScanList = 3,
    AddressBook = 4,
    Contact = 5,
    Sms = 6,
    FmRadio = 7,
    GCallList = 8,
    Tone5Code = 9,
    Tone2Code = 10,
    DtmfCode = 11,
    QuickCall = 12,
    StatusMsg = 13,
    OneKey = 14,
    RoamChannel = 15,
    RoamZone = 16,
    Aprs = 17,
    ZoneBars = 18,
    MdcCode = 19,
};
constexpr int Count = 20;
} // namespace ListFileKind

// The column map of the importer: slot -> column value (-1 no column).
extern std::vector<int> gImportColumnMap;

namespace Mod_ListPort {

// Rows a file of the kind may carry; -1 for the FM-radio kind and any value outside 0..19.
long GetListCapacity(int kind);
// False for the kinds the import does not read (4, 6, 7 and the zone bars, 18).
bool IsImportRead(int kind);
// Column slots of the kind: normal, same-name, and for group lists the wide layouts.
int ColumnSlots(int kind, bool sameName);
int WideGroupSlots(bool sameName);
// Sizes gImportColumnMap to the larger of the kind's two slot counts, every slot -1, until a
// header gives it one slot per title.
void InitColumnMap(int kind);
// Whether the import and export dialogs offer the kind (4, 6 and 7 are hidden).
bool IsOfferedKind(int kind);
// The offered kinds in ascending order (17 of them).
std::vector<int> OfferedKinds();
// The caption text of the kind's buttons (OTHER 29110 + kind), as in the language file.
QString KindCaption(int kind);
// That caption as a text shows it: without its mnemonic markers ("&Channel" and "信道(&C)" give
// "Channel" and "信道"; "&&" is a real "&").
QString KindName(int kind);
// Default file name of a kind in a set: the caption without "&" and blanks, then ".CSV"; the
// kinds after the group lists without the Chinese key letter in brackets, as earlier versions named them.
QString DefaultFileName(int kind);
// The kinds of an import in the order their files are read: a list whose records other lists'
// rows name by name before those lists (contacts and radio IDs, then group lists, then channels,
// then zones and scan lists), so that a row's cells naming a record the same import renamed or
// moved are compared with that record as it is now; otherwise in the order given.
std::vector<int> ReadingOrder(const std::vector<int>& kinds);

} // namespace Mod_ListPort
