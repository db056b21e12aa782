// List codecs: channels, radio IDs, zones, digital contacts, scan lists and receive group lists.
// Suites are named codec_<kind> so each kind can be selected on its own.
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "ListCodecDump.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <vector>

using listdump::diffLines;
using listdump::dumpLists;
using listdump::buildCodeplug;
using listdump::useChannel;
using listdump::useContact;
using listdump::useScan;
using listdump::useZone;

namespace {

using codectest::Bytes;
using codectest::bytesAt;
using codectest::clean;
using codectest::markedFactory;
using codectest::markedPass;

// Looks up a text by its number in the language currently set, so expected messages change with
// ModFunLang::SetLanguage just as the shown ones do.
QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

// The line of an encoder's message for a field outside its range, and for a record with a value
// that does not fit.
QString field(const QString& record, long long title, const char* value, const char* lo, const char* hi)
{
    // Fills entry 99400 with the record's description, the field's title, the bad value and its
    // two bounds, in that order.
    return T(99400).arg(record, T(title), QLatin1String(value), QLatin1String(lo), QLatin1String(hi));
}
QString notFit(const QString& record)
{
    return T(99621).arg(record);
}

// Concatenates the unit the given number of times; repeat({0xFF, 0xFF}, 13) gives 26 bytes of
// 0xFF, the fill after three used member words.
Bytes repeat(std::initializer_list<uint8_t> unit, int times)
{
    Bytes b;
    for (int i = 0; i < times; ++i)
        b.insert(b.end(), unit);
    return b;
}

// Runs encode-all with only the named encoders; returns the texts it showed.
QStringList encodeOnly(std::initializer_list<const char*> names)
{
    // steps is a reference to the list EncodeSteps() returns, so the erase edits that list itself;
    // every step whose name is not among names is removed before encode-all runs.
    auto& steps = ModComm::EncodeSteps();
    std::erase_if(steps, [&](const ModComm::CodecStep& s) {
        return std::none_of(names.begin(), names.end(), [&](const char* n) { return s.name == QLatin1String(n); });
    });
    // Returns one entry per text encode-all showed; the tests treat an empty list as the named
    // encoders having raised no message.
    return codectest::runEncodeAll();
}

void decodeLists()
{
    // Channels and group lists are decoded before contacts because the contact decoder turns the
    // record numbers they leave into list positions (see NonIdentityIndexMapsEveryReferenceOnce).
    ModComm::GetChannelFromCommData();
    ModComm::GetPersonFromCommData();
    ModComm::GetZoneFromCommData();
    ModComm::GetGCallFromCommData();
    ModComm::GetContactFromCommData();
    ModComm::GetScanFromCommData();
}

class ListCodec : public ::testing::Test
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Runs before and after each test, so the codec state, factory count, encode result, hook,
    // feature flags and system settings below start every test from the same values.
    static void resetAll()
    {
        codectest::resetCodecState();
        gFactoryTestCount = 0;
        gEncodeOk = true;
        gAddChannelTestDataHook = nullptr;
        gFeatureFlags.fill(0);
        gSysLcidHex = QStringLiteral("804"); // GBK texts
        gOsMajor = 10;
        // IDs are numbered from 1 by slot, and the failure messages use them: slot 3 is named as
        // channel 4.
        for (int i = 0; i < kChannelSlots; ++i)
            gChannelList[i].ID = static_cast<int16_t>(i + 1);
        for (int i = 0; i < kContactSlots; ++i)
            gContactList[i].ID = i + 1;
    }
};

using codec_channel = ListCodec;
using codec_radioid = ListCodec;
using codec_zone = ListCodec;
using codec_contact = ListCodec;
using codec_scan = ListCodec;
using codec_grouplist = ListCodec;

// ---- Channels ----------------------------------------------------------------------------------

TEST_F(codec_channel, Channel200LiesAtItsAddressesWithItsBitAndMarks)
{
    // Channel 200 is slot 199; its record has a second part 0x2000 above the first, and its bit is
    // bit 7 of byte 199 / 8 = 24 (0x18) of the bitmap at 0x24C1500, hence 0x80 at 0x24C1518.
    useChannel(199);
    const int64_t a = 0x8411C0;
    EXPECT_EQ(ModComm::ChannelAddr(199), a);
    // Bytes the layout never writes must keep what the image held.
    for (int64_t k : {a + 19, a + 61, a + 62, a + 63, a + 0x2000 + 8, a + 0x2000 + 63})
        gMemImage.setByte(k, 0xAA);
    // Only the channel encoder runs, and an empty list means it showed no message.
    EXPECT_TRUE(encodeOnly({"SetCommDataByChannel"}).isEmpty());
    EXPECT_TRUE(gEncodeOk);

    // The first four bytes hold the receive frequency as decimal digits and the next four the
    // offset, here zero.
    EXPECT_EQ(bytesAt(a, 8), (Bytes{0x44, 0x60, 0x06, 0x25, 0, 0, 0, 0}));
    EXPECT_EQ(gMemImage.byte(0x24C1518), 0x80);
    for (int64_t k : {a + 19, a + 61, a + 62, a + 63, a + 0x2000 + 8, a + 0x2000 + 63})
        EXPECT_EQ(gMemImage.byte(k), 0xAA) << std::hex << k;
    // The marks cover offsets 0 and 48 of both parts of the record and both 16-byte halves of the
    // bitmap.
    for (int64_t k : {a, a + 48, a + 0x2000, a + 0x2000 + 48, int64_t{0x24C1500}, int64_t{0x24C1510}})
        EXPECT_TRUE(markedPass(k)) << std::hex << k;
    // Channel 1 is not in use, so its record is not marked.
    EXPECT_FALSE(markedPass(ModComm::ChannelAddr(0)));
}

