// What the settings and signalling windows store survives the radio: every entry of every list,
// both ends of every number box and both states of every check box, stored by the windows' own
// logic, written to the simulated radio and read back, comes back as it was stored; and a
// generated codeplug with the windows' values, read and written back, leaves the radio as it was.
#include "support/SimSessionFixture.h"
#include "support/WindowChoices.h"

#include "EveryField.h"
#include "RandomCodeplug.h"
#include "RecordDiff.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModTestData.h"
#include "link/ModCommSpeed.h"
#include "link/ModFun_Pro.h"
#include "link/RadioSession.h"
#include "memmap/ModComm_Option.h"

#include <QDateTime>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <iostream>
#include <map>
#include <type_traits>

namespace {

using namespace windowchoices;
using Bytes = std::vector<uint8_t>;

// The records the windows store and the settings codecs carry.
struct Settings
{
    Tone5Rec tone5;
    DtmfRec dtmf;
    Tone2Rec tone2;
    Tone2DecodeTable tone2Decode{};
    OptionRec option;
    AlertTones alertTones{};
    AlarmRec alarm;
    OneTouchRec oneTouch;
    AprsRec aprs;
    MdcRec mdc;

    static Settings Take()
    {
        return {gTone5, gDtmf, gTone2, gTone2DecodeList, gOption, gAlertTones, gAlarm, gOneTouch, gAprs, gMdc};
    }
    void put() const
    {
        gTone5 = tone5;
        gDtmf = dtmf;
        gTone2 = tone2;
        gTone2DecodeList = tone2Decode;
        gOption = option;
        gAlertTones = alertTones;
        gAlarm = alarm;
        gOneTouch = oneTouch;
        gAprs = aprs;
        gMdc = mdc;
    }
    template <class F>
    void each(F&& f)
    {
        f(tone5); f(dtmf); f(tone2); f(tone2Decode); f(option); f(alertTones); f(alarm); f(oneTouch); f(aprs); f(mdc);
    }
};

// Texts as the windows show them: up to their first NUL, without the blanks after them.
template <class T>
void CleanTexts(T& v)
{
    if constexpr (requires { T::Size; v.ch; }) {
        v = ModShowFreFun::RTrimNul(v.str());
    } else if constexpr (recorddiff::IsArray<T>::value) {
        for (auto& e : v)
            CleanTexts(e);
    } else if constexpr (recorddiff::Record<T>) {
        rec::fields(v, [](auto& f) { CleanTexts(f); });
    }
}

// Every field of the records that differs: "record field: stored -> read".
QStringList Differences(Settings want, Settings got)
{
    using namespace recorddiff;
    want.each([](auto& r) { CleanTexts(r); });
    got.each([](auto& r) { CleanTexts(r); });
    QStringList out;
    DiffTable(QStringLiteral("FiveTone"), want.tone5.IdList, got.tone5.IdList, out);
    DiffTable(QStringLiteral("TwoTone"), want.tone2.Codes, got.tone2.Codes, out);
    DiffTable(QStringLiteral("TwoToneDecode"), want.tone2Decode, got.tone2Decode, out);
    DiffTable(QStringLiteral("Dtmf"), want.dtmf.Codes, got.dtmf.Codes, out);
    DiffTable(QStringLiteral("Zdc"), want.mdc.IdList, got.mdc.IdList, out);
    DiffTable(QStringLiteral("QuickCall"), want.oneTouch.QuickCalls, got.oneTouch.QuickCalls, out);
    DiffTable(QStringLiteral("StatusMsg"), want.oneTouch.StatusMsgs, got.oneTouch.StatusMsgs, out);
    DiffTable(QStringLiteral("OneKey"), want.oneTouch.OneKeys, got.oneTouch.OneKeys, out);
    want.tone5.IdList = got.tone5.IdList;
    want.tone2.Codes = got.tone2.Codes;
    want.dtmf.Codes = got.dtmf.Codes;
    want.mdc.IdList = got.mdc.IdList;
    DiffRecord(QStringLiteral("Tone5."), want.tone5, got.tone5, out);
    DiffRecord(QStringLiteral("Dtmf."), want.dtmf, got.dtmf, out);
    DiffRecord(QStringLiteral("Tone2."), want.tone2, got.tone2, out);
    DiffRecord(QStringLiteral("Option."), want.option, got.option, out);
    DiffValue(QStringLiteral("AlertTones"), want.alertTones, got.alertTones, out);
    DiffRecord(QStringLiteral("Alarm."), want.alarm, got.alarm, out);
    DiffRecord(QStringLiteral("Aprs."), want.aprs, got.aprs, out);
    DiffRecord(QStringLiteral("Mdc."), want.mdc, got.mdc, out);
    return out;
}

// What the radio has no place for, so a read cannot bring it back (besides the leftovers of
// records out of use): no window but the two-tone page's decode boxes sets any of it.
const QRegularExpression& NotInTheRadio()
{
    static const QRegularExpression re(QStringLiteral(
        "^(unused "
        "|\\w+\\.Reserved\\w*:|\\w+ \\d+\\.Reserved:|Tone5\\.InfoCodes\\[\\d+\\]\\.Reserved:"
        "|Option\\.PfKeys\\[9\\]:"                                               // the tenth key stays in the codeplug
        "|Tone2\\.Decode_(FirstTone|SecondTone|ACK):"                            // the decode boxes' tones
        "|TwoTone \\d+\\.ID:|TwoToneDecode \\d+\\.ID:"                           // slot numbers
        "|FiveTone \\d+\\.(ID|CodeType):|Tone5\\.PttId(Begin|End)\\.(ID|Valid|CodeType|ToneShow):"
        "|Alarm\\.(SMS_Str|D_Stun_Str|D_Kill_Str|D_Awake_Str):"                  // the alarm's messages
        "|Alarm\\.AlarmContact\\.(ID|Valid|CallSign|Prov|Country|Remarks):"     // and most of its contact
        "|OneKey ([7-9]|1[0-8])\\.|OneKey \\d+\\.(Kind|Call_ID_Index|Content_Index):" // keys 7 to 18
        "|StatusMsg \\d+\\.ID:)"));
    return re;
}

class WindowValuesSim : public CodecSimFixture
{
protected:
    void TearDown() override
    {
        gPcClock = [] { return QDateTime::currentDateTime(); };
        ContactPicker::function() = {};
        CodecSimFixture::TearDown();
    }
    std::string messages() const
    {
        QStringList out;
        for (const auto& m : prompter.shown)
            out << m.text;
        return out.join(u'|').toStdString();
    }
    bool write()
    {
        prompter.shown.clear();
        return RadioSession::WriteCodeplug() && ModFun_Pro::LastSessionOk();
    }
    bool read()
    {
        prompter.shown.clear();
        return RadioSession::ReadCodeplug() && ModFun_Pro::LastSessionOk();
    }
    std::map<uint32_t, Bytes> writtenMemory() const { return ::writtenMemory(sim); }
    // The radio's memory written as a write session writes it, without the serial line: the
    // encoders' marked blocks, and only those, reach the simulated radio.
    bool writeDirect()
    {
        ModComm::ClearCommData();
        ModCommSpeed::InitBlockMap(ModCommSpeed::OpWrite);
        eachBlock([this](int64_t b) { gMemImage.write(b, sim.readMemory(uint32_t(b), 16).data(), 16); });
        while (ModCommSpeed::NextPass(ModCommSpeed::OpWrite))
            eachBlock([this](int64_t b) {
                Bytes block(16);
                gMemImage.read(b, block.data(), 16);
                sim.writeMemory(uint32_t(b), block);
            });
        return gEncodeOk;
    }
    // And read as a read session reads it: the blocks of its schedule, pass after pass, each pass
    // asking for what the bitmaps read before it show.
    bool readDirect()
    {
        ModComm::ClearCommData();
        ModCommSpeed::InitBlockMap(ModCommSpeed::OpRead);
        do
            eachBlock([this](int64_t b) { gMemImage.write(b, sim.readMemory(uint32_t(b), 16).data(), 16); });
        while (ModCommSpeed::NextPass(ModCommSpeed::OpRead));
        return ModComm::TakeReadCodeplug();
    }
    template <class F>
    static void eachBlock(F&& f)
    {
        for (int64_t b = ModCommSpeed::FindNextBlock(0); b >= 0; b = ModCommSpeed::FindNextBlock(b + 16))
            f(b);
    }
    void edition(bool english)
    {
        gEditionText = english ? QStringLiteral("Soft_English") : QStringLiteral("Soft_China");
        gChinaEdition = !english;
        ModPreFile::TakeEditionLanguageTag();
    }
};

// The records the windows' lists offer that the settings codecs do not carry (a read starts
// from a new codeplug, which holds none of them): channels of both modes, zones and roaming zones
// with names, contacts of each call type.
void AddListRecords(bool english)
{
    const QString other = english ? QStringLiteral("e") : QString(QChar(0x4E2D));
    for (int c : {0, 1, 2, 3, 128, 255}) {
        ChannelRec& ch = gChannelList[size_t(c)];
        ch.Valid = 1;
        ch.Type = int16_t(c % 2);
        ch.Name = QStringLiteral("Ch%1").arg(c + 1) + other;
    }
    for (int z : {0, 1, 15}) {
        ZoneRec& zone = gZoneList[size_t(z)];
        zone.Valid = 1;
        zone.ZoneName = QStringLiteral("Zone %1").arg(z + 1) + other;
        zone.MemberSet.CH_Count = 1;
        zone.MemberSet.Members[0] = 0;
    }
    for (int z : {0, 5, 63}) {
        gRoamZoneList[size_t(z)].Valid = 1;
        gRoamZoneList[size_t(z)].Name = QStringLiteral("Roam %1").arg(z + 1);
    }
    const int32_t codes[] = {1001, 2002, 16777215};
    for (int c = 0; c < 3; ++c) {
        ContactRec& contact = gContactList[size_t(c)];
        contact.ID = c + 1;
        contact.Valid = 1;
        contact.Call_Type = int16_t(c);
        contact.Code = codes[c];
        contact.Name = QStringLiteral("Contact %1").arg(c + 1);
    }
}

// The codeplug the windows open on: the list records above, and a few entries of each
// signalling list (the first, the second and the last), which the grids edit and the target
// lists offer.
SignalRows BuildCodeplug(bool english)
{
    ResetCodeplugState();
    gFeatureFlags.fill(1);
    ModInitData::InitAllTables();
    ModPreFile::TakeEditionLanguageTag();
    AddListRecords(english);
    for (int i = 0; i < 16; ++i)
        gDtmf.Codes[size_t(i)] = DtmfCodeRec{QStringLiteral("12%1").arg(i, 0, 16).toUpper(), 3};
    SignalRows rows{{0, 1, 23}, {0, 1, kTone2DecodeSlots - 1}, {0, 1, 99}, {0, 1, 99}};
    for (int e : rows.twoTone) {
        gTone2.Codes[size_t(e)].Valid = 1;
        gTone2.Codes[size_t(e)].FirstTone = 1000.0 + e;
    }
    for (int e : rows.twoToneDecode) {
        gTone2DecodeList[size_t(e)].Valid = 1;
        gTone2DecodeList[size_t(e)].FirstTone = 500.0 + e;
    }
    for (int e : rows.fiveTone) {
        Tone5CodeRec& row = gTone5.IdList[size_t(e)];
        row.Valid = 1;
        row.Tones = QStringLiteral("135");
        row.ToneCount = 3;
        row.ToneLong = 70;
    }
    for (int e : rows.zdc) {
        MdcIdRec& row = gMdc.IdList[size_t(e)];
        row.Valid = 1;
        row.Id2 = 0x100 + e;
    }
    gTone5.UncodeTones = QStringLiteral("12345");
    gTone5.UncodeToneCount = 5;
    gTone5.InfoCodes[15].CodeType = 5;  // a wake-up code, as a kill or stun code needs one
    gTone5.InfoCodes[15].Tones = QStringLiteral("FA");
    gTone5.InfoCodes[15].ToneCount = 2;
    gTimeCheck = 0;
    return rows;
}

// Only the codecs of the records the windows store run, so that a round stays cheap.
void KeepSettingsCodecs()
{
    keepCodecsOnly({QStringLiteral("Option"), QStringLiteral("5Tone"), QStringLiteral("2Tone"), QStringLiteral("DTMF"),
                    QStringLiteral("MDC"), QStringLiteral("OneKey"), QStringLiteral("Alarm")});
}

int LongestList(const Lists& lists)
{
    int n = 0;
    for (const auto& [name, texts] : lists)
        n = std::max(n, int(texts.size()));
    return n;
}

TEST_F(WindowValuesSim, EveryChoiceOfEveryWindowComesBackFromTheRadio)
{
    KeepSettingsCodecs();
    // The English edition differs in the lists that differ between the editions (the language)
    // and in the code page of the texts: it takes the rounds those need, the boxes' two ends at
    // least; the China edition takes as many rounds as its longest list.
    edition(false);
    BuildCodeplug(false);
    const Lists china = AllLists();
    edition(true);
    BuildCodeplug(true);
    const Lists english = AllLists();
    ASSERT_EQ(china.size(), english.size());
    int englishRounds = 3;
    for (size_t i = 0; i < china.size(); ++i)
        if (china[i] != english[i])
            englishRounds = std::max({englishRounds, int(china[i].second.size()), int(english[i].second.size())});

    for (const bool isEnglish : {false, true}) {
        SCOPED_TRACE(isEnglish ? "English edition" : "China edition");
        edition(isEnglish);
        const SignalRows rows = BuildCodeplug(isEnglish);
        const int rounds = isEnglish ? englishRounds : LongestList(china);
        int failed = 0;
        for (int r = 0; r < rounds && failed < 3; ++r) {
            const Complaints complaints = AllWindows(Pick(r), rows);
            const Settings stored = Settings::Take();
            // Every 64th round, the first two, the last and the English edition's go over the
            // serial line; the others move the session's blocks straight (as cheap as a round
            // must be to take every entry of a 512-entry list).
            const bool line = isEnglish || r < 2 || r % 64 == 63 || r == rounds - 1;
            ASSERT_TRUE(line ? write() : writeDirect()) << "round " << r << ": " << messages();
            sim.clearLogs();
            // The read starts from a new codeplug, whatever the program held.
            ASSERT_TRUE(line ? read() : readDirect()) << "round " << r << ": " << messages();
            sim.clearLogs();
            QStringList lost;
            for (const QString& d : Differences(stored, Settings::Take()))
                if (!NotInTheRadio().match(d).hasMatch())
                    lost << d;
            if (!lost.isEmpty() || !complaints.empty()) {
                ++failed;
                ADD_FAILURE() << "round " << r << " of " << rounds << ": " << lost.size() << " fields not read back as stored\n"
                              << lost.mid(0, 30).join(u'\n').toStdString() << "\n"
                              << (complaints.empty() ? std::string() : complaints.front());
            }
            stored.put();
            AddListRecords(isEnglish);
        }
        if (!isEnglish)
            std::cout << "China edition: " << rounds << " rounds (the longest list)" << std::endl;
        else
            std::cout << "English edition: " << rounds << " rounds" << std::endl;
    }
}

// A generated codeplug, with the settings drawn at random from what the windows offer, written to
// the radio, read, and written back: the radio's memory does not change by a byte.
TEST_F(WindowValuesSim, GeneratedCodeplugReadAndWrittenBackLeavesTheRadioAsItWas)
{
    // Seeds 5000 to 5003 (a multiple of 3 is the English edition); T410_WINDOW_SEEDS=n runs n.
    const int count = std::max(4, qEnvironmentVariableIntValue("T410_WINDOW_SEEDS"));
    std::vector<uint32_t> seeds;
    for (int i = 0; i < count; ++i)
        seeds.push_back(static_cast<uint32_t>(5000 + i));
    for (const uint32_t seed : seeds) {
        std::cout << "seed " << seed << std::endl;
        SCOPED_TRACE(seed);
        sim.clearMemory();
        edition(seed % 3 == 0);
        gFeatureFlags.fill(0);
        for (int f = FeatureFlag::Gps; f <= FeatureFlag::DigiAnaAprs; ++f)
            gFeatureFlags[static_cast<size_t>(f)] = static_cast<uint8_t>((seed >> (f - FeatureFlag::Gps)) & 1);
        ResetCodeplugState();
        ModInitData::InitAllTables();
        ModPreFile::TakeEditionLanguageTag();
        randomcodeplug::Fill(seed, seed % 2 == 0);
        Mod_Check_List::RemoveDuplicateMembers();
        std::mt19937 rng(seed);
        const Complaints complaints = AllWindows(Pick(rng), SignalRows::InUse());
        EXPECT_TRUE(complaints.empty()) << complaints.front();
        gTimeCheck = 0;
        ASSERT_TRUE(write()) << messages();
        const std::map<uint32_t, Bytes> radio = writtenMemory();

        // Another codeplug open in the program, every field its own, then the read and the write.
        everyfield::Fill(gCodeplug.work, seed);
        ASSERT_TRUE(read()) << messages();
        ASSERT_TRUE(write()) << messages();
        const QStringList changed = changedBytes(radio, writtenMemory());
        EXPECT_TRUE(changed.isEmpty()) << changed.size() << " bytes changed:\n"
                                       << changed.mid(0, 40).join(u'\n').toStdString();
        sim.clearLogs();
    }
}

} // namespace
