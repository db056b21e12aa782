// References and members the encoders write, checked against their tables: one outside fails its
// encoder with the encoder's text and a line naming the record (with its name) and the field;
// nothing of that record is written and the write is refused (gEncodeOk False). The last value
// inside passes.
#include "CodecTestSupport.h"
#include "ListCodecDump.h"

#include "core/ModFunLang.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

class refcheck : public ::testing::Test
{
protected:
    // Each test calls this again by hand between cases, so everything a case spoils is put back
    // before the next one starts.
    void SetUp() override
    {
        codectest::resetCodecState();
        // The expected `where` texts are compared as literal strings, so every case depends on
        // this language selection.
        ModFunLang::SetLanguage(1);
        gEncodeOk = true;
        gSysLcidHex = QStringLiteral("804");
        gOsMajor = 10;
        // IDs are one more than the slot index, so slot 2 carries ID 3. Every slot holds a valid
        // entry that a reference in range can point at.
        for (int i = 0; i < kChannelSlots; ++i)
            gChannelList[i].ID = static_cast<int16_t>(i + 1);
        for (int i = 0; i < kContactSlots; ++i)
            gContactList[i].ID = i + 1;
    }
    // Clears the globals again so that the spoiled records of the last case do not reach the next
    // test.
    void TearDown() override { codectest::resetCodecState(); }

    // Runs only the named encoder; the texts it showed.
    static QStringList encode(const QString& name)
    {
        // Edits the shared step list in place and keeps only the step whose name equals `name`.
        // The value-case loop looks a step up in this list after earlier encodes, so it relies on
        // SetUp bringing the full list back.
        std::erase_if(ModComm::EncodeSteps(), [&](const ModComm::CodecStep& s) { return s.name != name; });
        return codectest::runEncodeAll();
    }
};

// One bound of one reference. The same `spoil` is run once with `good` and once with `bad`, so
// both values go through the same field of the same record.
struct Case
{
    // Passed to SCOPED_TRACE, so a failure names the case it came from.
    const char* name;
    const char* encoder;                // SetCommDataBy<encoder>
    std::function<void(int64_t)> spoil; // puts the value in place
    int64_t bad, good;                  // the first value outside, the last inside
    const char* where;                  // what the message names: record and field
};

// Index 2 is the third record. The messages count records from 1, so the `where` texts for these
// cases read "record 3 \"Ch3\"".
ChannelRec& channel3() { return listdump::useChannel(2); }