TEST_F(codec_channel, NoUsedChannelStillWritesTheWholeBitmap)
{
    // With no channel in use, the encoder still writes all 32 bitmap bytes (256 bits) as zero and
    // marks both halves.
    encodeOnly({"SetCommDataByChannel"});
    EXPECT_EQ(bytesAt(0x24C1500, 32), Bytes(32, 0));
    EXPECT_TRUE(markedPass(0x24C1500));
    EXPECT_TRUE(markedPass(0x24C1510));
}

TEST_F(codec_channel, IndexFieldsAndContactReferenceEdgeCases)
{
    struct Case
    {
        int16_t groupId, r2Tone;
        uint8_t groupByte, r2Byte;    // what the encoder writes
        int16_t groupBack, r2Back;    // what the decoder makes of it
    };
    // The stored byte is one less than the value, and 0, meaning none, is written as 0xFF; 250 and
    // 16 are the highest values that still fit: 250 -> 249 and 16 -> 15.
    const Case cases[] = {
        {0, 0, 0xFF, 0xFF, 0, 0},
        {1, 1, 0x00, 0x00, 1, 1},
        {250, 16, 249, 15, 250, 16},
    };
    for (const Case& t : cases) {
        // The image is cleared on each pass, so no byte from the previous case reaches the
        // decoder.
        gMemImage.clear();
        ChannelRec c;
        c.RX_Fre = 146.52;
        c.GroupID = t.groupId;
        c.R2ToneDecGroup = t.r2Tone;
        const int64_t a = ModComm::ChannelAddr(5);
        ModComm::SetCommDataByOneChannel(c, a);
        // The group list reference is at byte 28 of the record, and the decode-group entry is at
        // byte 18.
        EXPECT_EQ(gMemImage.byte(a + 28), t.groupByte) << t.groupId;
        EXPECT_EQ(gMemImage.byte(a + 18), t.r2Byte) << t.r2Tone;
        ChannelRec back;
        ASSERT_TRUE(ModComm::GetOneChannelFromCommData(back, a));
        EXPECT_EQ(back.GroupID, t.groupBack) << t.groupId;
        EXPECT_EQ(back.R2ToneDecGroup, t.r2Back) << t.r2Tone;
    }
    // Beyond the group lists and the decode entries: no list the radio could follow.
    for (auto spoil : {+[](ChannelRec& c) { c.GroupID = 251; }, +[](ChannelRec& c) { c.R2ToneDecGroup = 17; }}) {
        ChannelRec c;
        c.RX_Fre = 146.52;
        spoil(c);
        // One above either range throws out_of_range from SetCommDataByOneChannel itself instead
        // of producing a shown message.
        EXPECT_THROW(ModComm::SetCommDataByOneChannel(c, ModComm::ChannelAddr(5)), std::out_of_range);
    }

    struct Ref
    {
        uint32_t raw;
        int32_t callId, index;
    };
    // A call reference from 0 to 9999 becomes both the call ID and its index; all ones, a set high
    // byte and 10000 all read as call ID 0 with index -1.
    const Ref refs[] = {
        {0x00000007, 7, 7},
        {0x0000270F, 9999, 9999},
        {0xFFFFFFFF, 0, -1},
        {0x7F000000, 0, -1},
        {0x00002710, 0, -1}, // record 10000 cannot exist
    };
    for (const Ref& r : refs) {
        const int64_t a = ModComm::ChannelAddr(5);
        // The four bytes at offset 20 hold the call reference; they are set straight in the image,
        // bypassing the encoder.
        gMemImage.setU32(a + 20, r.raw);
        ChannelRec back;
        ASSERT_TRUE(ModComm::GetOneChannelFromCommData(back, a));
        EXPECT_EQ(back.Call_ID, r.callId) << std::hex << r.raw;
        EXPECT_EQ(back.Call_ID_Index, r.index) << std::hex << r.raw;
    }
}

TEST_F(codec_channel, NamesKeepEightBytes)
{
    struct Case
    {
        QString name, back;
    };
    // A name keeps eight bytes: nine ASCII letters lose the last, and eight Chinese characters,
    // two GBK bytes each under the 804 system, keep four.
    const Case cases[] = {
        {QStringLiteral("ABCDEFGHI"), QStringLiteral("ABCDEFGH")},
        {QString::fromUtf8("中文频道测试名称"), QString::fromUtf8("中文频道")},
    };
    for (const Case& t : cases) {
        ChannelRec c;
        c.RX_Fre = 446.1;
        c.Name = t.name;
        const int64_t a = ModComm::ChannelAddr(0);
        ModComm::SetCommDataByOneChannel(c, a);
        // Byte 51 stays zero even for the overlong names, so neither cut runs into it.
        EXPECT_EQ(gMemImage.byte(a + 51), 0);
        ChannelRec back;
        ASSERT_TRUE(ModComm::GetOneChannelFromCommData(back, a));
        EXPECT_EQ(clean(back.Name.view()), t.back);
    }
}

