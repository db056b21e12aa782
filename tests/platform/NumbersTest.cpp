/*
 * Checks the number helpers: pattern formatting that ignores the C locale, half-even rounding,
 * range-checked conversion to 16- and 32-bit integers, and a parser taking decimal, exponent and
 * "&H" hex text. The format cases run twice, the second time under a German LC_ALL when the
 * machine has one, where a locale-bound formatter would print a comma.
 */
#include "platform/Numbers.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

using namespace platform;

namespace {

// Runs the body under a German LC_ALL when the machine has that locale; restores the old one.
class GermanNumeric
{
public:
    GermanNumeric()
    {
        // The returned text is copied at once, since a later setlocale call may overwrite it.
        old_ = std::setlocale(LC_ALL, nullptr);
        // The first name the machine accepts wins; if none is accepted, the locale stays as it was
        // and active_ stays false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_ALL, name)) {
                active_ = true;
                break;
            }
    }
    ~GermanNumeric() { std::setlocale(LC_ALL, old_.c_str()); }
    bool active() const { return active_; }

private:
    std::string old_;
    bool active_ = false;
};

// "0" places always print and pad, and "#" places print only when needed. For example, 42 with
// "00000000" gives "00000042", 1.5 with "#0.0#" gives "1.5", and 9.99996 carries to "10.0000".
void expectFormats()
{
    const struct
    {
        double value;
        const char *pattern, *expected;
    } cases[] = {
        {430.0, "#0.00000", "430.00000"},
        {136.12345, "#0.00000", "136.12345"},
        {0.5, "#0.0", "0.5"},
        {12.25, "#0.0", "12.3"},      // half away from zero ...
        {-12.25, "#0.0", "-12.3"},
        {2.675, "#0.00", "2.68"},     // ... on the decimal text, although the double is below
        {9.99996, "#0.0000", "10.0000"},
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {1234.5, "0000", "1235"},
        {16777215, "00000000", "16777215"},
        {42, "00000000", "00000042"},
        {0.0001, "#0.0", "0.0"},
        {-0.01, "#0.0", "0.0"},       // no "-0.0"
        {1.5, "#0.0#", "1.5"},
        {0.25, "#.00", ".25"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(num::format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Numbers, FormatIsLocaleIndependent)
{
    expectFormats();
    GermanNumeric german;
    if (!german.active())
        GTEST_LOG_(INFO) << "de_DE locale not installed; formats checked under the current locale only";
    expectFormats();
    EXPECT_EQ(num::toDouble("136.12345"), 136.12345);
}

TEST(Numbers, RoundHalfEvenAndIntegerConversions)
{
    // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Other values
    // round to the nearest integer.
    const std::pair<double, double> rounding[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {7, 7},
    };
    for (auto [v, r] : rounding)
        EXPECT_EQ(num::roundHalfEven(v), r) << v;

    // Rounding comes before the range check: 32767.5 rounds to 32768 and is refused, and -32768.5
    // rounds to -32768 and is kept.
    EXPECT_EQ(num::toInt16(32767.4), 32767);
    EXPECT_EQ(num::toInt16(32767.5), std::nullopt); // rounds to 32768
    EXPECT_EQ(num::toInt16(-32768.5), -32768);      // half to even stays in range
    EXPECT_EQ(num::toInt16(-32769), std::nullopt);
    EXPECT_EQ(num::toInt32(2147483647.0), 2147483647);
    EXPECT_EQ(num::toInt32(2147483647.5), std::nullopt);
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    EXPECT_EQ(num::toInt32(-2147483648.0), -2147483647 - 1);
    EXPECT_EQ(num::toInt32(std::nan("")), std::nullopt);
    EXPECT_EQ(num::toInt32(2.5), 2);
}

TEST(Numbers, IsNumericAndToDouble)
{
    const struct
    {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {" 12.5 ", 12.5}, {"-3", -3},     {"+4", 4},           {"1e3", 1000},        {"1.5E-2", 0.015},
        {".5", 0.5},      {"5.", 5},      {"\t7\t", 7},        {"&H1F", 31},         {"&hffff", 65535},
        {"", {}},         {"   ", {}},    {"12a", {}},         {"a12", {}},          {"1 2", {}},
        {".", {}},        {"-", {}},      {"1e", {}},          {"1e+", {}},          {"&H", {}},
        {"&H1G", {}},     {"&H123456789", {}}, {"1,5", {}},    {"--1", {}},          {"1e999", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(num::isNumeric(QString::fromUtf8(c.text)), c.value.has_value()) << c.text;
        EXPECT_EQ(num::toDouble(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

} // namespace
