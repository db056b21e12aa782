// The APRS dialog's rules without widgets: record to controls and back, the position pages, the
// box leave rules and the call-type / target-ID rule.
#include "settings/Frm_APRS_Logic.h"

#include "core/ModPubFun.h"
#include "core/TextBoxRules.h"
#include "support/AprsFixture.h"
#include "SystemAs.h"

using L = Frm_APRS_Logic;

namespace {

// Form_Load fills the lists and boxes from gAprs and the feature flags, so a test sets the record
// first; each call gives a new object reading the record as it is at that moment.
L Opened()
{
    L l;
    l.Form_Load();
    return l;
}

} // namespace

TEST_F(AprsTest, ListsHoldTheirEntries)
{
    const L l = Opened();
    struct Row { int k; int count; QString first, last; };
    // Each row gives list index, entry count, first and last text: list 1 runs 0 to 5100 in steps
    // of 20 (255 × 20), list 6 has a text entry then 15 up to 255 × 15 = 3825, list 16 goes by 10
    // with a unit.
    const Row rows[] = {
        {0, 3, text(29980), text(29982)},  {1, 256, "0", "5100"},
        {2, 3, text(29980), text(29984)},  {3, 51, "62.5", "254.1"},
        {4, 512, "D000", "D777"},          {5, 256, "0", "255"},
        {6, 256, text(29980), "3825"},     {7, 2, text(29980), text(29985)},
        {8, 2, text(29986), text(29987)},  {9, 91, "0", "90"},
        {11, 181, "0", "180"},             {13, 16, "0", "15"},
        {15, 4, text(20057), text(20060)}, {16, 256, "0" + text(39022), "2550" + text(39022)},
        {17, 2, text(29988), text(29989)}, {18, 2, text(29990), text(29991)},
        {19, 3, text(29992), text(29994)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.k);
        const AprsListState& list = l.Combo1[size_t(r.k)];
        ASSERT_EQ(list.count(), r.count);
        EXPECT_EQ(list.texts.first(), r.first);
        EXPECT_EQ(list.texts.last(), r.last);
    }
    EXPECT_EQ(l.Combo1[6].texts[1], "15");
    // List 4 counts in octal from D000 to D777, 512 entries, so entry 17 (octal 21) reads D021.
    EXPECT_EQ(l.Combo1[4].texts[17], "D021");
    EXPECT_EQ(l.Combo3[7].texts, QStringList({text(29995), text(29996), text(29997)}));
    EXPECT_EQ(l.caption, text(29900));
    EXPECT_EQ(l.boxCaptions[11], text(29921));
    EXPECT_EQ(l.listCaptions[19], text(29949));
}

TEST_F(AprsTest, OutOfRangeIndexesShowAsStoredAndOkKeepsThem)
{
    gAprs.AprsCtc = 60;
    gAprs.AprsDcs = 600;
    gAprs.DestId = 16;
    gAprs.AprsTxPower = 9;
    gAprs.DigiUpAttr = 7;
    gAprs.DigiAprsSlot[3] = 3;
    gAprs.LatiKind = -1;
    const AprsRec before = gAprs;
    L l = Opened();
    // List 3 has 51 regular entries, so the stored 60 shows as an extra entry at index 51 with its
    // kept text; LatiKind -1 and slot 3 likewise show as appended last entries.
    EXPECT_EQ(l.Combo1[3].current, 51);
    EXPECT_EQ(l.Combo1[3].texts.value(51), ModPubFun::KeptEntryText(60));
    EXPECT_EQ(l.Combo1[L::LatKindList].texts.last(), ModPubFun::KeptEntryText(-1));
    EXPECT_EQ(l.Combo3[3].texts.last(), ModPubFun::KeptEntryText(3));
    // OK without a pick writes each of these out-of-range values back as stored, so the whole
    // record is unchanged.
    l.CommandOK_Click();
    EXPECT_TRUE(gAprs == before);

    // A picked entry stores its own value.
    L m = Opened();
    // Picking entry 0 stores 0 for that field alone; the untouched AprsDcs keeps 600.
    m.Choose(3, 0);
    m.CommandOK_Click();
    EXPECT_EQ(gAprs.AprsCtc, 0);
    EXPECT_EQ(gAprs.AprsDcs, 600);
}

