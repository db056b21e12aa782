// The code page of a codeplug's texts follows its language tag: a "GBK" codeplug keeps GBK texts in
// its file and name limits on every system; an "English" one keeps the system's code page.
#include "CodeplugFileFixture.h"

#include "core/ModShowFreFun.h"
#include "core/ModShowFreFun_Check.h"
#include "platform/CodePage.h"

namespace {

using ModPreFile::OpenCodeplugFile;
using ModPreFile::SaveCodeplugFile;
using ModShowFreFun::RTrimNul;

QByteArray gbk(const QString& text)
{
    return platform::cp::fromUnicode(text, platform::cp::Gbk);
}

class CodePageFile : public CodeplugFileFixture
{
};

TEST_F(CodePageFile, ChineseNamesOfAGbkCodeplugUnderAWesternSystem)
{
    systemAs("409", "1252");
    ModInitData::InitAllTables();  // China edition: a "GBK" codeplug
    ASSERT_EQ(ModShowFreFun::TextCodePage(), 936);
    gChannelList[0].Name = QStringLiteral("频道");
    gChannelList[1].Name = QStringLiteral("Київ");  // GBK lacks "ї": "?" once the save's question has Yes
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("丂区");  // lead byte 0x81
    prompter.answers = {platform::Answer::Yes};
    ASSERT_TRUE(SaveCodeplugFile(path("a.rdt")));
    const QByteArray b = readFile(path("a.rdt"));
    EXPECT_TRUE(b.contains(QByteArray("\xC6\xB5\xB5\xC0 ", 5)));  // 频道
    EXPECT_TRUE(b.contains(QByteArray("\x81\x40\xC7\xF8 ", 5)));  // 丂区

    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("a.rdt")));
    EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("频道"));
    EXPECT_EQ(RTrimNul(gZoneList[0].ZoneName), QStringLiteral("丂区"));
    EXPECT_EQ(RTrimNul(gChannelList[1].Name), QStringLiteral("Ки?в"));

    // Name limits count GBK bytes: 8 Chinese characters fill a 16-byte name.
    const QString han = QStringLiteral("中");
    EXPECT_FALSE(ModShowFreFun::IsNameTooLong(han.repeated(8), 16));
    EXPECT_TRUE(ModShowFreFun::IsNameTooLong(han.repeated(9), 16));
    EXPECT_EQ(ModShowFreFun::CutNameToBytes(han.repeated(9), 16), han.repeated(8));
    EXPECT_EQ(ModShowFreFun::TextByteLength(QStringLiteral("丂区")), 4);
    EXPECT_EQ(ModShowFreFun::ToTextBytes(QStringLiteral("丂")), QByteArray("\x81\x40", 2));
    EXPECT_EQ(ModShowFreFun::FromTextBytes(QByteArray("\x81\x40", 2)), QStringLiteral("丂"));
}

TEST_F(CodePageFile, EnglishCodeplugKeepsTheSystemCodePage)
{
    systemAs("409", "1252");
    gEditionText = "Soft_English";
    ModInitData::InitAllTables();
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "English");
    EXPECT_EQ(ModShowFreFun::TextCodePage(), 1252);
    EXPECT_EQ(ModShowFreFun::RadioTextCodePage(), 936);  // the locale rule, as before
    EXPECT_FALSE(ModShowFreFun::IsNameTooLong(QString(16, QChar(0xE9)), 16));  // é is one byte
    gChannelList[0].Name = QStringLiteral("Café");
    ASSERT_TRUE(SaveCodeplugFile(path("en.rdt")));
    EXPECT_TRUE(readFile(path("en.rdt")).contains(QByteArray("Caf\xE9 ", 5)));
    ModInitData::InitAllTables();
    ASSERT_TRUE(OpenCodeplugFile(path("en.rdt")));
    EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("Café"));
}

TEST_F(CodePageFile, TagComesFromOpenSaveNewAndTheEdition)
{
    systemAs("409", "1252");
    ResetCodeplugState();
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "");
    EXPECT_EQ(ModShowFreFun::TextCodePage(), 1252);

    // An "English" file, written by the English edition.
    gEditionText = "Soft_English";
    ModInitData::InitAllTables();
    gChannelList[0].Name = QStringLiteral("Café");
    ASSERT_TRUE(SaveCodeplugFile(path("en.rdt")));

    // The China edition: File New gives a "GBK" codeplug, Open takes the file's tag.
    gEditionText = "Soft_China";
    ModInitData::InitAllTables();
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
    ASSERT_TRUE(OpenCodeplugFile(path("en.rdt")));
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "English");
    EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("Café"));

    // A refused open changes nothing, the tag included.
    writeFile(path("bad.rdt"), QByteArray("V1021GBK    "));
    EXPECT_FALSE(OpenCodeplugFile(path("bad.rdt")));
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "English");

    // Save writes the edition's tag and its texts in that tag's code page; the codeplug follows.
    ASSERT_TRUE(SaveCodeplugFile(path("zh.rdt")));
    const QByteArray b = readFile(path("zh.rdt"));
    EXPECT_EQ(b.mid(5, 7), "GBK    ");
    EXPECT_TRUE(b.contains(QByteArray("Caf") + gbk(QStringLiteral("é")) + ' '));
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");

    // The default file is read in its own tag's code page; the new codeplug keeps the edition's.
    QFile::copy(path("en.rdt"), prog() + "/Init/MR47K_0.rdt");
    ModInitData::InitAllTables();
    EXPECT_EQ(RTrimNul(gChannelList[0].Name), QStringLiteral("Café"));
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");
}

} // namespace
