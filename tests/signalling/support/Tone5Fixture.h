#pragma once
// Fixture of the five-tone editor tests: a language file whose OTHER and OPTION text n is "Tn" and
// whose MSG 900C is "M900C", a fresh English codeplug, and the recording message fake.
#include "FixtureLanguage.h"
#include "SettingsDialogHarness.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"
#include "signalling/Frm5Tone_Logic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>

// language/tone5.ini in a program folder of its own, current while the object lives.
class Tone5Language
{
public:
    explicit Tone5Language(const std::set<int>& missing = {})
    {
        QByteArray body = "[OTHER]\n";
        for (int id : {1755, 3004, 3005, 3102, 3103, 3104, 90000, 90001})
            body += QByteArray::number(id) + "=T" + QByteArray::number(id) + "\n";
        body += "[OPTION]\n";
        for (int id = 60000; id < 60400; ++id)
            if (!missing.count(id))
                body += QByteArray::number(id) + "=T" + QByteArray::number(id) + "\n";
        body += "[MSG]\n900C=M900C\n";
        QDir().mkpath(dir_.path() + QStringLiteral("/language"));
        QFile f(dir_.path() + QStringLiteral("/language/tone5.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write(body);
        if (const char* old = std::getenv("T410_PROGRAM_DIR"))
            oldDir_ = QByteArray(old);
        setenv("T410_PROGRAM_DIR", dir_.path().toLocal8Bit().constData(), 1);
        oldPath_ = gLangFilePath;
        gLangFilePath = QStringLiteral("language/tone5.ini");
        platform::ini::clearCache();
    }
    ~Tone5Language()
    {
        if (oldDir_)
            setenv("T410_PROGRAM_DIR", oldDir_->constData(), 1);
        else
            unsetenv("T410_PROGRAM_DIR");
        gLangFilePath = oldPath_;
        platform::ini::clearCache();
    }

private:
    QTemporaryDir dir_;
    std::optional<QByteArray> oldDir_;
    QString oldPath_;
};

class Tone5Fixture : public DialogFixtureWith<Tone5Language>
{
protected:
    // The editor loaded over gTone5.
    Frm5Tone_Logic& load()
    {
        ed.Form_Load();
        return ed;
    }
    // Row i (1..100) of a record.
    static Tone5CodeRec& row(Tone5Rec& t, int i) { return t.IdList[static_cast<std::size_t>(i - 1)]; }
    static void setCode(Tone5CodeRec& r, const QString& tones, int count = -1)
    {
        r.Valid = 1;
        r.Tones = tones;
        r.ToneCount = static_cast<uint8_t>(count < 0 ? tones.size() : count);
    }
    const QString& cell(int r, int c) const
    {
        return ed.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
    }

    Frm5Tone_Logic ed;
};