TEST_F(AprsTest, OkWithoutEditsKeepsANormalRecord)
{
    gAprs.DigiUpAttr = 1;
    gAprs.DigiUpId = 1234;
    gAprs.AprsCtc = 12;
    gAprs.AprsPrewave = 255;
    gAprs.LatiMinInt = 12;
    gAprs.LatiMinMark = 34;
    gAprs.LongtiKind = 1;
    gAprs.ExtText = QString();  // a new codeplug leaves it unset
    gAprs.FixPoinsion = 1;      // without Gps always 1
    const AprsRec before = gAprs;
    L l = Opened();
    // Every list and box shows the record in a form that OK turns back into the same values, with
    // no warning.
    l.CommandOK_Click();
    EXPECT_TRUE(gAprs == before);
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(AprsTest, TextsShowCleanedAndStoreCutOrPadded)
{
    gAprs.DestAdd = QStringLiteral("AB");
    L l = Opened();
    EXPECT_EQ(l.Text1[1].text, "AB");
    EXPECT_EQ(l.Text1[3].text, "WIDE1-1,WIDE2-1");
    EXPECT_EQ(l.Text1[4].text, "/");
    const QString path30 = "ABCDEFGHIJKLMNOPQRST0123456789";
    // The path box takes 30 characters: OK stores the first 20 in GateAdd and the remaining 10 in
    // ExtText.
    l.Text1[3].text = path30;
    l.Text1[2].text = "ABCDEFGH";
    l.Text1[6].text = "hello  ";
    l.CommandOK_Click();
    // Short texts are padded with spaces to the field's 6 characters and long ones cut, as
    // SourceAdd keeps ABCDEF of ABCDEFGH.
    EXPECT_EQ(gAprs.DestAdd.str(), "AB    ");
    EXPECT_EQ(gAprs.SourceAdd.str(), "ABCDEF");
    EXPECT_EQ(gAprs.GateAdd.str(), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(clean(gAprs.ExtText.str()), "0123456789");
    EXPECT_EQ(clean(gAprs.AprsTxText.str()), "hello");
    // A fresh load joins GateAdd and ExtText back into the one path box.
    EXPECT_EQ(Opened().Text1[3].text, path30);

    L l2 = Opened();
    l2.Text1[3].text = "SHORT";
    l2.CommandOK_Click();
    // A 5-character path leaves nothing for ExtText, which is then stored as 35 spaces.
    EXPECT_EQ(gAprs.ExtText.str(), QString(35, ' '));
}

TEST_F(AprsTest, PositionPagesConvert)
{
    gAprs.LatiDegree = 23;
    gAprs.LatiMinInt = 30;
    gAprs.LatiMinMark = 0;
    L l = Opened();
    l.ShowPage(1);
    // 23 degrees 30.00 minutes become 23 + 30/60 = 23.50000 on the decimal page.
    EXPECT_EQ(l.Text1[L::LatDecimalBox].text, "23.50000");
    l.ShowPage(0);
    EXPECT_EQ(l.Combo1[L::LatDegreeList].current, 23);
    EXPECT_EQ(l.Text1[L::LatMinutesBox].text, "30.00");

    l.ShowPage(1);
    // 23.99999 gives 0.99999 × 60 = 59.9994 minutes, which round to 60.00 at two decimals and
    // carry into degree 24 with 00.00 minutes.
    l.Text1[L::LatDecimalBox].text = "23.99999";
    l.ShowPage(0);
    EXPECT_EQ(l.Combo1[L::LatDegreeList].current, 24);
    EXPECT_EQ(l.Text1[L::LatMinutesBox].text, "00.00");
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.LatiDegree, 24);
    EXPECT_EQ(gAprs.LatiMinInt, 0);
    EXPECT_EQ(gAprs.LatiMinMark, 0);
}

TEST_F(AprsTest, BoxesNormaliseWhenLeft)
{
    // Degrees are clamped to the given limit and shown with five decimals, empty as 0; minutes are
    // clamped to 59.99 and shown as two digits, point, two decimals, so 5.1 becomes 05.10.
    EXPECT_EQ(L::NormalizeDegreesText("95", 90), "90.00000");
    EXPECT_EQ(L::NormalizeDegreesText("200", 180), "180.00000");
    EXPECT_EQ(L::NormalizeDegreesText("", 90), "0.00000");
    EXPECT_EQ(L::NormalizeDegreesText("12.5", 90), "12.50000");
    EXPECT_EQ(L::NormalizeMinutesText("75"), "59.99");
    EXPECT_EQ(L::NormalizeMinutesText(""), "00.00");
    EXPECT_EQ(L::NormalizeMinutesText("."), "00.00");
    EXPECT_EQ(L::NormalizeMinutesText("5.1"), "05.10");

    L l = Opened();
    l.Text1[L::LatMinutesBox].text = "75";
    l.Text1_LostFocus(L::LatMinutesBox);
    EXPECT_EQ(l.Text1[L::LatMinutesBox].text, "59.99");
}

TEST_F(AprsTest, MinutesSplitIntoWholeAndHundredths)
{
    L l = Opened();
    // Minutes split at the point: 12.34 stores 12 and 34, 59.99 stores 59 and 99.
    l.Text1[L::LatMinutesBox].text = "12.34";
    l.Text1[L::LonMinutesBox].text = "59.99";
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.LatiMinInt, 12);
    EXPECT_EQ(gAprs.LatiMinMark, 34);
    EXPECT_EQ(gAprs.LongtiMinInt, 59);
    EXPECT_EQ(gAprs.LongtiMinMark, 99);
}

