// Settings area with alert tones and time stamp, the password write-back, APRS, zone bars and
// encryption keys on the memory image.
#include "CodecTestSupport.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"
#include "memmap/ModComm_PassWord.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using codectest::Bytes;
using codectest::bytesAt;

// The map holds one entry per 16-byte block, looked up at addr / 16. Only the value 1 counts as
// marked.
bool marked(const BlockMap& map, int64_t addr)
{
    return map.at(addr / 16) == 1;
}

int markedCount(const BlockMap& map, int64_t addr, int64_t n)
{
    // Counts the marked blocks in [addr, addr + n) in steps of 16. A fully marked 256-byte area
    // gives 16.
    int c = 0;
    for (int64_t a = addr; a < addr + n; a += 16)
        c += marked(map, a);
    return c;
}

// A block-read reply of the password block: 'W', address, 16, data, sum, ACK.
Bytes passReply(const Bytes& data)
{
    // After 'W' come the four address bytes 02 FA 00 20, most significant byte first. That is
    // 0x2FA0020, the password block's address used below. The length byte 0x10 gives 16 data
    // bytes.
    Bytes r{0x57, 0x02, 0xFA, 0x00, 0x20, 0x10};
    r.insert(r.end(), data.begin(), data.end());
    uint8_t sum = 0;
    // The sum skips the leading 'W'. It adds the address, the length and the data, and wraps
    // modulo 256 through the uint8_t cast.
    for (size_t i = 1; i < r.size(); ++i)
        sum = static_cast<uint8_t>(sum + r[i]);
    r.push_back(sum);
    r.push_back(0x06);
    return r;
}

class CodecTest : public ::testing::Test
{
protected:
    // Declared before `scoped`, so the prompter exists before it is installed and outlives its
    // installation. `shown` collects every message text.
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};

    void SetUp() override { resetAll(); }
    void TearDown() override
    {
        resetAll();
        // Cleared because one test sets this variable for the code page, and it must not reach
        // later tests.
        qunsetenv("T410_ANSI_CP");
    }
    static void resetAll()
    {
        codectest::resetCodecState();
        ModPassWord::ResetPassWordState();
        gEncodeOk = true;
        gTimeCheck = 0;
        gFeatureFlags.fill(0);
        gPassWordInput.clear();
        // A fixed clock, so the time-stamp bytes written with the time check are the same on every
        // run.
        gPcClock = [] { return QDateTime(QDate(2024, 3, 5), QTime(13, 7, 9)); };
    }
    // Runs one encoder the way encode-all does: a throw becomes its message and gEncodeOk False.
    void encode(void (*fn)(), const char* errorText)
    {
        // Replaces the whole step list with this one step, so SetCommDataByAll runs only `fn`. Any
        // message it shows starts with `errorText`.
        ModComm::EncodeSteps() = {ModComm::CodecStep{QStringLiteral("step"), QString::fromLatin1(errorText), fn}};
        ModComm::SetCommDataByAll();
    }
    void encodeOption() { encode(ModComm::SetCommDataByOption, "SetCommDataByOptionError"); }
    // Message texts, in the order they were shown.
    QStringList messages() const
    {
        QStringList t;
        for (const auto& s : prompter.shown)
            t << s.text;
        return t;
    }
};

using codec_settings = CodecTest;
using codec_aprs = CodecTest;
using codec_zonebar = CodecTest;
using codec_key = CodecTest;

TEST_F(codec_settings, TimeStampFromThePcClockWithTheTimeCheck)
{
    // Without the time check nothing of the PC's clock goes out: a write then leaves these bytes
    // as the write before it did, whatever the day.
    for (int16_t check : {1, 0}) {
        // Runs with the check set first, then with it cleared.
        gTimeCheck = check;
        encodeOption();
        ASSERT_TRUE(gEncodeOk);
        // With the check set, the bytes are the fixed clock's year as two little-endian bytes (E8
        // 07), then one byte each for month, day, hour, minute and second, then 1.
        EXPECT_EQ(bytesAt(0x250002E, 8), check ? (Bytes{0xE8, 0x07, 0x03, 0x05, 0x0D, 0x07, 0x09, 1}) : Bytes(8, 0));
    }
}

