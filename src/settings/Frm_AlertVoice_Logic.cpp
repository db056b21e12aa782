/*
 * Keeps the alarm sound-pattern dialog's working state. Form_Load copies gAlarm's five patterns
 * into PatternEdit, snapshots them in loaded_, and turns each stored value into a list position,
 * adding an extra kept entry where no regular entry matches. The Choose methods turn positions
 * back into values; a kept entry falls back to loaded_, and a changed frequency or duration asks
 * for a bar-graph redraw through the redraw callback. Play runs a pattern through Mod_Beep with
 * its button disabled. Stop, tab changes and unloading set gBeepStop, and OK copies PatternEdit
 * into gAlarm.
 */
#include "settings/Frm_AlertVoice_Logic.h"

#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModPubFun.h"

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

constexpr int kFirstTone = 40;  // 400 Hz, the lowest tone offered

} // namespace

QStringList Frm_AlertVoice_Logic::RepeatEntries()
{
    return ModPubFun::NumberTexts(1, 10);
}

QStringList Frm_AlertVoice_Logic::PauseEntries()
{
    return ModPubFun::NumberTexts(0, 2550, 10);
}

QStringList Frm_AlertVoice_Logic::FreqEntries()
{
    // Starts with one no-tone entry, then 400 to 2550 in steps of 10 (216 entries). That makes
    // kFreqCount (217) entries, and position p shows stored tone p + 39.
    return QStringList{T(30269)} + ModPubFun::NumberTexts(kFirstTone * 10, 2550, 10);
}

int Frm_AlertVoice_Logic::FreqPosition(int freq)
{
    // A stored Freq counts tens of Hz: 40 gives position 1 (400) and 255 gives 216 (2550). 0 and
    // every out-of-range value give position 0.
    return freq >= kFirstTone && freq <= 255 ? freq - kFirstTone + 1 : 0;
}

int16_t Frm_AlertVoice_Logic::FreqOfPosition(int pos)
{
    // Inverse of FreqPosition for 1..216, so position 1 stores 40. Position 0 or a negative one
    // stores 0. ChooseFreq handles the kept extra entry before this is reached.
    return int16_t(pos <= 0 ? 0 : pos + kFirstTone - 1);
}

void Frm_AlertVoice_Logic::Form_Load()
{
    for (int i = 0; i < kPatterns; ++i)
        PatternEdit[size_t(i)] = gAlarm.Patterns[size_t(i)];
    caption = T(30261);
    for (int i = 0; i < kPatterns; ++i)
        tabCaptions[size_t(i)] = T(30261) + QString::number(i + 1);
    repeatLabel = T(30262);
    pauseLabel = T(30263);
    freqHeading = T(30264);
    timeHeading = T(30265);
    playText = T(30266);
    stopText = T(30267);
    for (int k = 0; k < kSegments; ++k)
        segmentLabels[size_t(k)] = T(30268) + QLatin1Char(' ') + QString::number(k);
    // Taken before any list is shown; the Choose methods go back to these values when the extra
    // kept entry is chosen.
    loaded_ = PatternEdit;
    // A position, or the extra entry after the count entries for a value outside them.
    const auto show = [](int pos, int count, int value, QString& kept) {
        kept.clear();
        if (pos >= 0 && pos < count)
            return pos;
        kept = ModPubFun::KeptEntryText(value);
        return count;
    };
    for (int i = 0; i < kPatterns; ++i) {
        const AlarmPatternRec& p = PatternEdit[size_t(i)];
        // The repeat count is stored one above its position: Num 3 shows position 2, while Num 0
        // or 12 becomes the kept entry at position 10.
        Combo1[size_t(i)] = show(p.Num - 1, kRepeatCount, p.Num, Kept1[size_t(i)]);
        Combo2[size_t(i)] = show(p.Space, kPauseCount, p.Space, Kept2[size_t(i)]);
        for (int k = 0; k < kSegments; ++k) {
            const int j = i * kSegments + k;
            const int f = p.Freq[size_t(k)];
            // FreqPosition also gives 0 for unknown values, so only a real 0 may take position 0.
            // For example, f = 30 maps to -1 here and becomes the kept entry at position 217.
            Combo3[size_t(j)] = show(f == 0 || FreqPosition(f) > 0 ? FreqPosition(f) : -1, kFreqCount, f, Kept3[size_t(j)]);
            const int t = p.Time[size_t(k)];
            Combo4[size_t(j)] = show(t, kPauseCount, t, Kept4[size_t(j)]);
        }
        requestRedraw(i);
    }
}