TEST_F(AprsTest, NoMinutesBeyondThePoleOrTheDateLine)
{
    L l = Opened();
    l.Choose(L::LatDegreeList, 90);
    l.Text1[L::LatMinutesBox].text = "30.00";
    l.Choose(L::LonDegreeList, 180);
    l.Text1[L::LonMinutesBox].text = "45.00";
    // At 90 degrees of latitude or 180 of longitude OK stores the minutes as 0 whatever the box
    // holds.
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.LatiDegree, 90);
    EXPECT_EQ(gAprs.LatiMinInt, 0);
    EXPECT_EQ(gAprs.LatiMinMark, 0);
    EXPECT_EQ(gAprs.LongtiDegree, 180);
    EXPECT_EQ(gAprs.LongtiMinInt, 0);
    EXPECT_EQ(gAprs.LongtiMinMark, 0);

    // Below the limit the minutes stay.
    L l2 = Opened();
    l2.Choose(L::LatDegreeList, 89);
    l2.Text1[L::LatMinutesBox].text = "30.00";
    l2.CommandOK_Click();
    EXPECT_EQ(gAprs.LatiMinInt, 30);
}

TEST_F(AprsTest, HemispheresFollowClicksOnTheShownPage)
{
    L l = Opened();
    // A pick in the page-0 hemisphere list is copied to its mirror on the decimal page.
    l.Choose(L::LatKindList, 1);
    EXPECT_EQ(l.Combo1[L::LatKindMirror].current, 1);
    l.Choose(L::LonKindMirror, 1);  // page 1 not shown: no follow
    EXPECT_EQ(l.Combo1[L::LonKindList].current, 0);

    l.ShowPage(1);
    // With page 1 shown its mirrors decide: longitude 1 and latitude 0 are stored, and 45.25
    // degrees give 45 degrees and 0.25 × 60 = 15 minutes.
    l.Choose(L::LonKindMirror, 1);
    l.Choose(L::LatKindMirror, 0);
    l.Text1[L::LatDecimalBox].text = "45.25";
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.LatiKind, 0);
    EXPECT_EQ(gAprs.LongtiKind, 1);
    EXPECT_EQ(gAprs.LatiDegree, 45);
    EXPECT_EQ(gAprs.LatiMinInt, 15);
}