TEST_F(codec_settings, FieldsGoToTheirBytesAndComeBack)
{
    gOption.Beep = 1;
    gOption.MicLevel = 9;
    for (int k = 0; k < 10; ++k)
        gOption.PfKeys[k] = static_cast<int16_t>(0x20 + k);
    gOption.STE_Type = 0x55;
    gOption.FailAlarm = 7;
    gDtmf.DTMFSpeed = 3;
    gOption.GpsUpDateId = 12345678;
    gOption.UserRecordUpDateId = 7;
    gOption.UserRecordUpDateCH = 0;
    gOption.MsgUpDateCH = 256;
    gOption.GpsUpDateChan = 1;
    gOption.BhtPinCode = QStringLiteral("12");
    gOption.VoiceCtrl_1_bit0 = 1;
    gOption.VoiceCtrl_2_bit7 = 1;
    gOption.VoiceCtrl_3_bit7 = 1;
    gOption.ExtSwitch2 = 1;
    gOption.ExtSetting3 = 0x33;
    gAlertTone1[0] = {1000, 250};
    gAlertTone3[4] = {65535, 255};
    gMemImage.fill(0x2500000, 0xAA, 256); // to see which bytes are left alone
    encodeOption();
    ASSERT_TRUE(gEncodeOk) << messages().join(u',').toStdString();

    // Offsets are relative to the settings area. Each 0xAA in an expected run is a byte the
    // encoder left as filled above.
    const int64_t A = 0x2500000;
    struct Expect { int off; Bytes bytes; };
    // The IDs go as decimal digits packed two per byte, so 12345678 becomes 12 34 56 78 and 7
    // becomes 00 00 00 07. The PIN "12" is padded with spaces to six bytes. A tone's frequencies
    // take 2 bytes per step, little-endian (1000 gives E8 03), and its times start 10 bytes later.
    const Expect expects[] = {
        {0x00, {1}},
        {0x08, {9, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x55}}, // PfKeys 0..8, no 9
        {0x1A, {3, 7}},
        {0x28, {0x12, 0x34, 0x56, 0x78, 0x00}},
        {0x3D, {0x00}},
        {0x7A, {0x00}},
        {0x7F, {0x00, 0x00, 0x00, 0x07}},
        {0x85, {0xAA, 0xFF, 0xFF}},           // byte 85 not written; channel 0 is none
        {0x90, {0xFF, 0x00}},                 // channel 256
        {0x94, {0x00, 0x00}},                 // channel 1
        {0x9F, {0x31, 0x32, 0x20, 0x20, 0x20, 0x20}},
        {0xB5, {0x01, 0x80, 0x80, 0x00, 0x00, 0x33, 0x02, 0xAA}}, // bits, ext settings, BC not written
        {0x3E, {0xE8, 0x03}},                 // tone 1 step 0: 1,000 Hz
        {0x3E + 10, {0x19, 0x00}},            // 250 ms in 10 ms units
        {0x3E + 40 + 8, {0xFF, 0xFF}},
        {0x3E + 50 + 8, {0x19, 0x00}},        // 255 ms
        {0xFF, {0xAA}},
    };
    for (const Expect& e : expects)
        EXPECT_EQ(bytesAt(A + e.off, static_cast<int>(e.bytes.size())), e.bytes) << "offset " << std::hex << e.off;

    const OptionRec sent = gOption;
    const AlertTones tones = gAlertTones;
    gRadioPassword = QStringLiteral("77");
    ResetCodeplugState();
    // Key 9 is never written, so the decode cannot bring it back. It is set by hand so the whole
    // record can be compared with what was sent.
    gOption.PfKeys[9] = 0x29;
    ModComm::GetOptionFromCommData();
    OptionRec want = sent;
    // The password read back comes from gRadioPassword, not from the settings bytes.
    want.ProgramPassWord = QStringLiteral("77");
    EXPECT_EQ(gOption, want);
    EXPECT_EQ(gDtmf.DTMFSpeed, 3);
    AlertTones wantTones = tones;
    // 255 ms went out as 25 units of 10 ms, so it reads back as 250.
    wantTones[2][4].Time = 250; // the radio keeps 10 ms units
    EXPECT_EQ(gAlertTones, wantTones);
}

