// The alarm sound patterns without widgets: length and playability, the preview's tones, silences
// and pauses on a recording sink (repetitions, live edits, the stop request), the bar-graph boxes,
// and the pattern dialog's show-is-choose rule, OK and Cancel.
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"
#include "settings/Frm_AlertVoice_Logic.h"
#include "settings/Mod_Beep.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using L = Frm_AlertVoice_Logic;
using Mod_Beep::Box;

class AlarmPattern : public ::testing::Test
{
protected:
    // Each test starts from a fresh codeplug in language 1 with gBeepStop at 0, so that no preview
    // is stopped before its first segment.
    void SetUp() override
    {
        ResetCodeplugState();
        ModFunLang::SetLanguage(1);
        gBeepStop = 0;
    }

    // Records every call of the sink as text: "beep 400 100", "wait 0.05", "events".
    Mod_Beep::ToneSink recorder()
    {
        // The tone is recorded before onBeep runs, so a test can act "while the tone sounds"
        // (stop, edit, start another preview) and its effects appear after that beep in calls.
        return {[this](int hz, int ms) {
                    calls << QStringLiteral("beep %1 %2").arg(hz).arg(ms);
                    if (onBeep)
                        onBeep();
                },
                [this](double s) { calls << QStringLiteral("wait %1").arg(s); },
                [this] { calls << QStringLiteral("events"); }};
    }
    // Segments fill Freq and Time from index 0 in order, and all later segments keep the record's
    // default values. Frequencies are in tens of Hz and durations in tens of ms, so {40, 10} is
    // 400 Hz for 100 ms.
    static AlarmPatternRec pattern(int num, int space, std::initializer_list<std::pair<int, int>> segments)
    {
        AlarmPatternRec p;
        p.Num = int16_t(num);
        p.Space = int16_t(space);
        size_t k = 0;
        for (auto [f, t] : segments) {
            p.Freq[k] = int16_t(f);
            p.Time[k] = int16_t(t);
            ++k;
        }
        return p;
    }

    QStringList calls;
    std::function<void()> onBeep;
};

} // namespace

TEST_F(AlarmPattern, LengthAndPlayability)
{
    // The stop flag is set first so that the later check shows that measuring or testing a pattern
    // clears it to 0.
    gBeepStop = -1;
    const AlarmPatternRec silent = pattern(1, 0, {});
    EXPECT_EQ(Mod_Beep::GetPatternLength(silent), 0);
    EXPECT_FALSE(Mod_Beep::IsPatternPlayable(silent));
    EXPECT_EQ(gBeepStop, 0);
    const AlarmPatternRec p = pattern(1, 0, {{40, 10}, {0, 0}, {100, 255}});
    // Durations 10 + 0 + 255 = 265 tens of ms give 2650 ms. The segment with frequency 0 and
    // duration 0 adds nothing.
    EXPECT_EQ(Mod_Beep::GetPatternLength(p), 2650);
    EXPECT_TRUE(Mod_Beep::IsPatternPlayable(p));
}

TEST_F(AlarmPattern, PreviewPlaysRepetitionsWithTheirPauses)
{
    AlarmPatternRec p = pattern(2, 50, {{40, 10}});
    Mod_Beep::PlayPattern(p, recorder());
    EXPECT_EQ(calls, QStringList({"beep 400 100", "events", "wait 0.05", "beep 400 100", "events", "wait 0.05"}));

    calls.clear();
    AlarmPatternRec q = pattern(1, 0, {{0, 30}, {0, 0}, {3, 5}, {255, 1}});  // no tone, skipped, too low, tone
    Mod_Beep::PlayPattern(q, recorder());
    // Trace: {0, 30} has no tone and waits 0.3 s. {0, 0} is skipped entirely. {3, 5} is below the
    // lowest tone, so it only waits 0.05 s. {255, 1} sounds 2550 Hz for 10 ms. Space 0 ends the
    // repetition with "wait 0".
    EXPECT_EQ(calls, QStringList({"wait 0.3", "events", "wait 0.05", "events", "beep 2550 10", "events", "wait 0"}));
}

TEST_F(AlarmPattern, RepeatCountsOutsideOneToTenPlayNothing)
{
    for (int num : {0, -1, 11, 12}) {
        SCOPED_TRACE(num);
        AlarmPatternRec p = pattern(num, 0, {{40, 10}});
        Mod_Beep::PlayPattern(p, recorder());
        EXPECT_TRUE(calls.isEmpty());
        // Counts above 10 are reset to 0 in the record, while 0 and negative counts are left as
        // they were.
        EXPECT_EQ(p.Num, num > 10 ? 0 : num);
    }
}