TEST_F(AprsTest, TargetIdAndCallType)
{
    gAprs.DigiUpAttr = 2;
    gAprs.DigiUpId = L::kAllCallId;
    L l = Opened();
    // Opening chooses nothing by itself: the box stays enabled.
    EXPECT_EQ(l.Combo1[L::CallTypeList].current, 2);
    EXPECT_TRUE(l.Text1[L::TargetIdBox].enabled);

    struct Case { QString typed; QString shown; int callType; };
    const Case cases[] = {
        {"000123", "123", 1}, {"16777000", "16776415", 1}, {"16777215", "16777215", 2}, {"abc", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        l.Choose(L::CallTypeList, 2);
        l.Text1[L::TargetIdBox].text = c.typed;
        l.Text1_LostFocus(L::TargetIdBox);
        EXPECT_EQ(l.Text1[L::TargetIdBox].text, c.shown);
        EXPECT_EQ(l.Combo1[L::CallTypeList].current, c.callType);
    }
    l.Choose(L::CallTypeList, 0);
    // From call type 0, typing 16777215 and leaving switches the list to 2 and disables the box;
    // choosing 0 again empties and enables it.
    l.Text1[L::TargetIdBox].text = "16777215";
    l.Text1_LostFocus(L::TargetIdBox);
    EXPECT_EQ(l.Combo1[L::CallTypeList].current, 2);
    EXPECT_FALSE(l.Text1[L::TargetIdBox].enabled);
    l.Choose(L::CallTypeList, 0);
    EXPECT_EQ(l.Text1[L::TargetIdBox].text, "");
    EXPECT_TRUE(l.Text1[L::TargetIdBox].enabled);
}

TEST_F(AprsTest, OkStoresTheTargetIdAsTheBoxHoldsItAndZeroForAnEmptyBox)
{
    // The ID's checks belong to leaving its box: OK neither clamps it nor switches the call type.
    gAprs.DigiUpAttr = 2;
    gAprs.DigiUpId = 5;
    L l = Opened();
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.DigiUpAttr, 2);
    EXPECT_EQ(gAprs.DigiUpId, 5);

    L l2 = Opened();
    // Leaving the box clamps 16777000 to kMaxTargetId before OK stores it with call type 1.
    l2.Choose(L::CallTypeList, 1);
    l2.Text1[L::TargetIdBox].text = "16777000";
    l2.Text1_LostFocus(L::TargetIdBox);
    l2.CommandOK_Click();
    EXPECT_EQ(gAprs.DigiUpAttr, 1);
    EXPECT_EQ(gAprs.DigiUpId, L::kMaxTargetId);

    L l3 = Opened();
    l3.Choose(L::CallTypeList, 0);
    l3.Text1[L::TargetIdBox].text = "";
    l3.CommandOK_Click();
    EXPECT_EQ(gAprs.DigiUpId, 0);
    EXPECT_EQ(gAprs.DigiUpAttr, 0);
}

