// The display formatters of the grid rows: every edge case of their number formats.
#include "codeplug/Mod_Edit_Channel.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "core/Mod_Edit_Format.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "platform/Ini.h"

#include <gtest/gtest.h>

using namespace Mod_Edit;

namespace {
QString T(int id)
{
    return ModFunLang::GetLangText(id);
}
struct English : ::testing::Test
{
    void SetUp() override
    {
        platform::ini::clearCache();
        ModFunLang::SetLanguage(1);
    }
};
} // namespace

// The offset table gives the formats seen here: 0.0009 is under 0.001 and shows nothing, 0.001 to
// 0.6 show in KHz with two decimals (0.6 is 600.00 KHz), 5 shows in MHz with five decimals, and
// negative or zero offsets show nothing.
TEST_F(English, FrequenciesAndOffsets)
{
    // Frequencies are printed with five decimals.
    EXPECT_EQ(GetFreqText(438.5), "438.50000");
    ChannelRec ch;
    ch.RX_Fre = 438.5;
    ch.Offset_Fre = 5;
    ch.Dup = 5;
    EXPECT_EQ(GetTxFreqTextByRec(ch), "0.00000");
    // The direct form takes the receive frequency, offset and Dup value as plain numbers; with Dup
    // 5 it returns the receive frequency unchanged.
    EXPECT_EQ(GetTxFreqText(438.5, 5, 5), "438.50000");
    const struct { double v; const char* text; } offsets[] = {
        {0.0009, ""}, {0.001, "1.00 KHz"}, {0.6, "600.00 KHz"}, {5, "5.00000 MHz"}, {-3, ""}, {0, ""},
        {0.001125, "1.13 KHz"}, // a tie rounds away from zero
    };
    for (const auto& o : offsets)
        EXPECT_EQ(GetOffsetFreqText(o.v), o.text) << o.v;
}

TEST_F(English, Tones)
{
    // The list holds 52 entries, and the last one is the "Define" entry that makes the caller's
    // own value apply.
    ASSERT_EQ(CtcssToneList().size(), 52);
    EXPECT_EQ(CtcssToneList().at(51), "Define");
    // Tone type 0 gives the language text 10050, and the next line makes sure that text exists, so
    // the check cannot pass on two empty strings.
    EXPECT_EQ(GetToneText(0, 0, 0, 0), T(10050));
    EXPECT_FALSE(T(10050).isEmpty());
    EXPECT_EQ(GetToneText(1, 50, 0, 0), "254.1");
    // Index 51 is the "Define" entry, so the fourth argument is used, in tenths: 1000 shows as
    // 100.0.
    EXPECT_EQ(GetToneText(1, 51, 0, 1000), "100.0");
    // An index past the list, such as 60, also falls back to the fourth argument: 885 shows as
    // 88.5.
    EXPECT_EQ(GetToneText(1, 60, 0, 885), "88.5");
    EXPECT_EQ(GetToneText(1, -1, 0, 885), "") << "a damaged index gives no text";
    const struct { int16_t code; const char* text; } dcs[] = {
        {23, "D027N"}, {535, "D027I"}, {511, "D777N"}, {512, "D000I"}};
    for (const auto& d : dcs)
        EXPECT_EQ(GetToneText(2, 0, d.code, 0), d.text) << d.code;
    // Tone type 3 is outside the known types and gives an empty text.
    EXPECT_EQ(GetToneText(3, 0, 23, 0), "");
}

TEST_F(English, SignallingColourCodeSlot)
{
    // Every code as the channel editor numbers its entries (stored 0 is entry 1).
    EXPECT_EQ(GetOptSignalText(1, 0, 5, 6, 7), T(10064) + " 1");
    // Each signalling type reads its own argument and adds one: type 2 reads a 0 and shows 1, type
    // 3 reads the 6 and shows 7, type 4 reads the 7 and shows 8.
    EXPECT_EQ(GetOptSignalText(2, 0, 0, 6, 7), T(10065) + " 1");
    EXPECT_EQ(GetOptSignalText(3, 0, 0, 6, 7), T(10066) + " 7");
    EXPECT_EQ(GetOptSignalText(4, 0, 0, 6, 7), "ZDC1200 8");
    // Type 0 ignores every entry argument and shows the fixed text 10063.
    EXPECT_EQ(GetOptSignalText(0, 3, 3, 3, 3), T(10063));
    // Types out of range, above or below, show as the stored number through KeptEntryText rather
    // than as an empty cell.
    EXPECT_EQ(GetOptSignalText(5, 3, 3, 3, 3), ModPubFun::KeptEntryText(5));
    EXPECT_EQ(GetOptSignalText(-1, 3, 3, 3, 3), ModPubFun::KeptEntryText(-1));
    // Colour codes 0 to 15 show as numbers; 16 gives the text 11912, the same text an out-of-range
    // time slot gives.
    EXPECT_EQ(GetColorCodeText(15), "15");
    EXPECT_EQ(GetColorCodeText(16), T(11912));
    EXPECT_EQ(GetTimeSlotText(0), T(11910));
    EXPECT_EQ(GetTimeSlotText(1), T(11911));
    EXPECT_EQ(GetTimeSlotText(7), T(11912));
}

TEST_F(English, DumpsDurationsDatesLines)
{
    // The twenty bytes A0 to B3 fill one full 16-byte line and four more bytes.
    std::array<uint8_t, 20> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i + 0xA0);
    const QString one = GetHexDumpText(bytes, 1);
    // One line is 16 bytes as 32 hex digits plus CR LF, which makes 34 characters.
    EXPECT_EQ(one.size(), 34);
    EXPECT_TRUE(one.startsWith("A0A1A2")) << one.toStdString();
    EXPECT_TRUE(one.endsWith("\r\n"));
    const QString two = GetHexDumpText(bytes, 2);
    // Two lines add the remaining 4 bytes as 8 digits, B0 to B3, with no line break after them: 34
    // + 8 = 42.
    EXPECT_EQ(two.size(), 42);
    EXPECT_TRUE(two.endsWith("B0B1B2B3"));

    // 3661 seconds is 1 hour, 1 minute and 1 second.
    EXPECT_EQ(GetDurationText(3661), "01:01:01");
    // Hours are not capped at two digits: 360000 seconds is 100 hours.
    EXPECT_EQ(GetDurationText(360000), "100:00:00");
    EXPECT_EQ(GetDurationText(0), "00:00:00");
    // Negative durations show as zero.
    EXPECT_EQ(GetDurationText(-5), "00:00:00");
    // INT32_MAX is 2147483647 seconds: 596523 hours use 2147482800 seconds, and the 847 left over
    // are 14 minutes and 7 seconds.
    EXPECT_EQ(GetDurationText(INT32_MAX), "596523:14:07");
    EXPECT_EQ(GetDateTimeText(2022, 7, 21, 15, 40, 5), "2022-07-21 15:40:05");

    // A CR LF pair becomes a single "|".
    EXPECT_EQ(GetOneLineText(u"a\r\nb"), "a|b");
    // A lone CR or LF is kept as it is, and only the trailing blanks are dropped.
    EXPECT_EQ(GetOneLineText(u"a\rb\nc  "), "a\rb\nc");
    // The view holds five characters with a NUL in the middle; everything from the NUL on is
    // dropped, leaving "x".
    EXPECT_EQ(GetOneLineText(QStringView(u"x\0y  ", 5)), "x");
}