TEST_F(codec_channel, DecodeDropsUndecimalFrequenciesAndNamesNamelessChannels)
{
    // Slot 0 is left nameless and slot 3 is named "CH 1", the same text the decoder gives slot 0
    // as its default.
    useChannel(0).Name = QString();
    useChannel(1);
    useChannel(2);
    useChannel(3).Name = QStringLiteral("CH 1");
    encodeOnly({"SetCommDataByChannel"});
    gMemImage.fill(ModComm::ChannelAddr(1), 0xFF, 4);     // erased receive frequency
    gMemImage.fill(ModComm::ChannelAddr(2) + 4, 0xFF, 4); // erased offset
    gChannelList[200].Valid = 1;                          // not in the radio: reset
    gChannelList[200].BS_Mode = 3;

    // Slots 1 and 2 decode as unused because their frequency or offset bytes are 0xFF, not decimal
    // digits.
    ModComm::GetChannelFromCommData();
    EXPECT_EQ(gChannelList[0].Valid, 1);
    EXPECT_EQ(clean(gChannelList[0].Name.view()), QStringLiteral("CH 1"));
    EXPECT_EQ(gChannelList[1].Valid, 0);
    EXPECT_EQ(gChannelList[2].Valid, 0);
    EXPECT_EQ(gChannelList[3].Valid, 1);
    // A slot the radio lacks is only marked unused and gets its reference indices set to -1; other
    // fields, such as BS_Mode, keep their values.
    EXPECT_EQ(gChannelList[200].Valid, 0);
    EXPECT_EQ(gChannelList[200].BS_Mode, 3);
    EXPECT_EQ(gChannelList[200].Call_ID_Index, -1);
    EXPECT_EQ(gChannelList[200].GroupID_Index, -1);
}

TEST_F(codec_channel, WordFieldAboveInt16FailsTheDecoder)
{
    useChannel(0);
    encodeOnly({"SetCommDataByChannel"});
    // 0x8000 in the 16-bit word at offset 12 is above the int16_t maximum 32767, and the decoder
    // throws on it.
    gMemImage.setU16(ModComm::ChannelAddr(0) + 12, 0x8000);
    EXPECT_ANY_THROW(ModComm::GetChannelFromCommData());
}

// A value the channel's bytes cannot hold fails the encoder and nothing of the channel is written;
// the message names the channel by number and name, and the field where the user sets it.
TEST_F(codec_channel, ValueThatDoesNotFitFailsNamingTheChannel)
{
    // Language 1 is selected so the expected texts below are built in the same language as the
    // shown message.
    ModFunLang::SetLanguage(1);
    struct Case
    {
        void (*spoil)(ChannelRec&);
        QString (*line)(const QString& channel); // what the message says after its first line
    };
    // Each case breaks one field of slot 3 and gives the range line that must follow the heading;
    // frequencies are shown with five decimals, so 1000.0 is shown as 1000.00000 against the top
    // 999.99999.
    const Case cases[] = {
        {[](ChannelRec& c) { c.Power = 64; }, // wider than its two bits
         [](const QString& ch) { return field(ch, 20021, "64", "0", "3"); }},
        {[](ChannelRec& c) { c.CC = 256; },
         [](const QString& ch) { return field(ch, 20034, "256", "0", "255"); }},
        {[](ChannelRec& c) { c.CC = -1; },
         [](const QString& ch) { return field(ch, 20034, "-1", "0", "255"); }},
        {[](ChannelRec& c) { c.Enc_DCS = -1; },
         [](const QString& ch) { return field(ch, 20024, "-1", "0", "65535"); }},
        {[](ChannelRec& c) { c.ExtOptions[7] = 300; },
         [](const QString& ch) { return T(99400).arg(ch, u"ExtOptions[7]", u"300", u"0", u"255"); }},
        {[](ChannelRec& c) { c.RX_Fre = 1000.0; }, // nine digits
         [](const QString& ch) { return field(ch, 20010, "1000.00000", "0.00000", "999.99999"); }},
        {[](ChannelRec& c) { c.RX_Fre = -0.1; },
         [](const QString& ch) { return field(ch, 20010, "-0.10000", "0.00000", "999.99999"); }},
        {[](ChannelRec& c) { c.Offset_Fre = 1000.5; },
         [](const QString& ch) { return field(ch, 21801, "1000.50000", "0.00000", "999.99999"); }},
        {[](ChannelRec& c) { c.Call_ID = -1; },
         [](const QString& ch) { return T(99400).arg(ch, u"Call_ID", u"-1", u"0", u"9999"); }},
    };
    for (const Case& t : cases) {
        gMemImage.clear();
        // After ResetCodeplugState the IDs are renumbered as in resetAll, so the message still
        // names channel 4.
        ResetCodeplugState();
        for (int i = 0; i < kChannelSlots; ++i)
            gChannelList[i].ID = static_cast<int16_t>(i + 1);
        t.spoil(useChannel(3));
        const QStringList shown = encodeOnly({"SetCommDataByChannel"});
        ASSERT_EQ(shown.size(), 1);
        // The channel is named by entry 99620 from the kind's text, its number 4 and the name Ch4
        // that useChannel(3) gave it.
        const QString channel = T(99620).arg(T(12000), u"4", u"Ch4");
        EXPECT_EQ(shown[0], QStringLiteral("SetCommDataByChannelError\n") + t.line(channel));
        EXPECT_FALSE(gEncodeOk);
        // None of the 64 bytes at the channel's address is written, not even the fields that come
        // before the bad one.
        EXPECT_EQ(bytesAt(ModComm::ChannelAddr(3), 64), Bytes(64, 0)); // nothing of it written
    }
    // 999.99999 MHz is the highest frequency the eight digits hold.
    resetAll();
    // With receive and offset frequency both at 999.99999, both four-byte fields encode as 0x99
    // bytes.
    useChannel(3, 999.99999).Offset_Fre = 999.99999;
    EXPECT_TRUE(encodeOnly({"SetCommDataByChannel"}).isEmpty());
    EXPECT_EQ(bytesAt(ModComm::ChannelAddr(3), 8), (Bytes{0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99}));
}