TEST_F(AprsTest, FrequencyBoxChecksTheBand)
{
    L l = Opened();
    struct Case { QString typed; QString shown; int warnings; };
    const Case cases[] = {
        {"435.01234", "435.01235", 0}, {"435.01231", "435.01230", 0},
        {"500", "435.01230", 1},       {"abc", "435.01230", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        prompter.shown.clear();
        l.Text1[L::FreqBox].text = c.typed;
        l.Text1_LostFocus(L::FreqBox);
        EXPECT_EQ(l.Text1[L::FreqBox].text, c.shown);
        EXPECT_EQ(messages().size(), c.warnings);
    }
    EXPECT_EQ(messages(), QStringList());
    l.CommandOK_Click();
    EXPECT_DOUBLE_EQ(gAprs.AprsTxFreq, 435.0123);
}

TEST_F(AprsTest, StoredOutOfBandFrequencyStaysWithoutAWarningUntilEdited)
{
    gAprs.AprsTxFreq = 145.0;
    L l = Opened();
    EXPECT_EQ(l.Text1[L::FreqBox].text, "145.00000");
    // Leaving the box unedited keeps 145.00000 and raises no warning, although 146 below shows 145
    // is out of band.
    l.Text1_LostFocus(L::FreqBox);
    EXPECT_EQ(l.Text1[L::FreqBox].text, "145.00000");
    l.CommandOK_Click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_DOUBLE_EQ(gAprs.AprsTxFreq, 145.0);
    l.Text1[L::FreqBox].text = "146";
    l.Text1_LostFocus(L::FreqBox);
    EXPECT_EQ(messages(), QStringList({text(2001)}));

    // With no accepted value yet, the nearest band edge.
    gAprs.AprsTxFreq = 0;
    L l2 = Opened();
    l2.Text1[L::FreqBox].text = "500";
    l2.Text1_LostFocus(L::FreqBox);
    // With no accepted value, 500 falls back to the nearer band edge, 480.00000.
    EXPECT_EQ(l2.Text1[L::FreqBox].text, "480.00000");
}

TEST_F(AprsTest, FixedPositionWithoutGps)
{
    // Without GPS the list cannot be used; what it holds stays as stored.
    gAprs.FixPoinsion = 0;
    L l = Opened();
    // Without GPS the fixed-position list is disabled, and for the stored 0 so are the position
    // pages.
    EXPECT_FALSE(l.Combo1[L::FixedPositionList].enabled);
    EXPECT_EQ(l.Combo1[L::FixedPositionList].current, 0);
    EXPECT_FALSE(l.positionEnabled);
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.FixPoinsion, 0);

    setFlags(true, true, true);
    gAprs.FixPoinsion = 0;
    L g = Opened();
    EXPECT_TRUE(g.Combo1[L::FixedPositionList].enabled);
    EXPECT_FALSE(g.positionEnabled);
    g.Choose(L::FixedPositionList, 1);
    EXPECT_TRUE(g.positionEnabled);
    g.CommandOK_Click();
    EXPECT_EQ(gAprs.FixPoinsion, 1);
}

TEST_F(AprsTest, SectionsFollowTheFlags)
{
    setFlags(false, true);
    L l = Opened();
    EXPECT_FALSE(l.analogVisible);
    EXPECT_TRUE(l.digitalVisible);
    setFlags(true, false);
    L a = Opened();
    EXPECT_TRUE(a.analogVisible);
    EXPECT_FALSE(a.digitalVisible);
}

