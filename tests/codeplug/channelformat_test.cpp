// Transmit frequency text of a channel record.
#include "codeplug/Mod_Edit_Channel.h"

#include <gtest/gtest.h>

TEST(channelformat, TransmitFrequencyByDirection)
{
    ChannelRec ch;
    ch.RX_Fre = 438.5;
    ch.Offset_Fre = 5;
    // Dup 0 keeps the receive frequency, 1 adds the offset (438.5 + 5 = 443.5), 2 subtracts it
    // (433.5), and any other value gives 0.
    const std::pair<int16_t, const char*> rows[] = {
        {0, "438.50000"}, {1, "443.50000"}, {2, "433.50000"}, {3, "0.00000"}, {-1, "0.00000"}};
    for (const auto& [dup, text] : rows) {
        ch.Dup = dup;
        EXPECT_EQ(Mod_Edit::GetTxFreqTextByRec(ch), text) << dup;
    }
}
