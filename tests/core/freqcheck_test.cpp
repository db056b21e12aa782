// Frequency rounding and band checks, name byte limits, list-view ordering and the formatters.
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"
#include "core/ui/ListView.h"
#include "core/ui/ModShowFreFun_ListView.h"
#include "platform/Numbers.h"
#include "platform/Prompt.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <array>
#include <cstdlib>
#include <vector>

using namespace ModShowFreFun;

namespace {

// The build copies the language files next to the program; the tests read them from there.
void useProgramDir()
{
    // Only fills the variable when it is empty, so a folder given from outside wins. Otherwise it
    // is the bin folder beside the test program's own folder.
    if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR"))
        qputenv("T410_PROGRAM_DIR", (QCoreApplication::applicationDirPath() + "/../bin").toUtf8());
}

// Five decimals give one digit per 10 Hz step of a megahertz value, so frequencies are compared as
// text rather than as doubles.
QString f5(double v) { return platform::num::format(v, QStringLiteral("#0.00000")); }

// Band limits set directly for each test, restored afterwards.
class freqcheck_Band : public ::testing::Test
{
protected:
    // Both band slots start at 400 to 480 MHz. The previous limits and language path are kept so
    // TearDown can put them back for other tests.
    void SetUp() override
    {
        savedLow = gBandRxLow;
        savedHigh = gBandRxHigh;
        useProgramDir();
        savedLang = gLangFilePath;
        gLangFilePath = QStringLiteral("language/english.ini");
        setSlots(400, 480, 400, 480);
    }
    void TearDown() override
    {
        gBandRxLow = savedLow;
        gBandRxHigh = savedHigh;
        gLangFilePath = savedLang;
    }
    // Slot 0 gets l0 to h0 and slot 1 gets l1 to h1; one array holds the low limits by slot and
    // the other the high limits.
    static void setSlots(double l0, double h0, double l1, double h1)
    {
        gBandRxLow = {l0, l1};
        gBandRxHigh = {h0, h1};
    }
    std::array<double, 2> savedLow{}, savedHigh{};
    QString savedLang;
};

// Runs with a given system ANSI code page.
class AnsiCodePage
{
public:
    // Sets T410_ANSI_CP while the object lives and removes the variable when it is destroyed, so
    // only the braces it lives in see that code page.
    explicit AnsiCodePage(const char* cp) { setenv("T410_ANSI_CP", cp, 1); }
    ~AnsiCodePage() { unsetenv("T410_ANSI_CP"); }
};

// Concatenates n copies of s; an n of 0 or less gives an empty text.
QString repeat(const QString& s, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST(freqcheck_Round, FiftyHertzStepAndTenHertzDigits)
{
    struct Row { double in; const char* out; };
    // The step is 50 Hz, which is five units in the fifth decimal, and 2.5 units is the dividing
    // point. .00622 lies 2 units above .00620 and goes down; .00623 lies 2 units below .00625 and
    // goes up.
    const Row rows[] = {
        {446.00620, "446.00620"}, {446.00621, "446.00620"}, {446.00622, "446.00620"},
        {446.00623, "446.00625"}, {446.00624, "446.00625"}, {446.00625, "446.00625"},
        {446.00629, "446.00630"},
        // More than five decimals: rounded to 10 Hz first, so the result stays on the step.
        {446.006213, "446.00620"}, {446.006237, "446.00625"},
    };
    for (const Row& r : rows) {
        const double v = RoundFreqStep(r.in);
        EXPECT_EQ(f5(v), r.out) << r.in;
        // Multiplying by 100000 counts 10 Hz units, and a remainder of 0 modulo 5 means a whole 50
        // Hz step.
        EXPECT_EQ(std::llround(v * 100000.0) % 5, 0) << r.in;
    }
    EXPECT_EQ(RoundFreqStep(446.0062), 446.0062);  // on the step: the same value

    // The frequency in 10 Hz units as eight zero-padded digits: 27.5 MHz is 2750000 units, written
    // 02750000.
    EXPECT_EQ(GetFreqDigits(446.00625), "44600625");
    EXPECT_EQ(GetFreqDigits(27.5), "02750000");
    // Halves go to the even neighbour.
    EXPECT_EQ(GetFreqDigits(0.000025), "00000002");
    EXPECT_EQ(GetFreqDigits(0.000125), "00000012");
}

TEST(freqcheck_Round, RangeAndNearest)
{
    // Both limits are inclusive, and one 10 Hz unit above the top is out.
    EXPECT_TRUE(IsInRange(400, 480, 400));
    EXPECT_TRUE(IsInRange(400, 480, 480));
    EXPECT_FALSE(IsInRange(400, 480, 480.00001));
    const std::vector<double> v{400, 480, 136, 174};
    // Picks the element at the smallest distance: 500 is 20 from 480, and 150 is 14 from 136 but
    // 24 from 174.
    EXPECT_EQ(GetNearestValue(v, 500), 480);
    EXPECT_EQ(GetNearestValue(v, 150), 136);
    // 287 is 113 from both 400 and 174.
    EXPECT_EQ(GetNearestValue(v, 287), 400);   // tie with 174: the earlier element
    EXPECT_EQ(GetNearestValue(v, 2000), 400);  // nothing closer than 999: the first
    // An empty list gives 0.
    EXPECT_EQ(GetNearestValue({}, 5), 0);
}

// In band, the value is only rounded to the step. Out of band, it becomes the nearest band edge,
// or the previous value when that is not zero. A warn of 1 shows text 2001 once, with an
// exclamation icon and an OK button; a warn of 0 shows nothing.
TEST_F(freqcheck_Band, InBandOutOfBandAndWarning)
{
    platform::RecordingPrompter p;
    platform::ScopedPrompter sp(p);
    struct Row { double mhz, previous; int warn; const char* result; int messages; };
    const Row rows[] = {
        {446.00623, 0, 1, "446.00625", 0},
        {400, 0, 1, "400.00000", 0},
        {480, 0, 1, "480.00000", 0},
        {500, 0, 0, "480.00000", 0},
        {500, 0, 1, "480.00000", 1},
        {500, 446.1, 1, "446.10000", 1},
        {380, 0, 0, "400.00000", 0},
    };
    for (const Row& r : rows) {
        // Cleared for each row, so the message count belongs to that row's call alone.
        p.shown.clear();
        EXPECT_EQ(f5(CheckFreqInBand(r.mhz, r.previous, r.warn)), r.result) << r.mhz << " " << r.previous;
        ASSERT_EQ(p.shown.size(), r.messages) << r.mhz;
        if (r.messages) {
            EXPECT_EQ(p.shown[0].text, ModFunLang::GetLangText(2001));
            // The message text must also be non-empty, so a missing language file cannot pass as
            // two equal empty texts.
            EXPECT_FALSE(p.shown[0].text.isEmpty());
            EXPECT_EQ(p.shown[0].icon, platform::Icon::Exclamation);
            EXPECT_EQ(p.shown[0].buttons, platform::Buttons::Ok);
        }
    }
    // Slot 1 counts too; out of both, ties between edges keep the earlier one.
    setSlots(400, 480, 136, 174);
    // 145.00001 lies in slot 1's 136 to 174 band, so it is only rounded.
    EXPECT_EQ(f5(CheckFreqInBand(145.00001, 0, 0)), "145.00000");
    // 287 is 113 from slot 0's 400 and also 113 from slot 1's 174, so slot 0's edge wins.
    EXPECT_EQ(CheckFreqInBand(287, 0, 0), 400);
    // 200 is 26 from 174 but 200 from 400.
    EXPECT_EQ(CheckFreqInBand(200, 0, 0), 174);
}

TEST_F(freqcheck_Band, CheckedText)
{
    platform::RecordingPrompter p;
    platform::ScopedPrompter sp(p);
    // The text is trimmed, parsed and then checked like a number. Text that does not parse stands
    // for the previous value, 446.1 here, or for 0 when the previous value is 0, and it shows no
    // message.
    EXPECT_EQ(GetCheckedFreqText("446.00623", 0, 1), "446.00625");
    EXPECT_EQ(GetCheckedFreqText(" 438.5 ", 0, 1), "438.50000");
    EXPECT_TRUE(p.shown.isEmpty());
    EXPECT_EQ(GetCheckedFreqText("abc", 446.1, 1), "446.10000");
    EXPECT_EQ(GetCheckedFreqText("", 0, 1), "0.00000");
    EXPECT_TRUE(p.shown.isEmpty());  // a non-numeric text gives no warning
    EXPECT_EQ(GetCheckedFreqText("500", 0, 1), "480.00000");
    // A parsed value that is out of band warns once, as CheckFreqInBand does.
    EXPECT_EQ(p.shown.size(), 1);
}

TEST(freqcheck_Names, ByteLengthInTheAnsiCodePage)
{
    // One character that code page 936 holds in two bytes and that code page 1252 lacks.
    const QString han = QString::fromUtf8("中");
    {
        AnsiCodePage cp("1252");
        // The length counts bytes in the code page named by T410_ANSI_CP, and a length equal to
        // the limit is not too long.
        EXPECT_FALSE(IsNameTooLong(QString(16, u'A'), 16));
        EXPECT_TRUE(IsNameTooLong(QString(17, u'A'), 16));
        EXPECT_FALSE(IsNameTooLong(QString(), 0));
        EXPECT_FALSE(IsNameTooLong(QString(16, QChar(0xE9)), 16));  // é is one byte here
        // A character the code page lacks counts as its one-byte "?".
        EXPECT_FALSE(IsNameTooLong(repeat(han, 9), 16));
        EXPECT_EQ(CutNameToBytes(QString(17, u'A'), 16), QString(16, u'A'));
    }
    {
        AnsiCodePage cp("936");
        // Eight of these characters take 16 bytes and fit; nine take 18 bytes and do not.
        EXPECT_FALSE(IsNameTooLong(repeat(han, 8), 16));
        EXPECT_TRUE(IsNameTooLong(repeat(han, 9), 16));
        EXPECT_EQ(CutNameToBytes(repeat(han, 9), 16), repeat(han, 8));
        // The double-byte character split at the limit is dropped, with no replacement character.
        EXPECT_EQ(CutNameToBytes("AB" + han + "C", 3), "AB");
        // "A" plus the two-byte character is exactly 3 bytes, so nothing is cut.
        EXPECT_EQ(CutNameToBytes("A" + han, 3), "A" + han);
        EXPECT_EQ(CutNameToBytes(QString(), 4), QString());
    }
}

TEST(freqcheck_ListView, MoveRowsUpAndDown)
{
    // Rows are numbered from 1. Each row's text is its number, and it gets two sub-items, the
    // second one empty until a move.
    ListView lv;
    lv.setColumns({"No.", "Name", "Order"});
    for (int i = 1; i <= 5; ++i) {
        lv.add(QStringLiteral("N%1").arg(i), QString::number(i));
        lv.setSubText(i, 1, QStringLiteral("CH %1").arg(i));
        lv.setSubText(i, 2, QString());
    }
    // Collects each row's text and its second sub-item in display order, each list joined with
    // commas.
    auto order = [&] {
        QStringList texts, keys;
        for (int i = 1; i <= lv.count(); ++i) {
            texts << lv.text(i);
            keys << lv.subText(i, 2);
        }
        return std::pair{texts.join(','), keys.join(',')};
    };
    // Moving row 3 up swaps it with row 2. The move also leaves every row's second sub-item
    // holding its four-digit position, 0001 to 0005.
    MoveListItemUp(lv, 2, 3);
    EXPECT_EQ(order().first, "1,3,2,4,5");
    EXPECT_EQ(order().second, "0001,0002,0003,0004,0005");
    // Row 3 now holds "2", and it moves down to row 4.
    MoveListItemDown(lv, 2, 3);
    EXPECT_EQ(order().first, "1,3,4,2,5");
    MoveListItemUp(lv, 2, 1);    // no neighbour: nothing moves
    MoveListItemDown(lv, 2, 5);
    EXPECT_EQ(order().first, "1,3,4,2,5");
    // Row 2's first sub-item is CH 3, the text given to the row that shows "3", so it moved with
    // its row.
    EXPECT_EQ(lv.subText(2, 1), "CH 3");  // sub-items travel with their row
}

TEST(freqcheck_Format, Formatters)
{
    EXPECT_EQ(Mod_Edit::GetFreqText(438.5), "438.50000");
    EXPECT_EQ(Mod_Edit::GetFreqText(0), "0.00000");
    // Direction 1 adds the offset and direction 2 subtracts it; direction 0 and direction 7 both
    // give the receive frequency unchanged.
    EXPECT_EQ(Mod_Edit::GetTxFreqText(438.5, 1, 5), "443.50000");
    EXPECT_EQ(Mod_Edit::GetTxFreqText(438.5, 2, 5), "433.50000");
    EXPECT_EQ(Mod_Edit::GetTxFreqText(438.5, 0, 5), "438.50000");
    EXPECT_EQ(Mod_Edit::GetTxFreqText(438.5, 7, 5), "438.50000");
    // Each field is zero-padded to at least two digits, but longer values are written whole, not
    // cut: year 12345 and hour 100 stay as they are.
    EXPECT_EQ(Mod_Edit::GetDateTimeText(2022, 7, 21, 15, 40, 5), "2022-07-21 15:40:05");
    EXPECT_EQ(Mod_Edit::GetDateTimeText(12345, 0, 1, 100, 0, 0), "12345-00-01 100:00:00");

    // Byte i is i times 13 modulo 256, so bytes 16 to 19 are 208, 221, 234 and 247, written D0 DD
    // EA F7.
    std::vector<uint8_t> bytes(20);
    for (int i = 0; i < 20; ++i)
        bytes[i] = static_cast<uint8_t>(i * 13);
    const QString line1 = "000D1A2734414E5B6875828F9CA9B6C3";
    // Sixteen bytes per line in upper-case hex with no spaces; one line gives the first sixteen
    // bytes followed by CR LF.
    EXPECT_EQ(Mod_Edit::GetHexDumpText(bytes, 1), line1 + "\r\n");
    // The second line holds the remaining four bytes, with no CR LF after it.
    EXPECT_EQ(Mod_Edit::GetHexDumpText(bytes, 2), line1 + "\r\nD0DDEAF7");
    // Zero lines, or no bytes at all, give an empty text.
    EXPECT_EQ(Mod_Edit::GetHexDumpText(bytes, 0), "");
    EXPECT_EQ(Mod_Edit::GetHexDumpText({}, 3), "");
}
