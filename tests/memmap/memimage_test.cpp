// Memory image, marking gate, contact compaction, digit codes and the encode/decode sequences.
#include "CodecTestSupport.h"
#include "codeplug/Mod_Check_List.h"
#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/RunGlobals.h"
#include "memmap/ModComm.h"
#include "platform/Prompt.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Collects the start address of every 16-byte block that holds value. It asks findNext from
// address 0, then again from just past each hit, and stops at the first negative result.
std::vector<int64_t> markedBlocks(const BlockMap& map, uint8_t value)
{
    std::vector<int64_t> out;
    // Restarting at a + 16 skips the block just found. An empty map answers -16 (see the
    // codeplug-selection test below), which ends the loop at once.
    for (int64_t a = map.findNext(0, value); a >= 0; a = map.findNext(a + 16, value))
        out.push_back(a);
    return out;
}

// Start addresses of count consecutive 16-byte blocks from first; for example, blockRun(0x24C1500,
// 2) gives 0x24C1500 and 0x24C1510.
std::vector<int64_t> blockRun(int64_t first, int count)
{
    std::vector<int64_t> v;
    for (int i = 0; i < count; ++i)
        v.push_back(first + 16 * i);
    return v;
}

class MemImageTest : public ::testing::Test
{
protected:
    void SetUp() override { resetAll(); }
    void TearDown() override { resetAll(); }
    // Runs both before and after each test, so a hook, factory count or encode flag a test changes
    // cannot leak into the next. The member-check hook is set back to the real function because
    // later tests replace it.
    static void resetAll()
    {
        codectest::resetCodecState();
        gRemoveDuplicateMembersHook = Mod_Check_List::RemoveDuplicateMembers;
        gFactoryTestCount = 0;
        gEncodeOk = true;
    }
};