void Frm_AlertVoice_Logic::ChooseRepeat(int i, int pos)
{
    Combo1[size_t(i)] = pos;
    // Only the extra entry past the last regular one, and only when Form_Load created it, restores
    // the loaded value.
    const bool kept = !Kept1[size_t(i)].isEmpty() && pos == kRepeatCount;
    PatternEdit[size_t(i)].Num = kept ? loaded_[size_t(i)].Num : int16_t(pos + 1);
}

void Frm_AlertVoice_Logic::ChoosePause(int i, int pos)
{
    Combo2[size_t(i)] = pos;
    const bool kept = !Kept2[size_t(i)].isEmpty() && pos == kPauseCount;
    PatternEdit[size_t(i)].Space = kept ? loaded_[size_t(i)].Space : int16_t(pos);
}

void Frm_AlertVoice_Logic::ChooseFreq(int j, int pos)
{
    Combo3[size_t(j)] = pos;
    const size_t i = size_t(j / kSegments), k = size_t(j % kSegments);
    const bool kept = !Kept3[size_t(j)].isEmpty() && pos == kFreqCount;
    const int16_t v = kept ? loaded_[i].Freq[k] : FreqOfPosition(pos);
    // Redraws only on a real change, so re-choosing the same tone draws nothing.
    if (PatternEdit[i].Freq[k] != v) {
        PatternEdit[i].Freq[k] = v;
        requestRedraw(int(i));
    }
}

void Frm_AlertVoice_Logic::ChooseTime(int j, int pos)
{
    Combo4[size_t(j)] = pos;
    const size_t i = size_t(j / kSegments), k = size_t(j % kSegments);
    const bool kept = !Kept4[size_t(j)].isEmpty() && pos == kPauseCount;
    const int16_t v = kept ? loaded_[i].Time[k] : int16_t(pos);
    if (PatternEdit[i].Time[k] != v) {
        PatternEdit[i].Time[k] = v;
        requestRedraw(int(i));
    }
}

void Frm_AlertVoice_Logic::Command1_Click(int i, const Mod_Beep::ToneSink& sink)
{
    AlarmPatternRec& p = PatternEdit[size_t(i)];
    if (!Mod_Beep::IsPatternPlayable(p))
        return;
    playEnabled[size_t(i)] = false;
    if (playStateChanged)
        playStateChanged();
    // The preview silences a count above 10 by zeroing it; the count stored stays as it was.
    const int16_t num = p.Num;
    Mod_Beep::PlayPattern(p, sink);
    // The count is put back only when the preview zeroed it, so a count of 10 or less is never
    // touched.
    if (num > 10 && p.Num == 0)
        p.Num = num;
    // Stop runs as soon as PlayPattern returns, enabling the Play button again.
    StopPlay(i);
}

void Frm_AlertVoice_Logic::StopPlay(int i)
{
    gBeepStop = -1;
    playEnabled[size_t(i)] = true;
    if (playStateChanged)
        playStateChanged();
}

void Frm_AlertVoice_Logic::SSTab1_Click(int previousTab, int newTab)
{
    // Only a real change away from a valid pattern tab stops that pattern; a click on the current
    // tab does nothing.
    if (previousTab != newTab && previousTab >= 0 && previousTab < kPatterns)
        StopPlay(previousTab);
}

void Frm_AlertVoice_Logic::Form_Unload()
{
    // Sets the same stop flag as StopPlay but leaves the Play buttons and the callback alone.
    gBeepStop = -1;
}

void Frm_AlertVoice_Logic::CommandOK_Click()
{
    // Every edit so far lives only in PatternEdit; this is the only place gAlarm changes.
    for (int i = 0; i < kPatterns; ++i)
        gAlarm.Patterns[size_t(i)] = PatternEdit[size_t(i)];
}

void Frm_AlertVoice_Logic::requestRedraw(int i)
{
    if (redraw)
        redraw(i);
}
