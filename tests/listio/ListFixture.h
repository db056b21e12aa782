/*
 * Prepares each list-file test on top of the shared codeplug fixture. It writes a generated
 * english.ini under prog(), sets the codeplug language tag to GBK, and zeroes the same-name mode
 * and the feature flags both before and after each test. The static helpers write straight into
 * the global codeplug tables. ClearLists empties them, SetRoamZone fills one roam zone, and
 * FillFixture starts with ClearLists and then puts a few records into each list, leaving gaps
 * between filled slots. The tests read these globals.
 */
#pragma once
// The list-file tests' world: the shared codeplug fixture with a synthetic language file (every
// text ID reads "L<id>", so expected files do not follow wording changes) and a
// small codeplug that uses every kind.
#include "../codeplug/CodeplugFileFixture.h"

#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "platform/Ini.h"


// Tests derive from this fixture and call FillFixture themselves when they need records, since
// SetUp leaves the lists as the base fixture set them.
class ListFixture : public CodeplugFileFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first, because useSyntheticTexts writes its file under
        // prog().
        CodeplugFileFixture::SetUp();
        useSyntheticTexts();
        ModShowFreFun::SetCodeplugLanguageTag(u"GBK");
        // Both globals are reset here and again in TearDown, so a test that changes them cannot
        // leak them into the next test.
        gSameName = 0;
        gFeatureFlags.fill(0);
    }
    void TearDown() override
    {
        gSameName = 0;
        gFeatureFlags.fill(0);
        // The base teardown runs last, after this fixture's globals are reset.
        CodeplugFileFixture::TearDown();
    }

    // Every text ID the list files use reads "L<id>", whatever the real file holds today; the
    // list messages keep their placeholders so that composed messages keep their parts.
    void useSyntheticTexts()
    {
        // The list texts go under [OTHER] and the IDs 60000 to 60400 under [OPTION], which is
        // opened near the end.
        QString out = QStringLiteral("[OTHER]\n");
        // The lambda writes one line per ID, with both ends included, and writes nothing when from
        // > to. For example, range(99535, 99536) adds "99535=L99535" and "99536=L99536".
        auto range = [&out](int from, int to, const QString& tail = {}) {
            for (int id = from; id <= to; ++id)
                out += QString::number(id) + "=L" + QString::number(id) + tail + QLatin1Char('\n');
        };
        range(1600, 3200);
        range(10000, 12000);
        range(20000, 24000);
        range(29000, 29149);
        // The tail keeps arg() placeholders after the synthetic text, so range(29150, 29199, " %1
        // %2 %3") gives "29150=L29150 %1 %2 %3" and arg() still has slots to fill.
        range(29150, 29199, QStringLiteral(" %1 %2 %3"));
        range(29200, 31000);
        range(98400, 98499, QStringLiteral(" %1 %2 %3 %4 %5"));
        range(99000, 99100);
        range(98300, 98399, QStringLiteral(" %1 %2 %3 %4"));
        range(1501, 1504);
        range(99533, 99533, QStringLiteral(" %1 %2"));
        range(99534, 99534, QStringLiteral(" %1"));
        range(99535, 99536);
        range(99680, 99680);
        range(99540, 99546, QStringLiteral(" %1 %2 %3 %4"));
        // These two IDs are written by hand and read a lone double quote instead of "L<id>".
        out += QStringLiteral("99547=\"\n99548=\"\n");
        range(99549, 99569, QStringLiteral(" %1 %2 %3 %4"));
        range(99570, 99599);
        range(99630, 99631, QStringLiteral(" %1 %2 %3"));
        range(99632, 99632);
        range(99633, 99633, QStringLiteral(" %1"));
        range(99634, 99634, QStringLiteral(" %1 %2 %3"));
        range(99635, 99635, QStringLiteral(" %1 %2"));
        range(99636, 99637, QStringLiteral(" %1 %2 %3"));
        range(99638, 99649, QStringLiteral(" %1 %2"));
        range(99700, 99799, QStringLiteral(" %1 %2 %3 %4"));
        range(99800, 99819, QStringLiteral(" %1 %2 %3 %4"));
        range(99850, 99873, QStringLiteral(" %1 %2 %3 %4 %5"));
        range(99874, 99891, QStringLiteral(" %1"));
        range(99892, 99892);
        range(99893, 99898, QStringLiteral(" %1 %2 %3 %4 %5"));
        range(99899, 99899, QStringLiteral(" %1 %2 %3 %4"));
        range(99900, 99909, QStringLiteral(" %1 %2 %3 %4 %5"));
        range(98200, 98299, QStringLiteral(" %1 %2 %3 %4"));
        range(99910, 99929, QStringLiteral(" %1 %2 %3 %4"));
        range(99930, 99939, QStringLiteral(" %1 %2 %3 %4 %5"));
        range(99940, 99971);
        range(99972, 99982);
        range(99983, 99983, QStringLiteral(" %1 %2 %3"));
        range(99984, 99985, QStringLiteral(" %1 %2"));
        range(99986, 99994, QStringLiteral(" %1"));
        range(99995, 99996, QStringLiteral(" %1 %2"));
        range(99997, 99997, QStringLiteral(" %1"));
        range(99998, 99998, QStringLiteral(" %1 %2"));
        range(98100, 98100);
        range(98101, 98101, QStringLiteral(" %1 %2"));
        range(98102, 98102, QStringLiteral(" %1 %2 %3 %4"));
        range(98103, 98103, QStringLiteral(" %1 %2 %3"));
        range(98104, 98104, QStringLiteral(" %1 %2"));
        range(98105, 98106);
        range(98107, 98110, QStringLiteral(" %1 %2"));
        range(98111, 98111);
        range(98112, 98112, QStringLiteral(" %1 %2 %3"));
        range(98140, 98140);
        range(98141, 98141, QStringLiteral(" %1 %2 %3"));
        range(98142, 98142, QStringLiteral(" %1"));
        range(98600, 98600, QStringLiteral(" %1 %2"));
        range(98601, 98601);
        range(98602, 98602, QStringLiteral(" %1"));
        range(98603, 98603);
        range(98604, 98604, QStringLiteral(" %1"));
        range(98605, 98605);
        range(98606, 98607, QStringLiteral(" %1"));
        range(98608, 98608);
        range(98609, 98609, QStringLiteral(" %1"));
        range(98610, 98611);
        range(98612, 98613, QStringLiteral(" %1 %2 %3"));
        range(99665, 99665);
        range(99666, 99666, QStringLiteral(" %1 %2 %3 %4"));
        range(99667, 99667, QStringLiteral(" %1 %2 %3"));
        range(99668, 99668, QStringLiteral(" %1"));
        range(99669, 99669, QStringLiteral(" %1 %2"));
        range(99670, 99670, QStringLiteral(" %1 %2 %3 %4"));
        range(99671, 99671, QStringLiteral(" %1 %2 %3"));
        range(98780, 98781, QStringLiteral(" %1 %2"));
        range(98782, 98782, QStringLiteral(" %1"));
        range(98783, 98783);
        range(98784, 98784, QStringLiteral(" %1 %2 %3"));
        range(98786, 98786, QStringLiteral(" %1 %2 %3"));
        range(98150, 98150, QStringLiteral(" %1"));
        range(98151, 98151, QStringLiteral(" %1 %2"));
        range(98152, 98152, QStringLiteral(" %1"));
        range(98153, 98153);
        range(98154, 98155, QStringLiteral(" %1"));
        range(98156, 98161);
        range(98162, 98162, QStringLiteral(" %1 %2 %3 %4"));
        range(98163, 98163, QStringLiteral(" %1 %2 %3"));
        range(98164, 98164);
        range(98165, 98165, QStringLiteral(" %1"));
        range(98166, 98167);
        range(299402, 299402);
        out += QStringLiteral("[OPTION]\n");
        range(60000, 60400);
        // The file is written as UTF-8, replacing whatever language file the base fixture left.
        writeFile(prog() + "/language/english.ini", out.toUtf8());
        // The INI cache is dropped so that later reads pick up the file just written.
        platform::ini::clearCache();
    }

    // Roaming zone index in use with these members.
    static void SetRoamZone(int index, const QString& name, std::initializer_list<int16_t> members)
    {
        // The caller must keep index within gRoamZoneList; it is cast to size_t without a check.
        RoamZoneRec& z = gRoamZoneList[static_cast<size_t>(index)];
        // IDs are one-based, so index 0 gets ID 1.
        z.ID = static_cast<int16_t>(index + 1);
        z.Valid = 1;
        z.Name = name;
        // The count comes from the list given, so {0, 1, 2} stores 3.
        z.RomaCH_Count = static_cast<int16_t>(members.size());
        // Slots past the count hold -1. The members are copied from slot 0, so members.size() must
        // not exceed Members.size().
        z.Members.fill(-1);
        std::copy(members.begin(), members.end(), z.Members.begin());
    }

    // Every list the files carry, out of use.
    static void ClearLists()
    {
        // fill({}) value-initialises every record, so Valid drops to 0 and each slot is out of
        // use.
        gChannelList.fill({});
        gRadioIdList.fill({});
        gZoneList.fill({});
        gScanListTable.fill({});
        gContactList.fill({});
        gGCallList.fill({});
        gRoamChannelList.fill({});
        gRoamZoneList.fill({});
        gTone5.IdList.fill({});
        gTone2.Codes.fill({});
        gDtmf.Codes.fill({});
        gMdc.IdList.fill({});
        gOneTouch.QuickCalls.fill({});
        // Numbered by place, as a new codeplug numbers them.
        for (size_t i = 0; i < gOneTouch.StatusMsgs.size(); ++i)
            gOneTouch.StatusMsgs[i] = {0, static_cast<int16_t>(i + 1), {}};
        // One-key entries are cleared after StatusMsgs is numbered; this order has no effect
        // because the two arrays are separate.
        gOneTouch.OneKeys.fill({});
    }

    // A small codeplug touching every kind and the format's corners.
    static void FillFixture()
    {
        // The lists are cleared first, so only the records set below are in use, whatever an
        // earlier test left.
        ClearLists();
        // Each channel starts as a copy of gDefaultChannel, so fields not set here keep their
        // defaults; its ID is i + 1.
        auto ch = [](int i, const QString& name, double rx, int type) {
            ChannelRec& c = gChannelList[i];
            c = gDefaultChannel;
            c.ID = static_cast<int16_t>(i + 1);
            c.Valid = 1;
            c.Name = name;
            c.RX_Fre = rx;
            c.Type = static_cast<int16_t>(type);
        };
        // Only indexes 0, 2 and 5 are filled. Indexes 1, 3 and 4 stay out of use, so the listing
        // has gaps.
        ch(0, QStringLiteral("Alpha"), 146.52, 0);
        ch(2, QStringLiteral("信道三"), 438.5, 1);
        // The name holds a double quote and a comma in one field.
        ch(5, QStringLiteral("A\"B,C"), 430.0125, 1);
        // These settings are placed on different channels, so each channel covers different
        // fields.
        gChannelList[2].Dup = 2;
        gChannelList[2].Offset_Fre = 5;
        gChannelList[2].Slot = 1;
        gChannelList[2].Call_ID = 1;
        gChannelList[2].Own_ID = 0;
        gChannelList[2].GroupID = 1;
        gChannelList[0].Dec_Type = 2;
        gChannelList[0].Dec_DCS = 19 + 512;
        gChannelList[0].Enc_Type = 1;
        gChannelList[0].Enc_CTCSS = 8;
        gChannelList[0].RepLock = 2;
        gChannelList[5].Own_ID = 300; // outside the radio-ID table: empty cell

        gRadioIdList[0] = {1, 1, 1234567, 0, QStringLiteral("Own"), {}, {}};

        ZoneRec& z = gZoneList[0];
        z.ID = 1;
        z.Valid = 1;
        z.ZoneName = QStringLiteral("Zone A");
        // The members 0 to 2 include index 1, which ch() never filled.
        z.MemberSet.CH_Count = 3;
        z.MemberSet.Members.fill(-1);
        z.MemberSet.Members[0] = 0;
        z.MemberSet.Members[1] = 1;
        z.MemberSet.Members[2] = 2;
        // Zone 4 is in use, but CH_Count stays 0 from ClearLists and every member is -1.
        gZoneList[3].ID = 4;
        gZoneList[3].Valid = 1;
        gZoneList[3].ZoneName = QStringLiteral("Empty");
        gZoneList[3].MemberSet.Members.fill(-1);

        // The scan list sits at index 1 with ID 2; index 0 stays out of use.
        ScanListRec& s = gScanListTable[1];
        s.ID = 2;
        s.Valid = 1;
        s.name = QStringLiteral("Scan B");
        s.MemberSet.cH_Count = 2;
        s.MemberSet.MemberChannels.fill(-1);
        // MemberAux runs alongside MemberChannels, slot for slot, so both are -1 past cH_Count.
        s.MemberSet.MemberAux.fill(-1);
        s.MemberSet.MemberChannels[0] = 2;
        s.MemberSet.MemberChannels[1] = 0;
        s.MemberSet.MemberAux[0] = 0;
        s.MemberSet.MemberAux[1] = 0;
        s.Settings.Scn_Mode = 1;
        s.Settings.Scn_PriorityCh = 3;
        s.Settings.Scn_PriorityCH1 = 1;
        s.Settings.Scn_PriorityCH2 = 4; // channel index 2
        s.Settings.Scn_RevertCh = 6;
        s.Settings.Scn_LookBackTimeA = 15;
        s.Settings.Scn_DwellTime = 7;

        // City and CallSign come from the index, so contact(1, ...) gets "City1" and "CS1".
        auto contact = [](int i, const QString& name, int32_t code, int type, int ring) {
            ContactRec& c = gContactList[i];
            c.ID = i + 1;
            c.Valid = 1;
            c.Name = name;
            c.Code = code;
            c.Call_Type = static_cast<int16_t>(type);
            c.Ring = static_cast<int16_t>(ring);
            c.City = QStringLiteral("City") + QString::number(i);
            c.CallSign = QStringLiteral("CS") + QString::number(i);
        };
        contact(0, QStringLiteral("Base"), 100, 1, 0);
        contact(1, QStringLiteral("张三"), 200, 0, 2);
        // The contact name is a quoted string, which puts quote characters inside the field.
        contact(4, QStringLiteral("\"q\""), 300, 1, 3);

        GCallListRec& g = gGCallList[0];
        g.ID = 1;
        g.Valid = 1;
        g.G_Name = QStringLiteral("Group 1");
        // G_Count is 3, including the member at slot 1 that names an unused contact.
        g.G_Count = 3;
        g.Members.fill(-1);
        g.Members[0] = 0;
        g.Members[1] = 3; // not in use
        g.Members[2] = 4;

        Tone5CodeRec& t5 = gTone5.IdList[0];
        t5.Valid = 1;
        t5.Tones = QStringLiteral("12345");
        t5.ToneSet = 15;
        t5.ToneLong = 200;
        t5.ToneShow = QStringLiteral("Five");
        // Record 3 is in use with only ToneSet set; its Tones and ToneShow stay empty from
        // ClearLists.
        gTone5.IdList[3].Valid = 1;
        gTone5.IdList[3].ToneSet = 20;
        gTone2.Codes[1].Valid = 1;
        gTone2.Codes[1].FirstTone = 1000;
        // The second tone has a fractional part, unlike the first.
        gTone2.Codes[1].SecondTone = 2345.67;
        gTone2.Codes[1].ToneShow = QStringLiteral("Two");
        // The DTMF record at index 2 gets a five-character code with Length 3, and Valid is left
        // as ClearLists set it.
        gDtmf.Codes[2].Code = QStringLiteral("12345");
        gDtmf.Codes[2].Length = 3;
        gOneTouch.QuickCalls[1] = {2, 7};
        gOneTouch.StatusMsgs[0].Valid = 1;
        gOneTouch.StatusMsgs[0].Content = QStringLiteral("On my way");
        gOneTouch.OneKeys[0].CallAttr = 1;
        gOneTouch.OneKeys[0].CallList = 2;
        gOneTouch.OneKeys[1].CallAttr = 2;
        gOneTouch.OneKeys[1].CallList = 5;
        gOneTouch.OneKeys[1].CallKind = 3;
        gOneTouch.OneKeys[2].CallAttr = 1;
        gOneTouch.OneKeys[2].CallList = 1; // quick call 1 of kind 0
        // Roam channels fill indexes 0 and 2, and index 1 stays empty.
        gRoamChannelList[0] = {1, 410.5, 415.5, 3, 1, QStringLiteral("Roam 1")};
        gRoamChannelList[2] = {1, 411, 411, 20, 2, QStringLiteral("Roam 3")};
        // The roam zone's member 1 points at the roam channel left empty above.
        SetRoamZone(0, QStringLiteral("RZ"), {0, 1, 2});
        gAprs.AprsTxFreq = 144.39;
        gAprs.AprsTxDelay = 30;
        gAprs.AprsPrewave = 5;
        gAprs.DigiUpChan[0] = 3;
        gAprs.DigiAprsSlot[0] = 200;
        gAprs.SourceAdd = QStringLiteral("BG7ABC");
        gZoneBarsList[0].Zone1 = 1;
        gZoneBarsList[0].Zone2 = 255;
        gZoneBarsList[0].LatDegree = 7;
        gZoneBarsList[0].LatMinute = 3512;
        // Number is negative, so the listing must carry a signed value.
        gZoneBarsList[0].Number = -5;
        MdcIdRec& m = gMdc.IdList[1];
        m.Valid = 1;
        m.Option1 = 1;
        m.Option2 = 2;
        m.Option3 = 3;
        m.Id = 0x123;
        m.Id2 = 0xDEEE;
        // The MDC record at index 1 is in use while index 0 stays empty, as with the other lists.
        m.Name = QStringLiteral("Mdc2");
    }
};