// A function-local static, so the list is built once, on the first call, and every later call gets
// the same list.
const QList<Case>& cases()
{
    // Each pair sits right at a bound. For example, a group ID of 250 passes and 251 fails, and a
    // contact of 9999 passes and 10000 fails. Some cases instead pair a far-out value such as 300
    // or 999 with 0 as the value that passes.
    static const QList<Case> c = {
        {"zone member 256", "Zone", [](int64_t v) { listdump::useZone(1, {0, int16_t(v)}, "Z"); }, 256, 255,
         "Zone List, record 2 \"Z\": Members[1]"},
        {"zone member 300", "Zone", [](int64_t v) { listdump::useZone(1, {int16_t(v)}, "Z"); }, 300, 0,
         "Zone List, record 2 \"Z\": Members[0]"},
        {"zone member 32767", "Zone", [](int64_t v) { listdump::useZone(15, {int16_t(v)}, "Z"); }, 32767, 1,
         "Zone List, record 16 \"Z\": Members[0]"},
        {"zone member -1", "Zone", [](int64_t v) { listdump::useZone(0, {int16_t(v)}, "Z"); }, -1, 0,
         "Zone List, record 1 \"Z\": Members[0]"},
        {"channel group list", "Channel", [](int64_t v) { channel3().GroupID = int16_t(v); }, 251, 250,
         "Channels, record 3 \"Ch3\": GroupID"},
        {"channel group list 999", "Channel", [](int64_t v) { channel3().GroupID = int16_t(v); }, 999, 0,
         "Channels, record 3 \"Ch3\": GroupID"},
        {"channel scan-list slot 200", "Channel", [](int64_t v) { channel3().ScanListIds[4] = uint8_t(v); }, 200, 15,
         "Channels, record 3 \"Ch3\": ScanListIds[4]"},
        {"channel scan-list slot 16", "Channel", [](int64_t v) { channel3().ScanListIds[0] = uint8_t(v); }, 16, 255,
         "Channels, record 3 \"Ch3\": ScanListIds[0]"},
        {"channel contact", "Channel", [](int64_t v) { channel3().Call_ID = int32_t(v); }, 10000, 9999,
         "Channels, record 3 \"Ch3\": Call_ID"},
        {"channel contact below", "Channel", [](int64_t v) { channel3().Call_ID = int32_t(v); }, -1, 0,
         "Channels, record 3 \"Ch3\": Call_ID"},
        {"channel radio ID", "Channel", [](int64_t v) { channel3().Own_ID = int16_t(v); }, 250, 249,
         "Channels, record 3 \"Ch3\": Own_ID"},
        {"channel two-tone decode", "Channel", [](int64_t v) { channel3().R2ToneDecGroup = int16_t(v); }, 17, 16,
         "Channels, record 3 \"Ch3\": R2ToneDecGroup"},
        {"channel two-tone code", "Channel", [](int64_t v) { channel3().RPGRCODE_2T = int16_t(v); }, 24, 23,
         "Channels, record 3 \"Ch3\": RPGRCODE_2T"},
        {"channel five-tone row", "Channel", [](int64_t v) { channel3().RPGRCODE_5T = int16_t(v); }, 100, 99,
         "Channels, record 3 \"Ch3\": RPGRCODE_5T"},
        {"channel DTMF code", "Channel", [](int64_t v) { channel3().DTMFCode = int16_t(v); }, 16, 15,
         "Channels, record 3 \"Ch3\": DTMFCode"},
        {"scan member", "Scan", [](int64_t v) { listdump::useScan(4, {1, int16_t(v)}); }, 256, 255,
         "Scan Lists, record 5 \"Scan5\": MemberChannels[1]"},
        {"scan priority 1", "Scan",
         [](int64_t v) { listdump::useScan(4, {1}).Settings.Scn_PriorityCH1 = int16_t(v); }, 257, 256,
         "Scan Lists, record 5 \"Scan5\": Scn_PriorityCH1"},
        {"scan priority 2", "Scan",
         [](int64_t v) { listdump::useScan(0, {1}).Settings.Scn_PriorityCH2 = int16_t(v); }, -1, 0,
         "Scan Lists, record 1 \"Scan1\": Scn_PriorityCH2"},
        {"group-list member", "GCall",
         [](int64_t v) {
             // Index 9 is record 10. The expected text for this record carries no quoted name.
             GCallListRec& g = gGCallList[9];
             // The list is marked used with two members. The message names Members[1], so
             // Members[0] holds 0, which is a value inside the table.
             g.Valid = 1;
             g.G_Count = 2;
             g.Members[0] = 0;
             g.Members[1] = int32_t(v);
         },
         10000, 9999, "Receive Group Lists, record 10: Members[1]"},
        {"roaming-zone member", "Roam",
         [](int64_t v) {
             // Index 63 is record 64. Its single member is the one that is checked.
             RoamZoneRec& z = gRoamZoneList[63];
             z.Valid = 1;
             z.RomaCH_Count = 1;
             z.Members[0] = int16_t(v);
         },
         250, 249, "Roaming Zones, record 64: Members[0]"},
        {"work zone", "Option", [](int64_t v) { gOption.Work_Zone1 = int16_t(v); }, 16, 15,
         "Optional Settings: Work Zone is"},
        {"record upload channel", "Option", [](int64_t v) { gOption.UserRecordUpDateCH = int16_t(v); }, 257, 256,
         "Optional Settings: Recording Report Channel is"},
        {"message upload channel", "Option", [](int64_t v) { gOption.MsgUpDateCH = int16_t(v); }, -1, 0,
         "Optional Settings: Status Report Channel is"},
        {"GPS upload channel", "Option", [](int64_t v) { gOption.GpsUpDateChan = int16_t(v); }, 257, 256,
         "Optional Settings: GPS Report Channel is"},
        {"APRS channel", "Option", [](int64_t v) { gAprs.DigiUpChan[7] = int16_t(v); }, 257, 256,
         "APRS: Report Channel, No. 8 is"},
        {"alarm analog channel", "Alarm", [](int64_t v) { gAlarm.AnaChan = int16_t(v); }, 256, 255,
         "Alarm: Analog Alarm, Emergency Channel is"},
        {"alarm digital channel", "Alarm", [](int64_t v) { gAlarm.DigiChan = int16_t(v); }, 300, 0,
         "Alarm: Digital Alarm, Emergency Channel is"},
        {"alarm DTMF code", "Alarm",
         [](int64_t v) {
             // ToneType picks the table Tone_ID is checked against. With type 1, 15 passes and 16
             // fails.
             gAlarm.ToneType = 1;
             gAlarm.Tone_ID = int16_t(v);
         },
         16, 15, "Alarm: Analog Alarm, Signalling ID is"},
        {"alarm five-tone row", "Alarm",
         [](int64_t v) {
             // With type 2 the bound moves to 99, and 100 is the first value that fails.
             gAlarm.ToneType = 2;
             gAlarm.Tone_ID = int16_t(v);
         },
         100, 99, "Alarm: Analog Alarm, Signalling ID is"},
        {"quick call DTMF", "OneKey",
         [](int64_t v) {
             // The quick-call Kind picks the bound. Kind 1 allows up to 16, kind 2 allows up to 24
             // and kind 3 allows up to 100.
             gOneTouch.QuickCalls[1].Kind = 1;
             gOneTouch.QuickCalls[1].Call_ID = int16_t(v);
         },
         17, 16, "One Touch: Quick Call, No. 2, Call ID is"},
        {"quick call two-tone", "OneKey",
         [](int64_t v) {
             gOneTouch.QuickCalls[0].Kind = 2;
             gOneTouch.QuickCalls[0].Call_ID = int16_t(v);
         },
         25, 24, "One Touch: Quick Call, No. 1, Call ID is"},
        {"quick call five-tone", "OneKey",
         [](int64_t v) {
             gOneTouch.QuickCalls[3].Kind = 3;
             gOneTouch.QuickCalls[3].Call_ID = int16_t(v);
         },
         101, 100, "One Touch: Quick Call, No. 4, Call ID is"},
        {"key contact", "OneKey",
         [](int64_t v) {
             // CallAttr 2 makes CallList the checked target, with 10000 as the last value that
             // passes.
             gOneTouch.OneKeys[5].CallAttr = 2;
             gOneTouch.OneKeys[5].CallList = int32_t(v);
         },
         10001, 10000, "One Touch: One Touch Key, One-Touch 6, Call Target is"},
    };
    // Returns a reference to the static, so the cases are never copied.
    return c;
}

