#pragma once
// The real main window offscreen over a fresh default codeplug, English texts, a recording
// prompter and an empty dialog registry (tests register the launchers they watch).
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/frmMain_Launchers.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

class MainWinFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", user.path().toLocal8Bit().constData(), 1);
        platform::ini::clearCache();
        StartupHooks::resetHooks();
        ResetRunGlobals();
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        Mod_Edit::ClearZoneNameList();
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        gFileName = QStringLiteral("new.rdt");
        frmMain_Launchers::clear();
    }
    void TearDown() override
    {
        frmMain_Launchers::clear();
        unsetenv("T410_USER_DIR");
    }
    // Registers a launcher that counts its runs under name.
    int& watch(const QString& name)
    {
        int& n = runs[name];
        frmMain_Launchers::set(name, [this, name] { ++runs[name]; });
        return n;
    }
    QStringList texts() const
    {
        return prompter.texts();
    }

    QTemporaryDir user;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
    std::map<QString, int> runs;
};
