// The field parser, kind by kind, on the cases the format's readers meet.
#include "ImportFixture.h"

#include "core/ModShowFreFun_Check.h"
#include "core/Mod_Edit_Format.h"

#include <random>

namespace {

class ImportParse : public ImportFixture
{
protected:
    void parse(int kind, long rec, int col, const QString& cell) { Mod_ListPort::ParseImportField(kind, rec, col, cell); }
};

TEST_F(ImportParse, ChannelTones)
{
    ChannelRec& c = gImport().Channels[0];
    parse(0, 1, 7, "D023I");
    EXPECT_EQ(c.Dec_Type, 2);
    EXPECT_EQ(c.Dec_DCS, 531);
    parse(0, 1, 7, "D023N");
    EXPECT_EQ(c.Dec_DCS, 19);
    parse(0, 1, 7, "d023");  // letter case aside; no polarity is "N"
    EXPECT_EQ(c.Dec_DCS, 19);
    EXPECT_THROW(parse(0, 1, 7, "D2"), ImportError);
    EXPECT_THROW(parse(0, 1, 7, "D028N"), ImportError);  // not octal
    parse(0, 1, 8, "85.4");
    EXPECT_EQ(c.Enc_Type, 1);
    EXPECT_EQ(c.Enc_CTCSS, 8);
    parse(0, 1, 8, "100.1");
    EXPECT_EQ(c.Enc_CTCSS, Mod_Edit::CtcssToneList().size() - 1);
    EXPECT_EQ(c.Define_CTCSS, 1001);
    EXPECT_THROW(parse(0, 1, 8, "270"), ImportError);  // beyond the tones the editor takes
    EXPECT_THROW(parse(0, 1, 31, "x"), ImportError);
    parse(0, 1, 31, "");
    EXPECT_EQ(c.Define_CTCSS, 2511);
    parse(0, 1, 8, "L10050");
    EXPECT_EQ(c.Enc_Type, 0);
    EXPECT_THROW(parse(0, 1, 4, "nothing"), ImportError);
    parse(0, 1, 4, "");
    EXPECT_EQ(c.Type, 1);
    parse(0, 1, 19, "2");
    EXPECT_EQ(c.Slot, 1);
}

TEST_F(ImportParse, ListsTextsAndLimits)
{
    parse(2, 1, 2, "A| |B");
    EXPECT_EQ(gImport().Zones[0].MemberSet.CH_Count, 2);
    EXPECT_THROW(parse(2, 1, 2, "a|b|c|d|e|f|g|h|i|j|k|l|m|n|o|p|q"), ImportError);
    // Periods and two-tone frequencies outside what their editors take are refused, not moved.
    for (const char* period : {"20", "150", "x", "50.5"})
        EXPECT_THROW(parse(9, 1, 3, period), ImportError) << period;
    parse(9, 1, 3, "100");
    EXPECT_EQ(gImport().Tone5Ids[0].ToneLong, 100);
    parse(9, 1, 3, "");
    EXPECT_EQ(gImport().Tone5Ids[0].ToneLong, 70);
    parse(9, 1, 1, "12abc");
    EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().Tone5Ids[0].Tones), "12ABC");
    EXPECT_EQ(gImport().Tone5Ids[0].ToneCount, 5);
    EXPECT_THROW(parse(10, 1, 1, "100"), ImportError);
    EXPECT_THROW(parse(10, 1, 2, "5000"), ImportError);
    EXPECT_THROW(parse(10, 1, 1, "x"), ImportError);
    parse(10, 1, 1, "288");
    EXPECT_EQ(gImport().Tone2Codes[0].FirstTone, 288.0);
    parse(10, 1, 2, "0.0");
    EXPECT_EQ(gImport().Tone2Codes[0].SecondTone, 0.0);
    parse(10, 1, 1, "");
    EXPECT_EQ(gImport().Tone2Codes[0].Valid, 0);
    EXPECT_EQ(gImport().Tone2Codes[0].FirstTone, 288.0);
    parse(19, 1, 3, "");
    EXPECT_EQ(gImport().MdcIds[0].Id, 0);
    // DTMF codes as the DTMF window takes them, * and # kept as E and F.
    for (const auto& [cell, stored] : {std::pair{"12*#", "12EF"}, std::pair{"ba#1", "BAF1"}, std::pair{"BAF1", "BAF1"},
                                       std::pair{"1234567890ABCD*#", "1234567890ABCDEF"}}) {
        parse(11, 1, 1, cell);
        EXPECT_EQ(ModShowFreFun::RTrimNul(gImport().DtmfCodes[0].Code), stored) << cell;
        EXPECT_EQ(gImport().DtmfCodes[0].Length, QString(stored).size()) << cell;
    }
    for (const char* cell : {"HELLO", "12345678901234567", "1 2", "1+2"})
        EXPECT_THROW(parse(11, 1, 1, cell), ImportError) << cell;
}