TEST_F(MemImageTest, ImageReadsZeroUntilWrittenAndIgnoresOutsideAddresses)
{
    EXPECT_EQ(gMemImage.byte(0x1234567), 0);
    // The value is stored little-endian: the low byte 0xD2 lands at the lowest address.
    gMemImage.setU32(0x2600000, 0x000004D2);
    EXPECT_EQ(gMemImage.byte(0x2600000), 0xD2);
    EXPECT_EQ(gMemImage.u32(0x2600000), 0x4D2u);
    // 0x7FFFFFE holds the last two bytes of the image; the checks below show that 0x8000000 and -1
    // lie outside it.
    gMemImage.setU16(0x7FFFFFE, 0xBEEF);
    EXPECT_EQ(gMemImage.u16(0x7FFFFFE), 0xBEEF);

    // Outside the image: reads give 0, writes vanish, views are refused.
    gMemImage.setByte(0x8000000, 7);
    gMemImage.setByte(-1, 7);
    EXPECT_EQ(gMemImage.byte(0x8000000), 0);
    EXPECT_EQ(gMemImage.byte(-1), 0);
    // Only the two low bytes, 0x3344, land inside the image. A 32-bit read there gives 0 for the
    // two missing bytes, so it yields 0x3344.
    gMemImage.setU32(0x7FFFFFE, 0x11223344); // half inside
    EXPECT_EQ(gMemImage.u16(0x7FFFFFE), 0x3344);
    EXPECT_EQ(gMemImage.u32(0x7FFFFFE), 0x3344u);
    // 0x7FFFFF0 plus 17 runs one byte past the end, so no pointer is given; 16 bytes end exactly
    // at the last byte and are allowed.
    EXPECT_EQ(gMemImage.data(0x7FFFFF0, 17), nullptr);
    EXPECT_EQ(gMemImage.mutableData(-4, 8), nullptr);
    EXPECT_NE(gMemImage.data(0x7FFFFF0, 16), nullptr);

    const uint8_t src[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Only the first four of the eight bytes fit below the end. The read gives zeros for the four
    // outside addresses.
    gMemImage.write(0x7FFFFFC, src, 8);
    uint8_t dst[8];
    gMemImage.read(0x7FFFFFC, dst, 8);
    EXPECT_EQ(std::vector<uint8_t>(dst, dst + 8), (std::vector<uint8_t>{1, 2, 3, 4, 0, 0, 0, 0}));
    // Addresses -2 and -1 are outside, and 0 and 1 were never written, so all four bytes read as
    // zero.
    gMemImage.read(-2, dst, 4);
    EXPECT_EQ(std::vector<uint8_t>(dst, dst + 4), (std::vector<uint8_t>{0, 0, 0, 0}));

    // Writes through a view are cleared like any other.
    gMemImage.mutableData(0x42C0000, 4)[3] = 9;
    // Index 63 of the 64-byte window starting at 0x2501080 is address 0x25010BF, which view() then
    // reads directly.
    gMemImage.window(0x2501080, 64)[63] = 'x';
    EXPECT_EQ(gMemImage.view()[0x25010BF], 'x');
    // A window that would run past the end comes back empty instead of being shortened.
    EXPECT_TRUE(gMemImage.window(0x7FFFFFF, 2).empty());
    // 1250 bytes from 0x2640000 end at 0x26404E1, the last address checked below.
    gMemImage.fill(0x2640000, 0xFF, 1250);
    // The clear zeroes every address written above, whether by a setter, fill, mutableData or
    // window.
    ModComm::ClearCommData();
    for (int64_t a : {int64_t(0x2600000), int64_t(0x7FFFFFE), int64_t(0x42C0003), int64_t(0x26404E1), int64_t(0x25010BF)})
        EXPECT_EQ(gMemImage.byte(a), 0) << std::hex << a;
}

TEST_F(MemImageTest, MarkingCoversEveryBlockTheRangeTouches)
{
    struct Case
    {
        int64_t addr, len;
        std::vector<int64_t> blocks;
    };
    // Expected blocks run from the range's start rounded down to 16 up to its last byte. For
    // example, 100 bytes at 0x26C5B68 end at 0x26C5BCB, giving blocks 0x26C5B60 to 0x26C5BC0,
    // seven in all. 1250 bytes give 79 blocks because 1250 / 16 is 78.125.
    const Case cases[] = {
        {0x24C1300, 2, {0x24C1300}},                        // zone bitmap: one block
        {0x2640000, 1250, blockRun(0x2640000, 79)},         // contact bitmap: 79 blocks
        {0x26C5B68, 100, blockRun(0x26C5B60, 7)},           // contact record 1234
        {0x2FA0020, 16, {0x2FA0020}},                       // aligned block
        {0x840080, 64, blockRun(0x840080, 4)},
        {0x100000F, 2, {0x1000000, 0x1000010}},             // straddles two blocks
        {0x7FFFFF8, 100, {0x7FFFFF0}},                      // cut at the image's end
        {-8, 16, {0x0}},                                    // cut at its start
        {0x8000000, 16, {}},                                // wholly outside
        {0x1000000, 0, {}},                                 // empty range
    };
    for (const Case& c : cases) {
        // Cleared per case, so each comparison sees only that case's own marks.
        gBlockPassMap.clear();
        // With writes-all and factory modes at their defaults, marks go to gBlockPassMap with
        // value 1.
        Mod_AutoTest::MarkWriteBlocks(c.addr, c.len);
        EXPECT_EQ(markedBlocks(gBlockPassMap, 1), c.blocks) << std::hex << c.addr << " " << c.len;
    }
    // The map still holds the final case's result, an empty range, so nothing is marked.
    EXPECT_EQ(gBlockPassMap.count(1), 0); // the last case marked nothing
}

TEST_F(MemImageTest, GateTruthTable)
{
    struct Case
    {
        bool writeAll, factory;
        int flag;
        bool expected;
    };
    // Writes-all mode marks whatever the flag is. Otherwise only factory mode together with flag 1
    // marks.
    const Case cases[] = {
        {true, false, 0, true}, {true, true, 0, true},   {true, false, -1, true},
        {false, true, 1, true}, {false, true, 0, false}, {false, true, -1, false},
        {false, false, 1, false}, {false, false, 0, false},
    };
    for (const Case& c : cases) {
        gWriteAllMode = c.writeAll;
        gFactoryImageMode = c.factory;
        EXPECT_EQ(ModComm::IsKindToMark(c.flag), c.expected) << c.writeAll << c.factory << c.flag;
    }
}

TEST_F(MemImageTest, FactoryModeMarksTheFactoryMapAndClearResetsIt)
{
    gWriteAllMode = false;
    gFactoryImageMode = true;
    // In factory mode the marks go to gFactoryBlockMap, not gBlockPassMap; 32 aligned bytes make
    // two blocks.
    Mod_AutoTest::MarkWriteBlocks(0x24C1500, 32);
    EXPECT_EQ(markedBlocks(gFactoryBlockMap, 1), blockRun(0x24C1500, 2));
    EXPECT_EQ(gBlockPassMap.count(1), 0);

    // Outside factory mode a clear leaves the factory map alone; inside it clears map and count.
    gFactoryImageMode = false;
    gFactoryTestCount = 5;
    ModComm::ClearCommData();
    EXPECT_EQ(gFactoryBlockMap.count(1), 2);
    EXPECT_EQ(gFactoryTestCount, 5);
    gFactoryImageMode = true;
    ModComm::ClearCommData();
    EXPECT_EQ(gFactoryBlockMap.count(1), 0);
    EXPECT_EQ(gFactoryTestCount, 0);
}

TEST_F(MemImageTest, CompactionMovesUsedContactsForwardAndRenumbersReferences)
{
    // Used contacts sit at slots 0, 5 and 9 with IDs 1, 6 and 10. Distinct codes let each record
    // be followed after the move.
    for (int slot : {0, 5, 9}) {
        gContactList[slot].ID = slot + 1;
        gContactList[slot].Valid = 1;
        gContactList[slot].Code = 1000 + slot;
    }
    gChannelList[0].Valid = 1;
    // Channel and group references are slot indexes from 0. Here 5 and 9 become the new slots 1
    // and 2.
    gChannelList[0].Call_ID = 5;
    gChannelList[1].Valid = 1;
    gChannelList[1].Call_ID = 9;
    // A channel that is not in use keeps its reference even though it names a moved slot.
    gChannelList[2].Valid = 0; // free channel: untouched
    gChannelList[2].Call_ID = 9;
    gGCallList[0].Valid = 1;
    gGCallList[0].G_Count = 2;
    gGCallList[0].Members[0] = 9;
    gGCallList[0].Members[1] = 5;
    // Members past G_Count are not renumbered.
    gGCallList[0].Members[2] = 9; // beyond G_Count
    gOneTouch.OneKeys[0].CallAttr = 2;
    // One-key references with CallAttr 2 are slot plus one: 10 means slot 9, which moves to slot 2
    // and so becomes 3.
    gOneTouch.OneKeys[0].CallList = 10;
    // CallAttr 1 is not a contact reference, so the same value 10 is left as it is.
    gOneTouch.OneKeys[1].CallAttr = 1; // a quick-call number, not a contact
    gOneTouch.OneKeys[1].CallList = 10;
    gOneTouch.OneKeys[17].CallAttr = 2;
    gOneTouch.OneKeys[17].CallList = 6;

    ModComm::CompactContactList();

    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(gContactList[slot].Valid, 1);
        EXPECT_EQ(gContactList[slot].ID, slot + 1);
    }
    EXPECT_EQ(gContactList[0].Code, 1000);
    EXPECT_EQ(gContactList[1].Code, 1005);
    EXPECT_EQ(gContactList[2].Code, 1009);
    for (int slot = 3; slot < kContactSlots; ++slot)
        ASSERT_EQ(gContactList[slot].Valid, 0) << slot;
    // The free record swapped into slot 9 gets ID 10, the slot number plus one.
    EXPECT_EQ(gContactList[9].ID, 10); // the swapped-out free record takes its new slot number
    EXPECT_EQ(gChannelList[0].Call_ID, 1);
    EXPECT_EQ(gChannelList[1].Call_ID, 2);
    EXPECT_EQ(gChannelList[2].Call_ID, 9);
    EXPECT_EQ(gGCallList[0].Members[0], 2);
    EXPECT_EQ(gGCallList[0].Members[1], 1);
    EXPECT_EQ(gGCallList[0].Members[2], 9);
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 3);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 10);
    EXPECT_EQ(gOneTouch.OneKeys[17].CallList, 2);

    // Without the codeplug selected nothing moves.
    ResetCodeplugState();
    gContactList[4].Valid = 1;
    // With gCommObjSel[1] at 0 compaction does nothing: the used record at slot 4 stays and slot 0
    // stays free.
    gCommObjSel[1] = 0;
    ModComm::CompactContactList();
    EXPECT_EQ(gContactList[4].Valid, 1);
    EXPECT_EQ(gContactList[0].Valid, 0);
}

