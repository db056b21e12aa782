// Signalling and remaining codecs: five-tone, two-tone, DTMF, ZDC1200, one-touch, alarms,
// encryption codes and roaming. Suites are named codec_<kind> so each kind can be selected alone.
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Signal.h"
#include "SigCodecDump.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

using codectest::Bytes;
using codectest::bytesAt;
using codectest::clean;
using codectest::markedFactory;
using codectest::markedPass;

Bytes cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}


// Runs encode-all with only the named encoder; returns the texts it showed.
QStringList encodeOnly(const char* name)
{
    auto& steps = ModComm::EncodeSteps();
    std::erase_if(steps, [&](const ModComm::CodecStep& s) { return s.name != QLatin1String(name); });
    return codectest::runEncodeAll();
}

// A failing encoder shows its fixed text once and clears gEncodeOk.
void expectFails(const char* encoder, const char* text, const std::function<void()>& spoil)
{
    ResetCodeplugState();
    ModInitData::InitAllTables();
    spoil();
    gEncodeOk = true;
    // The first line is the encoder's text; a reference error adds a line naming the record.
    const QStringList shown = encodeOnly(encoder);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].section(u'\n', 0, 0), QString::fromLatin1(text));
    EXPECT_FALSE(gEncodeOk);
}

class SigCodec : public ::testing::Test
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override
    {
        resetAll();
        gSkipInitFile = 0;
        qunsetenv("T410_ANSI_CP");
    }
    static void resetAll()
    {
        codectest::resetCodecState();
        gFactoryTestCount = 0;
        gEncodeOk = true;
        gSysLcidHex = QStringLiteral("804");
        gOsMajor = 10;
        gSkipInitFile = 1; // the defaults only, no default file
        qputenv("T410_ANSI_CP", "1252");
        gBandRxLow = {400.0, 136.0}; // the default roaming channel lies mid-band
        gBandRxHigh = {480.0, 174.0};
        ModInitData::InitAllTables();
    }
};

using codec_fivetone = SigCodec;
using codec_twotone = SigCodec;
using codec_dtmf = SigCodec;
using codec_zdc = SigCodec;
using codec_onetouch = SigCodec;
using codec_alarm = SigCodec;
using codec_enccode = SigCodec;
using codec_roam = SigCodec;

// ---- Five-tone -----------------------------------------------------------------------------------

