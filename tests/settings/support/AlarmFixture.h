// Fixture of the alarm dialog tests: the default codeplug under "Tn" texts that also cover the
// alarm's own IDs below 20000, the recording prompter, and a few helpers that define channels and
// signalling entries.
#pragma once

#include "FixtureLanguage.h"
#include "SettingsDialogHarness.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"

#include <QStringList>

class AlarmFixture : public SettingsDialogFixture
{
protected:
    // A used channel at index, digital (Type bit 0) or analog.
    static void addChannel(int index, const QString& name, bool digital)
    {
        ChannelRec& c = gChannelList[size_t(index)];
        c.Valid = 1;
        c.ID = int16_t(index + 1);
        c.Type = digital ? 1 : 0;
        c.Name = name + QChar(u'\0');
    }
    // Only the given DTMF codes (1-based) and five-tone rows (1-based) are defined.
    static void defineDtmf(std::initializer_list<int> codes)
    {
        for (auto& c : gDtmf.Codes)
            c.Length = 0;
        for (int n : codes)
            gDtmf.Codes[size_t(n - 1)].Length = 3;
    }
    static void defineFiveTone(std::initializer_list<int> rows)
    {
        for (auto& r : gTone5.IdList)
            r.Valid = 0;
        for (int n : rows)
            gTone5.IdList[size_t(n - 1)].Valid = 1;
    }
    static QString text(long long id) { return ModFunLang::GetLangText(id); }

    // Takes over from the harness's language file (its IDs start at 20000).
    ScopedFixtureLanguage alarmTexts{{{2400, 2700}, {20000, 40000}, {90000, 90010}, {330200, 330251}}};
};