TEST_F(AlarmPattern, RepeatCountEditedWhilePlayingCounts)
{
    AlarmPatternRec p = pattern(1, 0, {{40, 10}});
    int beeps = 0;
    // Raising Num during the first beep gives three beeps in total, so the repeat count is read
    // again on each pass rather than once at the start.
    onBeep = [&] {
        if (++beeps == 1)
            p.Num = 3;
    };
    Mod_Beep::PlayPattern(p, recorder());
    EXPECT_EQ(beeps, 3);
}

TEST_F(AlarmPattern, StopEndsBeforeTheNextSegment)
{
    AlarmPatternRec p = pattern(5, 10, {{40, 255}, {50, 10}});
    onBeep = [] { gBeepStop = -1; };  // Stop pressed while the first tone sounds
    Mod_Beep::PlayPattern(p, recorder());
    // The stop is seen after the first tone's event processing: neither the second segment nor the
    // 0.1 s pause follows.
    EXPECT_EQ(calls, QStringList({"beep 400 2550", "events"}));
}

TEST_F(AlarmPattern, BarGraphSharesWidthByDurationAndHeightByFrequency)
{
    EXPECT_TRUE(Mod_Beep::PatternBoxes(pattern(1, 0, {}), 500, 356).empty());
    // W = 400, H = 256; durations 10, 0, 30 take a quarter and three quarters.
    const auto boxes = Mod_Beep::PatternBoxes(pattern(1, 0, {{128, 10}, {200, 0}, {0, 30}}), 500, 356);
    // With a 500 x 356 area, the base line sits at 306 and the graph starts at x = 50. Durations
    // 10 and 30 of 40 share the 400 px as 100 and 300. Box heights equal the frequency values 128
    // and 0. The zero-duration segment gets no box, and segment 2 is even, so it is blue.
    EXPECT_EQ(boxes, (std::vector<Box>{{50, 178, 100, 128, true}, {150, 306, 300, 0, true}}));
    // Odd segments red; widths rounded half to even (25 / 3 x 3 = 8.33 each).
    const auto three = Mod_Beep::PatternBoxes(pattern(1, 0, {{10, 1}, {10, 1}, {10, 1}}), 125, 356);
    ASSERT_EQ(three.size(), 3u);
    // The width is 25 px. Each box is 8.33 px and is rounded to 8, so box 1 starts at 50 + 8 = 58.
    // Its odd index makes it red.
    EXPECT_EQ(three[1].left, 58);
    EXPECT_EQ(three[1].width, 8);
    EXPECT_FALSE(three[1].blue);
}

