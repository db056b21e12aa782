#include "codeplug/Mod_Edit_Channel.h"

#include "core/Mod_Edit_Format.h"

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

} // namespace Mod_Edit