TEST_F(codec_settings, ErasedIdsReadAsZeroAndAnEmptyRadioPasswordClearsTheCodeplugOne)
{
    // Fills both areas with 0xFF, as an erased radio would hold. The IDs read from these bytes
    // come out as 0, not as the value set beforehand.
    gMemImage.fill(0x2500000, 0xFF, 256);
    gMemImage.fill(0x2501000, 0xFF, 256);
    gOption.ProgramPassWord = QStringLiteral("1234");
    gOption.GpsUpDateId = 5;
    ModComm::GetOptionFromCommData();
    EXPECT_EQ(gOption.GpsUpDateId, 0);
    EXPECT_EQ(gOption.UserRecordUpDateId, 0);
    EXPECT_EQ(gOption.MsgUpDateId, 0);
    EXPECT_EQ(gOption.UserRecordUpDateCH, 0);
    // gRadioPassword is empty after the reset, so the codeplug's "1234" is cleared.
    EXPECT_EQ(gOption.ProgramPassWord.str().trimmed(), QString());
    EXPECT_EQ(gAprs.AprsTxFreq, 0.0);
    EXPECT_EQ(gAprs.DigiUpId, 1); // first byte 0x50 or more

    gMemImage.setByte(0x250104E, 0x4F); // below 0x50 but not decimal
    ModComm::GetOptionFromCommData();
    EXPECT_EQ(gAprs.DigiUpId, 0);
}

TEST_F(codec_settings, FailuresStopTheEncoderAndLeaveLaterAreasOut)
{
    ModFunLang::SetLanguage(1);
    struct Case { const char* what; std::function<void()> set; bool settingsMarked; QString detail; };
    // The line after the encoder's text names the settings and the field by its window's label.
    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    // Builds the range line with 0 as its lower bound. The value and the upper bound are passed as
    // text.
    const auto outside = [](long long list, const QString& field, const char* value, const char* hi) {
        return ModFunLang::GetLangText(99400).arg(ModFunLang::GetLangText(list), field, QLatin1String(value), u"0",
                                                  QLatin1String(hi));
    };
    // Joins the tone, the step and the column texts through the same two-part format, nested
    // twice.
    const auto note = [&](long long tone, long long note, long long column) {
        return T(98417).arg(T(98417).arg(T(tone), T(note)), T(column));
    };
    // 655359 ms is the largest duration whose count of 10 ms units, 65535, still fits the two
    // bytes a tone time takes. 655360 would need 65536. Settings failures leave nothing marked,
    // while APRS failures come after the settings and password blocks were marked.
    const Case cases[] = {
        {"tone of 65,536 Hz", [] { gAlertTone2[1].Freq = 65536; }, false,
         outside(12020, note(39301, 39313, 39310), "65536", "65535")},
        {"duration of 655,360 ms", [] { gAlertTone1[0].Time = 655360; }, false,
         outside(12020, note(39300, 39312, 39311), "655360", "655359")},
        {"setting above 255", [] { gOption.TOT = 256; }, false, outside(12020, T(30122), "256", "255")},
        {"negative ID", [] { gOption.MsgUpDateId = -1; }, false, outside(12020, T(30103), "-1", "99999999")},
        {"APRS DCS below 0", [] { gAprs.AprsDcs = -1; }, true, outside(12029, T(29934), "-1", "65535")},
        {"APRS SSID above 255", [] { gAprs.SourceId = 300; }, true, outside(12029, T(29944), "300", "255")},
    };
    for (const Case& c : cases) {
        resetAll();
        prompter.shown.clear();
        // DestAdd goes to APRS offset 0x16, so a written APRS area would hold 'Z' at 0x2501016.
        // The check below expects 0 there.
        gAprs.DestAdd = QStringLiteral("ZZ");
        c.set();
        encodeOption();
        EXPECT_FALSE(gEncodeOk) << c.what;
        EXPECT_EQ(messages(), QStringList{QStringLiteral("SetCommDataByOptionError\n") + c.detail}) << c.what;
        EXPECT_EQ(marked(gBlockPassMap, 0x2500000), c.settingsMarked) << c.what;
        EXPECT_EQ(marked(gBlockPassMap, 0x2FA0020), c.settingsMarked) << c.what;
        EXPECT_FALSE(marked(gBlockPassMap, 0x2501000)) << c.what;
        EXPECT_FALSE(marked(gBlockPassMap, 0x2504000)) << c.what;
        if (!c.settingsMarked) {
            EXPECT_EQ(gMemImage.byte(0x2501016), 0) << c.what; // APRS never reached
        }
    }
}