TEST_F(MemImageTest, ReplaceContactRefTouchesOnlyMatchingReferences)
{
    gChannelList[3].Valid = 1;
    gChannelList[3].Call_ID = 7;
    gGCallList[1].Valid = 1;
    // The replacement stops at the 64 members the array holds, even when G_Count claims more.
    gGCallList[1].G_Count = 100; // damaged count: only the 64 members exist
    gGCallList[1].Members[63] = 7;
    gOneTouch.OneKeys[2].CallAttr = 2;
    gOneTouch.OneKeys[2].CallList = 8;
    // The new reference comes first and the old one second. One-key lists are compared and written
    // one higher, so 8 becomes 3.
    ModComm::ReplaceContactRef(2, 7);
    EXPECT_EQ(gChannelList[3].Call_ID, 2);
    EXPECT_EQ(gGCallList[1].Members[63], 2);
    EXPECT_EQ(gOneTouch.OneKeys[2].CallList, 3);
}

TEST_F(MemImageTest, DigitCodes)
{
    struct Case
    {
        QString digits;
        int count;
        std::vector<uint8_t> bytes; // the first bytes; the rest of the 16 are 0xFF
        QString readBack;
    };
    // Each character is stored as its hex value 0 to 15, one per byte, and the rest of the 16-byte
    // field is 0xFF. A count past the text writes 0. A NUL ends the text, so the "5" after it is
    // never stored.
    const Case cases[] = {
        {QStringLiteral("12AF    "), 4, {1, 2, 10, 15}, QStringLiteral("12AF")},
        {QStringLiteral("0E"), 3, {0, 14, 0}, QStringLiteral("0E0")}, // count beyond the text
        {QStringLiteral("123"), 2, {1, 2}, QStringLiteral("12")},
        {QStringLiteral(""), 0, {}, QString()},
        {QStringLiteral("0123456789ABCDEF"), 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         QStringLiteral("0123456789ABCDEF")},
        {QString::fromUtf16(u"9\0" "5", 3), 3, {9, 0, 0}, QStringLiteral("900")}, // cut at NUL
    };
    for (const Case& c : cases) {
        // Each call rewrites all 16 bytes: bytes a previous case set must read 0xFF again.
        ModComm::SetCommDataByDigitCode(0x2500500, c.digits, c.count);
        for (int i = 0; i < 16; ++i) {
            const uint8_t expected = i < int(c.bytes.size()) ? c.bytes[i] : 0xFF;
            EXPECT_EQ(gMemImage.byte(0x2500500 + i), expected) << c.digits.toStdString() << " byte " << i;
        }
        // The reader stops at the first byte above 15, so the 0xFF fill ends the text. An all-0xFF
        // field gives a null QString.
        EXPECT_EQ(ModComm::GetDigitCodeFromCommData(0x2500500), c.readBack);
    }
    // Through the code record.
    DtmfCodeRec rec;
    rec.Code = QStringLiteral("E0F");
    rec.Length = 3;
    ModComm::SetCommDataByDigitCode(0x2500510, rec);
    DtmfCodeRec back;
    ModComm::GetDigitCodeFromCommData(0x2500510, back);
    EXPECT_EQ(back.Length, 3);
    // The record's code comes back padded with blanks to the 16-character field, while Length
    // keeps the count.
    EXPECT_EQ(back.Code.str(), QStringLiteral("E0F             "));

    // The reader stops before the first byte above 15.
    const uint8_t raw[4] = {3, 12, 16, 1};
    gMemImage.write(0x2500600, raw, 4);
    // 16 is the first byte above 15, so only 3 and 12 are read.
    EXPECT_EQ(ModComm::GetDigitCodeFromCommData(0x2500600), QStringLiteral("3C"));
}

