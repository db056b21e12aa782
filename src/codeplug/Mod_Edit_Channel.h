#pragma once
// Display formatter that needs a channel record.
#include "codeplug/Records.h"

#include <QString>

namespace Mod_Edit {

// Transmit frequency of a channel as "#0.00000": RX_Fre + Offset_Fre for Dup 1, RX_Fre - Offset_Fre
// for Dup 2, RX_Fre for Dup 0, and 0 for any other Dup.
QString GetTxFreqTextByRec(const ChannelRec& channel);

// A channel's shift for a transmit frequency: Dup 1 above the receive frequency, 2 below, 0 on it,
// and Offset_Fre the difference on the 10 Hz grid the radio keeps it in (the difference of two
// doubles is not: 439.825 - 439.225 gives 0.5999999999999659).
void SetTxFreq(ChannelRec& channel, double tx);

} // namespace Mod_Edit
