// Fixture of the APRS dialog tests: the default codeplug with English texts, a receive band of
// 400 to 480 MHz in both slots, every feature flag off and the recording prompter.
#pragma once

#include "codeplug/ModInitData.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "platform/Prompt.h"
#include "TestChannels.h"

#include <QStringList>
#include <gtest/gtest.h>

class AprsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCodeplugState();
        gFeatureFlags.fill(0);
        ModFunLang::SetLanguage(1);
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        gBandRxLow = {400.0, 400.0};
        gBandRxHigh = {480.0, 480.0};
        gAprs.AprsTxFreq = 435.0;
    }

    static void setFlags(bool ana, bool digi, bool gps = false)
    {
        gFeatureFlags[FeatureFlag::AnaAprs] = ana ? 1 : 0;
        gFeatureFlags[FeatureFlag::DigiAnaAprs] = digi ? 1 : 0;
        gFeatureFlags[FeatureFlag::Gps] = gps ? 1 : 0;
    }
    // A used channel at index, digital (Type bit 0) or analog.
    static void addChannel(int index, const QString& name, bool digital) { AddUsedChannel(index, name, digital); }
    QStringList messages() const
    {
        return prompter.texts();
    }
    static QString text(int id) { return ModFunLang::GetLangText(id); }
    static QString clean(QStringView s) { return ModShowFreFun::RTrimNul(s); }

    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scopedPrompter{prompter};
};