TEST_F(codec_settings, MarksSettingsPasswordAprsAndZoneBarsUnderKindFour)
{
    encodeOption();
    // 16 blocks of settings, 1 password block, 16 blocks of APRS and 32 zone-bar blocks. The total
    // below shows that no other block in the map was marked.
    EXPECT_EQ(markedCount(gBlockPassMap, 0x2500000, 256), 16);
    EXPECT_EQ(markedCount(gBlockPassMap, 0x2FA0020, 16), 1);
    EXPECT_EQ(markedCount(gBlockPassMap, 0x2501000, 256), 16);
    EXPECT_EQ(markedCount(gBlockPassMap, 0x2504000, 512), 32);
    EXPECT_EQ(gBlockPassMap.count(1), 16 + 1 + 16 + 32);

    // The factory image without the settings kind takes none of them.
    resetAll();
    gWriteAllMode = false;
    gFactoryImageMode = true;
    // Only entry 4 of the factory selection is cleared. The encode still succeeds but marks
    // nothing in either map.
    gFactoryKindSel[4] = 0;
    encodeOption();
    EXPECT_TRUE(gEncodeOk);
    EXPECT_EQ(gFactoryBlockMap.count(1), 0);
    EXPECT_EQ(gBlockPassMap.count(1), 0);
}

TEST_F(codec_settings, PasswordWriteBackKeepsTheRadioBlock)
{
    const Bytes block{1, 2, 3, 4, 5, 6, 7, 8, '9', '9', '9', '9', 13, 14, 15, 16};
    const Bytes reply = passReply(block);
    // Bytes 8 to 11 of the block carry the password, so the parsed reply sets gRadioPassword to
    // "9999".
    ASSERT_TRUE(ModPassWord::GetPassWordFromCommData(reply.data(), static_cast<int>(reply.size())));
    EXPECT_EQ(gRadioPassword, QStringLiteral("9999"));

    struct Case { const char* pw; Bytes at8; };
    // The new password replaces only bytes 8 to 11 and is zero-padded. An empty password writes
    // four zeros. The other twelve bytes keep what the reply held.
    const Case cases[] = {{"ab", {'a', 'b', 0, 0}}, {"1234", {'1', '2', '3', '4'}}, {"", {0, 0, 0, 0}}};
    for (const Case& c : cases) {
        gOption.ProgramPassWord = QString::fromLatin1(c.pw);
        encodeOption();
        ASSERT_TRUE(gEncodeOk);
        Bytes want = block;
        std::copy(c.at8.begin(), c.at8.end(), want.begin() + 8);
        EXPECT_EQ(bytesAt(0x2FA0020, 16), want) << c.pw;
    }
}