TEST_F(codec_channel, FactoryGateDecidesMarksAndTheChannelTable)
{
    useChannel(0);
    int handed = 0;
    gAddChannelTestDataHook = [&](const ChannelRec&) { ++handed; };
    // Outside write-all mode and in factory image mode, gFactoryKindSel[0] decides whether the
    // channels are marked for the factory image and handed to the hook; with 0, neither happens.
    gWriteAllMode = false;
    gFactoryImageMode = true;
    gFactoryKindSel[0] = 0;
    encodeOnly({"SetCommDataByChannel"});
    EXPECT_FALSE(markedFactory(ModComm::ChannelAddr(0)));
    EXPECT_FALSE(markedFactory(0x24C1500));
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(gMemImage.byte(0x24C1500), 1); // written all the same

    // With the gate open, both parts of the record are marked for the factory image, the hook sees
    // the one used channel once, and no pass mark is set.
    gFactoryKindSel[0] = 1;
    encodeOnly({"SetCommDataByChannel"});
    EXPECT_TRUE(markedFactory(ModComm::ChannelAddr(0)));
    EXPECT_TRUE(markedFactory(ModComm::ChannelAddr(0) + 0x2000));
    EXPECT_EQ(handed, 1);
    EXPECT_FALSE(markedPass(ModComm::ChannelAddr(0)));
}

// ---- Radio IDs ---------------------------------------------------------------------------------

TEST_F(codec_radioid, CodesSlotsAndFailuresNamingTheRecord)
{
    // A code is written as eight decimal digits followed by the CC byte, so 12345678 and 3 give 12
    // 34 56 78 03; records lie 32 bytes apart from 0x2580000, so slot 249 is at 0x2580000 + 249 *
    // 32 = 0x2581F20.
    gRadioIdList[0] = RadioIdRec{1, 1, 12345678, 3, FixedText<16>(QStringLiteral("Base"))};
    gRadioIdList[1] = RadioIdRec{2, 1, 1, 0, FixedText<16>(QStringLiteral("ABCDEFGHIJKLMNOP"))};
    gRadioIdList[249] = RadioIdRec{250, 1, 99999999, 255, {}};
    EXPECT_TRUE(encodeOnly({"SetCommDataByPerson"}).isEmpty());
    EXPECT_EQ(bytesAt(0x2580000, 5), (Bytes{0x12, 0x34, 0x56, 0x78, 3}));
    EXPECT_EQ(bytesAt(0x2580020, 4), (Bytes{0, 0, 0, 1}));
    // A name of 16 letters still leaves byte 21 of the record zero.
    EXPECT_EQ(gMemImage.byte(0x2580020 + 21), 0);
    EXPECT_EQ(bytesAt(0x2581F20, 4), (Bytes{0x99, 0x99, 0x99, 0x99}));
    // Slots 0 and 1 set bits 0 and 1 of byte 0x24C1320 (0x03); slot 249 sets bit 1 of byte 249 / 8
    // = 31, at 0x24C133F (0x02).
    EXPECT_EQ(gMemImage.byte(0x24C133F), 0x02);
    EXPECT_EQ(gMemImage.byte(0x24C1320), 0x03);
    EXPECT_TRUE(markedPass(0x2581F20));
    EXPECT_TRUE(markedPass(0x24C1330));

    struct Bad
    {
        int32_t code;
        int16_t cc;
        long long title; // the field the message names
        const char* value;
        const char* hi;
    };
    ModFunLang::SetLanguage(1);
    // CC must lie in 0..255 and the code in 0..99999999; each bad value in slot 5 gives one
    // message naming record 6, Sixth.
    for (const Bad& b : {Bad{1, 256, 10102, "256", "255"}, Bad{1, -1, 10102, "-1", "255"},
                         Bad{100000000, 0, 10101, "100000000", "99999999"}, Bad{-5, 0, 10101, "-5", "99999999"}}) {
        gRadioIdList[5] = RadioIdRec{6, 1, b.code, b.cc, FixedText<16>(QStringLiteral("Sixth"))};
        EXPECT_EQ(encodeOnly({"SetCommDataByPerson"}),
                  QStringList{"SetCommDataByPersonError\n"
                              + field(T(99620).arg(T(12001), u"6", u"Sixth"), b.title, b.value, "0", b.hi)});
        EXPECT_FALSE(gEncodeOk);
    }
}

TEST_F(codec_radioid, DecodeKeepsAbsentSlotsAndReadsBadDigitsAsZero)
{
    gRadioIdList[0] = RadioIdRec{1, 1, 12345678, 7, FixedText<16>(QStringLiteral("ABCDEFGHIJKLMNOP"))};
    gRadioIdList[1] = RadioIdRec{2, 1, 4321, 1, FixedText<16>(QStringLiteral("Two"))};
    encodeOnly({"SetCommDataByPerson"});
    // The low nibble 0xA is no decimal digit, so record 1's code reads as 0 while the record stays
    // in use.
    gMemImage.setByte(0x2580020 + 2, 0x4A); // not a decimal digit pair
    // Slot 2 was filled after the encode, so the radio does not hold it.
    gRadioIdList[2] = RadioIdRec{3, 1, 555, 9, FixedText<16>(QStringLiteral("Kept"))};
    // The name is cleared so that the decoder is seen to restore it from the image.
    gRadioIdList[0].Name = QString();

    ModComm::GetPersonFromCommData();
    EXPECT_EQ(gRadioIdList[0].Code, 12345678);
    EXPECT_EQ(gRadioIdList[0].CC, 7);
    EXPECT_EQ(clean(gRadioIdList[0].Name.view()), QStringLiteral("ABCDEFGHIJKLMNOP"));
    EXPECT_EQ(gRadioIdList[1].Valid, 1);
    EXPECT_EQ(gRadioIdList[1].Code, 0);
    // An absent slot is only marked unused; its code and name stay as they were.
    EXPECT_EQ(gRadioIdList[2].Valid, 0);
    EXPECT_EQ(gRadioIdList[2].Code, 555);
    EXPECT_EQ(clean(gRadioIdList[2].Name.view()), QStringLiteral("Kept"));
}

