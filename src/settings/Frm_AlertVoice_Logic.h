#pragma once
// The alarm sound-pattern dialog without its widgets: the working copy of the five patterns, the
// choices its lists show (showing a value counts as choosing it), the Play and Stop rules and OK,
// which writes the patterns straight into gAlarm.
#include "codeplug/Records.h"
#include "settings/Mod_Beep.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class Frm_AlertVoice_Logic
{
public:
    static constexpr int kPatterns = 5;
    static constexpr int kSegments = 14;

    static constexpr int kRepeatCount = 10, kPauseCount = 256, kFreqCount = 217;  // entries of the lists

    // Entries of the repeat-count, pause, frequency and duration lists.
    static QStringList RepeatEntries();
    static QStringList PauseEntries();  // the duration lists have the same
    static QStringList FreqEntries();
    // Frequency list position of a stored Freq (0, 40..255 have one; others show "no tone") and back.
    static int FreqPosition(int freq);
    static int16_t FreqOfPosition(int pos);

    // Copies gAlarm's patterns, sets the captions and shows every pattern. Showing stores nothing:
    // a value no entry stands for shows as an extra last entry (its text in the Kept arrays) that
    // stores the value unchanged.
    void Form_Load();

    // The user's (or the code's) choices; each stores into PatternEdit.
    void ChooseRepeat(int i, int pos);
    void ChoosePause(int i, int pos);
    void ChooseFreq(int j, int pos);  // j = 14 i + k
    void ChooseTime(int j, int pos);

    // Play of pattern i on sink: nothing when it cannot play; Play disabled while it plays.
    void Command1_Click(int i, const Mod_Beep::ToneSink& sink);
    // Stop of pattern i (also run for the tab left and when the dialog goes).
    void StopPlay(int i);
    void SSTab1_Click(int previousTab, int newTab);
    void Form_Unload();
    // Writes the five patterns into gAlarm.
    void CommandOK_Click();

    // ---- State the window mirrors ----
    QString caption, repeatLabel, pauseLabel, freqHeading, timeHeading, playText, stopText;
    std::array<QString, kPatterns> tabCaptions;
    std::array<QString, kSegments> segmentLabels;
    std::array<AlarmPatternRec, kPatterns> PatternEdit{};
    std::array<int, kPatterns> Combo1{};                // repeat-count positions
    std::array<int, kPatterns> Combo2{};                // pause positions
    std::array<int, kPatterns * kSegments> Combo3{};    // frequency positions
    std::array<int, kPatterns * kSegments> Combo4{};    // duration positions
    // Text of each list's extra entry, after the entries above; "" for a list without one.
    std::array<QString, kPatterns> Kept1, Kept2;
    std::array<QString, kPatterns * kSegments> Kept3, Kept4;
    std::array<bool, kPatterns> playEnabled{true, true, true, true, true};
    // Told which pattern's bar graph must be drawn again.
    std::function<void(int pattern)> redraw;
    // Told when a Play button is disabled or enabled again.
    std::function<void()> playStateChanged;

private:
    void requestRedraw(int i);
    std::array<AlarmPatternRec, kPatterns> loaded_{};
};