TEST_F(MemImageTest, ContactRecordAddressStaysInsideTheImage)
{
    // Records are 100 bytes each, 1000 to every 0x40000 block. Record 1234 is 0x2680000 + 0x40000
    // + 234 × 100, which is 0x26C5B68.
    EXPECT_EQ(ModComm::ContactRecordAddr(0), 0x2680000);
    EXPECT_EQ(ModComm::ContactRecordAddr(1234), 0x26C5B68);
    EXPECT_EQ(ModComm::ContactRecordAddr(9999), 0x2680000 + 9 * 0x40000 + 999 * 100);
    // Indexes whose address would fall outside the image give -1.
    EXPECT_EQ(ModComm::ContactRecordAddr(0x7FFFFFFF), -1);
    EXPECT_EQ(ModComm::ContactRecordAddr(0xFFFFFFFF), -1);
}

TEST_F(MemImageTest, ApplyRadioBandTakesAUsableBandOnly)
{
    gBandText = QStringLiteral("UHF{400 - 480 MHz}");
    gBandCode = 0;
    // Band limits must be set from gBandText before a band is applied.
    ASSERT_TRUE(ModMain::InitBandLimit());
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);

    EXPECT_TRUE(ModComm::ApplyRadioBand(QStringLiteral("VHF{136 - 174 MHz}"), 3));
    EXPECT_EQ(gBandText, QStringLiteral("VHF{136 - 174 MHz}"));
    EXPECT_EQ(gBandCode, 3);
    EXPECT_DOUBLE_EQ(gBandRxLow[1], 136.0);

    // An empty band text is refused: text, code and limits keep their earlier values, and one
    // "Band Error!" prompt is shown.
    EXPECT_FALSE(ModComm::ApplyRadioBand(QString(), 9));
    EXPECT_EQ(gBandText, QStringLiteral("VHF{136 - 174 MHz}"));
    EXPECT_EQ(gBandCode, 3);
    EXPECT_DOUBLE_EQ(gBandRxLow[1], 136.0);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("Band Error!"));
}

