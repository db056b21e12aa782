#pragma once
// Harness of the settings and signalling dialog tests: the "Tn" language file of FixtureLanguage.h,
// a default codeplug built in code and the recording message fake (it also runs nested modal
// dialogs through its onExec/dialogResults). Header only, so every test folder can use it.
#include "FixtureLanguage.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModModel.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

// A fresh default codeplug (English edition, every feature flag off) under the texts of Language
// (current while the fixture lives), with the recording message fake installed.
template <class Language>
class DialogFixtureWith : public ::testing::Test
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
    QStringList messages() const { return prompter.texts(); }

    Language language;
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scopedPrompter{prompter};
};

// The same under the "Tn" texts.
class SettingsDialogFixture : public DialogFixtureWith<ScopedFixtureLanguage>
{
};
