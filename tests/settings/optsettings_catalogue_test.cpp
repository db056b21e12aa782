// The optional-settings catalogue and its rules, without widgets: list entries, storing and showing,
// side effects, the edition and flag rules, the text boxes, OK and Cancel.
#include "settings/Frm_Opt_Logic.h"

#include "SettingsDialogHarness.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModPubFun.h"
#include "core/ModTestData.h"

#include <functional>

namespace {

class OptCatalogue : public SettingsDialogFixture
{
protected:
    // Fixture for the catalogue tests: after the base setup it marks codeplug zones, roaming zones
    // and channels in use with known names, so the lists built from those tables have fixed
    // content. Each test then works on a fresh Frm_Opt_Logic held in `logic`.
    void SetUp() override
    {
        SettingsDialogFixture::SetUp();
        // Zones 0, 2 and 5 in use; roaming zones 1 and 3 named, 2 in use without a name; digital
        // channels 3 and 10 besides two analog ones.
        for (auto& z : gZoneList)
            z.Valid = 0;
        // List 24 shows in-use zones in table order, so it reads Alpha, Bravo, Charlie; choosing
        // "Charlie" stores 5, its table index, not its list position 2.
        useZone(0, "Alpha");
        useZone(2, "Bravo");
        useZone(5, "Charlie");
        for (auto& r : gRoamZoneList)
            r.Valid = 0;
        // Roaming zone 2 is in use but has an empty name, so list 77 shows only North and South;
        // choosing "South" (table index 3) stores 1, its position in that list.
        useRoamZone(1, "North");
        useRoamZone(2, "");
        useRoamZone(3, "South");
        // Types 0 and 2 stay out of the report-channel lists while types 1 and 3 appear; those
        // lists carry table index plus one as data (2 gives 3, 9 gives 10), leaving 0 for the
        // fixed first entry.
        useChannel(0, "Ana A", 0);
        useChannel(1, "Ana B", 2);
        useChannel(2, "Dig A", 1);
        useChannel(9, "Dig B", 3);
    }
    static void useZone(int i, const char* name)
    {
        // Marks slot i in use with a Latin-1 name; no range check is made on i here.
        gZoneList[size_t(i)].Valid = 1;
        gZoneList[size_t(i)].ZoneName = QString::fromLatin1(name);
    }
    static void useRoamZone(int i, const char* name)
    {
        gRoamZoneList[size_t(i)].Valid = 1;
        gRoamZoneList[size_t(i)].Name = QString::fromLatin1(name);
    }
    static void useChannel(int i, const char* name, int16_t type)
    {
        gChannelList[size_t(i)].Valid = 1;
        gChannelList[size_t(i)].Name = QString::fromLatin1(name);
        gChannelList[size_t(i)].Type = type;
    }
    // Chooses the entry with this text (which must exist).
    void chooseText(int k, const QString& text)
    {
        // indexOf gives -1 for a missing text; a failing ASSERT inside a void helper returns only
        // from the helper, so the calling test still runs after recording the failure.
        const int pos = int(logic.Combo1[size_t(k)].texts.indexOf(text));
        ASSERT_GE(pos, 0) << "list " << k << " has no entry " << text.toStdString();
        logic.Choose(k, pos);
    }
    // Commits the working copy and shows it again in the lists as they are.
    void reshow()
    {
        // Commits the working copy, then LoadOptionData reselects every list from gOption without
        // rebuilding it, so a value that maps back to another position shows up as a changed
        // `current`.
        gOption = gOptionEdit;
        logic.LoadOptionData();
    }