// ---- Encode-all and decode-all sequences ----

std::vector<QString> gLog;

// Replaces every step's run with a stub that logs its name, marks one block and throws for the
// names in failing. The name is captured by value so each stub keeps its own.
void stubAll(std::vector<ModComm::CodecStep>& steps, const std::vector<QString>& failing = {})
{
    for (auto& s : steps) {
        const QString name = s.name;
        const bool fails = std::find(failing.begin(), failing.end(), name) != failing.end();
        s.run = [name, fails] {
            gLog.push_back(name);
            // Each call marks a different block, 16 bytes past the previous one, so any step that
            // runs leaves a mark.
            Mod_AutoTest::MarkWriteBlocks(0x1000000 + 16 * int64_t(gLog.size()), 16);
            if (fails)
                throw std::runtime_error("bad value");
        };
    }
}

TEST_F(MemImageTest, EncodeAllRunsEveryEncoderInOrderAndReportsEachFailure)
{
    gLog.clear();
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped(prompter);
    stubAll(ModComm::EncodeSteps(), {QStringLiteral("SetCommDataByZone"), QStringLiteral("SetCommDataByEncryptCode")});

    // A throwing encoder does not stop the sequence: every step still runs in order. Each failure
    // clears gEncodeOk and shows that step's errorText with an Ok button.
    ModComm::SetCommDataByAll();

    const std::vector<QString> order = {
        "SetCommDataByChannel", "SetCommDataByPerson", "SetCommDataByZone", "SetCommDataByOption",
        "SetCommDataBy5Tone", "SetCommDataBy2Tone", "SetCommDataByMDC", "SetCommDataByDTMF",
        "SetCommDataByScan", "SetCommDataByAlarm", "SetCommDataByOneKey", "SetCommDataByGCall",
        "SetCommDataByEncryptCode", "SetCommDataByEMG_Code", "SetCommDataByRoam", "SetCommDataByZoneBars",
        "SetCommDataByContact"};
    EXPECT_EQ(gLog, order);
    EXPECT_FALSE(gEncodeOk);
    ASSERT_EQ(prompter.shown.size(), 2);
    EXPECT_EQ(prompter.shown[0].text, QStringLiteral("SetCommDataByZoneError"));
    EXPECT_EQ(prompter.shown[1].text, QStringLiteral("SetCommDataByEMG_CodeError"));
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::Ok);

    // The next encode-all starts afresh.
    gLog.clear();
    stubAll(ModComm::EncodeSteps());
    // gEncodeOk is set again at the start of each encode-all, and no further prompt appears.
    ModComm::SetCommDataByAll();
    EXPECT_TRUE(gEncodeOk);
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST_F(MemImageTest, EncodeAllTextsOfTheTrappedEncoders)
{
    std::map<QString, QString> texts;
    for (const auto& s : ModComm::EncodeSteps())
        texts[s.name] = s.errorText;
    EXPECT_EQ(texts["SetCommDataByGCall"], "SetCommDataByGCallError");
    EXPECT_EQ(texts["SetCommDataByRoam"], "SetCommDataByRoamError");
    EXPECT_EQ(texts["SetCommDataByZoneBars"], "SetCommDataByEMG_CodeError");
    EXPECT_EQ(texts["SetCommDataByEMG_Code"], "SetCommDataByEMG_CodeError");
    EXPECT_EQ(texts["SetCommDataByPerson"], "SetCommDataByPersonError");
    EXPECT_EQ(texts["SetCommDataByContact"], "SetCommDataByContactError");
}

