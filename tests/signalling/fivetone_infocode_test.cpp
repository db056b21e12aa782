// Decode information codes: the panel's show/save and type rules, and the check before OK.
#include "support/Tone5Fixture.h"

namespace {

class FivetoneInfocodeTest : public Tone5Fixture
{
protected:
    // Writes entry i (counted from 1) of the working copy gTone5Edit, not the codeplug gTone5, and
    // takes ToneCount from the string length, so an empty code gets a count of 0.
    static void setInfo(int i, int type, const QString& tones)
    {
        Tone5InfoRec& c = gTone5Edit.InfoCodes[static_cast<std::size_t>(i - 1)];
        c.CodeType = static_cast<uint8_t>(type);
        c.Tones = tones;
        c.ToneCount = static_cast<uint8_t>(tones.size());
    }
    // Copies the codeplug into the working copy and sets the own ID there, then gives all 16
    // entries type 0 and distinct fillers: the number is padded to two digits, so entry 1 gets
    // "901" and entry 16 gets "916".
    void prepare(const QString& own)
    {
        gTone5Edit = gTone5;
        gTone5Edit.UncodeTones = own;
        // Entries not set here are type 0 with a blank code; keep them out of the way.
        for (int i = 1; i <= 16; ++i)
            setInfo(i, 0, QStringLiteral("9%1").arg(i, 2, 10, QLatin1Char('0')));
    }
};

// Each case starts from a reset working copy, applies its entries, and runs the check on a form
// that was never loaded. It then compares the returned verdict and the message IDs shown, in
// order.
TEST_F(FivetoneInfocodeTest, CheckSequences)
{
    struct Case
    {
        const char* what;
        std::function<void()> set;
        bool ok;
        QStringList msgs;
    };
    // Equal codes of one type are allowed (two kill codes "123"), but the same code under two
    // types is refused with T60301. Type-0 entries take part in that comparison, so an empty kill
    // code clashes with an empty type-0 code. The second case gets both messages, T60300 before
    // T60301.
    const Case cases[] = {
        {"kill = own ID", [] { setInfo(1, 3, "12345"); setInfo(2, 4, "777"); }, false, {"T60350"}},
        {"stun without wake-up and a clash", [] { setInfo(1, 4, "123"); setInfo(2, 2, "123"); }, false,
         {"T60300", "T60301"}},
        {"wake-up alone", [] { setInfo(1, 5, "555"); }, true, {}},
        {"two equal kill codes with a wake-up", [] { setInfo(1, 3, "123"); setInfo(2, 3, "123"); setInfo(3, 5, "5"); },
         true, {}},
        {"kill code clashes with another type", [] { setInfo(1, 3, "123"); setInfo(2, 2, "123"); setInfo(3, 5, "5"); },
         false, {"T60301"}},
        {"empty kill code against an empty type-0 code",
         [] { setInfo(1, 3, ""); setInfo(2, 0, ""); setInfo(3, 5, "5"); }, false, {"T60301"}},
    };
    for (const Case& c : cases) {
        // Cleared first so messages() holds only what this case raised.
        prompter.shown.clear();
        // Must come before c.set(), because prepare overwrites all 16 entries.
        prepare(QStringLiteral("12345"));
        c.set();
        Frm5Tone_Logic e;
        EXPECT_EQ(e.IsInfoKillStunWakenOK(), c.ok) << c.what;
        EXPECT_EQ(messages(), c.msgs) << c.what;
    }
}

// Setting the type decides the acknowledgement list and the name field. Type 0 forces entry 1,
// enables that list and disables and clears the name. Type 1 gives two entries with the first
// chosen. Types 3 to 5 give three entries, force the third and disable the list. Type 6 goes back
// to the first entry with no name.
TEST_F(FivetoneInfocodeTest, TypeChangeForcesAcknowledgementAndName)
{
    Frm5Tone_Logic& e = load();
    // Preset to values that type 0 must overwrite, so its effect can be seen.
    e.Combo7[1].index = 1;
    e.Text7.text = QStringLiteral("abc");
    e.ChooseCombo7(0, 0);
    EXPECT_EQ(e.Combo7[1].index, 1);
    EXPECT_TRUE(e.Combo7[1].enabled);
    EXPECT_FALSE(e.Text7.enabled);
    EXPECT_EQ(e.Text7.text, QString());
    e.ChooseCombo7(0, 1);
    EXPECT_EQ(e.Combo7[1].count(), 2);
    EXPECT_EQ(e.Combo7[1].index, 0);
    EXPECT_TRUE(e.Text7.enabled);
    for (int t : {3, 4, 5}) {
        e.ChooseCombo7(0, t);
        EXPECT_EQ(e.Combo7[1].count(), 3);
        EXPECT_EQ(e.Combo7[1].index, 2);
        EXPECT_FALSE(e.Combo7[1].enabled);
    }
    e.ChooseCombo7(0, 6);
    EXPECT_EQ(e.Combo7[1].index, 0);
    EXPECT_FALSE(e.Text7.enabled);
}

// The entry holds 8 tones but a count of 4, so only "1234" is shown. Frame3 names the entry on
// show, T30051 for entry 1.
TEST_F(FivetoneInfocodeTest, ShowSaveAndSwitchKeepTheEdits)
{
    Tone5InfoRec& c = gTone5.InfoCodes[0];
    c.CodeType = 2;
    c.UncodeAck = 2;  // shown although type 2 forces the first entry
    c.Tones = QStringLiteral("12345678");
    c.ToneCount = 4;
    c.ToneShow = QStringLiteral("Name");
    Frm5Tone_Logic& e = load();
    EXPECT_EQ(e.Combo7[0].index, 2);
    EXPECT_EQ(e.Combo7[1].index, 2);
    EXPECT_EQ(e.Text5.text, QStringLiteral("1234"));
    EXPECT_EQ(e.Text7.text, QStringLiteral("Name"));
    EXPECT_EQ(e.Frame3, QStringLiteral("T30051"));

    e.Text5.text = QStringLiteral("ABC");
    e.Text7.text = QStringLiteral("New");
    // Switching entries saves the shown one into the working copy first, then shows entry 2.
    // CurInfoCodeID counts from 1.
    e.ChooseCombo6(1);
    EXPECT_EQ(e.Frame3, QStringLiteral("T30052"));
    EXPECT_EQ(e.CurInfoCodeID, 2);
    const Tone5InfoRec& saved = gTone5Edit.InfoCodes[0];
    // Tones and ToneShow are stored padded with spaces to their field width, while ToneCount
    // follows the typed length (3 for "ABC").
    EXPECT_EQ(saved.Tones.str(), QStringLiteral("ABC          "));
    EXPECT_EQ(saved.ToneCount, 3);
    EXPECT_EQ(saved.ToneShow.str(), QStringLiteral("New             "));
    // Going back shows the entry from the working copy, so the edits survive the switch.
    e.ChooseCombo6(0);
    EXPECT_EQ(e.Text5.text, QStringLiteral("ABC"));
    EXPECT_EQ(e.Text7.text, QStringLiteral("New"));
}

// Codes that break a rule as another tool's file holds them: OK untouched keeps them; a change of
// what a rule reads brings its check back.
TEST_F(FivetoneInfocodeTest, RulesTheUserDidNotTouchNeverRefuse)
{
    gTone5.UncodeTones = QStringLiteral("12345");
    // Same as setInfo, but writes the codeplug gTone5, which is what load() copies from.
    const auto set = [](int i, int type, const QString& tones) {
        Tone5InfoRec& c = gTone5.InfoCodes[static_cast<std::size_t>(i - 1)];
        c.CodeType = static_cast<uint8_t>(type);
        c.Tones = tones;
        c.ToneCount = static_cast<uint8_t>(tones.size());
    };
    for (int i = 1; i <= 16; ++i)
        set(i, 0, QStringLiteral("9%1").arg(i, 2, 10, QLatin1Char('0')));
    struct Case
    {
        const char* what;
        std::function<void()> file;
        std::function<void(Frm5Tone_Logic&)> edit;  // an edit of what the rule reads
        QString message;
    };
    const Case cases[] = {
        {"a kill code without wake-up", [&] { set(3, 3, "4711"); },
         [](Frm5Tone_Logic& e) {
             e.ChooseCombo6(4);
             e.ChooseCombo7(0, 4);
         },
         "T60300"},
        {"a stun code as another code", [&] { set(3, 4, "901"); set(4, 5, "55"); },
         [](Frm5Tone_Logic& e) {
             e.ChooseCombo6(4);
             e.Text5.text = QStringLiteral("902");
         },
         "T60301"},
        {"a wake-up code as the own ID", [&] { set(3, 5, "12345"); },
         [](Frm5Tone_Logic& e) {
             e.ChooseCombo6(3);
             e.ChooseCombo7(0, 3);
         },
         "T60350"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Tone5Rec clean = gTone5;
        c.file();
        const Tone5Rec stored = gTone5;
        prompter.shown.clear();
        // The first OK, with no edit, must pass silently and leave the codeplug exactly as the
        // file put it.
        EXPECT_TRUE(load().CommandOK_Click());
        EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(gTone5, stored);
        // Reopens from the unchanged codeplug, so the edit is the only difference. Entry 5 (index
        // 4) of the first two cases is a type-0 filler: in the second case its code becomes "902",
        // the filler of entry 2, which is a clash.
        Frm5Tone_Logic& f = load();
        c.edit(f);
        EXPECT_FALSE(f.CommandOK_Click());
        EXPECT_EQ(messages().value(0), c.message);
        EXPECT_EQ(gTone5, stored);
        // Put back so the next case's file starts from the fillers alone.
        gTone5 = clean;
    }
}

TEST_F(FivetoneInfocodeTest, RefusedCheckLeavesTheCodeplugAlone)
{
    const Tone5Rec before = gTone5;
    Frm5Tone_Logic& e = load();
    // A valid five-character own ID, so only the info-code rule can refuse.
    e.Text2.text = QStringLiteral("12345");
    e.ChooseCombo7(0, 4);  // stun, no wake-up
    e.Text5.text = QStringLiteral("42");
    EXPECT_FALSE(e.CommandOK_Click());
    EXPECT_EQ(messages().first(), QStringLiteral("T60300"));
    EXPECT_EQ(gTone5, before);
    // OK saved the form into the working copy before running the check, and the refusal stopped it
    // before the codeplug was written.
    EXPECT_EQ(gTone5Edit.InfoCodes[0].CodeType, 4);  // the working copy took the attempt
}

} // namespace
