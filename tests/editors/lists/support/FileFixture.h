// Fixture of the list editor tests that save and reopen a codeplug file: a fresh default codeplug
// (band 0) with English texts, a user folder of its own and a recording prompter.
#pragma once

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/RunGlobals.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QTemporaryDir>
#include <initializer_list>
#include <cstdlib>
#include <gtest/gtest.h>

class EditorFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        platform::ini::clearCache();
        MainWindow::setService(nullptr);
        ResetRunGlobals();
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        gFileName = QStringLiteral("new.rdt");
        gSameName = 0;
        gOsMajor = 10;
    }
    void TearDown() override { unsetenv("T410_USER_DIR"); }

    // Saves the codeplug as a new file, clears the tables, opens the file again.
    void saveAndReopen()
    {
        const QString path = user.filePath(QStringLiteral("edited.rdt"));
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path));
        ResetCodeplugState();
        ASSERT_TRUE(ModPreFile::OpenCodeplugFile(path));
    }

    // Channel index as a used copy of channel 1 with this name.
    static void useChannel(int index, const QString& name)
    {
        ChannelRec& c = gChannelList[static_cast<std::size_t>(index)];
        c = gChannelList[0];
        c.ID = static_cast<int16_t>(index + 1);
        c.Name = name + QChar(u'\0');
        c.Valid = 1;
    }
    // Zone index in use with these member channels (indexes).
    static void setZone(int index, const QString& name, std::initializer_list<int16_t> channels)
    {
        ZoneRec& z = gZoneList[static_cast<std::size_t>(index)];
        z.Valid = 1;
        z.ZoneName = name + QChar(u'\0');
        z.MemberSet.Members.fill(-1);
        int i = 0;
        for (int16_t c : channels)
            z.MemberSet.Members[static_cast<std::size_t>(i++)] = c;
        z.MemberSet.CH_Count = static_cast<int16_t>(channels.size());
    }

    QTemporaryDir user;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scoped{prompter};
};
