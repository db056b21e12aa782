/*
 * Turns a channel's receive frequency, direction and offset into transmit frequency text, and sets
 * direction and offset from a chosen transmit frequency.
 */
#include "codeplug/Mod_Edit_Channel.h"

#include "core/Mod_Edit_Format.h"
#include "platform/Numbers.h"

#include <cmath>

namespace Mod_Edit {

QString GetTxFreqTextByRec(const ChannelRec& channel)
{
    switch (channel.Dup) {
    case 0: return GetFreqText(channel.RX_Fre);
    case 1: return GetFreqText(channel.RX_Fre + channel.Offset_Fre);
    case 2: return GetFreqText(channel.RX_Fre - channel.Offset_Fre);
    default: return GetFreqText(0);
    }
}

void SetTxFreq(ChannelRec& channel, double tx)
{
    const double rx = channel.RX_Fre;
    channel.Dup = static_cast<int16_t>(tx > rx ? 1 : tx < rx ? 2 : 0);
    // Rounding half-even after scaling by 100000 snaps the offset to five decimals:
    // 0.5999999999999659 scales to 60000, which gives 0.6.
    channel.Offset_Fre = platform::num::roundHalfEven(std::fabs(tx - rx) * 100000.0) / 100000.0;
}

} // namespace Mod_Edit