    Frm_Opt_Logic logic;
};

// Expected size and first and last entry texts of list k after LoadChoiceLists.
struct ListRow
{
    int k;
    int count;
    const char* first;
    const char* last;
};

// Every list but the zone, roaming-zone and channel lists, English edition, every flag off.
const ListRow kLists[] = {
    {0, 3, "T39006", "T39087"}, {1, 5, "T39006", "T39017"}, {2, 9, "T39006", "240T39005"},
    {3, 1, "T39018", "T39018"}, {4, 5, "1", "5"}, {5, 2, "T39006", "T39007"}, {6, 4, "T39006", "3"},
    {7, 26, "0.5T39005", "3.0T39005"}, {8, 5, "1", "5"}, {18, 6, "T39006", "T39085"},
    {19, 3, "T39006", "T39013"}, {20, 31, "0T39005", "30T39005"}, {21, 31, "0T39005", "30T39005"},
    {22, 51, "0T39022", "1000T39022"}, {23, 61, "0T39022", "1200T39022"}, {25, 2, "T39006", "T39007"},
    {26, 2, "T39006", "T39007"}, {27, 2, "T39023", "T39024"}, {28, 2, "T39006", "T39007"},
    {29, 4, "T30089", "T30092"}, {30, 2, "T30081", "T30082"}, {31, 26, "T39032-12", "T3903213"},
    {32, 4, "T39006", "T39040"}, {33, 2, "T39006", "T39007"}, {34, 3, "T39033", "T39035"},
    {35, 2, "T39006", "T39007"}, {36, 236, "200", "2550"}, {37, 2, "T39006", "T39007"},
    {38, 246, "10", "255"}, {39, 3, "T20550", "T20552"}, {40, 2, "T39006", "T39007"},
    {41, 2, "T39006", "T39007"}, {42, 2, "T39006", "T39007"}, {43, 256, "0", "255"},
    {44, 2, "T39006", "T39007"}, {45, 9, "T39057", "8"}, {46, 9, "T39057", "8"},
    {47, 7, "T39059", "T39065"}, {48, 2, "T39006", "T39007"}, {49, 2, "T39006", "T39007"},
    {50, 256, "1", "256"}, {51, 3, "T20550", "T20552"}, {52, 25, "1", "25"}, {53, 2, "T39006", "T39007"},
    {54, 256, "1", "256"}, {55, 3, "T20550", "T20552"}, {56, 32, "1", "32"}, {59, 2, "T39006", "T39007"},
    {61, 3, "T39067", "T39069"}, {62, 3, "T39070", "T39084"}, {63, 2, "T39006", "T39007"},
    {64, 2, "T39006", "T39007"}, {65, 2, "T39072", "T39073"}, {66, 2, "T39006", "T39007"},
    {67, 3, "T39074", "T39076"}, {68, 2, "T39006", "T39007"}, {69, 2, "T39006", "T39007"},
    {70, 2, "T39006", "T39007"}, {71, 5, "1", "5"}, {72, 5, "1", "5"}, {73, 122, "T39006", "T39077"},
    {74, 11, "T39006", "5s"}, {75, 4, "T39077", "3min"}, {76, 2, "T39006", "T39007"},
    {78, 2, "T39006", "T39007"}, {79, 2, "T39006", "T39007"}, {80, 10, "1", "10"}, {81, 10, "5", "50"},
    {82, 3, "1", "3"}, {83, 2, "T39078", "T39079"}, {84, 256, "1", "256"}, {85, 30, "1s", "30s"},
    {86, 3, "T39080", "T39082"}, {110, 2, "T39006", "T39007"}, {111, 2, "131.4HZ", "55HZ"},
    {112, 2, "T39006", "T39007"}, {113, 6, "T39006", "5"},
};

TEST_F(OptCatalogue, EveryListHoldsItsCatalogueEntries)
{
    // Only the lists are built here; no stored value is shown, so `current` plays no part in this
    // test.
    logic.LoadChoiceLists();
    for (const ListRow& r : kLists) {
        const OptListState& s = logic.Combo1[size_t(r.k)];
        ASSERT_EQ(s.count(), r.count) << "list " << r.k;
        EXPECT_EQ(s.texts.first(), QString::fromLatin1(r.first)) << "list " << r.k;
        EXPECT_EQ(s.texts.last(), QString::fromLatin1(r.last)) << "list " << r.k;
    }
    // Lists 87 to 109 all hold the same two-entry pair.
    for (int k = 87; k <= 109; ++k)
        EXPECT_EQ(logic.Combo1[size_t(k)].texts, QStringList({"T39006", "T39007"})) << k;
    // Key lists 9 to 17 hold 40 entries with every flag off; with the Gps flag on they hold 41.
    for (int k = 9; k <= 17; ++k) {
        EXPECT_EQ(logic.Combo1[size_t(k)].count(), 40);
        EXPECT_EQ(logic.Combo1[size_t(k)].texts.value(30), QStringLiteral("T30079"));
        EXPECT_EQ(logic.Combo1[size_t(k)].texts.value(31), QStringLiteral("T39204"));
    }
    EXPECT_EQ(logic.Combo3.count(), 41);
    EXPECT_EQ(logic.Combo3.texts.value(38), QStringLiteral("T39211"));
    // Entries built from numbers: format, unit straight after the number, shortest decimals.
    EXPECT_EQ(logic.Combo1[7].texts.value(5), QStringLiteral("1.0T39005"));
    // List 31 starts at "-12" in position 0, so position 12 is offset 0 and position 13 is offset
    // 1, written straight after the prefix with no plus sign.
    EXPECT_EQ(logic.Combo1[31].texts.value(12), QStringLiteral("T390320"));
    EXPECT_EQ(logic.Combo1[31].texts.value(13), QStringLiteral("T390321"));
    EXPECT_EQ(logic.Combo1[73].texts.value(1), QStringLiteral("1S"));
    // Whole seconds drop the ".0" while 1.5 keeps one decimal; list 7 instead always shows one
    // decimal, as in "1.0".
    EXPECT_EQ(logic.Combo1[74].texts.mid(1, 4), QStringList({"30ms", "1s", "1.5s", "2s"}));
    EXPECT_EQ(logic.Combo1[2].texts.value(1), QStringLiteral("30T39005"));
    // Zones, roaming zones and report channels from the codeplug.
    EXPECT_EQ(logic.Combo1[24].texts, QStringList({"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(logic.Combo1[77].texts, QStringList({"North", "South"}));
    // The three report-channel lists share one content: the fixed entry with data 0, then the
    // digital channels in table order.
    for (int k : {57, 58, 60}) {
        EXPECT_EQ(logic.Combo1[size_t(k)].texts, QStringList({"T39066", "Dig A", "Dig B"})) << k;
        EXPECT_EQ(logic.Combo1[size_t(k)].data, QList<int32_t>({0, 3, 10})) << k;
    }
}

TEST_F(OptCatalogue, ShowingWhatWasStoredChoosesTheSameEntry)
{
    // Form_Load builds the lists and shows gOption, leaving gOptionEdit as the copy that each
    // Choose writes into.
    logic.Form_Load();
    for (int k = 0; k < Frm_Opt_Logic::kListCount; ++k) {
        // Every other list must survive a choose, commit and reshow round trip at each position.
        if (k == 26 || k == 43)
            continue;  // they store nothing
        for (int p = 0; p < logic.Combo1[size_t(k)].count(); ++p) {
            logic.Choose(k, p);
            reshow();
            ASSERT_EQ(logic.Combo1[size_t(k)].current, p) << "list " << k << " position " << p;
        }
    }
}

TEST_F(OptCatalogue, StoredValuesAtTheEdgesOfTheLists)
{
    using Get = std::function<int(const OptionRec&)>;
    // One edge case: list k, the entry text to choose, the value expected in gOptionEdit, and a
    // getter for the field that list writes.
    struct Case
    {
        int k;
        const char* text;
        int stored;
        Get get;
    };
    // Worked scalings: list 7 stores tenths (0.5 gives 5, 3.0 gives 30), list 36 shows ten times
    // the stored value (2550 for 255), lists 50, 54, 84 and 85 store one less than shown, list 81
    // counts steps of 5 from 0 and list 2 steps of 30 from 1.
    const Case cases[] = {
        {7, "0.5T39005", 5, [](const OptionRec& r) { return r.VOX_Delay; }},
        {7, "3.0T39005", 30, [](const OptionRec& r) { return r.VOX_Delay; }},
        {36, "200", 20, [](const OptionRec& r) { return r.TalkVoiceDelay; }},
        {36, "2550", 255, [](const OptionRec& r) { return r.TalkVoiceDelay; }},
        {38, "10", 10, [](const OptionRec& r) { return r.GpsUpDateTime; }},
        {38, "255", 255, [](const OptionRec& r) { return r.GpsUpDateTime; }},
        {31, "T39032-12", 0, [](const OptionRec& r) { return r.TmZone; }},
        {31, "T390320", 12, [](const OptionRec& r) { return r.TmZone; }},
        {31, "T3903213", 25, [](const OptionRec& r) { return r.TmZone; }},
        {50, "1", 0, [](const OptionRec& r) { return r.UserRecordUpDateTime; }},
        {50, "256", 255, [](const OptionRec& r) { return r.UserRecordUpDateTime; }},
        {54, "256", 255, [](const OptionRec& r) { return r.MsgUpDateTime; }},
        {84, "1", 0, [](const OptionRec& r) { return r.RoamPerod; }},
        {84, "256", 255, [](const OptionRec& r) { return r.RoamPerod; }},
        {81, "5", 0, [](const OptionRec& r) { return r.TimeBsCheck; }},
        {81, "50", 9, [](const OptionRec& r) { return r.TimeBsCheck; }},
        {2, "30T39005", 1, [](const OptionRec& r) { return r.TOT; }},
        {2, "240T39005", 8, [](const OptionRec& r) { return r.TOT; }},
        {73, "120S", 120, [](const OptionRec& r) { return r.BhtHoldTime; }},
        {73, "T39077", 121, [](const OptionRec& r) { return r.BhtHoldTime; }},
        {74, "5s", 10, [](const OptionRec& r) { return r.BhtHoldDelay; }},
        {45, "8", 8, [](const OptionRec& r) { return r.MaxVol; }},
        {85, "30s", 29, [](const OptionRec& r) { return r.RoamEffectWait; }},
        {111, "55HZ", 1, [](const OptionRec& r) { return r.ExtSetting2; }},
        {113, "5", 5, [](const OptionRec& r) { return r.ExtSetting3; }},
        {24, "Charlie", 5, [](const OptionRec& r) { return r.Work_Zone1; }},
        {77, "South", 1, [](const OptionRec& r) { return r.CurRoamZone; }},
        {57, "Dig B", 10, [](const OptionRec& r) { return r.UserRecordUpDateCH; }},
        {58, "T39066", 0, [](const OptionRec& r) { return r.MsgUpDateCH; }},
        {60, "Dig A", 3, [](const OptionRec& r) { return r.GpsUpDateChan; }},
    };
    logic.Form_Load();
    for (const Case& c : cases) {
        // Choosing by text keeps the cases independent of list positions; each choice overwrites
        // only its own field.
        chooseText(c.k, QString::fromLatin1(c.text));
        EXPECT_EQ(c.get(gOptionEdit), c.stored) << "list " << c.k << " entry " << c.text;
    }
}

TEST_F(OptCatalogue, KeyListsMapPositionsToCodesWithAndWithoutGps)
{
    // Without Gps, code 38 is not offered, so positions from 38 up store one more than their
    // position (38 stores 39); the last position stores 40 either way.
    for (const bool gps : {false, true}) {
        gFeatureFlags[FeatureFlag::Gps] = gps;
        logic.Form_Load();
        const OptListState& key = logic.Combo1[9];
        ASSERT_EQ(key.count(), gps ? 41 : 40);
        logic.Choose(9, 38);
        EXPECT_EQ(gOptionEdit.PfKeys[0], gps ? 38 : 39);
        logic.Choose(9, key.count() - 1);
        EXPECT_EQ(gOptionEdit.PfKeys[0], 40);
        EXPECT_EQ(key.texts.value(38), gps ? QStringLiteral("T39211") : QStringLiteral("T39212"));
        // Walks every position to prove that no entry stores code 38 while Gps is off.
        for (int p = 0; p < key.count(); ++p) {
            logic.Choose(9, p);
            EXPECT_TRUE(gps || gOptionEdit.PfKeys[0] != 38);
        }
    }
    // A stored code the list does not offer shows as an extra entry and stays; element 9 is never
    // touched.
    gFeatureFlags[FeatureFlag::Gps] = 0;
    // Element 1 holds code 38, not offered without Gps, and element 2 holds 77, beyond every code;
    // both show as a 41st entry at position 40, while 39 in element 3 shows at position 38.
    gOption.PfKeys[1] = 38;
    gOption.PfKeys[2] = 77;
    gOption.PfKeys[3] = 39;
    gOption.PfKeys[9] = 17;
    logic.Form_Load();
    EXPECT_EQ(logic.Combo1[10].current, 40);
    EXPECT_EQ(logic.Combo1[10].texts.value(40), ModPubFun::KeptEntryText(38));
    EXPECT_EQ(logic.Combo1[11].texts.value(40), ModPubFun::KeptEntryText(77));
    EXPECT_EQ(logic.Combo1[12].current, 38);
    EXPECT_TRUE(gOptionEdit == gOption);
    // Moving away and back shows that the extra entry stays in the list and stores its code again.
    logic.Choose(10, 0);
    logic.Choose(10, 40);
    EXPECT_EQ(gOptionEdit.PfKeys[1], 38) << "the extra entry stores the value it shows";
}

TEST(OptCatalogueMissingTexts, TwoEqualKeyTextsStillStoreTheirOwnCodes)
{
    // Texts of codes 33 and 35 missing: both entries read "" and must keep their codes.
    ScopedFixtureLanguage language(DefaultFixtureIdRanges(), {39173 + 33, 39173 + 35});
    // This test has no fixture, so it resets the codeplug, flags and edition by hand before
    // building the logic.
    ResetCodeplugState();
    gFeatureFlags.fill(0);
    gChinaEdition = false;
    gEditionText = QStringLiteral("Soft_English");
    gOption.PfKeys[4] = 35;
    Frm_Opt_Logic logic;
    logic.Form_Load();
    EXPECT_EQ(logic.Combo1[13].texts.value(33), QString());
    EXPECT_EQ(logic.Combo1[13].texts.value(35), QString());
    // Both empty texts are equal, yet code 35 selects position 35, so the list looks up codes
    // rather than texts.
    EXPECT_EQ(logic.Combo1[13].current, 35);
    EXPECT_EQ(gOptionEdit.PfKeys[4], 35);
    logic.Choose(13, 33);
    EXPECT_EQ(gOptionEdit.PfKeys[4], 33);
    gChinaEdition = true;
}

TEST_F(OptCatalogue, LanguageListFollowsTheEdition)
{
    struct Case
    {
        bool china;
        const char* edition;
        QStringList entries;
        int stores;  // what the first entry stores
    };
    // Only the exact text "Soft_TChina" adds the second entry; the lowercase edition text gets one
    // entry, so the edition match is case-sensitive.
    const Case cases[] = {
        {true, "", {"T39019"}, 1},
        {false, "Soft_English", {"T39018"}, 0},
        {false, "soft_tchina", {"T39018"}, 0},
        {false, "Soft_TChina", {"T39018", "T39019"}, 0},
    };
    for (const Case& c : cases) {
        gChinaEdition = c.china;
        gEditionText = QString::fromLatin1(c.edition);
        for (const int16_t stored : {0, 1}) {
            gOption.Language = stored;
            logic.Form_Load();
            // The value the entries stand for is chosen, any other shows as kept.
            const char* stands = c.china ? (stored == 1 ? "T39019" : "") : stored == 0 ? "T39018" : "T39019";
            const int at = int(c.entries.indexOf(QString::fromLatin1(stands)));
            const QStringList shown = at >= 0 ? c.entries : c.entries + QStringList{ModPubFun::KeptEntryText(stored)};
            EXPECT_EQ(logic.Combo1[3].texts, shown) << c.edition << " " << stored;
            EXPECT_EQ(logic.Combo1[3].current, at >= 0 ? at : int(c.entries.size())) << c.edition << " " << stored;
            // Opening never rewrites Language, even when it shows only as a kept entry.
            EXPECT_EQ(gOptionEdit.Language, stored) << c.edition;
        }
        // The choice comes after the inner loop, so it checks what the first entry stores for this
        // edition.
        logic.Choose(3, 0);
        EXPECT_EQ(gOptionEdit.Language, c.stores) << c.edition;
    }
}

TEST_F(OptCatalogue, FlagsChangeEntriesAndVisibility)
{
    // With every flag off, tabs 0 and 8 cannot be selected and these lists and Combo3 are hidden.
    logic.Form_Load();
    EXPECT_FALSE(logic.tabSelectable[0]);
    EXPECT_FALSE(logic.tabSelectable[8]);
    for (int k : {26, 27, 36, 43, 63, 59, 110, 112})
        EXPECT_FALSE(logic.Combo1[size_t(k)].visible) << k;
    EXPECT_FALSE(logic.Combo3.visible);
    // With these four flags on, tabs 0 and 8 open, three lists appear, five stay hidden and list
    // 30 grows from two to four entries.
    gFeatureFlags[FeatureFlag::Gps] = gFeatureFlags[FeatureFlag::Bluetooth] = 1;
    gFeatureFlags[FeatureFlag::Record500Hours] = gFeatureFlags[FeatureFlag::Vibration] = 1;
    logic.Form_Load();
    EXPECT_TRUE(logic.tabSelectable[0]);
    EXPECT_TRUE(logic.tabSelectable[8]);
    for (int k : {59, 110, 112})
        EXPECT_TRUE(logic.Combo1[size_t(k)].visible) << k;
    for (int k : {26, 27, 36, 43, 63})
        EXPECT_FALSE(logic.Combo1[size_t(k)].visible) << k;
    EXPECT_EQ(logic.Combo1[30].texts, QStringList({"T30081", "T30082", "T30083", "T30084"}));
}

TEST_F(OptCatalogue, OpeningShowsWhatNoEntryShowsAsKeptAndStoresNothing)
{
    struct Case
    {
        int k;
        int value;
    };
    gOption.VOX_Delay = 4;
    gOption.TalkVoiceDelay = 3;
    gOption.MonType = 9;
    gOption.StartNoteEn = 7;
    gOption.FailAlarm = 9;
    gOption.ManDownWait = 200;   // a value the hidden list holds
    gOption.GpsUpDateTime = 2;
    gOption.CurRoamZone = 3;     // only two named roaming zones
    gOption.Work_Zone1 = 1;      // not in use
    gOption.GpsUpDateChan = 7;   // not a digital channel
    gOption.UserRecordUpDate = 1;
    gOption.MsgUpDate = 1;       // the two reports exclude each other only when the user picks
    // Each pair names a list and a stored value no entry stands for: VOX_Delay 4 is below the
    // smallest 5, GpsUpDateChan 7 is not among data 0, 3 and 10, and zone 1 is not in use.
    const Case kept[] = {{7, 4}, {36, 3}, {27, 9}, {63, 7}, {26, 9}, {38, 2}, {77, 3}, {24, 1}, {60, 7}};
    logic.Form_Load();
    // Opening leaves every one of these values in the working copy unchanged.
    EXPECT_TRUE(gOptionEdit == gOption);
    for (const Case& c : kept) {
        const OptListState& s = logic.Combo1[size_t(c.k)];
        EXPECT_EQ(s.current, s.count() - 1) << "list " << c.k;
        EXPECT_EQ(s.texts.last(), ModPubFun::KeptEntryText(c.value)) << "list " << c.k;
    }
    // The hidden list 43 still selects the entry for 200, since its 256 entries run from 0 to 255.
    EXPECT_EQ(logic.Combo1[43].current, 200);
    EXPECT_EQ(logic.Combo1[49].current, 1);
    EXPECT_EQ(logic.Combo1[53].current, 1);
    // OK with nothing chosen writes the kept values back as they were.
    logic.CommandOK_Click();
    EXPECT_EQ(gOption.VOX_Delay, 4);
    EXPECT_EQ(gOption.MsgUpDate, 1);
}

TEST_F(OptCatalogue, ReportSwitchesExcludeEachOther)
{
    logic.Form_Load();
    // Turning list 49 on after list 53 clears MsgUpDate and moves list 53 back to its first entry;
    // the reverse order does the same the other way.
    logic.Choose(53, 1);
    logic.Choose(49, 1);
    EXPECT_EQ(gOptionEdit.UserRecordUpDate, 1);
    EXPECT_EQ(gOptionEdit.MsgUpDate, 0);
    EXPECT_EQ(logic.Combo1[53].current, 0);
    logic.Choose(53, 1);
    EXPECT_EQ(gOptionEdit.MsgUpDate, 1);
    EXPECT_EQ(gOptionEdit.UserRecordUpDate, 0);
    EXPECT_EQ(logic.Combo1[49].current, 0);
}

TEST_F(OptCatalogue, ThirdCallTypeLocksItsIdBox)
{
    // Position 2 of call-type list 39 locks the ID box.
    gOption.GpsUpDateAttr = 2;
    gOption.GpsUpDateId = 4321;
    logic.Form_Load();
    // The boxes are filled after the lists: a locked box still shows the stored ID.
    EXPECT_EQ(logic.Text1[0].text, QStringLiteral("4321"));
    EXPECT_FALSE(logic.Text1[0].enabled);
    // Enabling the box's own tab does not unlock a box the call type has locked.
    logic.EnableCurrentTab(0);
    EXPECT_FALSE(logic.Text1[0].enabled);
    logic.Choose(39, 0);
    EXPECT_EQ(logic.Text1[0].text, QStringLiteral("4321"));
    EXPECT_TRUE(logic.Text1[0].enabled);
    // Position 2 writes a fixed ID and locks the box, position 1 writes "1" and unlocks it,
    // position 0 keeps the text and unlocks it.
    logic.Choose(39, 2);
    EXPECT_EQ(logic.Text1[0].text, QStringLiteral("16777215"));
    EXPECT_FALSE(logic.Text1[0].enabled);
    logic.Choose(39, 1);
    EXPECT_EQ(logic.Text1[0].text, QStringLiteral("1"));
    EXPECT_TRUE(logic.Text1[0].enabled);
    // Other tabs disable every box; the box's own tab enables it again.
    logic.EnableCurrentTab(5);
    EXPECT_FALSE(logic.Text1[0].enabled);
    EXPECT_TRUE(logic.Text1[1].enabled);
    EXPECT_TRUE(logic.Text2.enabled == false && logic.txtText3.enabled == false && !logic.toneFramesEnabled);
    EXPECT_TRUE(logic.Combo1[20].enabled);
    EXPECT_FALSE(logic.Combo1[0].enabled);
    EXPECT_FALSE(logic.Combo1[36].enabled == false);  // hidden lists are left alone
}

TEST_F(OptCatalogue, TextBoxRules)
{
    const std::pair<const char*, const char*> ids[] = {
        {"00012", "12"}, {"", "0"}, {"abc", "0"}, {"99999999", "99999999"}, {"2.5", "2"}, {"3.5", "4"}, {" 7 ", "7"}};
    for (const auto& [in, out] : ids)
        EXPECT_EQ(Frm_Opt_Logic::NormalizeIdText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    gOption.BhtPinCode = QStringLiteral("AB12  ");
    gOption.ProgramPassWord.clear();
    logic.Form_Load();
    EXPECT_EQ(logic.txtText3.text, QStringLiteral("AB12  "));
    EXPECT_EQ(logic.Text2.text, QString());
    // A 5-character PIN is refused with an OK-only message without an icon, and the stored PIN
    // stays as it was.
    logic.txtText3.text = QStringLiteral("12345");
    EXPECT_FALSE(logic.txtText3_Validate());
    EXPECT_EQ(messages(), QStringList({"Only allowed length 4 or 6"}));
    EXPECT_EQ(prompter.shown.first().icon, platform::Icon::None);
    EXPECT_EQ(prompter.shown.first().buttons, platform::Buttons::Ok);
    EXPECT_EQ(gOptionEdit.BhtPinCode.str(), QStringLiteral("AB12  "));
    // A 4-character PIN passes and is stored padded with spaces to six characters.
    logic.txtText3.text = QStringLiteral("AB  ");
    EXPECT_TRUE(logic.txtText3_Validate());
    EXPECT_EQ(gOptionEdit.BhtPinCode.str(), QStringLiteral("AB    "));

    logic.Text1[1].text = QStringLiteral("00012");
    logic.Text1[2].text = QString();
    // OK reads the ID boxes through the same rules, so "00012" stores 12 and an empty box stores
    // 0.
    logic.CommandOK_Click();
    EXPECT_EQ(gOption.UserRecordUpDateId, 12);
    EXPECT_EQ(gOption.MsgUpDateId, 0);
    EXPECT_EQ(gOption.ProgramPassWord.str(), QString(4, QChar(0))) << "a box left as shown stores nothing";
    EXPECT_EQ(gOption.BhtPinCode.str(), QStringLiteral("AB    "));
    logic.Form_Load();
    // A password typed after reopening is stored padded with spaces to four characters.
    logic.Text2.text = QStringLiteral("PW");
    logic.CommandOK_Click();
    EXPECT_EQ(gOption.ProgramPassWord.str(), QStringLiteral("PW  "));
}

TEST_F(OptCatalogue, SixNulPinShowsNothingAndPassesUnchanged)
{
    // An all-NUL PIN shows as an empty box, and OK leaves the six NULs as they were rather than
    // applying the length rule.
    gOption.BhtPinCode.clear();
    logic.Form_Load();
    EXPECT_EQ(logic.txtText3.text, QString());
    logic.CommandOK_Click();
    EXPECT_EQ(gOption.BhtPinCode.str(), QString(6, QChar(0)));
}

TEST_F(OptCatalogue, CancelPutsTheWorkingCopiesBack)
{
    const AlertTones tones = gAlertTones;
    logic.Form_Load();
    // Commits what opening normalised, so `opened` is compared against the state Cancel must
    // return to.
    gOption = gOptionEdit;  // what opening normalised
    const OptionRec opened = gOption;
    logic.Choose(65, 1);
    logic.Text5[0].text = QStringLiteral("2500");
    // Moves the tone box text into gAlertToneEdit so that both working copies differ before
    // Cancel.
    logic.ReadToneBoxes();
    ASSERT_NE(gOptionEdit, gOption);
    ASSERT_NE(gAlertToneEdit, gAlertTones);
    // Cancel keeps gOption as opened and resets both working copies to their committed records.
    logic.CommandCANCEL_Click();
    EXPECT_EQ(gOption, opened);
    EXPECT_EQ(gOptionEdit, gOption);
    EXPECT_EQ(gAlertTones, tones);
    EXPECT_EQ(gAlertToneEdit, gAlertTones);
}

} // namespace
