// Texts of the radio memory image in the radio's code page: GBK for a "GBK" codeplug on every
// system; for any other the system's rule (GBK, but the system's own code page on German and Russian
// locales and before Windows 6); a radio read decodes in the edition's.
#include "CodecTestSupport.h"
#include "SystemAs.h"

#include "codeplug/ModPreFile.h"
#include "core/ModTestData.h"
#include "memmap/ModComm_Signal.h"
#include "platform/CodePage.h"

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

TEST_F(codepage_codec, EnglishCodeplugTextsFollowTheSystemsRuleInTheRadio)
{
    // GBK, but the system's own code page on a German or Russian system and before Windows 6
    // outside the Chinese ones; a text reads back as written.
    struct Case { const char* lcid; const char* ansi; int major; const char16_t* name; Bytes bytes; };
    const Case cases[] = {
        {"409", "1252", 10, u"é", {0xA8, 0xA6}},
        {"409", "1252", 5, u"é", {0xE9}},
        {"407", "1252", 10, u"Straße", {'S', 't', 'r', 'a', 0xDF, 'e'}},
        {"407", "1252", 10, u"€", {0x80}},
        {"419", "1251", 10, u"Канал 1", {0xCA, 0xE0, 0xED, 0xE0, 0xEB, 0x20, 0x31}},
        {"419", "1251", 10, u"€", {0x88}},
        {"804", "936", 5, u"丂区", {0x81, 0x40, 0xC7, 0xF8}},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(std::string(c.lcid) + " " + name.toStdString());
        const SystemAs sys(c.lcid, c.ansi, "Soft_English");
        gOsMajor = static_cast<int16_t>(c.major);
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
        EXPECT_EQ(encodeZoneName(name), padded(c.bytes));
        gZoneList[0].ZoneName = QString();
        ModComm::GetZoneFromCommData();
        EXPECT_EQ(codectest::clean(gZoneList[0].ZoneName.view()), name);
    }
    // A letter the system's code page lacks becomes "?".
    const SystemAs russian("419", "1251", "Soft_English");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    EXPECT_EQ(encodeZoneName(QStringLiteral("é")), padded({'?'}));
}

// A radio programmed on a Russian PC (zone 1 and five-tone row 1) and on a German one (zone 2 and
// row 2) holds their code pages' bytes; read under each locale in the English edition, each name
// reads in the reader's code page: as it was written under its writer's, and on a PC of either
// code page a write of what was read puts the same bytes back.
TEST_F(codepage_codec, ARadioOfRussianAndGermanNamesReadsInTheReadersCodePage)
{
    const QString zones[] = {QStringLiteral("Канал 1"), QStringLiteral("Köln Süd")};
    const QString tones[] = {QStringLiteral("Дом"), QStringLiteral("Süd")};
    const int writers[] = {1251, 1252};
    constexpr int64_t kTone5Row0 = 0x24C0000;
    const auto zoneName = [](int z) { return kZoneName0 + 32 * z; };
    const auto toneName = [](int k) { return kTone5Row0 + 32 * k + 24; };
    Bytes written[2][2];
    for (int i = 0; i < 2; ++i) {
        const QByteArray zone = platform::cp::fromUnicode(zones[i], writers[i]), tone = platform::cp::fromUnicode(tones[i], writers[i]);
        written[i][0] = Bytes(zone.begin(), zone.end());
        written[i][0].resize(16, 0);
        written[i][1] = Bytes(tone.begin(), tone.end());
        written[i][1].resize(7, 0);
    }
    // Both zones in use with a member, their names and the rows' the writers' bytes.
    const auto programmed = [&] {
        gMemImage.clear();
        for (int z = 0; z < 2; ++z) {
            gZoneList[z].Valid = 1;
            gZoneList[z].MemberSet.CH_Count = 1;
            gZoneList[z].MemberSet.Members[0] = 0;
            gZoneList[z].ZoneName = QString();
        }
        ModComm::SetCommDataByZone();
        for (int i = 0; i < 2; ++i) {
            gMemImage.write(zoneName(i), written[i][0].data(), 16);
            gMemImage.write(toneName(i), written[i][1].data(), 7);
        }
    };
    struct Reader { const char* lcid; const char* ansi; int codePage; };
    for (const Reader& reader : {Reader{"409", "1252", 936}, Reader{"804", "936", 936}, Reader{"407", "1252", 1252},
                                 Reader{"419", "1251", 1251}}) {
        SCOPED_TRACE(reader.lcid);
        const SystemAs sys(reader.lcid, reader.ansi, "Soft_English");
        ModShowFreFun::SetCodeplugLanguageTag(u"English");
        programmed();
        ModComm::GetZoneFromCommData();
        Tone5CodeRec rows[2];
        for (int i = 0; i < 2; ++i) {
            ModComm::Get5ToneCodeNFromCommData(rows[i], kTone5Row0 + 32 * i, true);
            const QByteArray zone = platform::cp::fromUnicode(zones[i], writers[i]), tone = platform::cp::fromUnicode(tones[i], writers[i]);
            EXPECT_EQ(codectest::clean(gZoneList[i].ZoneName.view()), platform::cp::toUnicode(zone, reader.codePage));
            EXPECT_EQ(codectest::clean(rows[i].ToneShow.view()), platform::cp::toUnicode(tone, reader.codePage));
            if (reader.codePage == writers[i]) {
                EXPECT_EQ(codectest::clean(gZoneList[i].ZoneName.view()), zones[i]);
                EXPECT_EQ(codectest::clean(rows[i].ToneShow.view()), tones[i]);
            }
        }
        if (reader.codePage == 936)
            continue;  // GBK reads another code page's bytes as other characters, or none
        gMemImage.clear();
        ModComm::SetCommDataByZone();
        for (int i = 0; i < 2; ++i) {
            ModComm::SetCommDataBy5ToneCodeN(rows[i], kTone5Row0 + 32 * i, true);
            EXPECT_EQ(bytesAt(zoneName(i), 16), written[i][0]) << i;
            EXPECT_EQ(bytesAt(toneName(i), 7), written[i][1]) << i;
        }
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