TEST_F(codec_fivetone, LayoutOfRowsInformationCodesSettingsAndMarks)
{
    Tone5Rec& t = gTone5;
    t.Ptt_ID = 1; t.UncodeAck = 2; t.UncodeToneSet = 3; t.UncodeToneCount = 3; t.UncodeToneLong = 40;
    t.UncodeTones = QStringLiteral("123");
    t.EncodeDelay = 11; t.FirstDelay = 15; t.FirstDelayAfterStop = 21;
    t.UserToneSet[1] = 10600;
    Tone5CodeRec& row = t.IdList[3];
    row.Valid = 1; row.ToneSet = 2; row.ToneCount = 5; row.ToneLong = 20;
    row.Tones = QStringLiteral("12345");
    row.ToneShow.clear();
    row.ToneShow.ch[0] = u'A';
    row.ToneShow.ch[1] = u'B';
    Tone5InfoRec& info = t.InfoCodes[0];
    info.CodeType = 1; info.UncodeAck = 2; info.ToneCount = 4;
    info.Tones = QStringLiteral("1A2B");
    info.ToneShow = QStringLiteral("Hi");
    t.PttIdEnd.Valid = 0; t.PttIdEnd.ToneCount = 3; t.PttIdEnd.Tones = QStringLiteral("9"); t.PttIdEnd.ToneLong = 50;
    gMemImage.fill(0x24C0D20, 0x55, 32); // information code 2: its empty name must become zeros

    EXPECT_TRUE(encodeOnly("SetCommDataBy5Tone").isEmpty());
    ASSERT_TRUE(gEncodeOk);
    const int64_t r = 0x24C0000 + 3 * 32;
    EXPECT_EQ(bytesAt(r, 7), (Bytes{0, 2, 5, 70, 0x12, 0x34, 0x5E}));
    EXPECT_EQ(bytesAt(r + 24, 8), (Bytes{'A', 'B', 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gTone5.IdList[3].ToneLong, 20); // the correction stays in the working copy
    EXPECT_EQ(bytesAt(0x24C0C80, 2), (Bytes{0x08, 0}));
    EXPECT_EQ(bytesAt(0x24C0000, 32), Bytes(32, 0)); // absent row untouched
    EXPECT_EQ(bytesAt(0x24C0D00, 7), (Bytes{1, 2, 4, 0x01, 0x0A, 0x02, 0x0B}));
    EXPECT_EQ(bytesAt(0x24C0D10, 7), (Bytes{'H', 'i', ' ', ' ', ' ', ' ', ' '}));
    EXPECT_EQ(bytesAt(0x24C0D30, 7), Bytes(7, 0));
    EXPECT_EQ(bytesAt(0x24C1002, 2), (Bytes{0x68, 0x29}));
    EXPECT_EQ(bytesAt(0x24C1020, 10), (Bytes{1, 2, 3, 3, 40, 1, 2, 3, 0, 0}));
    EXPECT_EQ(gMemImage.byte(0x24C1020 + 11), 11);
    EXPECT_EQ(gMemImage.byte(0x24C1020 + 15), 15);
    EXPECT_EQ(gMemImage.byte(0x24C1020 + 21), 21);
    EXPECT_EQ(bytesAt(0x24C1060, 6), (Bytes{0, 0, 3, 50, 0x9E, 0xEE})); // written though not valid

    for (int64_t a : std::initializer_list<int64_t>{0x24C1020, 0x24C1040, 0x24C1070, 0x24C1000, 0x24C0D00, 0x24C0EF0, 0x24C0C80, r, r + 16})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    for (int64_t a : {0x24C0000, 0x24C0C90, 0x24C0F00})
        EXPECT_FALSE(markedPass(a)) << std::hex << a;

    // Reading back: the period correction shows, the radio's user tones are taken.
    ModInitData::InitTone5Data();
    gTone5.UserToneSet[1] = 1;
    gTone5.IdList[0].ToneShow = QStringLiteral("Keep");
    ModComm::Get5ToneFromCommData();
    const Tone5Rec& b = gTone5;
    EXPECT_EQ(b.IdList[3].Valid, 1);
    EXPECT_EQ(clean(b.IdList[3].Tones.view()), "12345");
    EXPECT_EQ(b.IdList[3].ToneLong, 70);
    EXPECT_EQ(clean(b.IdList[3].ToneShow.view()), "AB");
    EXPECT_EQ(clean(b.IdList[0].ToneShow.view()), "Keep");
    EXPECT_EQ(clean(b.InfoCodes[0].Tones.view()), "1A2B");
    EXPECT_EQ(clean(b.InfoCodes[0].ToneShow.view()), "Hi");
    EXPECT_EQ(clean(b.UncodeTones.view()), "123");
    EXPECT_EQ(b.UserToneSet[1], 10600);
    EXPECT_EQ(clean(b.PttIdEnd.Tones.view()), "9EE");
}

TEST_F(codec_fivetone, DecodeOfErasedAndOddBytes)
{
    gMemImage.fill(0x24C0D00, 0xFF, 32);       // information code 1 erased
    gMemImage.fill(0x24C1040, 0xFF, 32);       // PTT-ID begin erased
    gMemImage.setByte(0x24C1020 + 3, 200);     // own-ID count beyond its five digits
    gMemImage.fill(0x24C1025, 9, 5);
    gMemImage.setU16(0x24C1000, 0xFFFF);       // a user tone the field cannot hold
    gTone5.UserToneSet[0] = 24000;
    ModComm::Get5ToneFromCommData();
    // Type and acknowledgement as the radio holds them; an erased count is no tone.
    EXPECT_EQ(gTone5.InfoCodes[0].CodeType, 255);
    EXPECT_EQ(gTone5.InfoCodes[0].UncodeAck, 255);
    EXPECT_EQ(gTone5.InfoCodes[0].ToneCount, 0);
    EXPECT_EQ(clean(gTone5.InfoCodes[0].ToneShow.view()), "");
    EXPECT_EQ(gTone5.PttIdBegin.ToneCount, 40);
    // A period outside 30..100 as the radio holds it; the write sends 70 for it.
    EXPECT_EQ(gTone5.PttIdBegin.ToneLong, 255);
    EXPECT_EQ(clean(gTone5.UncodeTones.view()), "99999");
    EXPECT_EQ(gTone5.UserToneSet[0], 24000);
}

TEST_F(codec_fivetone, FailuresClearEncodeOk)
{
    const char* enc = "SetCommDataBy5Tone";
    const char* err = "SetCommDataBy5ToneError";
    expectFails(enc, err, [] { gTone5.UncodeToneCount = 2; gTone5.UncodeTones = QStringLiteral("1A"); });
    expectFails(enc, err, [] { gTone5.UncodeToneCount = 3; gTone5.UncodeTones = QStringLiteral("12"); });
    expectFails(enc, err, [] { gTone5.InfoCodes[4].ToneCount = 2; gTone5.InfoCodes[4].Tones = QStringLiteral("1G"); });
    expectFails(enc, err, [] { gTone5.FirstDelay = 256; });
    expectFails(enc, err, [] { gTone5.UserToneSet[3] = -1; });
    expectFails(enc, err, [] { gTone5.IdList[9].Valid = 1; gTone5.IdList[9].ToneCount = 41; });
}

// ---- Two-tone ------------------------------------------------------------------------------------

TEST_F(codec_twotone, LayoutRoundingMarksAndDecode)
{
    Tone2Rec& t = gTone2;
    t.Tone1 = 1; t.Tone2 = 2; t.LongTone = 3; t.Interval = 4; t.ResetTime = 5; t.Beep = 6; t.DecodeType = 7;
    t.Decode_ACK = 9;
    Tone2CodeRec& c = t.Codes[1];
    c.Valid = 1; c.FirstTone = 1000.0; c.SecondTone = 12.25; c.ToneShow = QStringLiteral("ABCDEFGHIJ");
    Tone2DecodeRec& d = gTone2DecodeList[2];
    d.Valid = 1; d.FirstTone = 300.5; d.SecondTone = 0; d.Decode_ACK = 2;
    d.ToneShow = QStringLiteral("0123456789ABCDEF");
    gTone2DecodeList[5].ToneShow = QStringLiteral("Absent");
    gMemImage.fill(0x24C1290, 0x55, 16);
    gMemImage.fill(0x24C2440, 0x55, 32);

    EXPECT_TRUE(encodeOnly("SetCommDataBy2Tone").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1110, 16), (Bytes{0x10, 0x27, 122, 0, 0, 0, 0, 0, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}));
    EXPECT_EQ(bytesAt(0x24C1280, 2), (Bytes{0x02, 0}));
    EXPECT_EQ(bytesAt(0x24C1290, 16), (Bytes{0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(bytesAt(0x24C2440, 5), (Bytes{0xBD, 0x0B, 0, 0, 2}));
    EXPECT_EQ(bytesAt(0x24C2445, 17), cat({Bytes{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'}, Bytes{0}}));
    EXPECT_EQ(gMemImage.byte(0x24C2400 + 64 + 22), 0x55); // reserved bytes untouched
    EXPECT_EQ(gMemImage.byte(0x24C2600), 0x04);
    for (int64_t a : {0x24C1110, 0x24C1280, 0x24C1290, 0x24C2440, 0x24C2450, 0x24C2600})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    for (int64_t a : {0x24C1100, 0x24C2430, 0x24C2460})
        EXPECT_FALSE(markedPass(a)) << std::hex << a;

    ModComm::Get2ToneFromCommData();
    EXPECT_DOUBLE_EQ(gTone2.Codes[1].FirstTone, 1000.0);
    EXPECT_DOUBLE_EQ(gTone2.Codes[1].SecondTone, 12.2);
    EXPECT_EQ(clean(gTone2.Codes[1].ToneShow.view()), "ABCDEFGH");
    EXPECT_EQ(gTone2.Codes[1].ID, 0); // the record is rebuilt from zero
    EXPECT_EQ(gTone2.Decode_FirstTone, 0.0);
    EXPECT_EQ(gTone2.Decode_ACK, 0);
    EXPECT_EQ(gTone2.DecodeType, 7);
    EXPECT_DOUBLE_EQ(gTone2DecodeList[2].FirstTone, 300.5);
    EXPECT_EQ(clean(gTone2DecodeList[2].ToneShow.view()), "0123456789ABCDEF");
    EXPECT_EQ(clean(gTone2DecodeList[5].ToneShow.view()), "Absent"); // absent entries keep fields
}

TEST_F(codec_twotone, FailuresClearEncodeOk)
{
    const char* enc = "SetCommDataBy2Tone";
    const char* err = "SetCommDataBy2ToneError";
    expectFails(enc, err, [] { gTone2.Codes[0].Valid = 1; gTone2.Codes[0].FirstTone = 6553.6; });
    expectFails(enc, err, [] { gTone2DecodeList[0].Valid = 1; gTone2DecodeList[0].SecondTone = -1; });
}

// ---- DTMF ----------------------------------------------------------------------------------------

TEST_F(codec_dtmf, SettingsCodesAndCorrections)
{
    DtmfRec& d = gDtmf;
    d.InterCode = 9; d.GroupCode = 255; d.UncodeAck = 3; d.DTMF_TM = 4; d.EncodeDelay = 251; d.DTMF_DECTM = 6;
    d.DTMFID = QStringLiteral("12");
    d.DTMF_Beep = 1; d.DTMF_ENDTM = 2; d.DTMF_LOCKOUTTM = 3; d.PTTID = 4; d.D_Code = 5; d.DTMFSpeed = 3;
    d.Codes[0].Code = QStringLiteral("12E");
    d.Codes[0].Length = 3;
    d.ExtraCodes[3].Code = QStringLiteral("F0");
    d.ExtraCodes[3].Length = 2;

    EXPECT_TRUE(encodeOnly("SetCommDataByDTMF").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1080, 14), (Bytes{14, 255, 0, 4, 0, 6, 1, 2, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(gDtmf.InterCode, 9); // corrected only in the working copy
    EXPECT_EQ(bytesAt(0x2500500, 16), cat({Bytes{1, 2, 0x0E}, Bytes(13, 0xFF)}));
    EXPECT_EQ(bytesAt(0x2500510, 16), Bytes(16, 0xFF));
    EXPECT_EQ(bytesAt(0x24C10C0, 3), (Bytes{0x0F, 0, 0xFF}));
    for (int64_t a : {0x24C1080, 0x24C10C0, 0x2500500, 0x25005F0})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    EXPECT_FALSE(markedPass(0x24C10D0));

    gDtmf.DTMFSpeed = 7;
    ModComm::GetDTMFFromCommData();
    EXPECT_EQ(gDtmf.InterCode, 14);
    EXPECT_EQ(gDtmf.GroupCode, 255); // Off stays Off
    EXPECT_EQ(clean(gDtmf.DTMFID.view()), "120");
    EXPECT_EQ(gDtmf.DTMFSpeed, 7); // belongs to the optional settings
    EXPECT_EQ(clean(gDtmf.Codes[0].Code.view()), "12E");
    EXPECT_EQ(gDtmf.Codes[0].Length, 3);
    EXPECT_EQ(gDtmf.Codes[1].Length, 0);
    EXPECT_EQ(clean(gDtmf.ExtraCodes[3].Code.view()), "F0");

    // Bytes from the radio that no window writes: read as the radio holds them, the image left
    // as it came; the write then sends what its own rules make of them.
    const Bytes radio{16, 9, 7, 0, 251, 0, 1, 0xFF, 3};
    gMemImage.write(0x24C1080, radio.data(), 9);
    ModComm::GetDTMFFromCommData();
    EXPECT_EQ(gDtmf.InterCode, 16);
    EXPECT_EQ(gDtmf.GroupCode, 9);
    EXPECT_EQ(gDtmf.UncodeAck, 7);
    EXPECT_EQ(gDtmf.EncodeDelay, 251);
    EXPECT_EQ(clean(gDtmf.DTMFID.view()), "000");
    EXPECT_EQ(bytesAt(0x24C1080, 5), (Bytes{16, 9, 7, 0, 251}));
    EXPECT_TRUE(encodeOnly("SetCommDataByDTMF").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1080, 5), (Bytes{14, 255, 0, 0, 0}));
}

// Every value the DTMF window stores for the group code reads back as itself, Off (255) too.
TEST_F(codec_dtmf, EveryGroupCodeTheWindowStoresReadsBackAsItself)
{
    for (const int16_t group : {int16_t(255), int16_t(10), int16_t(11), int16_t(12), int16_t(13), int16_t(14), int16_t(15)}) {
        SCOPED_TRACE(group);
        gDtmf.GroupCode = group;
        EXPECT_TRUE(encodeOnly("SetCommDataByDTMF").isEmpty());
        gDtmf.GroupCode = 0;
        ModComm::GetDTMFFromCommData();
        EXPECT_EQ(gDtmf.GroupCode, group);
    }
}

TEST_F(codec_dtmf, FailuresClearEncodeOk)
{
    const char* enc = "SetCommDataByDTMF";
    const char* err = "SetCommDataByDTMFError";
    expectFails(enc, err, [] { gDtmf.DTMFID = QStringLiteral("1A"); });
    expectFails(enc, err, [] { gDtmf.Codes[2].Code = QStringLiteral("1G"); gDtmf.Codes[2].Length = 2; });
    expectFails(enc, err, [] { gDtmf.DTMF_TM = 256; });
}

// ---- ZDC1200 -------------------------------------------------------------------------------------

TEST_F(codec_zdc, LayoutDecodeAndFactoryMarks)
{
    MdcRec& m = gMdc;
    m.Option1 = 1; m.Option2 = 2; m.Option3 = 3; m.IdA = 0x1234; m.IdB = 0xFFF;
    m.Option4 = 4; m.Option5 = 5; m.Flag1 = 6; m.Flag2 = 7; m.Option6 = 8;
    MdcIdRec& row = m.IdList[4];
    row.Valid = 1; row.Option1 = 9; row.Option2 = 10; row.Option3 = 11; row.Id = 0x1234; row.Id2 = 0xDEEE;
    row.Name = QStringLiteral("Base");

    EXPECT_TRUE(encodeOnly("SetCommDataByMDC").isEmpty());
    EXPECT_EQ(bytesAt(0x24CCC90, 14), (Bytes{1, 0, 2, 3, 0x34, 0x12, 0xFF, 0x0F, 0, 4, 5, 6, 7, 8}));
    EXPECT_EQ(bytesAt(0x24CC080, 16), (Bytes{9, 10, 11, 0, 0x34, 0x12, 0xEE, 0xDE, 'B', 'a', 's', 'e', 0, 0, 0, 0}));
    EXPECT_EQ(gMemImage.byte(0x24CCC80), 0x10);
    EXPECT_TRUE(markedPass(0x24CC080));
    EXPECT_FALSE(markedPass(0x24CC090));
    EXPECT_TRUE(markedPass(0x24CCC80));
    EXPECT_TRUE(markedPass(0x24CCC90));

    // Radio bytes: options and IDs as the radio holds them, 255 and FF FF too (written back so);
    // an erased group ID makes the row absent.
    gMemImage.setByte(0x24CCC90, 255);
    gMemImage.setU16(0x24CCC96, 0xFFFF);
    gMemImage.setByte(0x24CC080, 255);
    gMemImage.setByte(0x24CCC80, 0x30);
    gMemImage.setU16(0x24CC0A4, 0xFFFF);
    m.IdList[5].Name = QStringLiteral("Old");
    ModComm::GetMDCFromCommData();
    EXPECT_EQ(m.Option1, 255);
    EXPECT_EQ(m.IdA, 0x1234);
    EXPECT_EQ(m.IdB, 0xFFFF);
    EXPECT_EQ(m.IdList[4].Valid, 1);
    EXPECT_EQ(m.IdList[4].Option1, 255);
    EXPECT_EQ(m.IdList[4].Id, 0x1234);
    EXPECT_EQ(m.IdList[4].Id2, 0xDEEE);
    EXPECT_EQ(clean(m.IdList[4].Name.view()), "Base");
    EXPECT_EQ(m.IdList[5].Valid, 0);
    EXPECT_EQ(m.IdList[5].Id, 0);

    // Factory image without the kind: rows still marked, header and bitmap not.
    gWriteAllMode = false;
    gFactoryImageMode = true;
    gFactoryKindSel[7] = 0;
    m.IdList[4].Valid = 1;
    ModComm::SetCommDataByMDC();
    EXPECT_TRUE(markedFactory(0x24CC080));
    EXPECT_FALSE(markedFactory(0x24CCC80));
    EXPECT_FALSE(markedFactory(0x24CCC90));
}

TEST_F(codec_zdc, FailuresClearEncodeOk)
{
    const char* enc = "SetCommDataByMDC";
    const char* err = "SetCommDataByMDCError";
    expectFails(enc, err, [] { gMdc.IdList[0].Valid = 1; gMdc.IdList[0].Id = 0x10000; });
    expectFails(enc, err, [] { gMdc.IdA = -1; });
}

// A one-byte name holding a character the radio cannot show there fails no encoder: it goes as
// "?" (one a character, an emoji's pair of units one), as the write's check has told before, on
// any system.
TEST_F(codec_zdc, AOneByteNameTheRadioCannotShowGoesAsQuestionMarks)
{
    qputenv("T410_ANSI_CP", "936");
    gTone5.IdList[9].Valid = 1;
    gTone5.IdList[9].ToneCount = 1;
    gTone5.IdList[9].Tones = QStringLiteral("1");
    gTone5.IdList[9].ToneShow = QString::fromUtf8("中文A");
    gTone2.Codes[0].Valid = 1;
    gTone2.Codes[0].FirstTone = 1000;
    gTone2.Codes[0].ToneShow = QString::fromUtf8("тон");
    gMdc.IdList[0].Valid = 1;
    gMdc.IdList[0].Name = QString::fromUtf8("A🚒B");
    ModComm::SetCommDataBy5Tone();
    ModComm::SetCommDataBy2Tone();
    ModComm::SetCommDataByMDC();
    ASSERT_TRUE(gEncodeOk);
    ModComm::GetMDCFromCommData();
    ModComm::Get2ToneFromCommData();
    ModComm::Get5ToneFromCommData();
    EXPECT_EQ(codectest::clean(gTone5.IdList[9].ToneShow.view()).trimmed(), QStringLiteral("??A"));
    EXPECT_EQ(codectest::clean(gTone2.Codes[0].ToneShow.view()), QStringLiteral("???"));
    EXPECT_EQ(codectest::clean(gMdc.IdList[0].Name.view()), QStringLiteral("A?B"));
}

// ---- One-touch, quick calls, status messages -------------------------------------------------------

TEST_F(codec_onetouch, QuickCallsStatusMessagesKeysAndContentCheck)
{
    OneTouchRec& o = gOneTouch;
    o.QuickCalls[0] = {4, 7};
    o.QuickCalls[1] = {1, 0};
    o.QuickCalls[2] = {3, 100};
    o.StatusMsgs[2].Valid = 1;
    o.StatusMsgs[2].Content = QStringLiteral("Hello");
    o.StatusMsgs[4].Valid = 0;
    o.StatusMsgs[4].Content = QStringLiteral("Free");
    o.OneKeys[0] = {3, 7, 2, 7, 4, 5, 0, 0};       // preset message 5: no text in the codeplug, the radio's own
    gSmsContentList[5].Valid = 1;
    o.OneKeys[1] = {0, 8, 1, 10001, 4, 6, 0, 0};   // preset message 6 exists; contact beyond 10000
    o.OneKeys[2] = {0, 9, 0, 0, 6, 3, 0, 0};       // status message 3 exists
    o.OneKeys[3] = {0, 1, 1, 1, 2, 9, 0, 0};       // a call kind without content: its number goes as it is
    o.OneKeys[4] = {0, 2, 2, 1, 6, 4, 0, 0};       // status message 4 is free
    o.OneKeys[5] = {0, 3, 2, 1, 4, 101, 0, 0};     // no preset message 101
    o.OneKeys[6] = {5, 5, 2, 5, 6, 3, 0, 0};       // never sent

    EXPECT_TRUE(encodeOnly("SetCommDataByOneKey").isEmpty());
    EXPECT_EQ(bytesAt(0x25C0000, 8), (Bytes{4, 6, 1, 255, 3, 99, 0, 255}));
    EXPECT_EQ(bytesAt(0x25C0140, 6), (Bytes{'H', 'e', 'l', 'l', 'o', 0}));
    EXPECT_EQ(bytesAt(0x25C0180, 32), Bytes(32, 0));
    EXPECT_EQ(bytesAt(0x25C0B00, 4), (Bytes{0x04, 0, 0, 0}));
    EXPECT_EQ(bytesAt(0x25C0500, 9), (Bytes{0, 7, 1, 3, 6, 0, 0, 0, 4}));
    EXPECT_EQ(bytesAt(0x25C0530, 9), (Bytes{0, 8, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 5}));
    EXPECT_EQ(bytesAt(0x25C0560, 9), (Bytes{0, 9, 255, 5, 0xFF, 0xFF, 0xFF, 0xFF, 2}));
    EXPECT_EQ(gMemImage.byte(0x25C0590 + 8), 8);
    EXPECT_EQ(gMemImage.byte(0x25C05C0 + 8), 255);
    EXPECT_EQ(gMemImage.byte(0x25C05F0 + 8), 255);
    EXPECT_EQ(bytesAt(0x25C0500 + 6 * 48, 48), Bytes(48, 0));
    EXPECT_EQ(gOneTouch.OneKeys[0].Content_ID, 5); // the check works on a copy
    for (int64_t a : {0x25C0000, 0x25C0610, 0x25C0B00})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    EXPECT_FALSE(markedPass(0x25C0620));

    // A set bit with an empty text reads as free.
    gMemImage.setByte(0x25C0B00, 0x14);
    gOneTouch.OneKeys[6].MenuType = 12;
    ModComm::GetOneKeyFromCommData();
    const OneTouchRec& b = gOneTouch;
    EXPECT_EQ(b.QuickCalls[0].Kind, 4);
    EXPECT_EQ(b.QuickCalls[0].Call_ID, 7); // ZDC1200 quick calls keep their target
    EXPECT_EQ(b.QuickCalls[1].Call_ID, 0);
    EXPECT_EQ(b.QuickCalls[2].Call_ID, 100);
    EXPECT_EQ(b.StatusMsgs[2].Valid, 1);
    EXPECT_EQ(clean(b.StatusMsgs[2].Content.view()), "Hello");
    EXPECT_EQ(b.StatusMsgs[4].Valid, 0);
    EXPECT_EQ(clean(b.StatusMsgs[4].Content.view()), "");
    EXPECT_EQ(b.OneKeys[0].Kind, 0);
    EXPECT_EQ(b.OneKeys[0].CallList, 7);
    EXPECT_EQ(b.OneKeys[0].Content_ID, 5); // the radio's preset message, kept
    EXPECT_EQ(b.OneKeys[1].CallList, 0);
    EXPECT_EQ(b.OneKeys[1].Content_ID, 6);
    EXPECT_EQ(b.OneKeys[2].CallAttr, 0);
    EXPECT_EQ(b.OneKeys[2].Content_ID, 3);
    EXPECT_EQ(b.OneKeys[3].Content_ID, 9); // other call kinds: as the radio holds it
    EXPECT_EQ(b.OneKeys[6].MenuType, 12);  // entries 6..17 are not the radio's

    // Targets from the radio beyond their lists are "none"; an attribute or a call kind no window
    // offers is kept as the radio holds it, and written back so.
    const Bytes radio{1, 16, 2, 24, 3, 100, 9, 0};
    gMemImage.write(0x25C0000, radio.data(), 8);
    gMemImage.setU32(0x25C0504, 10000);
    gMemImage.setByte(0x25C0502, 2);
    gMemImage.setByte(0x25C0503, 200);
    ModComm::GetOneKeyFromCommData();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gOneTouch.QuickCalls[i].Call_ID, 0) << i;
    EXPECT_EQ(gOneTouch.QuickCalls[3].Call_ID, 1); // a kind without a list keeps its target
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 0);
    EXPECT_EQ(gOneTouch.OneKeys[0].CallAttr, 3);
    EXPECT_EQ(gOneTouch.OneKeys[0].CallKind, 201);
    gMemImage.fill(0x25C0500, 0, 48);
    EXPECT_TRUE(encodeOnly("SetCommDataByOneKey").isEmpty());
    EXPECT_EQ(bytesAt(0x25C0502, 2), (Bytes{2, 200}));
}

// A radio's quick calls and keys read and written straight back leave its bytes as they were
// wherever the record can hold them: a key's content number under every call kind that sends no
// message (no call kind, 01 in its content byte, is content 2 and goes back as 01, not FF), and a
// quick call's target under a kind without a list (off, or one no window offers).
TEST_F(codec_onetouch, ContentAndTargetsNoWindowWritesGoBackAsTheRadioHeldThem)
{
    // Call kinds as the radio holds them (the kind - 1, FF none); 03 and 05 send a message.
    const Bytes keyKinds{0xFF, 0x00, 0x01, 0x02, 0x04, 0x06, 0x07, 0x08, 0xC8, 0xFE};
    const Bytes quickKinds{0x00, 0x05, 0xC8, 0xFF};
    for (int value = 0; value <= 0xFF; ++value) {
        SCOPED_TRACE(value);
        for (int k = 0; k < 6; ++k) {
            const int64_t b = 0x25C0500 + 48 * k;
            gMemImage.setByte(b + 1, static_cast<uint8_t>(k + 1));
            gMemImage.setByte(b + 2, 0x00);
            gMemImage.setByte(b + 3, keyKinds[static_cast<size_t>((value + k) % keyKinds.size())]);
            gMemImage.setU32(b + 4, 0xFFFFFFFF);
            gMemImage.setByte(b + 8, static_cast<uint8_t>(value));
        }
        for (int i = 0; i < 4; ++i) {
            gMemImage.setByte(0x25C0000 + 2 * i, quickKinds[static_cast<size_t>(i)]);
            gMemImage.setByte(0x25C0000 + 2 * i + 1, static_cast<uint8_t>(value));
        }
        const Bytes radio = bytesAt(0x25C0000, 0x620);
        ModComm::GetOneKeyFromCommData();
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(gOneTouch.OneKeys[static_cast<size_t>(k)].Content_ID, value == 0xFF ? 0 : value + 1) << "key " << k;
        gMemImage.fill(0x25C0000, 0, 0x620);
        ASSERT_TRUE(encodeOnly("SetCommDataByOneKey").isEmpty());
        EXPECT_EQ(bytesAt(0x25C0000, 0x620), radio);
    }
}

TEST_F(codec_onetouch, FailuresClearEncodeOk)
{
    const char* enc = "SetCommDataByOneKey";
    const char* err = "SetCommDataByOneKeyError";
    expectFails(enc, err, [] { gOneTouch.QuickCalls[3].Kind = 256; });
    expectFails(enc, err, [] { gOneTouch.OneKeys[5].MenuType = 256; });
}

// ---- Alarms --------------------------------------------------------------------------------------

TEST_F(codec_alarm, LayoutAndDecodeFromZero)
{
    AlarmRec& a = gAlarm;
    a.AnaKind = 1; a.AnaChan = 0x00FF; a.DigiChan = 200; a.DigiAlarmRevEn = 1;
    a.ZdcMode = 2; a.ZdcIdA = 0x0ABC; a.ZdcIdB = 0xDEEE;
    ContactRec& c = a.AlarmContact;
    c.Call_Type = 2; c.Code = 1234567; c.Ring = 1;
    c.Name = QStringLiteral("ABCDEFGHIJKLMNOP");
    c.City = QStringLiteral("Town");
    c.CallSign = QStringLiteral("XX1");
    a.SMS_Str = QStringLiteral("Help");
    a.Patterns[4].Freq[13] = 200;
    a.Patterns[4].Time[13] = 7;

    EXPECT_TRUE(encodeOnly("SetCommDataByAlarm").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1400 + 6, 2), (Bytes{0xFF, 0x00}));
    EXPECT_EQ(bytesAt(0x24C1400 + 14, 2), (Bytes{0xC8, 0x00}));
    EXPECT_EQ(bytesAt(0x24C1400 + 21, 7), (Bytes{1, 0, 2, 0xBC, 0x0A, 0xEE, 0xDE}));
    EXPECT_EQ(gMemImage.byte(0x24C1440), 2);
    EXPECT_EQ(bytesAt(0x24C1441 + 16, 2), (Bytes{0, 0}));
    EXPECT_EQ(gMemImage.byte(0x24C1441 + 15), 'P');
    EXPECT_EQ(bytesAt(0x24C1440 + 19, 5), (Bytes{'T', 'o', 'w', 'n', 0}));
    EXPECT_EQ(bytesAt(0x24C1440 + 35, 5), (Bytes{0x01, 0x23, 0x45, 0x67, 1}));
    EXPECT_EQ(bytesAt(0x24C1D80 + 15, 1), Bytes{200});
    EXPECT_EQ(bytesAt(0x24C1D80 + 29, 1), Bytes{7});
    for (int64_t a2 : {0x24C1400, 0x24C1410, 0x24C1440, 0x24C1460, 0x24C1D00, 0x24C1D90})
        EXPECT_TRUE(markedPass(a2)) << std::hex << a2;
    EXPECT_FALSE(markedPass(0x24C1420));
    EXPECT_FALSE(markedPass(0x24C1DA0));

    ModComm::GetAlarmFromCommData();
    EXPECT_EQ(gAlarm.AnaChan, 0x00FF);
    EXPECT_EQ(gAlarm.DigiChan, 200);
    EXPECT_EQ(gAlarm.ZdcIdB, 0xDEEE);
    EXPECT_EQ(gAlarm.AlarmContact.Code, 1234567);
    EXPECT_EQ(clean(gAlarm.AlarmContact.Name.view()), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(clean(gAlarm.AlarmContact.City.view()), "Town");
    EXPECT_EQ(clean(gAlarm.AlarmContact.CallSign.view()), "");
    EXPECT_EQ(clean(gAlarm.SMS_Str.view()), "");
    EXPECT_EQ(gAlarm.Patterns[4].Freq[13], 200);

    // An erased radio: a call ID that is not BCD reads as 0, an erased channel word as 0.
    gMemImage.fill(0x24C1440 + 35, 0xFF, 4);
    gMemImage.setU16(0x24C1406, 0xFFFF);
    ModComm::GetAlarmFromCommData();
    EXPECT_EQ(gAlarm.AlarmContact.Code, 0);
    EXPECT_EQ(gAlarm.AnaChan, 0);
}

TEST_F(codec_alarm, FailuresAndLongCallId)
{
    const char* enc = "SetCommDataByAlarm";
    const char* err = "SetCommDataByAlarmError";
    expectFails(enc, err, [] { gAlarm.Patterns[0].Freq[0] = 300; });
    expectFails(enc, err, [] { gAlarm.ZdcIdA = 0x10000; });
    expectFails(enc, err, [] { gAlarm.Time = -1; });
    expectFails(enc, err, [] { gAlarm.AlarmContact.Code = -5; });

    gAlarm.AlarmContact.Code = 123456789; // more than eight digits: the first eight go
    EXPECT_TRUE(encodeOnly(enc).isEmpty());
    EXPECT_EQ(bytesAt(0x24C1440 + 35, 4), (Bytes{0x12, 0x34, 0x56, 0x78}));
}

// ---- Encryption codes ----------------------------------------------------------------------------

TEST_F(codec_enccode, HighByteFirstAllEntriesAndDefaults)
{
    EXPECT_TRUE(encodeOnly("SetCommDataByEncryptCode").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1700, 64), Bytes(64, 0xFF)); // a new codeplug: every code 0xFFFF

    gEncryptCodeList[3] = {0x1234, 0xABCD};
    gMemImage.clear();
    EXPECT_TRUE(encodeOnly("SetCommDataByEncryptCode").isEmpty());
    EXPECT_EQ(bytesAt(0x24C1706, 2), (Bytes{0x12, 0x34}));
    EXPECT_EQ(bytesAt(0x24C1800 + 3 * 40 + 16, 2), (Bytes{0xAB, 0xCD}));
    EXPECT_EQ(bytesAt(0x24C1800 + 3 * 40, 16), Bytes(16, 0));
    for (int64_t a : {0x24C1700, 0x24C1730, 0x24C1800, 0x24C1CF0})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    EXPECT_FALSE(markedPass(0x24C1740));

    gEncryptCodeList.fill(EncryptCodeRec{});
    ModComm::GetEncryptCodeFromCommData();
    EXPECT_EQ(gEncryptCodeList[3], (EncryptCodeRec{0x1234, 0xABCD}));
    EXPECT_EQ(gEncryptCodeList[31], (EncryptCodeRec{0xFFFF, 0xFFFF}));

    expectFails("SetCommDataByEncryptCode", "SetCommDataByEMG_CodeError", [] { gEncryptCodeList[0].Code_E = -1; });
}

// ---- Roaming -------------------------------------------------------------------------------------

TEST_F(codec_roam, ChannelsZonesBitmapsAndDecode)
{
    RoamChannelRec& c = gRoamChannelList[3];
    c.Valid = 1; c.RX_Freq = 438.5; c.TX_Freq = 430.00625; c.CC = 5; c.Slot = 1; c.WCName = QStringLiteral("Hill");
    RoamZoneRec& z = gRoamZoneList[2];
    z.Valid = 1; z.RomaCH_Count = 2; z.Members[0] = 0; z.Members[1] = 7; z.Members[2] = 99;
    z.Name = QStringLiteral("Zone C");
    gMemImage.fill(0x1042080, 0xFF, 8); // left over: the zone bitmap is rebuilt

    EXPECT_TRUE(encodeOnly("SetCommDataByRoam").isEmpty());
    const int64_t b = 0x1040000 + 3 * 32;
    EXPECT_EQ(bytesAt(b, 15), (Bytes{0x43, 0x85, 0, 0, 0x43, 0x00, 0x06, 0x25, 5, 1, 'H', 'i', 'l', 'l', 0}));
    EXPECT_EQ(gMemImage.byte(b + 26), 0);
    EXPECT_EQ(gMemImage.byte(0x1042000), 0x09); // default roaming channel 1 and this one
    EXPECT_EQ(bytesAt(0x1042080, 8), (Bytes{0x05, 0, 0, 0, 0, 0, 0, 0}));
    const int64_t zb = 0x1043000 + 2 * 128;
    EXPECT_EQ(bytesAt(zb, 64), cat({Bytes{0, 7}, Bytes(62, 255)}));
    EXPECT_EQ(bytesAt(zb + 64, 7), (Bytes{'Z', 'o', 'n', 'e', ' ', 'C', 0}));
    for (int64_t a : std::initializer_list<int64_t>{b, b + 16, zb, zb + 112, 0x1042000, 0x1042010, 0x1042080})
        EXPECT_TRUE(markedPass(a)) << std::hex << a;
    EXPECT_FALSE(markedPass(0x1040020));

    // Erased frequencies keep the model's values; members end at the first byte >= 250.
    gMemImage.fill(b, 0xFF, 4);
    gMemImage.setByte(zb + 1, 250);
    gRoamChannelList[3].RX_Freq = 440.0;
    gRoamZoneList[2].ID = 0;
    ModComm::GetRoamFromCommData();
    EXPECT_DOUBLE_EQ(gRoamChannelList[3].RX_Freq, 440.0);
    EXPECT_DOUBLE_EQ(gRoamChannelList[3].TX_Freq, 430.00625);
    EXPECT_EQ(clean(gRoamChannelList[3].WCName.view()), "Hill");
    EXPECT_EQ(gRoamZoneList[2].ID, 3);
    EXPECT_EQ(gRoamZoneList[2].RomaCH_Count, 1);
    EXPECT_EQ(gRoamZoneList[2].Members[1], 7); // after the end: the model's value
    gMemImage.setByte(zb + 1, 7);
    gMemImage.fill(b, 0, 1);
    gMemImage.setByte(b, 0x43);
    gMemImage.setByte(b + 1, 0x85);
    gMemImage.setU16(b + 2, 0);
    ModComm::GetRoamFromCommData();
    EXPECT_DOUBLE_EQ(gRoamChannelList[3].RX_Freq, 438.5);
    EXPECT_EQ(gRoamZoneList[2].RomaCH_Count, 2);

    expectFails("SetCommDataByRoam", "SetCommDataByRoamError", [] {
        gRoamZoneList[0].Members[0] = 300;
    });
}

// ---- Whole codeplug: restart safety and round trip ------------------------------------------------

// Encode-all twice on the same image (a restarted write), then decode-all into a fresh default
// codeplug: the bytes must not change and the kind must come back except for lost.
void checkWholeCodeplug(const QString& kind)
{
    using namespace sigdump;
    const QStringList lost = expectedLosses(kind);
    buildSignalling();
    const QStringList before = dumpKind(kind);
    platform::RecordingPrompter rec;
    platform::ScopedPrompter scope(rec);
    ModComm::ClearCommData();
    ModComm::SetCommDataByAll();
    ASSERT_TRUE(rec.shown.isEmpty()) << rec.shown.front().text.toStdString();
    ASSERT_TRUE(gEncodeOk);
    const Bytes first = areaBytes(kind);
    ModComm::SetCommDataByAll();
    ASSERT_TRUE(gEncodeOk);
    EXPECT_EQ(areaBytes(kind), first);
    EXPECT_EQ(dumpKind(kind), before); // encoding changes nothing in the codeplug

    ResetCodeplugState();
    ModInitData::InitAllTables();
    ASSERT_TRUE(ModComm::GetAllFromCommData());
    const QStringList diff = diffLines(before, dumpKind(kind));
    EXPECT_EQ(diff.join(u'\n').toStdString(), lost.join(u'\n').toStdString());
}

} // namespace

TEST_F(codec_fivetone, RestartSafeAndRoundTrip) { checkWholeCodeplug("fivetone"); }
TEST_F(codec_twotone, RestartSafeAndRoundTrip) { checkWholeCodeplug("twotone"); }
TEST_F(codec_dtmf, RestartSafeAndRoundTrip) { checkWholeCodeplug("dtmf"); }
TEST_F(codec_zdc, RestartSafeAndRoundTrip) { checkWholeCodeplug("zdc"); }
TEST_F(codec_onetouch, RestartSafeAndRoundTrip) { checkWholeCodeplug("onetouch"); }
TEST_F(codec_alarm, RestartSafeAndRoundTrip) { checkWholeCodeplug("alarm"); }
TEST_F(codec_enccode, RestartSafeAndRoundTrip) { checkWholeCodeplug("enccode"); }
TEST_F(codec_roam, RestartSafeAndRoundTrip) { checkWholeCodeplug("roam"); }