TEST_F(codec_settings, FactoryEncodingWithoutAReadSendsZerosAndThePassword)
{
    gOption.ProgramPassWord = QStringLiteral("12");
    // Without a parsed reply, the old 0xEE bytes are not kept. Every byte except the password
    // becomes 0.
    gMemImage.fill(0x2FA0020, 0xEE, 16);
    encodeOption();
    EXPECT_TRUE(gEncodeOk);
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(bytesAt(0x2FA0020, 16), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, '1', '2', 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(gMemImage.byte(0x2501000 + 0x0D), 1); // APRS written too
}

TEST_F(codec_aprs, FieldsGoToTheirBytesAndComeBack)
{
    gAprs.AprsUpDate = 7;
    gAprs.AprsTxFreq = 144.39;
    gAprs.AprsDcs = 0x123;
    gAprs.FixPoinsion = 0;
    gAprs.LongtiKind = 2;
    gAprs.DestAdd = QStringLiteral("AB");
    gAprs.DestId = 9;
    gAprs.SourceAdd = QStringLiteral("AB");
    gAprs.GateAdd = QStringLiteral("WIDE1-1,WIDE2-2,ABCD");
    gAprs.GpsTable = QStringLiteral("/");
    gAprs.GpsIcon = QStringLiteral(">");
    gAprs.AprsTxPower = 2;
    gAprs.DigiUpChan = {0, 1, 256, 17, 0, 0, 0, 0};
    gAprs.DigiUpId = 4321;
    gAprs.DigiUpAttr = 3;
    gAprs.DigiAprsSlot = {0, 1, 2, 3, 0, 1, 2, 3};
    gAprs.ExtText = QStringLiteral("ext");
    gAprs.AprsTxText = QStringLiteral("hello");
    gMemImage.fill(0x2501000, 0xAA, 256);
    encodeOption();
    ASSERT_TRUE(gEncodeOk);

    const int64_t A = 0x2501000;
    struct Expect { int off; Bytes bytes; };
    // The frequency 144.39 goes as packed decimal digits 14 43 90 00, and DCS 0x123 goes
    // little-endian as 23 01. Channels go as their number minus one, little-endian, so 256 becomes
    // FF 00 and 17 becomes 10 00. The gateway text "WIDE1-1,WIDE2-2,ABCD" has 'D' as its twentieth
    // character, followed by a 0.
    const Expect expects[] = {
        {0x00, {0x00, 0x14, 0x43, 0x90, 0x00}},
        {0x08, {0x23, 0x01}},
        {0x0D, {0x01}}, // fixed position without the Gps flag
        {0x15, {0x02, 'A', 'B', 0x20, 0x20, 0x20, 0x20, 9, 'A', 'B', 0, 0, 0, 0}},
        {0x24 + 19, {'D', 0x00, '/', '>', 0x02}},
        {0x3D, {0xAA, 0x00, 0x01, 0x00, 0x00, 0xFF, 0x00, 0x10, 0x00}}, // none, 1, 256, 17
        {0x4E, {0x00, 0x00, 0x43, 0x21, 0x03, 0, 1, 2, 3, 0, 1, 2, 3, 'e', 'x', 't', 0}},
        {0x7D, {0x00, 0xAA, 0xAA, 'h'}},
        {0xBC, {0x00, 0xAA}},
    };
    for (const Expect& e : expects)
        EXPECT_EQ(bytesAt(A + e.off, static_cast<int>(e.bytes.size())), e.bytes) << "offset " << std::hex << e.off;

    const AprsRec sent = gAprs;
    // The encoder wrote 0 at offset 0, so the decode takes the update value from whatever byte is
    // there.
    gMemImage.setByte(A, 0x42); // what a radio reports there
    ResetCodeplugState();
    ModComm::GetOptionFromCommData();
    AprsRec want = sent;
    want.AprsUpDate = 0x42;
    // Byte 0x0D was written as 1 without the Gps flag, so the decode reports a fixed position.
    want.FixPoinsion = 1;
    EXPECT_EQ(gAprs, want);
}

TEST_F(codec_aprs, GpsFlagSendsTheFixedPositionAndReadKeepsTheSmallFieldsAsHeld)
{
    gFeatureFlags[FeatureFlag::Gps] = 1;
    gAprs.FixPoinsion = 0;
    encodeOption();
    // With the Gps flag set, the same byte goes out as 0.
    EXPECT_EQ(gMemImage.byte(0x250100D), 0);

    gMemImage.setByte(0x250103B, 0xFE);
    gMemImage.setByte(0x2501052, 0x07);
    gMemImage.setByte(0x2501053, 0xFF);
    gMemImage.setByte(0x2501009, 0x80); // DCS high byte beyond the field
    gMemImage.setByte(0x2501039, 0x00);
    gAprs.FixPoinsion = 5;
    ModComm::GetOptionFromCommData();
    // Decoded from byte 0x0D, which the write above left at 0, overriding the 5 set just before.
    EXPECT_EQ(gAprs.FixPoinsion, 0);
    // The power, call type and slot as the radio holds them, values no window offers too: a read
    // written back sends them unchanged.
    EXPECT_EQ(gAprs.AprsTxPower, 0xFE);
    EXPECT_EQ(gAprs.DigiUpAttr, 7);
    EXPECT_EQ(gAprs.DigiAprsSlot[0], 0xFF);
    EXPECT_EQ(gAprs.AprsDcs, 0);
    EXPECT_EQ(gAprs.GpsTable.str(), QString(QChar(0))); // empty symbol stays empty, writes 0 again
}

// Another tool may store a target ID of eight digits; the read keeps it, and the write sends the
// same four bytes back.
TEST_F(codec_aprs, EightDigitTargetIdComesBackWhole)
{
    // Covers values above the eight-digit boundary 50000000, the largest eight-digit value and 1.
    // Each must survive an encode, a decode and a second encode.
    for (const int32_t id : {50000001, 99999999, 16777215, 1}) {
        SCOPED_TRACE(id);
        gAprs.DigiUpId = id;
        encodeOption();
        ASSERT_TRUE(gEncodeOk);
        const Bytes sent = bytesAt(0x250104E, 4);
        // A value no encode produces, so a match below can only come from the decode.
        gAprs.DigiUpId = -7;
        ModComm::GetOptionFromCommData();
        EXPECT_EQ(gAprs.DigiUpId, id);
        encodeOption();
        EXPECT_EQ(bytesAt(0x250104E, 4), sent);
    }
    // The last pass used 1, which packs as 00 00 00 01.
    EXPECT_EQ(bytesAt(0x250104E, 4), (Bytes{0x00, 0x00, 0x00, 0x01}));
}

TEST_F(codec_aprs, ACharacterTheRadioCannotShowGoesAsAQuestionMark)
{
    // One-byte codes on every system: "中" has none, and goes as "?" (the write's check named it).
    qputenv("T410_ANSI_CP", "936");
    // '中' has no one-byte code in that code page, so it goes as '?'. "A" follows, and the field is
    // padded with spaces to six bytes.
    gAprs.DestAdd = QString::fromUtf8("中A");
    encodeOption();
    EXPECT_TRUE(gEncodeOk);
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(bytesAt(0x2501000 + 0x16, 6), (Bytes{'?', 'A', ' ', ' ', ' ', ' '}));
}

TEST_F(codec_zonebar, EntriesGoToTheirBytesAndComeBack)
{
    gZoneBarsList[0].Zone1 = 3;
    gZoneBarsList[0].LonSide = 1;
    gZoneBarsList[0].Number = 70000;
    gZoneBarsList[15].Zone2 = 16;
    gZoneBarsList[15].LatMinute = 59;
    gZoneBarsList[15].Number = 0x7FFFFFFF;
    gMemImage.fill(0x2504000, 0xAA, 512);
    encode(ModComm::SetCommDataByZoneBars, "SetCommDataByEMG_CodeError");
    ASSERT_TRUE(gEncodeOk);
    // Each entry takes 32 bytes. Number 70000 is 0x00011170, written little-endian from byte 12 as
    // 70 11 01 00. Bytes 10, 11 and 16 stay at 0xAA.
    EXPECT_EQ(bytesAt(0x2504000, 17), (Bytes{3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0xAA, 0xAA, 0x70, 0x11, 0x01, 0x00, 0xAA}));
    EXPECT_EQ(bytesAt(0x2504000 + 32 * 7, 12), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xAA, 0xAA})); // zero entry written
    EXPECT_EQ(bytesAt(0x2504000 + 32 * 15, 16), (Bytes{0, 16, 0, 0, 59, 0, 0, 0, 0, 0, 0xAA, 0xAA, 0xFF, 0xFF, 0xFF, 0x7F}));
    EXPECT_EQ(markedCount(gBlockPassMap, 0x2504000, 512), 32);

    const ZoneBarsTable sent = gZoneBarsList;
    ResetCodeplugState();
    ModComm::GetZoneBarsFromCommData();
    EXPECT_EQ(gZoneBarsList, sent);
}