TEST_F(ImportParse, ContactNamesAreCutInBytes)
{
    ContactRec& c = gImport().Contacts[0];
    parse(5, 1, 3, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(c.Name.str(), "ABCDEFGHIJKLMNOP");
    parse(5, 1, 3, "Bob");
    EXPECT_EQ(c.Name.str().left(4), QString("Bob") + QChar(0));
    parse(5, 1, 3, QStringLiteral("一二三四五六七八九"));  // 18 GBK bytes: eight characters stay
    EXPECT_EQ(ModShowFreFun::RTrimNul(c.Name), QStringLiteral("一二三四五六七八"));
    parse(5, 1, 3, QStringLiteral("a一二三四五六七八"));  // 17 bytes: the last character would split
    EXPECT_EQ(c.Name.str().left(9), QStringLiteral("a一二三四五六七") + QChar(0));
}

// Names of Latin, accented and Chinese letters (and the euro sign, one byte in the code page, and
// a character it lacks), generated from a fixed seed: each is cut as the code page's own
// converter cuts it, character by character, or refused where the code page cannot hold it.
TEST_F(ImportParse, NamesAreCutAsTheCodePageCutsThem)
{
    ASSERT_EQ(ModShowFreFun::TextCodePage(), 936);
    const QString letters = QStringLiteral("aZ5 üéÖß一二联系人€") + QChar(0x0100);
    const uint32_t seed = 20240613;
    std::mt19937 g(seed);
    ContactRec& c = gImport().Contacts[0];
    for (int n = 0; n < 400; ++n) {
        QString name;
        for (int k = std::uniform_int_distribution<int>(1, 20)(g); k > 0; --k)
            name += letters[std::uniform_int_distribution<qsizetype>(0, letters.size() - 1)(g)];
        name = name.trimmed();
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(QStringLiteral("seed %1, name %2: \"%3\"").arg(seed).arg(n).arg(name).toStdString());
        const bool held = ModShowFreFun::FromTextBytes(ModShowFreFun::ToTextBytes(name)) == name;
        if (!held) {
            EXPECT_THROW(parse(5, 1, 3, name), ImportError);
            continue;
        }
        parse(5, 1, 3, name);
        const QString cut = ModShowFreFun::CutTextToBytes(name, 16, 936);
        EXPECT_EQ(c.Name.str().left(static_cast<qsizetype>(cut.size())), cut);
        EXPECT_TRUE(cut.size() == 16 || c.Name.str()[cut.size()] == QChar(0));
    }
}

TEST_F(ImportParse, ChannelShiftAfterTheWholeRow)
{
    // TX before RX in the file; equal frequencies give no shift.
    const QString p = csv("ch.CSV", {"\"L10000\",\"L20001\",\"L10002\",\"L20010\"", "\"1\",\"A\",\"445.6\",\"445\"",
                                     "\"2\",\"B\",\"445\",\"445\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(0, p));
    EXPECT_EQ(gImport().Channels[0].Dup, 1);
    EXPECT_NEAR(gImport().Channels[0].Offset_Fre, 0.6, 1e-9);
    EXPECT_EQ(gImport().Channels[1].Dup, 0);
    EXPECT_EQ(gImport().Channels[1].Offset_Fre, 0.0);
}

} // namespace
