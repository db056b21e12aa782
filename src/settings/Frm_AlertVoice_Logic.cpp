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
    return QStringList{T(30269)} + ModPubFun::NumberTexts(kFirstTone * 10, 2550, 10);
}

int Frm_AlertVoice_Logic::FreqPosition(int freq)
{
    return freq >= kFirstTone && freq <= 255 ? freq - kFirstTone + 1 : 0;
}

int16_t Frm_AlertVoice_Logic::FreqOfPosition(int pos)
{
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
    // Showing is choosing: an out-of-range value is stored as the entry shown.
    for (int i = 0; i < kPatterns; ++i) {
        const AlarmPatternRec& p = PatternEdit[size_t(i)];
        ChooseRepeat(i, p.Num >= 1 && p.Num <= 10 ? p.Num - 1 : 0);
        ChoosePause(i, p.Space >= 0 && p.Space <= 255 ? p.Space : 0);
        for (int k = 0; k < kSegments; ++k) {
            const int j = i * kSegments + k;
            ChooseFreq(j, FreqPosition(p.Freq[size_t(k)]));
            const int t = p.Time[size_t(k)];
            ChooseTime(j, t >= 0 && t <= 255 ? t : 0);
        }
        requestRedraw(i);
    }
}

void Frm_AlertVoice_Logic::ChooseRepeat(int i, int pos)
{
    Combo1[size_t(i)] = pos;
    const int16_t n = int16_t(pos + 1);
    if (PatternEdit[size_t(i)].Num != n)
        PatternEdit[size_t(i)].Num = n;
}

void Frm_AlertVoice_Logic::ChoosePause(int i, int pos)
{
    Combo2[size_t(i)] = pos;
    PatternEdit[size_t(i)].Space = int16_t(pos);
}

void Frm_AlertVoice_Logic::ChooseFreq(int j, int pos)
{
    Combo3[size_t(j)] = pos;
    int16_t& f = PatternEdit[size_t(j / kSegments)].Freq[size_t(j % kSegments)];
    if (f != FreqOfPosition(pos)) {
        f = FreqOfPosition(pos);
        requestRedraw(j / kSegments);
    }
}

void Frm_AlertVoice_Logic::ChooseTime(int j, int pos)
{
    Combo4[size_t(j)] = pos;
    int16_t& t = PatternEdit[size_t(j / kSegments)].Time[size_t(j % kSegments)];
    if (t != pos) {
        t = int16_t(pos);
        requestRedraw(j / kSegments);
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
    Mod_Beep::PlayPattern(p, sink);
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
    if (previousTab != newTab && previousTab >= 0 && previousTab < kPatterns)
        StopPlay(previousTab);
}

void Frm_AlertVoice_Logic::Form_Unload()
{
    gBeepStop = -1;
}

void Frm_AlertVoice_Logic::CommandOK_Click()
{
    for (int i = 0; i < kPatterns; ++i)
        gAlarm.Patterns[size_t(i)] = PatternEdit[size_t(i)];
}

void Frm_AlertVoice_Logic::requestRedraw(int i)
{
    if (redraw)
        redraw(i);
}