TEST_F(refcheck, ReferencesOutsideTheirTablesFailTheEncoderNamingTheRecord)
{
    // Each case runs twice: first with its good value, then with its bad one.
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // Builds the step name from the encoder, so "Zone" gives "SetCommDataByZone". The same
        // name plus "Error" is the first line expected below.
        const QString step = QStringLiteral("SetCommDataBy") + QLatin1String(c.encoder);

        // TEST_F runs SetUp only once for the whole loop, so it is called here to reset the
        // globals for each case.
        SetUp();
        c.spoil(c.good);
        // A value inside its table produces no message at all and leaves gEncodeOk true.
        EXPECT_TRUE(encode(step).isEmpty());
        EXPECT_TRUE(gEncodeOk);

        // Reset again, so the bad run does not start from the record the good run just wrote.
        SetUp();
        gBlockPassMap.clear();
        c.spoil(c.bad);
        const QStringList shown = encode(step);
        // An ASSERT, so a wrong count ends the whole test, including the cases still to come.
        ASSERT_EQ(shown.size(), 1);
        // The one message is split into lines. The first line is the encoder's error text, and the
        // second names the record and the field.
        const QStringList lines = shown[0].split(u'\n');
        EXPECT_EQ(lines.value(0), step + QStringLiteral("Error"));
        EXPECT_TRUE(lines.value(1).startsWith(QLatin1String(c.where))) << lines.value(1).toStdString();
        // The bad value must appear in decimal. For example, the zone case with 256 needs "256"
        // somewhere in that line.
        EXPECT_TRUE(lines.value(1).contains(QString::number(c.bad))) << lines.value(1).toStdString();
        EXPECT_FALSE(gEncodeOk);
    }
}

