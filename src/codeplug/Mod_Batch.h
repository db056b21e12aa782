#pragma once
// Row operations of the list grids: copy, paste, cut and delete of one record by list kind, with
// a one-record clipboard per kind (the message lists 10 to 12 share one), the reference upkeep
// after each change and unique names for pasted records. Rows are record numbers (slot + 1).
// A row outside its list changes nothing.
#include <cstdint>

namespace Mod_Batch {

// Copies record row of the kind's list into its clipboard and marks the clipboard as holding it.
void CopyListRow(int16_t kind, int32_t row);

// Overwrites record row with the clipboard record (channels, zones, scan lists, preset messages,
// group lists), numbers it, repairs references and makes its name unique. True when pasted.
bool PasteListRow(int16_t kind, int32_t row);

// Copies, then frees the record and repairs references. True when the caller is to redraw the row.
bool CutListRow(int16_t kind, int32_t row);

// Frees the record and repairs references.
void DeleteListRow(int16_t kind, int32_t row);

// Forgets any message held in the shared message clipboard (flags 9 to 12).
void ClearMessageClipboard();

// True when contact index is used, has call type 1, and no other used contact has call type 1.
bool IsOnlyCallType1Contact(int32_t index);

} // namespace Mod_Batch
