// Texts of the radio memory image in the codeplug's code page: GBK for a "GBK" codeplug on every
// system and for any other too, as the radio keeps them; a radio read decodes in the edition's.
#include "CodecTestSupport.h"
#include "SystemAs.h"

#include "codeplug/ModPreFile.h"
#include "core/ModTestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace {

using codectest::Bytes;
using codectest::bytesAt;

constexpr int64_t kZoneName0 = 0x2540000;

class codepage_codec : public ::testing::Test
{
protected:
    void SetUp() override { codectest::resetCodecState(); }
    void TearDown() override { codectest::resetCodecState(); }

    // Zone 1 named so, encoded alone; the 16 name bytes it leaves in the image.
    static Bytes encodeZoneName(const QString& name)
    {
        ZoneRec& z = gZoneList[0];
        z.Valid = 1;
        z.MemberSet.CH_Count = 1;
        z.MemberSet.Members[0] = 0;
        z.ZoneName = name;
        ModComm::SetCommDataByZone();
        return bytesAt(kZoneName0, 16);
    }
    static Bytes padded(Bytes b)
    {
        b.resize(16, 0);
        return b;
    }
};

TEST_F(codepage_codec, GbkCodeplugTextsAreGbkOnEverySystem)
{
    for (const char* lcid : {"409", "407", "419", "804"}) {
        SCOPED_TRACE(lcid);
        const SystemAs sys(lcid, QLatin1String(lcid) == QLatin1String("419") ? "1251" : "1252", "Soft_China");
        ModShowFreFun::SetCodeplugLanguageTag(u"GBK    ");
        EXPECT_EQ(encodeZoneName(QStringLiteral("丂区")), padded({0x81, 0x40, 0xC7, 0xF8}));
        gZoneList[0].ZoneName = QString();
        ModComm::GetZoneFromCommData();
        EXPECT_EQ(codectest::clean(gZoneList[0].ZoneName.view()), QStringLiteral("丂区"));
        // A character GBK lacks becomes "?".
        EXPECT_EQ(encodeZoneName(QStringLiteral("ї")), padded({'?'}));
    }
}

TEST_F(codepage_codec, EnglishCodeplugTextsAreGbkInTheRadioOnEverySystem)
{
    // The radio shows GBK whatever the PC: a German or Russian system, or one before Windows 6,
    // sends the same bytes as any other.
    const QString e = QStringLiteral("é");
    for (const char* lcid : {"409", "407", "419"}) {
        SCOPED_TRACE(lcid);
        const SystemAs sys(lcid, QLatin1String(lcid) == QLatin1String("419") ? "1251" : "1252", "Soft_English");
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
        EXPECT_EQ(encodeZoneName(e), padded({0xA8, 0xA6}));
        gOsMajor = 5;
        EXPECT_EQ(encodeZoneName(e), padded({0xA8, 0xA6}));
    }
}

TEST_F(codepage_codec, ReadDecodesInTheEditionsCodePageAndAFailureKeepsTheTag)
{
    const SystemAs sys("407", "1252", "Soft_China");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    int seen = 0;
    ModComm::DecodeSteps() = {{QStringLiteral("probe"), {}, [&] { seen = ModShowFreFun::RadioTextCodePage(); }}};
    ASSERT_TRUE(ModComm::GetAllFromCommData());
    EXPECT_EQ(seen, 936);
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "GBK");

    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    ModComm::DecodeSteps() = {{QStringLiteral("bad"), {}, [] { throw std::runtime_error("bad"); }}};
    EXPECT_FALSE(ModComm::GetAllFromCommData());
    EXPECT_EQ(ModShowFreFun::CodeplugLanguageTag(), "English");
}

} // namespace