TEST_F(AlarmPattern, ListsAndCaptions)
{
    const QStringList freq = L::FreqEntries();
    // The first entry is a language text for "no tone", followed by 400 to 2550 in steps of 10:
    // 216 + 1 = 217. Pauses run from 0 to 2550 in steps of 10, which gives 256.
    ASSERT_EQ(freq.size(), 217);
    EXPECT_EQ(freq[0], ModFunLang::GetLangText(30269));
    EXPECT_EQ(freq[1], "400");
    EXPECT_EQ(freq.last(), "2550");
    EXPECT_EQ(L::PauseEntries().size(), 256);
    EXPECT_EQ(L::PauseEntries().last(), "2550");
    EXPECT_EQ(L::RepeatEntries(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    for (int f : {0, 40, 41, 255})
        EXPECT_EQ(L::FreqOfPosition(L::FreqPosition(f)), f);
    L l;
    l.Form_Load();
    // Tab captions number from 1, so index 4 reads "5". Segment labels keep the 0-based index
    // after a space.
    EXPECT_EQ(l.tabCaptions[4], ModFunLang::GetLangText(30261) + "5");
    EXPECT_EQ(l.segmentLabels[13], ModFunLang::GetLangText(30268) + " 13");
}

TEST_F(AlarmPattern, ValuesNoEntryStandsForShowAsStoredAndOkWritesOnlyThePicks)
{
    // Each of these values has no list entry: a repeat count of 0, a space of 300, a frequency of
    // 20, a repeat count of 12 and a time of 999. Pattern 2, with a count of 4, has normal
    // entries.
    gAlarm.Patterns[0] = pattern(0, 300, {{20, 10}, {45, 999}});
    gAlarm.Patterns[1] = pattern(12, 5, {{255, 255}});
    gAlarm.Patterns[2] = pattern(4, 7, {{40, 3}});
    const AlarmRec before = gAlarm;
    std::vector<int> redrawn;
    L l;
    l.redraw = [&](int i) { redrawn.push_back(i); };
    l.Form_Load();
    // The extra entry after each list's own entries.
    EXPECT_EQ(l.Combo1[0], L::kRepeatCount);
    EXPECT_EQ(l.Kept1[0], ModPubFun::KeptEntryText(0));
    EXPECT_EQ(l.Combo2[0], L::kPauseCount);
    EXPECT_EQ(l.Combo3[0], L::kFreqCount);
    EXPECT_EQ(l.Kept3[0], ModPubFun::KeptEntryText(20));
    EXPECT_EQ(l.Combo4[1], L::kPauseCount);
    // A stored count of 4 selects position 3, and no kept text is set because the value has its
    // own entry.
    EXPECT_EQ(l.Combo1[2], 3);
    EXPECT_TRUE(l.Kept1[2].isEmpty());
    for (int i = 0; i < L::kPatterns; ++i)
        EXPECT_EQ(l.PatternEdit[size_t(i)], gAlarm.Patterns[size_t(i)]) << i;
    // Load copies the patterns into PatternEdit unchanged and redraws pattern 3 exactly once.
    EXPECT_EQ(std::count(redrawn.begin(), redrawn.end(), 3), 1);
    // Cancel: nothing written.
    EXPECT_TRUE(gAlarm == before);

    l.ChooseRepeat(0, 4);
    // Choosing the extra entry again restores the stored count, so pattern 0 comes out of OK
    // unchanged.
    l.ChooseRepeat(0, L::kRepeatCount);  // back on the stored value
    // Index 2 * kSegments + 1 means pattern 2, segment 1. Position 1 is 400 Hz, stored as 40, and
    // time position 25 is stored as 25.
    l.ChooseFreq(2 * L::kSegments + 1, 1);  // pattern 3, segment 1: 400 Hz
    l.ChooseTime(2 * L::kSegments + 1, 25);
    l.ChooseRepeat(2, 9);
    l.CommandOK_Click();
    EXPECT_EQ(gAlarm.Patterns[0], before.Patterns[0]);
    EXPECT_EQ(gAlarm.Patterns[1], before.Patterns[1]);
    // Repeat position 9 is stored as 10. Pattern 1 keeps its out-of-range count because it was
    // never picked.
    EXPECT_EQ(gAlarm.Patterns[2], pattern(10, 7, {{40, 3}, {40, 25}}));
}

TEST_F(AlarmPattern, PlayDisablesItsButtonUntilTheEnd)
{
    gAlarm.Patterns[0] = pattern(1, 0, {{40, 10}});
    L l;
    l.Form_Load();
    bool enabledWhilePlaying = true;
    // The hook samples the button in the middle of playback.
    onBeep = [&] { enabledWhilePlaying = l.playEnabled[0]; };
    l.Command1_Click(0, recorder());
    EXPECT_FALSE(enabledWhilePlaying);
    EXPECT_TRUE(l.playEnabled[0]);
    // A finished preview leaves gBeepStop at -1.
    EXPECT_EQ(gBeepStop, -1);

    calls.clear();
    // Pattern 1 was reset and has no durations, so Play neither sounds nor disables its button.
    l.Command1_Click(1, recorder());  // all durations 0: nothing
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(l.playEnabled[1]);

    gBeepStop = 0;
    // Arguments 0 and 0 leave the stop flag alone, while 0 and 1 request a stop.
    l.SSTab1_Click(0, 0);
    EXPECT_EQ(gBeepStop, 0);
    l.SSTab1_Click(0, 1);
    EXPECT_EQ(gBeepStop, -1);
}

TEST_F(AlarmPattern, NestedPreviewPlaysToItsEndThenTheOuterStops)
{
    gAlarm.Patterns[0] = pattern(2, 0, {{40, 10}, {50, 10}});
    gAlarm.Patterns[1] = pattern(1, 30, {{100, 20}});
    L l;
    l.Form_Load();
    bool nested = false;
    onBeep = [&] {
        if (!nested) {
            nested = true;
            l.Command1_Click(1, recorder());  // another tab's Play while the first tone sounds
        }
    };
    l.Command1_Click(0, recorder());
    // The inner preview of pattern 1 runs whole: 1000 Hz for 200 ms, then its 30 ms space. It then
    // leaves gBeepStop at -1, so the outer preview stops after the events of its first tone, and
    // both buttons end up enabled.
    EXPECT_EQ(calls, QStringList({"beep 400 100", "beep 1000 200", "events", "wait 0.03", "events"}));
    EXPECT_TRUE(l.playEnabled[0]);
    EXPECT_TRUE(l.playEnabled[1]);
}