// ---- Zones -------------------------------------------------------------------------------------

TEST_F(codec_zone, MembersNameBitmapAndMarks)
{
    useZone(2, {0, 17, 255}, QStringLiteral("Town"));
    EXPECT_TRUE(encodeOnly({"SetCommDataByZone"}).isEmpty());
    // Member lists lie 512 bytes apart from 0x1000000 and hold 16-bit little-endian channel
    // numbers; the rest of the first 16 words is 0xFFFF.
    const int64_t m = 0x1000000 + 2 * 512;
    Bytes want{0x00, 0x00, 0x11, 0x00, 0xFF, 0x00};
    const Bytes ff = repeat({0xFF, 0xFF}, 13);
    want.insert(want.end(), ff.begin(), ff.end());
    EXPECT_EQ(bytesAt(m, 32), want);
    // The name takes 16 bytes at 0x2540000 + 2 * 32, and the byte after them stays zero.
    EXPECT_EQ(bytesAt(0x2540040, 17), (Bytes{'T', 'o', 'w', 'n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Zone 2 sets bit 2 of the first bitmap byte, giving 0x04.
    EXPECT_EQ(bytesAt(0x24C1300, 2), (Bytes{0x04, 0x00}));
    EXPECT_TRUE(markedPass(m));
    EXPECT_TRUE(markedPass(m + 16));
    EXPECT_TRUE(markedPass(0x2540040));
    EXPECT_TRUE(markedPass(0x24C1300));

    // A member that is no channel number fails the zone encoder with its own text.
    useZone(3, {-1}, QStringLiteral("Bad"));
    const QStringList shown = encodeOnly({"SetCommDataByZone"});
    ASSERT_EQ(shown.size(), 1);
    // Only the first line is compared, the heading that names the zone encoder.
    EXPECT_EQ(shown[0].section(u'\n', 0, 0), QStringLiteral("SetCommDataByZoneError"));
}

TEST_F(codec_zone, DecodeDropsEmptyZonesNamesNamelessOnesAndKeepsLaterSlots)
{
    useZone(0, {1, 2}, QStringLiteral("Zone 1"));
    useZone(1, {3}, QString());
    useZone(2, {4}, QStringLiteral("Gone"));
    useZone(3, {5, 6, 7}, QStringLiteral("Cut"));
    // A count beyond the member array is cut to it on writing.
    gZoneList[3].MemberSet.CH_Count = 40;
    gZoneList[3].MemberSet.Members.fill(9);
    encodeOnly({"SetCommDataByZone"});
    gMemImage.setU16(0x1000000 + 2 * 512, 0xFFFF);       // zone 2 without members
    gMemImage.setU16(0x1000000 + 3 * 512 + 2 * 5, 0x100); // zone 3: word 5 is no channel
    gZoneList[0].MemberSet.Members[5] = 42;
    gZoneList[0].CurWorkCH = 1;

    // Zone 0 decodes two members and keeps later entries and CurWorkCH; nameless zone 1 gets "Zone
    // 2"; zone 2 is dropped because its first word is 0xFFFF; zone 3 stops at word 5, which leaves
    // five members.
    ModComm::GetZoneFromCommData();
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[5], 42); // beyond the count: kept
    EXPECT_EQ(gZoneList[0].CurWorkCH, 1);
    EXPECT_EQ(clean(gZoneList[1].ZoneName.view()), QStringLiteral("Zone 2"));
    EXPECT_EQ(gZoneList[2].Valid, 0);
    EXPECT_EQ(gZoneList[3].MemberSet.CH_Count, 5);
}

// ---- Contacts ----------------------------------------------------------------------------------

TEST_F(codec_contact, Contact1234LiesAtItsAddresses)
{
    // Positions 0..1233 get codes 1..1234, and position 1234 gets code 1234567.
    for (int i = 0; i < 1234; ++i)
        useContact(i, i + 1);
    useContact(1234, 1234567).Ring = 1;
    gContactList[1234].City = QStringLiteral("Nowhere");
    EXPECT_TRUE(encodeOnly({"SetCommDataByContact"}).isEmpty());
    // The index entry at 0x2600000 + 4 * 1234 = 0x2601348 holds 1234 as little-endian bytes D2 04
    // 00 00.
    const int64_t r = 0x26C5B68;
    EXPECT_EQ(ModComm::ContactRecordAddr(1234), r);
    EXPECT_EQ(bytesAt(0x2601348, 4), (Bytes{0xD2, 0x04, 0x00, 0x00}));
    EXPECT_EQ(gMemImage.byte(0x264009A), 0xF8); // positions 1232..1234 used, bit 2 is 1234
    // Code 1234567 becomes the eight digits 01234567 in four bytes from offset 35, followed by
    // Ring 1 at offset 39.
    EXPECT_EQ(bytesAt(r + 35, 5), (Bytes{0x01, 0x23, 0x45, 0x67, 1}));
    // The default name uses the slot's ID numbered from 1, Contact1235, padded to 18 bytes; the
    // city takes 8 bytes from offset 19.
    EXPECT_EQ(bytesAt(r + 1, 18), (Bytes{'C', 'o', 'n', 't', 'a', 'c', 't', '1', '2', '3', '5', 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytesAt(r + 19, 8), (Bytes{'N', 'o', 'w', 'h', 'e', 'r', 'e', 0}));
    // The index entry after the last used position is all ones.
    EXPECT_EQ(bytesAt(0x260134C, 4), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(markedPass(r));
    EXPECT_TRUE(markedPass(r + 96));
    EXPECT_TRUE(markedPass(0x2601340));
}

TEST_F(codec_contact, FreePositionsAreWrittenAndMarkedWithoutTheGate)
{
    // With the contacts' gate, gFactoryKindSel[5], closed, the free positions are still filled
    // with 0xFF and marked for the factory image.
    gWriteAllMode = false;
    gFactoryImageMode = true;
    gFactoryKindSel[5] = 0;
    useContact(0, 1);
    encodeOnly({"SetCommDataByContact"});
    // A clear bit means used, so 0xFE marks position 0 alone; the other 1250 bytes of the
    // 1251-byte bitmap stay 0xFF.
    EXPECT_EQ(gMemImage.byte(0x2640000), 0xFE);
    EXPECT_EQ(bytesAt(0x2640001, 1250), Bytes(1250, 0xFF));
    EXPECT_EQ(bytesAt(0x2600004, 8), Bytes(8, 0xFF));
    // Index entries run up to position 9999, four bytes each, and the unused ones are all ones.
    EXPECT_EQ(bytesAt(0x2600000 + 4 * 9999, 4), Bytes(4, 0xFF));
    EXPECT_TRUE(markedFactory(0x2600010));
    EXPECT_TRUE(markedFactory(0x26404D0));
    EXPECT_FALSE(markedFactory(ModComm::ContactRecordAddr(0))); // the used one asked the gate
}

TEST_F(codec_contact, RingFollowsTheVibrationFlag)
{
    for (uint8_t vibration : {0, 1}) {
        ResetCodeplugState();
        gMemImage.clear();
        // Ring is written and read back only when the vibration flag is set; otherwise both the
        // written byte and the decoded value are 0.
        gFeatureFlags[FeatureFlag::Vibration] = vibration;
        useContact(0, 10).Ring = 2;
        encodeOnly({"SetCommDataByContact"});
        EXPECT_EQ(gMemImage.byte(0x2680000 + 39), vibration ? 2 : 0);
        gMemImage.setByte(0x2680000 + 39, 3); // the radio may hold any value
        ModComm::GetContactFromCommData();
        EXPECT_EQ(gContactList[0].Ring, vibration ? 3 : 0);
    }
}

TEST_F(codec_contact, EncodeFailuresShowTheirTextNamingTheContact)
{
    ModFunLang::SetLanguage(1);
    struct Case
    {
        void (*spoil)(ContactRec&);
        long long title;
        const char* value;
        const char* hi;
    };
    // Call_Type and Ring must lie in 0..255 and the code in 0..99999999; each message names
    // contact 1, Contact1.
    for (const Case& t : {Case{[](ContactRec& c) { c.Call_Type = 256; }, 10505, "256", "255"},
                          Case{[](ContactRec& c) { c.Ring = -1; }, 10502, "-1", "255"},
                          Case{[](ContactRec& c) { c.Code = -1; }, 10501, "-1", "99999999"}}) {
        ResetCodeplugState();
        t.spoil(useContact(0, 5));
        EXPECT_EQ(encodeOnly({"SetCommDataByContact"}),
                  QStringList{"SetCommDataByContactError\n"
                              + field(T(99620).arg(T(12005), u"1", u"Contact1"), t.title, t.value, "0", t.hi)});
        EXPECT_FALSE(gEncodeOk);
    }
}

TEST_F(codec_contact, DecodeHonoursIndexBitmapAndRecordRange)
{
    for (int i = 0; i < 4; ++i)
        useContact(i, 100 + i);
    encodeOnly({"SetCommDataByContact"});
    gMemImage.setU32(0x2600004, 0x80000000);      // index 1: none
    gMemImage.setU32(0x2600008, 10000);           // index 2: no such record
    gMemImage.setByte(0x2680000 + 3 * 100 + 36, 0xAB); // record 3: call ID not decimal
    // Code 77 is set beforehand so that the absent position can be seen to keep it.
    gContactList[1].Code = 77;

    ModComm::GetContactFromCommData();
    EXPECT_EQ(gContactList[0].Valid, 1);
    EXPECT_EQ(gContactList[0].Code, 100);
    EXPECT_EQ(gContactList[1].Valid, 0);
    EXPECT_EQ(gContactList[1].Code, 77); // absent: other fields kept
    EXPECT_EQ(gContactList[2].Valid, 0);
    EXPECT_EQ(gContactList[3].Valid, 1);
    // Record 3 stays in use with code 0, just as a radio ID with bad digits does.
    EXPECT_EQ(gContactList[3].Code, 0);

    // A used index entry whose bitmap bit says free is absent too.
    gMemImage.setByte(0x2640000, 0x01);
    ModComm::GetContactFromCommData();
    // Bit 0 set marks position 0 free, so its record is dropped even though its index entry names
    // one.
    EXPECT_EQ(gContactList[0].Valid, 0);
}

TEST_F(codec_contact, NonIdentityIndexMapsEveryReferenceOnce)
{
    struct Case
    {
        std::vector<std::pair<int, uint32_t>> index; // list position -> radio record number
        int32_t refRecord;                           // what channel, group list and key refer to
        int32_t wantPosition;
    };
    const Case cases[] = {
        {{{0, 7}, {1, 0}}, 7, 0},
        {{{0, 7}, {1, 0}}, 0, 1},
        {{{0, 1}, {1, 0}}, 1, 0}, // swapped: must not be moved twice
        {{{0, 1}, {1, 0}}, 0, 1},
        {{{0, 0}, {1, 1}}, 1, 1}, // identity: nothing changes
    };
    for (const Case& t : cases) {
        ResetCodeplugState();
        gMemImage.clear();
        // Every position starts free and every index entry unset; each case then clears its
        // position's bit, sets the entry and writes record rec with first byte 1 and rec as the
        // last of its four code bytes.
        gMemImage.fill(0x2640000, 0xFF, 1251);
        gMemImage.fill(0x2600000, 0xFF, 4 * kContactSlots);
        for (auto [pos, rec] : t.index) {
            gMemImage.setU32(0x2600000 + 4 * pos, rec);
            gMemImage.setByte(0x2640000, static_cast<uint8_t>(gMemImage.byte(0x2640000) & ~(1u << pos)));
            const int64_t r = ModComm::ContactRecordAddr(rec);
            gMemImage.setByte(r, 1);
            // rec is at most 7, so its byte is also its two decimal digits.
            gMemImage.write(r + 35, Bytes{0, 0, 0, static_cast<uint8_t>(rec)}.data(), 4);
        }
        // What the channel, group-list and one-touch decoders leave behind: record numbers.
        ChannelRec& ch = gChannelList[0];
        ch.Valid = 1;
        ch.Call_ID = t.refRecord;
        ch.Call_ID_Index = t.refRecord;
        GCallListRec& g = gGCallList[0];
        g.Valid = 1;
        g.G_Count = 2;
        g.Members = {};
        g.Members[0] = t.refRecord;
        g.Members[1] = t.refRecord;
        OneKeyRec& key = gOneTouch.OneKeys[0];
        key.CallAttr = 2;
        // CallList is 1-based, so record r is stored as r + 1 and must come back as the position +
        // 1.
        key.CallList = t.refRecord + 1;

        // Each reference moves once from record number to position; with records 0 and 1 swapped,
        // a second move would turn it back, so the check catches a double mapping.
        ModComm::GetContactFromCommData();
        for (auto [pos, rec] : t.index)
            EXPECT_EQ(gContactList[pos].Code, static_cast<int32_t>(rec));
        EXPECT_EQ(ch.Call_ID, t.wantPosition);
        EXPECT_EQ(ch.Call_ID_Index, -1);
        EXPECT_EQ(g.Members[0], t.wantPosition);
        EXPECT_EQ(g.Members[1], t.wantPosition);
        EXPECT_EQ(key.CallList, t.wantPosition + 1);
    }
}

// ---- Scan lists --------------------------------------------------------------------------------

TEST_F(codec_scan, LayoutPrioritiesMembersAndMarks)
{
    ScanListRec& l = useScan(1, {0, 3, 255});
    l.Settings = ScanSettingRec{2, 1, 1, 0, 4, 20, 30, 31, 25, 0x1234};
    EXPECT_TRUE(encodeOnly({"SetCommDataByScan"}).isEmpty());
    // Scan lists lie 512 bytes apart from 0x1080000, so list 1 starts at 0x1080200.
    const int64_t b = 0x1080000 + 512;
    // The third and fourth values are stored one less as 16-bit words (1 -> 0x0000, 0 -> 0xFFFF),
    // then come 20, 30, 31 and 25 as words, and the fifth value, 4, is written last.
    EXPECT_EQ(bytesAt(b, 15), (Bytes{2, 1, 0x00, 0x00, 0xFF, 0xFF, 20, 0, 30, 0, 31, 0, 25, 0, 4}));
    // The name Scan2 from useScan(1) takes 16 bytes from offset 15, and the byte after them stays
    // zero.
    EXPECT_EQ(bytesAt(b + 15, 17), (Bytes{'S', 'c', 'a', 'n', '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Bytes members{0, 0, 3, 0, 0xFF, 0};
    const Bytes ff = repeat({0xFF, 0xFF}, 29);
    members.insert(members.end(), ff.begin(), ff.end());
    // Members are 32 16-bit words from offset 32, and the unused ones are 0xFFFF.
    EXPECT_EQ(bytesAt(b + 32, 64), members);
    // The last settings value, 0x1234, lies little-endian at offset 132.
    EXPECT_EQ(bytesAt(b + 132, 2), (Bytes{0x34, 0x12}));
    // List 1 sets bit 1 of byte 0x24C1340.
    EXPECT_EQ(gMemImage.byte(0x24C1340), 0x02);
    for (int64_t k : {b, b + 80, b + 128, b + 144, b + 160, int64_t{0x24C1340}})
        EXPECT_TRUE(markedPass(k)) << std::hex << k;
    EXPECT_FALSE(markedPass(b + 96));
    EXPECT_FALSE(markedPass(b + 176));

    // -1 names no channel, so the scan encoder fails and shows its heading.
    gScanListTable[1].MemberSet.MemberChannels[0] = -1;
    EXPECT_EQ(encodeOnly({"SetCommDataByScan"}).value(0).section(u'\n', 0, 0), QStringLiteral("SetCommDataByScanError"));
    EXPECT_FALSE(gEncodeOk);
}

TEST_F(codec_scan, DecodePrioritiesMembersAndDefaultName)
{
    struct Prio
    {
        int16_t code, back;
    };
    // Codes above 256 name no channel: the encoder refuses them (see the reference checks).
    const Prio prios[] = {{0, 0}, {1, 1}, {2, 2}, {256, 256}};
    for (const Prio& p : prios) {
        ScanListRec& l = useScan(0, {5, 6, 7});
        l.Settings.Scn_PriorityCH1 = p.code;
        // The name is cleared so that the decoder's default for slot 0, "Scan List 1", shows.
        l.name = QString();
        l.MemberSet.MemberChannels[10] = 11;
        gMemImage.clear();
        encodeOnly({"SetCommDataByScan"});
        ModComm::GetScanFromCommData();
        EXPECT_EQ(l.Settings.Scn_PriorityCH1, p.back) << p.code;
        EXPECT_EQ(l.MemberSet.cH_Count, 3);
        EXPECT_EQ(l.MemberSet.MemberChannels[10], 11); // beyond the count: kept
        EXPECT_EQ(clean(l.name.view()), QStringLiteral("Scan List 1"));
    }
}

// ---- Receive group lists ------------------------------------------------------------------------

TEST_F(codec_grouplist, MembersNameAndMarks)
{
    GCallListRec& g = gGCallList[3];
    g.Valid = 1;
    g.G_Count = 3;
    g.Members[0] = 0;
    g.Members[1] = 5;
    g.Members[2] = 9999;
    g.Members[3] = 12; // beyond the count
    const QString name30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    g.G_Name = name30;
    EXPECT_TRUE(encodeOnly({"SetCommDataByGCall"}).isEmpty());
    // Group lists lie 512 bytes apart from 0x2980000; members are 64 32-bit little-endian entries,
    // 9999 as 0F 27 00 00 and unused ones all ones, and Members[3], beyond the count, is not
    // written.
    const int64_t b = 0x2980000 + 3 * 512;
    Bytes want{0, 0, 0, 0, 5, 0, 0, 0, 0x0F, 0x27, 0, 0};
    const Bytes ff = repeat({0xFF, 0xFF, 0xFF, 0xFF}, 61);
    want.insert(want.end(), ff.begin(), ff.end());
    EXPECT_EQ(bytesAt(b, 256), want);
    // The 30-letter name fills bytes 256..285 as Latin-1, and the six bytes after it are zero.
    const QByteArray latin = name30.toLatin1();
    EXPECT_EQ(bytesAt(b + 256, 30), Bytes(latin.begin(), latin.end()));
    EXPECT_EQ(bytesAt(b + 286, 6), Bytes(6, 0));
    // List 3 sets bit 3 of byte 0x25C0B10, giving 0x08.
    EXPECT_EQ(gMemImage.byte(0x25C0B10), 0x08);
    EXPECT_TRUE(markedPass(b));
    EXPECT_TRUE(markedPass(b + 288));
    EXPECT_FALSE(markedPass(b + 304));
    EXPECT_TRUE(markedPass(0x25C0B20));

    // Members are cleared with one entry beyond the count set, so only what the decoder writes
    // changes them.
    g.Members = {};
    g.Members[5] = 1;
    gMemImage.setU32(b + 4, 10000); // ends the members
    // Reading stops at the second entry, 10000, so the count is 1 and Members[5] keeps its 1.
    ModComm::GetGCallFromCommData();
    EXPECT_EQ(g.G_Count, 1);
    EXPECT_EQ(g.Members[5], 1);
    EXPECT_EQ(clean(g.G_Name.view()), name30);  // the whole name comes back

    gMemImage.setU32(b + 4, 0x80000005); // high bit ends them too
    ModComm::GetGCallFromCommData();
    EXPECT_EQ(g.G_Count, 1);

    // A member -1 within the count fails the group list encoder.
    g.G_Count = 1;
    g.Members[0] = -1;
    EXPECT_EQ(encodeOnly({"SetCommDataByGCall"}).value(0).section(u'\n', 0, 0), QStringLiteral("SetCommDataByGCallError"));
}

// ---- Round trip of all six kinds -----------------------------------------------------------------

TEST_F(codec_contact, RoundTripOfAllListKindsLosesOnlyTheDocumentedFields)
{
    // buildCodeplug fills all six list kinds, and all six encoders run in one encode-all.
    buildCodeplug();
    EXPECT_TRUE(encodeOnly({"SetCommDataByChannel", "SetCommDataByPerson", "SetCommDataByZone",
                            "SetCommDataByScan", "SetCommDataByGCall", "SetCommDataByContact"})
                    .isEmpty());
    ASSERT_TRUE(gEncodeOk);
    // The write compacted the contacts; that is the codeplug the read must give back.
    EXPECT_EQ(gContactList[3].Code, 109000);
    EXPECT_EQ(gGCallList[7].Members[2], 3);
    const QStringList before = dumpLists();
    ASSERT_GT(before.size(), 900);
    EXPECT_TRUE(before.contains(QString::fromUtf8("channel 42 Name=中文频道")));
    EXPECT_TRUE(before.contains(QStringLiteral("onekey 2 CallList=3")));

    // The lists are reset before decoding, so the second dump holds what the decoders rebuild from
    // the image, apart from the one-touch key set below.
    ResetCodeplugState();
    // What the one-touch decoder leaves: the radio's record number, 1-based.
    gOneTouch.OneKeys[2].CallAttr = 2;
    gOneTouch.OneKeys[2].CallList = 3;
    decodeLists();
    const QStringList after = dumpLists();

    // The differing lines must equal the expected losses exactly, and both dumps must have the
    // same number of lines.
    const QStringList diff = diffLines(before, after);
    const QStringList expected = listdump::expectedLosses();
    EXPECT_EQ(diff, expected) << diff.join(u'\n').toStdString();
    EXPECT_EQ(before.size(), after.size());
}

} // namespace