TEST_F(codec_zonebar, MarkedWithoutTheGateAndFailuresReported)
{
    ModFunLang::SetLanguage(1);
    gWriteAllMode = false;
    gFactoryImageMode = true;
    // Even with every factory kind cleared, all 32 zone-bar blocks are marked.
    gFactoryKindSel.fill(0);
    encode(ModComm::SetCommDataByZoneBars, "SetCommDataByEMG_CodeError");
    EXPECT_EQ(markedCount(gFactoryBlockMap, 0x2504000, 512), 32);

    // The field by the zone-bar editor's label.
    struct Case { void (*set)(); long long field; const char* value; const char* hi; };
    // Option1 of 256 is above its bound of 255. A Number of -1 is below 0, where the bound is
    // 2147483647.
    for (const Case& c : {Case{[] { gZoneBarsList[2].Option1 = 256; }, 10903, "256", "255"},
                          Case{[] { gZoneBarsList[2].Number = -1; }, 22010, "-1", "2147483647"}}) {
        resetAll();
        prompter.shown.clear();
        c.set();
        encode(ModComm::SetCommDataByZoneBars, "SetCommDataByEMG_CodeError");
        EXPECT_FALSE(gEncodeOk);
        // The entry and its field are named.
        const QString entry = ModFunLang::GetLangText(99401).arg(ModFunLang::GetLangText(12009), u"3");
        EXPECT_EQ(messages(), QStringList{QStringLiteral("SetCommDataByEMG_CodeError\n")
                                          + ModFunLang::GetLangText(99400).arg(entry, ModFunLang::GetLangText(c.field),
                                                                              QLatin1String(c.value), u"0",
                                                                              QLatin1String(c.hi))});
    }
}