TEST_F(MemImageTest, NothingRunsOrIsMarkedWithoutTheCodeplugSelected)
{
    gLog.clear();
    stubAll(ModComm::EncodeSteps());
    stubAll(ModComm::DecodeSteps());
    gCommObjSel[1] = 0;
    gContactList[3].Valid = 1;
    // With the codeplug not selected, neither sequence runs a step or marks a block. Compaction
    // also does not run, so the contact at slot 3 stays put.
    ModComm::SetCommDataByAll();
    EXPECT_TRUE(gEncodeOk);
    EXPECT_TRUE(ModComm::GetAllFromCommData());
    EXPECT_TRUE(gLog.empty());
    EXPECT_EQ(gBlockPassMap.findNext(0, 1), -16);
    EXPECT_EQ(gContactList[3].Valid, 1);
}

TEST_F(MemImageTest, DecodeAllOrderWithTheMemberCheckBeforeTheZoneBars)
{
    gLog.clear();
    // Every decoder stubbed but the member check, which runs through its hook.
    const std::vector<ModComm::CodecStep> real = ModComm::DecodeSteps();
    stubAll(ModComm::DecodeSteps());
    for (size_t i = 0; i < real.size(); ++i)
        if (real[i].name == "RemoveDuplicateMembers")
            ModComm::DecodeSteps()[i] = real[i];
    // The real member-check step calls this hook, which logs "hook" in its place in the order.
    gRemoveDuplicateMembersHook = [] {
        gLog.push_back(QStringLiteral("hook"));
        return Mod_Check_List::MemberMends{};
    };
    EXPECT_TRUE(ModComm::GetAllFromCommData());
    const std::vector<QString> order = {
        "GetChannelFromCommData", "GetPersonFromCommData", "GetZoneFromCommData", "GetOneKeyFromCommData",
        "GetGCallFromCommData", "GetContactFromCommData", "GetOptionFromCommData", "Get5ToneFromCommData",
        "Get2ToneFromCommData", "GetMDCFromCommData", "GetDTMFFromCommData", "GetScanFromCommData",
        "GetAlarmFromCommData", "GetEncryptCodeFromCommData", "GetEMG_CodeFromCommData", "GetRoamFromCommData",
        "hook", "GetZoneBarsFromCommData"};
    EXPECT_EQ(gLog, order);
}

