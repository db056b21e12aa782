#pragma once
// Display formatter that needs a channel record.
#include "codeplug/Records.h"

#include <QString>

namespace Mod_Edit {

// Transmit frequency of a channel as "#0.00000": RX_Fre + Offset_Fre for Dup 1, RX_Fre - Offset_Fre
// for Dup 2, RX_Fre for Dup 0, and 0 for any other Dup.
QString GetTxFreqTextByRec(const ChannelRec& channel);

} // namespace Mod_Edit