TEST_F(codec_zonebar, NumberBeyondTheFieldEndsTheDecoderQuietly)
{
    gMemImage.setByte(0x2504000 + 32 * 1, 5);
    // 0x80000000 is above 2147483647, the largest Number the encoder accepts. Decoding stops at
    // entry 1 after its first byte has been read, and it shows no message.
    gMemImage.setU32(0x2504000 + 32 * 1 + 12, 0x80000000u);
    gMemImage.setByte(0x2504000 + 32 * 2, 6);
    gZoneBarsList[2].Zone1 = 9;
    ModComm::GetZoneBarsFromCommData();
    EXPECT_EQ(gZoneBarsList[1].Zone1, 5);
    EXPECT_EQ(gZoneBarsList[2].Zone1, 9); // not reached
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(codec_key, KeysArePackedHexAndComeBack)
{
    struct Case { QString key; Bytes packed; QString back; };
    // Hex digits are packed two per byte, and a trailing odd digit fills its own byte, so "A5F"
    // becomes A5 0F. Lowercase letters come back uppercase, and surrounding spaces are trimmed.
    // The non-hex "XY" packs as 00, and 64 digits fill 32 bytes.
    const Case cases[] = {
        {QStringLiteral("0123456789ABCDEF"), {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0}, QStringLiteral("0123456789ABCDEF")},
        {QStringLiteral("A5F"), {0xA5, 0x0F, 0}, QStringLiteral("A5F")},
        {QStringLiteral("0a"), {0x0A, 0}, QStringLiteral("0A")},
        {QStringLiteral(" 0102 "), {0x01, 0x02, 0}, QStringLiteral("0102")},
        {QStringLiteral("XY12"), {0x00, 0x12, 0}, QStringLiteral("0012")},
        {QString(), {0, 0}, QString()},
        {QString(64, u'F'), Bytes(32, 0xFF), QString(64, u'F')},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        gEncryptKeyList[i].key_id = static_cast<uint8_t>(i + 1);
        gEncryptKeyList[i].EMG_Key = cases[i].key;
        // The count byte holds the trimmed number of digits, so " 0102 " counts as 4.
        gEncryptKeyList[i].aes_key_num = static_cast<uint8_t>(cases[i].key.trimmed().size());
    }
    gEncryptKeyList[254].key_id = 2;
    encode(ModComm::SetCommDataByEMG_Code, "SetCommDataByEMG_CodeError");
    ASSERT_TRUE(gEncodeOk);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Key records are 64 bytes apart. Byte 0 holds the ID, the packed digits start at byte 1,
        // and byte 34 holds the digit count.
        const int64_t K = 0x24C4000 + 64 * static_cast<int64_t>(i);
        EXPECT_EQ(gMemImage.byte(K), static_cast<int>(i + 1));
        EXPECT_EQ(bytesAt(K + 1, static_cast<int>(cases[i].packed.size())), cases[i].packed) << i;
        EXPECT_EQ(gMemImage.byte(K + 34), static_cast<int>(cases[i].key.trimmed().size())) << i;
    }
    EXPECT_EQ(gMemImage.byte(0x24C4000 + 64 * 254), 2);
    // 256 records of 64 bytes make 0x4000 bytes, which is 0x400 blocks of 16. Every one of them is
    // marked.
    EXPECT_EQ(markedCount(gBlockPassMap, 0x24C4000, 0x4000), 0x400);

    ResetCodeplugState();
    ModComm::GetEMG_CodeFromCommData();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(gEncryptKeyList[i].EMG_Key.str().trimmed(), cases[i].back) << i;
        EXPECT_EQ(gEncryptKeyList[i].key_id, static_cast<int>(i + 1));
    }
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(codec_key, GarbageCountStopsTheDecoderWithItsMessage)
{
    gMemImage.setByte(0x24C4000, 4);
    // 200 digits would need 100 bytes, more than the 32 a key's digits take.
    gMemImage.setByte(0x24C4000 + 64 + 34, 200); // more digits than a key holds
    gEncryptKeyList[1].key_id = 9;
    gEncryptKeyList[2].key_id = 8;
    ModComm::GetEMG_CodeFromCommData();
    EXPECT_EQ(messages(), QStringList{QStringLiteral("GetEMG_CodeFromCommData_Error:")});
    // Record 0 is decoded before the bad count. Records 1 and 2 keep the IDs set above, so nothing
    // of record 1 or later is decoded.
    EXPECT_EQ(gEncryptKeyList[0].key_id, 4);
    EXPECT_EQ(gEncryptKeyList[1].key_id, 9);
    EXPECT_EQ(gEncryptKeyList[2].key_id, 8);
}

} // namespace