TEST_F(MemImageTest, DecodeAllRemovesRepeatedMembersByDefault)
{
    gLog.clear();
    const std::vector<ModComm::CodecStep> real = ModComm::DecodeSteps();
    // Only the member check is real here, running the default hook restored by resetAll.
    stubAll(ModComm::DecodeSteps());
    for (size_t i = 0; i < real.size(); ++i)
        if (real[i].name == "RemoveDuplicateMembers")
            ModComm::DecodeSteps()[i] = real[i];
    gZoneList[0].Valid = 1;
    gZoneList[0].MemberSet.CH_Count = 3;
    gZoneList[0].MemberSet.Members[0] = 4;
    gZoneList[0].MemberSet.Members[1] = 4;
    gZoneList[0].MemberSet.Members[2] = 7;
    // The repeated channel 4 is removed: the count drops from 3 to 2, and 7 moves up to the second
    // member.
    EXPECT_TRUE(ModComm::GetAllFromCommData());
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 7);
    // An empty hook is skipped.
    gRemoveDuplicateMembersHook = nullptr;
    EXPECT_TRUE(ModComm::GetAllFromCommData());
}

TEST_F(MemImageTest, FailingDecoderLeavesTheCodeplugAsItWas)
{
    gChannelList[0].Valid = 1;
    gChannelList[0].Call_ID = 4;
    gContactList[4].Valid = 1;
    gZoneList[2].Valid = 1;
    // Snapshot of the working codeplug to compare against once the decode fails.
    auto before = std::make_unique<CodeplugData>(gCodeplug.work);

    // The channel and contact decoders run before the scan decoder, so their changes are already
    // made when the scan throws.
    for (auto& s : ModComm::DecodeSteps()) {
        if (s.name == "GetChannelFromCommData")
            s.run = [] {
                gChannelList.fill(ChannelRec{});
                gChannelList[7].Valid = 1;
            };
        else if (s.name == "GetContactFromCommData")
            s.run = [] { gContactList[4].Valid = 0; };
        else if (s.name == "GetScanFromCommData")
            s.run = [] { throw std::out_of_range("member count"); };
    }
    EXPECT_FALSE(ModComm::GetAllFromCommData());
    // After the failure the whole working codeplug equals the snapshot, including the changes made
    // by earlier steps.
    EXPECT_TRUE(gCodeplug.work == *before);
    EXPECT_EQ(gChannelList[0].Call_ID, 4);
    EXPECT_EQ(gChannelList[7].Valid, 0);
}

} // namespace
