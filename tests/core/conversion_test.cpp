// Code and text conversions: index encoders, number texts, DTMF and five-tone codes.
#include "core/ModPubFun_Convert.h"
#include "core/Mod_Show_Item.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

using namespace ModPubFun;

// Each case writes four little-endian bytes at offset 2 of an eight-byte image. An index from 1 to
// count is stored as index minus 1: index 3 writes 2, and 0x1235 writes 0x1234 as 34 12 00 00. An
// index of 0, below 0, or above count writes FF FF FF FF instead.
TEST(Conversion, SetCommDataByIndexBytesAndBounds)
{
    struct Case { int32_t index, count; std::array<uint8_t, 4> bytes; };
    const Case cases[] = {
        {3, 10, {0x02, 0x00, 0x00, 0x00}},
        {1, 1, {0x00, 0x00, 0x00, 0x00}},
        {0x1234 + 1, 100000, {0x34, 0x12, 0x00, 0x00}},
        {11, 10, {0xFF, 0xFF, 0xFF, 0xFF}},
        {0, 10, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-5, 10, {0xFF, 0xFF, 0xFF, 0xFF}},
        // the top byte keeps 7 bits only
        {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), {0xFE, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        // Filling with 0xAA lets the checks on bytes 1 and 6 show that only bytes 2 to 5 change.
        std::vector<uint8_t> image(8, 0xAA);
        ASSERT_TRUE(SetCommDataByIndex(image, 2, c.index, c.count));
        EXPECT_EQ(image[1], 0xAA);
        EXPECT_EQ(image[6], 0xAA);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(image[2 + k], c.bytes[k]) << "index " << c.index << " byte " << k;
    }
    // Four bytes that do not fit the image are refused and nothing is written.
    std::vector<uint8_t> image(8, 0xAA);
    // Offset 5 would need bytes 5 to 8 of an eight-byte image, and offset -1 lies before it.
    // Offset 4 reaches byte 7 exactly, the last placement that fits.
    EXPECT_FALSE(SetCommDataByIndex(image, 5, 3, 10));
    EXPECT_FALSE(SetCommDataByIndex(image, -1, 3, 10));
    EXPECT_TRUE(SetCommDataByIndex(image, 4, 3, 10));
    EXPECT_EQ(image, (std::vector<uint8_t>{0xAA, 0xAA, 0xAA, 0xAA, 2, 0, 0, 0}));
}

TEST(Conversion, IndexAndNumberEncoders)
{
    // The word is the low byte plus 256 times the high byte, and a value below count becomes value
    // plus 1. So 0x0F, 0x27 is 0x270F = 9999 and gives 10000, while 0xFFFF gives 0.
    EXPECT_EQ(GetIndexFromWord(255, 255, 10000), 0);
    EXPECT_EQ(GetIndexFromWord(0, 0, 10000), 1);
    EXPECT_EQ(GetIndexFromWord(0x0F, 0x27, 10000), 10000);  // 9999
    EXPECT_EQ(GetIndexFromWord(0x10, 0x27, 10000), 0);      // 10000 is not below the count

    // Index 1 to count gives index minus 1; index 0, or any index beyond count, gives 255.
    EXPECT_EQ(GetByteFromIndex(0, 15), 255);
    EXPECT_EQ(GetByteFromIndex(16, 15), 255);
    EXPECT_EQ(GetByteFromIndex(1, 15), 0);
    EXPECT_EQ(GetByteFromIndex(15, 15), 14);

    // Byte 255 gives 0, while bytes 0 and 15 give 1 and 16, so a byte equal to count is still
    // accepted here.
    EXPECT_EQ(GetIndexFromByte(255, 15), 0);
    EXPECT_EQ(GetIndexFromByte(15, 15), 16);
    EXPECT_EQ(GetIndexFromByte(0, 15), 1);

    // With limit 255, index 0 and index 256 both give 255, and index 4 gives 3.
    EXPECT_EQ(GetNumFromIndex(0, 255), 255);
    EXPECT_EQ(GetNumFromIndex(256, 255), 255);
    EXPECT_EQ(GetNumFromIndex(4, 255), 3);

    // Both ends are inclusive: with limit 100, 0 gives 1 and 100 gives 101, while any negative
    // value or anything above the limit gives 0. GetIndexFromLong follows the same rule with limit
    // 9999.
    EXPECT_EQ(GetIndexFromNum(-1, 100), 0);
    EXPECT_EQ(GetIndexFromNum(-7, 100), 0);
    EXPECT_EQ(GetIndexFromNum(101, 100), 0);
    EXPECT_EQ(GetIndexFromNum(0, 100), 1);
    EXPECT_EQ(GetIndexFromNum(100, 100), 101);

    EXPECT_EQ(GetIndexFromLong(-1, 9999), 0);
    EXPECT_EQ(GetIndexFromLong(10000, 9999), 0);
    EXPECT_EQ(GetIndexFromLong(9999, 9999), 10000);
}

TEST(Conversion, NumberTexts)
{
    // Each text is the last width digits of the 32-bit two's-complement value, zero-padded on the
    // left. -1 is FFFFFFFF, so width 4 gives FFFF and width 12 gives 0000FFFFFFFF. 8 is octal 10,
    // so width 1 gives 0. Width 0 gives an empty text.
    struct Case { int32_t value; int width; const char* hex; const char* oct; };
    const Case cases[] = {
        {0x1A, 4, "001A", "0032"},
        {0x12345, 4, "2345", "1505"},  // 0x12345 = 221505 octal
        {-1, 4, "FFFF", "7777"},
        {-1, 12, "0000FFFFFFFF", "037777777777"},
        {19, 3, "013", "023"},
        {8, 1, "8", "0"},
        {0, 2, "00", "00"},
        {255, 0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetHexText(c.value, c.width), QString::fromLatin1(c.hex)) << c.value << "/" << c.width;
        EXPECT_EQ(Mod_Show_Item::GetOctText(c.value, c.width), QString::fromLatin1(c.oct)) << c.value << "/" << c.width;
    }
    EXPECT_EQ("D" + Mod_Show_Item::GetOctText(19, 3) + "I", "D023I");
    // GetHexByte always gives two upper-case digits, padding 5 to 05.
    EXPECT_EQ(GetHexByte(5), "05");
    EXPECT_EQ(GetHexByte(255), "FF");
    EXPECT_EQ(GetHexByte(0x4A), "4A");
}

TEST(Conversion, ValOrDefaultAndDecimalText)
{
    // The trimmed text must be a whole or decimal number that fits int32, or else the default
    // comes back; 2147483648 and -2147483649 are each one past a limit. Fractions at .5 go to the
    // even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    struct Case { const char* text; int32_t expected; };
    const Case cases[] = {
        {"", -9}, {"abc", -9}, {"12a", -9}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {" 42 ", 42},
        {"2147483647", 2147483647}, {"2147483648", -9}, {"-2147483649", -9}, {"99999999999999", -9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetValOrDefault(QString::fromLatin1(c.text), -9), c.expected) << c.text;

    // This returns an empty optional instead of a default. Surrounding spaces, a leading sign and
    // a missing integer part are allowed: "+.5" is 0.5, which goes to the even 0, 4.5 gives 4 and
    // -7.51 gives -8. Exponents, the &H prefix, two dots, trailing letters and 3000000000, which
    // is above int32, are all refused.
    EXPECT_EQ(GetLongFromDecimalText(u"  42"), 42);
    EXPECT_EQ(GetLongFromDecimalText(u"4.5"), 4);
    EXPECT_EQ(GetLongFromDecimalText(u"-7.51 "), -8);
    EXPECT_EQ(GetLongFromDecimalText(u"+.5"), 0);
    for (const char16_t* bad : {u"", u" ", u"-", u".", u"1e3", u"&H10", u"1.2.3", u"12a", u"3000000000"})
        EXPECT_FALSE(GetLongFromDecimalText(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(Conversion, FileNameFromPath)
{
    // The name is whatever follows the last slash or backslash. A path ending in a separator, or
    // an empty path, gives an empty name.
    EXPECT_EQ(GetFileNameFromPath("C:\\a\\b.rdt"), "b.rdt");
    EXPECT_EQ(GetFileNameFromPath("b.rdt"), "b.rdt");
    EXPECT_EQ(GetFileNameFromPath("/home/u/x/c.rdt"), "c.rdt");
    EXPECT_EQ(GetFileNameFromPath("C:\\a\\"), "");
    EXPECT_EQ(GetFileNameFromPath("/tmp/"), "");
    EXPECT_EQ(GetFileNameFromPath(""), "");
}

TEST(Conversion, DtmfTextsAreExact)
{
    // The show text turns E into * and F into #, and the save text turns them back. Lower-case e
    // and f are left as they are, and the full set 0 to F survives a round trip.
    EXPECT_EQ(GetDTMFShowText("12EF"), "12*#");
    EXPECT_EQ(GetDTMFSaveText("12*#"), "12EF");
    EXPECT_EQ(GetDTMFShowText("ef9"), "ef9");
    EXPECT_EQ(GetDTMFSaveText(GetDTMFShowText("0123456789ABCDEF")), "0123456789ABCDEF");
}

TEST(Conversion, RepeatToneInsertAndExpand)
{
    // A character equal to the one before it becomes E, unless that previous one was itself
    // written as E. So 111 gives 1, E, 1, and 1122 gives 1E2E. The match is case-sensitive, so in
    // 1e11 only the last 1 repeats.
    struct Case { const char* code; const char* inserted; };
    const Case cases[] = {
        {"", ""}, {"1", "1"}, {"111", "1E1"}, {"11111", "1E1E1"}, {"1122", "1E2E"}, {"12345", "12345"},
        {"1e11", "1e1E"},
        // codes starting E1 keep everything after position 8 as entered
        {"E1223344556677", "E12E3E4E556677"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InsertRepeatTone(QString::fromLatin1(c.code)), QString::fromLatin1(c.inserted)) << c.code;

    // positions 6 and 7 are copied even when they repeat
    EXPECT_EQ(InsertRepeatToneSelfID("1223344455"), "12E3E44E5E");
    EXPECT_EQ(InsertRepeatToneSelfID("E1"), "E1");

    // Expansion turns each E into a copy of the character before it, and an E after an E copies
    // the same character again, so 1EE gives 111. When the result is longer than the limit, its
    // last characters are kept: 1E2E3 expands to 11223, and limit 3 leaves 223.
    EXPECT_EQ(ExpandRepeatTone("1E1", 5), "111");
    EXPECT_EQ(ExpandRepeatTone("1E2E3", 3), "223");
    EXPECT_EQ(ExpandRepeatTone("1EE", 5), "111");
    EXPECT_EQ(ExpandRepeatTone("", 5), "");
    // round trips of plain codes
    for (const char* code : {"11111", "1122334455", "12321", "99", "0"}) {
        const QString c = QString::fromLatin1(code);
        // Insertion never writes two Es in a row and each E stands for one repeat, so expanding
        // with a limit well above the length gives the plain code back.
        EXPECT_EQ(ExpandRepeatTone(InsertRepeatTone(c), 100), c) << code;
    }
}

TEST(Conversion, SelfIdCodeByLength)
{
    struct Case { const char* code; const char* self; bool expected; };
    // Codes of nine characters or fewer never match, and the SelfID marker is case-sensitive.
    // Twelve characters match when the last six are SelfID. Eleven match with SelfID from the
    // sixth character on, or when the last five equal the own ID or its repeat-tone form (11234 is
    // 1E234). Ten match when the expanded code ends in the own ID: 123451E234 expands to
    // 1234511234. The cases with a four-character own ID all fail.
    const Case cases[] = {
        {"123456SelfID", "SelfID", true},  // 12 characters
        {"12345SelfID", "12345", true},    // 11, marker
        {"123456SelfI", "12345", false},
        {"12345699999", "11234", false},   // 11, tail equals neither form
        {"1234561E234", "11234", true},    // 11, tail is the repeat-tone form
        {"123456" "12345", "12345", true}, // 11, tail equals the own ID
        {"123451E234", "11234", true},     // 10, expansion ends in the own ID
        {"1234512345", "1234", false},     // own ID of 4 characters
        {"12345SelfID", "1234", false},
        {"1234512345", "12346", false},
        {"123412345", "12345", false},     // 9 characters
        {"12345selfid", "12345", false},   // case-sensitive
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSelfIDCode(QString::fromLatin1(c.code), QString::fromLatin1(c.self)), c.expected)
            << c.code << " / " << c.self;

    // The code-dependent insertion keeps positions 6 and 7 only for own-ID codes.
    EXPECT_EQ(InsertRepeatToneByCode("12344SelfID", "SelfID"), InsertRepeatToneSelfID("12344SelfID"));
    // 1122 is not an own-ID code, so it gets the plain insertion.
    EXPECT_EQ(InsertRepeatToneByCode("1122", "SelfID"), "1E2E");
}
