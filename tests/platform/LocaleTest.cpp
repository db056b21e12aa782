/*
 * Checks how the locale helpers turn LC_ALL, LC_MESSAGES or LANG into a locale ID, ANSI code page
 * and decimal separator, and how the T410_ variables override each result. The helpers read the
 * environment on each call: each test sets variables through EnvGuard and calls them again. Table
 * rows set LANG alone. Another test checks the order of precedence among the three locale
 * variables. The last test checks the code page table directly by locale ID.
 */
#include "EnvGuard.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Starts every test from a system with only LANG set.
class LocaleTest : public ::testing::Test
{
protected:
    EnvGuard env;
    void SetUp() override
    {
        // LANG is cleared too, so a test sees only the variables it sets itself.
        for (const char* v : {"LC_ALL", "LC_MESSAGES", "LANG", "T410_LCID", "T410_USER_LCID", "T410_DECIMAL_SEP",
                              "T410_ANSI_CP", "T410_OS_MAJOR", "T410_IS_VISTA"})
            env.set(v, nullptr);
    }
};

TEST_F(LocaleTest, LocaleIdAndCodePageFollowLang)
{
    const struct
    {
        const char* lang;
        const char* hex;
        int codePage;
        const char* decimal;
    } cases[] = {
        {"zh_CN.UTF-8", "804", 936, "."},   {"zh_SG.UTF-8", "1004", 936, "."}, {"zh_TW.UTF-8", "404", 950, "."},
        {"zh_HK.UTF-8", "C04", 950, "."},   {"zh_MO", "1404", 950, "."},       {"de_DE.UTF-8", "407", 1252, ","},
        {"de_AT.UTF-8", "C07", 1252, ","},  {"de_CH.UTF-8", "807", 1252, "."}, {"ru_RU.UTF-8", "419", 1251, ","},
        {"uk_UA.UTF-8", "422", 1251, ","},  {"pl_PL.UTF-8", "415", 1250, ","}, {"en_US.UTF-8", "409", 1252, "."},
        {"en_GB.UTF-8", "809", 1252, "."},  {"fr_FR.UTF-8@euro", "40C", 1252, ","},
        {"ja_JP.UTF-8", "411", 932, "."},   {"ko_KR.UTF-8", "412", 949, "."},  {"el_GR.UTF-8", "408", 1253, ","},
        {"tr_TR.UTF-8", "41F", 1254, ","},  {"de", "407", 1252, ","},          {"C", "409", 1252, "."},
        {"POSIX", "409", 1252, "."},        {"C.UTF-8", "409", 1252, "."},     {"xx_YY", "409", 1252, "."},
    };
    // Region and language both count: "de_CH.UTF-8" gives "807" with ".", and "de_DE.UTF-8" gives
    // "407" with ",". A "@euro" suffix changes nothing, a bare "de" gives "407", and "C", "POSIX"
    // and unknown names fall back to "409".
    for (const auto& c : cases) {
        env.set("LANG", c.lang);
        EXPECT_EQ(locale::systemLcidHex(), c.hex) << c.lang;
        // Without T410_USER_LCID, the user ID follows the system ID.
        EXPECT_EQ(locale::userLcid(), locale::systemLcid()) << c.lang;
        EXPECT_EQ(locale::ansiCodePage(), c.codePage) << c.lang;
        EXPECT_EQ(locale::userDecimalSeparator(), c.decimal) << c.lang;
    }
    env.set("LANG", nullptr);
    // With no locale variable set, the system ID is 0x409.
    EXPECT_EQ(locale::systemLcid(), 0x409);
}

TEST_F(LocaleTest, LcAllThenLcMessagesThenLang)
{
    env.set("LANG", "ru_RU.UTF-8");
    env.set("LC_MESSAGES", "zh_TW.UTF-8");
    env.set("LC_ALL", "zh_CN.UTF-8");
    EXPECT_EQ(locale::systemLcidHex(), "804");
    env.set("LC_ALL", ""); // empty counts as unset
    EXPECT_EQ(locale::systemLcidHex(), "404");
    env.set("LC_MESSAGES", nullptr);
    EXPECT_EQ(locale::systemLcidHex(), "419");
}

TEST_F(LocaleTest, EnvironmentOverrides)
{
    env.set("LANG", "en_US.UTF-8");
    // The override is read as hex without regard to case, and the code page follows it: "c04"
    // gives 0xC04 and 950 even under en_US.
    env.set("T410_LCID", "c04");
    EXPECT_EQ(locale::systemLcid(), 0xC04);
    EXPECT_EQ(locale::systemLcidHex(), "C04");
    EXPECT_EQ(locale::ansiCodePage(), 950);
    EXPECT_EQ(locale::userLcid(), 0xC04);
    env.set("T410_USER_LCID", "407");
    // The user ID drives the decimal separator, so "407" gives ",", but it does not change the
    // system ID or the code page.
    EXPECT_EQ(locale::userLcid(), 0x407);
    EXPECT_EQ(locale::userDecimalSeparator(), ",");
    env.set("T410_DECIMAL_SEP", ".");
    EXPECT_EQ(locale::userDecimalSeparator(), ".");
    env.set("T410_ANSI_CP", "1251");
    EXPECT_EQ(locale::ansiCodePage(), 1251);

    // Unset, the OS major version is 10 and isVista is false.
    EXPECT_EQ(locale::osMajor(), 10);
    EXPECT_FALSE(locale::isVista());
    env.set("T410_OS_MAJOR", "6");
    env.set("T410_IS_VISTA", "1");
    EXPECT_EQ(locale::osMajor(), 6);
    EXPECT_TRUE(locale::isVista());
}

TEST(LocaleTable, CodePagePerLocaleId)
{
    const std::pair<int, int> cases[] = {
        {0x804, 936},  {0x1004, 936}, {0x404, 950},  {0xC04, 950},  {0x1404, 950}, {0x419, 1251},
        {0x402, 1251}, {0xC1A, 1251}, {0x41A, 1250}, {0x405, 1250}, {0x40E, 1250}, {0x408, 1253},
        {0x41F, 1254}, {0x40D, 1255}, {0x401, 1256}, {0x427, 1257}, {0x411, 932},  {0x412, 949},
        {0x41E, 874},  {0x42A, 1258}, {0x409, 1252}, {0x407, 1252}, {0x40C, 1252},
    };
    // On failure std::hex streams the locale ID in hex, as the table writes it.
    for (auto [lcid, cp] : cases)
        EXPECT_EQ(locale::ansiCodePageForLcid(lcid), cp) << std::hex << lcid;
}

} // namespace
