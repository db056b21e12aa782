// Fixture of the alarm dialog tests: the default codeplug under "Tn" texts that also cover the
// alarm's own IDs below 20000, the recording prompter, helpers that define channels and signalling
// entries, and for the window tests the dialog shown and active, a user's pick and pictures.
#pragma once

#include "FixtureLanguage.h"
#include "SettingsDialogHarness.h"
#include "TestChannels.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <memory>

class AlarmFixture : public SettingsDialogFixture
{
protected:
    static void addChannel(int index, const QString& name, bool digital) { AddUsedChannel(index, name, digital); }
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

// The window tests: dlg, shown and active after open().
template <class Dialog>
class AlarmWindowFixture : public AlarmFixture
{
protected:
    void open()
    {
        dlg = std::make_unique<Dialog>();
        ASSERT_TRUE(ShowAndActivate(*dlg));
    }
    void TearDown() override
    {
        dlg.reset();
        AlarmFixture::TearDown();
    }
    // Picks entry pos of a list as the user does.
    static void pick(QComboBox* c, int pos)
    {
        c->setCurrentIndex(pos);
        emit c->activated(pos);
    }
    // Leaves a picture of w under the build tree (alarm-png beside the test programs).
    static void picture(QWidget& w, const QString& name)
    {
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/alarm-png");
        QDir().mkpath(dir);
        EXPECT_TRUE(w.grab().save(dir + "/" + name + ".png"));
    }

    std::unique_ptr<Dialog> dlg;
};