TEST_F(AprsTest, ReportRowsOfferDigitalChannels)
{
    // The list offers only the two digital channels, in channel order, after its first text entry.
    addChannel(2, "Digi3", true);
    addChannel(0, "Digi1", true);
    addChannel(1, "Ana2", false);
    gAprs.DigiUpChan = {3, 2, 9, 1, 0, 0, 0, 0};
    gAprs.DigiAprsSlot[0] = 2;
    L l = Opened();
    EXPECT_EQ(l.Combo2[0].texts, QStringList({text(29998), "Digi1", "Digi3"}));
    // Each entry's value is its channel position + 1, 0 for the first entry: Digi1 at 0 gives 1,
    // Digi3 at 2 gives 3; row 7 holds the same list.
    EXPECT_EQ(l.Combo2[7].data, QList<int32_t>({0, 1, 3}));
    // Stored 3 is Digi3, entry 2, and stored 1 is Digi1, entry 1.
    EXPECT_EQ(l.Combo2[0].current, 2);
    // An analog or unused channel shows as stored and stays.
    EXPECT_EQ(l.Combo2[1].texts.value(l.Combo2[1].current), ModPubFun::KeptEntryText(2));
    EXPECT_EQ(l.Combo2[2].texts.value(l.Combo2[2].current), ModPubFun::KeptEntryText(9));
    EXPECT_EQ(l.Combo2[3].current, 1);
    // Row 4 picks entry 2, Digi3, so OK stores 3 there; the kept values 2 and 9 of rows 1 and 2
    // stay.
    l.ChooseChannel(4, 2);
    l.ChooseSlot(4, 1);
    l.CommandOK_Click();
    EXPECT_EQ(gAprs.DigiUpChan, (std::array<int16_t, 8>{3, 2, 9, 1, 3, 0, 0, 0}));
    EXPECT_EQ(gAprs.DigiAprsSlot[0], 2);
    EXPECT_EQ(gAprs.DigiAprsSlot[4], 1);
}

// Each text box of the dialog edits its one-byte field of the radio and takes what that field keeps
// (the encoder's and the import's rule): "ß" and "Ä" on a German PC, Cyrillic on a Russian one,
// 7-bit ASCII where the radio keeps GBK; the number boxes edit no text field.
TEST_F(AprsTest, TextBoxesAskTheirFieldsWhatTheyTake)
{
    namespace F = RadioTextForm::fields;
    // Boxes 1 to 6 in order; boxes 4 and 5 both edit the symbol field.
    const RadioTextForm::Field expected[] = {F::AprsDestination, F::AprsOwnCallsign, F::AprsPath,
                                             F::AprsSymbol,      F::AprsSymbol,      F::AprsBeaconText};
    for (int i = 0; i < L::kBoxCount; ++i) {
        const std::optional<RadioTextForm::Field> f = L::BoxField(i);
        ASSERT_EQ(f.has_value(), i >= 1 && i <= 6) << i;
        if (f) {
            EXPECT_EQ(f->code, expected[i - 1].code) << i;
            EXPECT_EQ(f->bytes, expected[i - 1].bytes) << i;
        }
    }
    const QString oldTag = ModShowFreFun::CodeplugLanguageTag();
    ModShowFreFun::SetCodeplugLanguageTag(QStringLiteral("English"));
    struct Pc { const char* lcid; const char* ansi; const char* takes; const char* drops; };
    // Each PC: locale ID, ANSI code page, text its boxes must take and characters they must drop.
    for (const Pc& pc : {Pc{"407", "1252", "Straße Ä", "Д王"}, Pc{"419", "1251", "Дом Ж", "ß王я"}, Pc{"409", "1252", "Road 1", "ßД王"}}) {
        const SystemAs system(pc.lcid, pc.ansi);
        for (int i = 1; i <= 6; ++i) {
            SCOPED_TRACE(testing::Message() << pc.lcid << " box " << i);
            const TextBoxRules::Kept kept = TextBoxRules::KeptOf(*L::BoxField(i));
            // Cut to the box's length so that only the character rule is checked.
            const QString takes = QString::fromUtf8(pc.takes).left(L::BoxMaxLength(i));
            // nullopt means the text passes unchanged; an empty string means the single character
            // is removed.
            EXPECT_EQ(TextBoxRules::ApplyByteLimit(takes, L::BoxMaxLength(i), kept), std::nullopt);
            for (const QChar c : QString::fromUtf8(pc.drops))
                EXPECT_EQ(TextBoxRules::ApplyByteLimit(QString(c), L::BoxMaxLength(i), kept), QString());
        }
    }
    ModShowFreFun::SetCodeplugLanguageTag(oldTag);
}