// A value the radio's bytes cannot hold fails its encoder the same way: the message names the list,
// the record's number and name, and the field where it is one the user sets.
TEST_F(refcheck, ValuesThatDoNotFitFailTheEncoderNamingTheRecord)
{
    // Shortcut for message texts in the language SetUp selects.
    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    // Formats a record's description from a list text, its 1-based number and its name. For
    // example, gRoamChannelList[249] is described as number 250, "Last".
    const auto named = [&](long long list, int number, const char* name) {
        return T(99620).arg(T(list), QString::number(number), QLatin1String(name));
    };
    // The value and both bounds are passed as text, so the expected formatting is compared
    // exactly, including five decimals for frequencies and one decimal for tones.
    const auto outside = [&](const QString& record, const QString& field, const char* value, const char* lo,
                             const char* hi) {
        return T(99400).arg(record, field, QLatin1String(value), QLatin1String(lo), QLatin1String(hi));
    };
    struct ValueCase
    {
        const char* name;
        const char* encoder;
        std::function<void()> spoil;
        QString line; // the line after the encoder's text
    };
    // Each line is built from the same message texts the encoder uses. Only the value, the bounds
    // and the record differ between cases.
    const QList<ValueCase> cases = {
        {"roaming channel receive", "Roam",
         [] { gRoamChannelList[249] = {1, 1000, 400, 1, 0, QStringLiteral("Last")}; },
         outside(named(12007, 250, "Last"), T(21901), "1000.00000", "0.00000", "999.99999")},
        {"roaming channel transmit", "Roam",
         [] { gRoamChannelList[0] = {1, 440, -5, 1, 0, QStringLiteral("First")}; },
         outside(named(12007, 1, "First"), T(21902), "-5.00000", "0.00000", "999.99999")},
        {"scan-list extra setting", "Scan", [] { listdump::useScan(4, {1}).Settings.ExtraSetting = -1; },
         outside(named(12003, 5, "Scan5"), QStringLiteral("ExtraSetting"), "-1", "0", "65535")},
        {"ZDC1200 ID", "MDC",
         [] {
             MdcIdRec& r = gMdc.IdList[2];
             r.Valid = 1;
             r.Id = 70000;
             r.Name = QStringLiteral("Grp");
         },
         outside(named(12010, 3, "Grp"), T(2617), "70000", "0", "65535")},
        {"five-tone row", "5Tone",
         [] {
             Tone5CodeRec& r = gTone5.IdList[3];
             r.Valid = 1;
             r.ToneCount = 1;
             r.Tones = QStringLiteral("G");
             r.ToneShow = QStringLiteral("Row");
         },
         T(98450).arg(named(12021, 4, "Row"), ModFunLang::GetLangText(60079, QStringLiteral("OPTION")), u"G",
                      u"0-9, A-F")},
        {"two-tone decode entry", "2Tone",
         [] {
             Tone2DecodeRec& r = gTone2DecodeList[1];
             r.Valid = 1;
             r.FirstTone = 7000; // 70000 tenths of a hertz
             r.ToneShow = QStringLiteral("Gate");
         },
         outside(named(20150, 2, "Gate"), ModFunLang::GetLangText(60054, QStringLiteral("OPTION")), "7000.0", "0.0",
                 "6553.5")},
        {"DTMF code", "DTMF", [] { gDtmf.Codes[4] = {QStringLiteral("12G"), 3}; },
         T(98450).arg(T(12023), T(98417).arg(T(1602), u"M5"), u"12G", u"0-9, A-F")},
        {"encryption code", "EncryptCode", [] { gEncryptCodeList[2].Code_N = -1; },
         outside(T(99401).arg(T(12016), u"3"), T(21610), "-1", "0", "2147483647")},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.spoil();
        const QString step = QStringLiteral("SetCommDataBy") + QLatin1String(c.encoder);
        // The error text is read from the full step list before `encode` trims it down to one
        // step.
        const auto& steps = ModComm::EncodeSteps();
        const auto it =
            std::find_if(steps.begin(), steps.end(), [&](const auto& s) { return s.name == step; });
        // An ASSERT, so a step name that matches nothing stops the test here instead of
        // dereferencing end().
        ASSERT_NE(it, steps.end());
        const QString errorText = it->errorText; // the encryption codes show the keys' text
        // Exact equality, so exactly one message must be shown: the error text, a newline, then
        // the expected line.
        EXPECT_EQ(encode(step), QStringList{errorText + u'\n' + c.line});
        EXPECT_FALSE(gEncodeOk);
    }
}

// The record with the bad reference leaves no byte and no mark behind.
TEST_F(refcheck, NothingOfTheFailingRecordIsWritten)
{
    // Zone index 2 has a member of 300, which the case list above shows fails.
    listdump::useZone(2, {0, 300}, "Z");
    encode("SetCommDataByZone");
    // The expression starts zone records at a 512-byte stride, so this checks the first 32 bytes
    // where index 2 would start. Both areas must still hold zeros after the refused write.
    EXPECT_EQ(codectest::bytesAt(0x1000000 + 2 * 512, 32), codectest::Bytes(32, 0));
    EXPECT_EQ(codectest::bytesAt(0x2540040, 16), codectest::Bytes(16, 0));

    SetUp();
    // Emptied so that the mark check below reflects only this encode.
    gBlockPassMap.clear();
    // A group ID of 999 fails, as in the cases above. The check that follows covers the 64 bytes
    // at that channel's address.
    listdump::useChannel(7).GroupID = 999;
    encode("SetCommDataByChannel");
    EXPECT_EQ(codectest::bytesAt(ModComm::ChannelAddr(7), 64), codectest::Bytes(64, 0));
    EXPECT_FALSE(codectest::markedPass(ModComm::ChannelAddr(7)));
}

} // namespace
