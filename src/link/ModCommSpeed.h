#pragma once
// The block schedule of a radio session: which 16-byte blocks go in which pass (3, 2, 1), the
// search for the next block of a pass, and the progress count of the passes that show one.
#include <cstdint>
#include <functional>

extern int16_t gCommPass;         // current pass, 3 down to 1; 0 once no pass is left
extern int64_t gCommBlockAddr;    // radio address of the block in flight; -16 at a pass's start
extern int64_t gCommBlockTotal;   // blocks of the current pass
extern int64_t gCommBlockDone;    // blocks of the current pass requested so far
extern int16_t gCommLastPercent;  // last percent sent; 0 at program start, never reset

// Receives the progress percent (0 on a reset). Set by the session's progress window while it is
// shown; empty otherwise.
extern std::function<void(int percent)> gCommProgressHook;

namespace ModCommSpeed {

// Operation types of a session that use the schedule.
enum OpType : int { OpRead = 1, OpWrite = 2, OpEmbeddedInfo = 3 };

// Clears the pass map, marks pass 3, sets gCommPass to 3 and gCommBlockAddr to -16. Leaves the
// memory image alone.
void InitBlockMap(int opType);
// Moves to the next pass and schedules its blocks (a write entering pass 1 runs encode-all);
// false when no pass is left.
bool NextPass(int opType);
// Address of the first block at or after address (rounded down) in the current pass; -16 if none.
int64_t FindNextBlock(int64_t address);
// True for pass 1 of a codeplug read or write and pass 2 of a codeplug read.
bool IsProgressPass(int opType);
// Counts one block of the current pass and sends the new percent when it changed.
void StepProgress();
// Starts the progress count of the current pass.
void ResetProgress();
// Marks the blocks covering [address, address + length) with pass.
void MarkBlocks(int64_t address, int64_t length, int pass);
// Pass 3: the password block, plus the contact bitmap for a codeplug read.
void MarkFixedBlocks(int opType);
// Pass 2 of a read (contact index entries, fixed areas); the embedded-information read's pass 1.
void MarkPass2Blocks(int opType);
// Pass 1 of a codeplug read: the records of every entry the bitmaps read so far show present.
void MarkPass1Blocks();

} // namespace ModCommSpeed
