#pragma once
// Factory image tool support. The block marking every encoder uses (MarkWriteBlocks) sits with the
// block maps in memmap/BlockMap.h and is reachable through this header too.
#include "memmap/BlockMap.h"

namespace Mod_AutoTest {
// Sets all 18 factory kind flags (gFactoryKindSel) to 1; called once at start-up.
void InitKindSel();
} // namespace Mod_AutoTest
