// The band-limit parser: slots, receive/transmit split, failure keeping the previous limits, and
// independence from the user's locale.
#include "core/ModMain.h"
#include "platform/Prompt.h"

#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct Limits
{
    // Slot 0's receive and transmit bounds come first, then slot 1's, in the order current() reads
    // the globals.
    double rxLow0, rxHigh0, txLow0, txHigh0, rxLow1, rxHigh1, txLow1, txHigh1;
};

Limits current()
{
    return {gBandRxLow[0], gBandRxHigh[0], gBandTxLow[0], gBandTxHigh[0],
            gBandRxLow[1], gBandRxHigh[1], gBandTxLow[1], gBandTxHigh[1]};
}

void expectLimits(const Limits& a, const Limits& b)
{
    EXPECT_DOUBLE_EQ(a.rxLow0, b.rxLow0);
    EXPECT_DOUBLE_EQ(a.rxHigh0, b.rxHigh0);
    EXPECT_DOUBLE_EQ(a.txLow0, b.txLow0);
    EXPECT_DOUBLE_EQ(a.txHigh0, b.txHigh0);
    EXPECT_DOUBLE_EQ(a.rxLow1, b.rxLow1);
    EXPECT_DOUBLE_EQ(a.rxHigh1, b.rxHigh1);
    EXPECT_DOUBLE_EQ(a.txLow1, b.txLow1);
    EXPECT_DOUBLE_EQ(a.txHigh1, b.txHigh1);
}

struct Case
{
    // Each case gives the band text, the eight limits it must produce, the slot 0 receive text and
    // the slot 1 transmit text.
    const char* band;
    Limits limits;
    const char* rxText0;
    const char* txText1;
};

// A single block fills both slots, while two blocks put the first in slot 0 and the second in slot
// 1. The display text is kept exactly as written, so "66-88MHz" keeps its missing spaces.
const Case kCases[] = {
    {"UHF{400 - 480 MHz}", {400, 480, 400, 480, 400, 480, 400, 480}, "400 - 480 MHz", "400 - 480 MHz"},
    {"VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}", {136, 174, 144, 146, 136, 174, 144, 146}, "136 - 174 MHz",
     "144 - 146 MHz"},
    {"MHF{245 - 246.9875 MHz}", {245, 246.9875, 245, 246.9875, 245, 246.9875, 245, 246.9875}, "245 - 246.9875 MHz",
     "245 - 246.9875 MHz"},
    {"MHF{Rx(220 - 260 MHz) Tx(222 - 225 MHz)}", {220, 260, 222, 225, 220, 260, 222, 225}, "220 - 260 MHz",
     "222 - 225 MHz"},
    {"UHF{400 - 470 MHz}VHF{136 - 174 MHz}", {400, 470, 400, 470, 136, 174, 136, 174}, "400 - 470 MHz",
     "136 - 174 MHz"},
    // Slot 1: VHF, then LHF, then MHF; the last found wins.
    {"VHF{136 - 174 MHz}MHF{220 - 260 MHz}LHF{66 - 88 MHz}", {220, 260, 220, 260, 220, 260, 220, 260},
     "220 - 260 MHz", "220 - 260 MHz"},
    {"LHF{66-88MHz}", {66, 88, 66, 88, 66, 88, 66, 88}, "66-88MHz", "66-88MHz"},
};

void runTable()
{
    // Each case must parse; the trace names the failing band text.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.band);
        gBandText = c.band;
        ASSERT_TRUE(ModMain::InitBandLimit());
        expectLimits(current(), c.limits);
        EXPECT_EQ(gBandRxText[0], c.rxText0);
        EXPECT_EQ(gBandTxText[1], c.txText1);
    }
}

} // namespace

TEST(BandLimit, ParsesTheBandTexts)
{
    runTable();
}

TEST(BandLimit, UnknownBandShowsBandErrorAndKeepsThePreviousLimits)
{
    gBandText = "UHF{400 - 480 MHz}";
    ASSERT_TRUE(ModMain::InitBandLimit());
    const Limits before = current();
    // Among the rejected texts: lowercase prefix, unknown prefix, missing dash, missing MHz, an Rx
    // part with no Tx part, and a non-number bound.
    for (const char* bad : {"", "uhf{400 - 480 MHz}", "XHF{1 - 2 MHz}", "UHF{400 480 MHz}", "UHF{400 - 480}",
                            "VHF{Rx(136 - 174 MHz)}", "UHF{abc - 480 MHz}"}) {
        SCOPED_TRACE(bad);
        platform::RecordingPrompter prompter;
        platform::ScopedPrompter scope(prompter);
        gBandText = bad;
        EXPECT_FALSE(ModMain::InitBandLimit());
        // Each failure shows exactly one "Band Error!" prompt with an OK button and leaves the
        // limits and the display text unchanged.
        ASSERT_EQ(prompter.shown.size(), 1);
        EXPECT_EQ(prompter.shown[0].text, "Band Error!");
        EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::Ok);
        expectLimits(current(), before);
        EXPECT_EQ(gBandRxText[0], "400 - 480 MHz");
    }
}

TEST(BandLimit, SetBandLimitFillsOneSlot)
{
    gBandText = "UHF{400 - 480 MHz}";
    ASSERT_TRUE(ModMain::InitBandLimit());
    // SetBandLimit fills only the slot given: slot 1 changes while slot 0 keeps 480.
    EXPECT_TRUE(ModMain::SetBandLimit("Rx(136 - 174 MHz) Tx(144 - 148 MHz)", 1));
    EXPECT_DOUBLE_EQ(gBandRxLow[1], 136);
    EXPECT_DOUBLE_EQ(gBandTxHigh[1], 148);
    EXPECT_DOUBLE_EQ(gBandRxHigh[0], 480);
    // Text with no bounds fails, and so does slot 2, as only slots 0 and 1 exist; slot 0 stays at
    // 400 after both.
    EXPECT_FALSE(ModMain::SetBandLimit("nothing", 0));
    EXPECT_FALSE(ModMain::SetBandLimit("1 - 2 MHz", 2));
    EXPECT_DOUBLE_EQ(gBandRxLow[0], 400);
}

// A German locale writes "246,9875"; the parser must still read "." texts.
TEST(BandLimit, IgnoresACommaDecimalLocale)
{
    QTemporaryDir locales;
    const char* name = "de_DE.UTF-8";
    // The current locale is saved so it can be restored afterwards.
    std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, name)) {
        // No German locale on this machine: build one into a private folder.
        const QString out = locales.path() + "/" + name;
        // localedef builds the German locale into the temporary folder, and LOCPATH makes
        // setlocale look there.
        ASSERT_EQ(QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", out}), 0) << "localedef failed";
        setenv("LOCPATH", locales.path().toLocal8Bit().constData(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr);
    }
    // Checking for a comma decimal point makes sure the table really runs under such a locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    runTable();
    // Restores the saved locale and removes LOCPATH, so later tests run as before.
    std::setlocale(LC_ALL, saved.c_str());
    unsetenv("LOCPATH");
}
