#pragma once
// Harness of the settings and signalling dialog tests: a generated language file whose text for ID
// n is "Tn" (optionally with keys left out), a default codeplug built in code, the recording
// message fake (it also runs nested modal dialogs through its onExec/dialogResults), and a helper
// that shows a dialog and waits until it is active. Header only, so every test folder can use it.
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

// Readable texts in gtest messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// ID ranges the dialogs of the settings and signalling windows read.
inline std::vector<std::pair<long long, long long>> DefaultFixtureIdRanges()
{
    return {{20000, 40000}, {90000, 90010}, {301000, 301001}, {330200, 330251}};
}

// A program folder of its own holding language/fixture.ini, current while the object lives.
// Sections OTHER and OPTION hold "T<id>" for every ID of the ranges (end excluded) but the missing.
class ScopedFixtureLanguage
{
public:
    explicit ScopedFixtureLanguage(const std::vector<std::pair<long long, long long>>& ranges = DefaultFixtureIdRanges(),
                                   const std::set<long long>& missing = {})
    {
        QByteArray body;
        for (const char* section : {"OTHER", "OPTION"}) {
            body += QByteArray("[") + section + "]\n";
            for (const auto& [from, to] : ranges)
                for (long long id = from; id < to; ++id)
                    if (!missing.count(id))
                        body += QByteArray::number(id) + "=T" + QByteArray::number(id) + "\n";
        }
        const QString langDir = dir_.path() + QStringLiteral("/language");
        QDir().mkpath(langDir);
        QFile f(langDir + QStringLiteral("/fixture.ini"));
        if (f.open(QIODevice::WriteOnly))
            f.write(body);
        if (const char* old = std::getenv("T410_PROGRAM_DIR"))
            oldProgramDir_ = QByteArray(old);
        setenv("T410_PROGRAM_DIR", dir_.path().toLocal8Bit().constData(), 1);
        oldLangPath_ = gLangFilePath;
        gLangFilePath = QStringLiteral("language/fixture.ini");
        platform::ini::clearCache();
    }
    ~ScopedFixtureLanguage()
    {
        if (oldProgramDir_)
            setenv("T410_PROGRAM_DIR", oldProgramDir_->constData(), 1);
        else
            unsetenv("T410_PROGRAM_DIR");
        gLangFilePath = oldLangPath_;
        platform::ini::clearCache();
    }
    QString programDir() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::optional<QByteArray> oldProgramDir_;
    QString oldLangPath_;
};

// A fresh default codeplug (English edition, every feature flag off) under the "Tn" texts, with the
// recording message fake installed.
class SettingsDialogFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetRunGlobals();
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        gEditionText = QStringLiteral("Soft_English");
        gChinaEdition = false;
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
    }
    void TearDown() override { gChinaEdition = true; }

    // Messages shown so far, texts only.
    QStringList messages() const
    {
        QStringList out;
        for (const auto& s : prompter.shown)
            out << s.text;
        return out;
    }

    ScopedFixtureLanguage language;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scopedPrompter{prompter};
};

// Shows w (not modally) and waits until it is the active window.
inline bool ShowAndActivate(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}
