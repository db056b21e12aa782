// The texts a write would change, named before it: over generated codeplugs whose texts take
// every length their fields hold, the check names exactly the texts that a write and a read give
// back otherwise (shorter, or a character its field lacks as "?", the one-byte fields' among them), each with what they
// give back, and a codeplug as the read leaves it holds none.
#include "CodecTestSupport.h"
#include "RandomCodeplug.h"
#include "SystemAs.h"

#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Check_List.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/RadioTextForm.h"
#include "core/FeatureFlags.h"
#include "memmap/RadioKeeps.h"
#include "memmap/RadioTexts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>

namespace {

// A text field of a record: where it lies, its characters, and how to store a text in it.
struct Field
{
    QString where;
    int size;
    std::function<QStringView()> view;
    std::function<void(const QString&)> assign;
};

// Every text of the records a write sends that the radio keeps in the text code page or a byte a
// character, in the tables as they stand (records in use only, as the encoders write them).
std::vector<Field> radioTexts()
{
    std::vector<Field> out;
    const auto add = [&](const QString& where, auto& t) {
        out.push_back({where, static_cast<int>(t.Size), [&t] { return t.view(); }, [&t](const QString& s) { t.assign(s); }});
    };
    for (ChannelRec& c : gChannelList)
        if (c.Valid > 0)
            add(QStringLiteral("channel %1").arg(c.ID), c.Name);
    for (size_t i = 0; i < gRadioIdList.size(); ++i)
        if (gRadioIdList[i].Valid > 0)
            add(QStringLiteral("radio ID %1").arg(i + 1), gRadioIdList[i].Name);
    for (size_t i = 0; i < gZoneList.size(); ++i)
        if (gZoneList[i].Valid > 0)
            add(QStringLiteral("zone %1").arg(i + 1), gZoneList[i].ZoneName);
    for (size_t i = 0; i < gScanListTable.size(); ++i)
        if (gScanListTable[i].Valid > 0)
            add(QStringLiteral("scan list %1").arg(i + 1), gScanListTable[i].name);
    for (size_t i = 0; i < gGCallList.size(); ++i)
        if (gGCallList[i].Valid > 0)
            add(QStringLiteral("group list %1").arg(i + 1), gGCallList[i].G_Name);
    for (size_t i = 0; i < gRoamChannelList.size(); ++i)
        if (gRoamChannelList[i].Valid >= 1)
            add(QStringLiteral("roaming channel %1").arg(i + 1), gRoamChannelList[i].WCName);
    for (size_t i = 0; i < gRoamZoneList.size(); ++i)
        if (gRoamZoneList[i].Valid > 0)
            add(QStringLiteral("roaming zone %1").arg(i + 1), gRoamZoneList[i].Name);
    for (size_t i = 0; i < gOneTouch.StatusMsgs.size(); ++i)
        if (gOneTouch.StatusMsgs[i].Valid >= 1)
            add(QStringLiteral("status message %1").arg(i + 1), gOneTouch.StatusMsgs[i].Content);
    for (size_t i = 0; i < gTone5.IdList.size(); ++i)
        if (gTone5.IdList[i].Valid > 0)
            add(QStringLiteral("five-tone row %1").arg(i + 1), gTone5.IdList[i].ToneShow);
    for (size_t i = 0; i < gTone5.InfoCodes.size(); ++i)
        add(QStringLiteral("five-tone code %1").arg(i + 1), gTone5.InfoCodes[i].ToneShow);
    // The one-byte fields of the two-tone and ZDC1200 lists and of APRS.
    for (size_t i = 0; i < gTone2.Codes.size(); ++i)
        if (gTone2.Codes[i].Valid > 0)
            add(QStringLiteral("two-tone code %1").arg(i + 1), gTone2.Codes[i].ToneShow);
    for (size_t i = 0; i < gTone2DecodeList.size(); ++i)
        if (gTone2DecodeList[i].Valid > 0)
            add(QStringLiteral("two-tone decode %1").arg(i + 1), gTone2DecodeList[i].ToneShow);
    for (size_t i = 0; i < gMdc.IdList.size(); ++i)
        if (gMdc.IdList[i].Valid != 0)
            add(QStringLiteral("ZDC1200 row %1").arg(i + 1), gMdc.IdList[i].Name);
    add(QStringLiteral("APRS destination"), gAprs.DestAdd);
    add(QStringLiteral("APRS own callsign"), gAprs.SourceAdd);
    add(QStringLiteral("APRS path"), gAprs.GateAdd);
    add(QStringLiteral("APRS beacon text"), gAprs.AprsTxText);
    add(QStringLiteral("alarm contact name"), gAlarm.AlarmContact.Name);
    add(QStringLiteral("alarm contact city"), gAlarm.AlarmContact.City);
    for (size_t i = 0; i < gContactList.size(); ++i) {
        ContactRec& c = gContactList[i];
        if (c.Valid <= 0)
            continue;
        const QString n = QStringLiteral("contact %1 ").arg(i + 1);
        add(n + "name", c.Name);
        add(n + "city", c.City);
        add(n + "call sign", c.CallSign);
        add(n + "state", c.Prov);
        add(n + "country", c.Country);
        add(n + "remarks", c.Remarks);
    }
    return out;
}

// A text as the user sees it: without the blanks a five-tone name keeps after its NUL either.
QString shown(QStringView stored) { return ModShowFreFun::RTrimNul(ModShowFreFun::RTrimNul(stored)); }

class RadioTextsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        codectest::resetCodecState();
        ModFunLang::SetLanguage(1);
    }
    void TearDown() override { codectest::resetCodecState(); }
};

// A text of up to n characters: letters, digits and blanks, and characters of two bytes in the
// radio's code page (GBK) unless ascii, now and then in an English codeplug one GBK lacks; never
// blanks at its ends.
QString anyText(randomcodeplug::Rng& r, int n, bool gbk, bool ascii)
{
    static const QString han = QStringLiteral("信道区域联人组呼叫中继北京上海甲乙丙丁");
    static const QString latin = QStringLiteral("éüàèóòùú");  // letters GBK holds, two bytes each there
    static const QString lacking = QStringLiteral("ßåøñÆ");  // letters Windows-1252 holds and GBK lacks
    static const QString plain = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -.");
    QString s;
    const int len = r.in(1, n);
    while (s.size() < len) {
        const int p = r.in(0, 99);
        if (!ascii && p < 30)
            s += gbk ? han[r.in(0, static_cast<int>(han.size()) - 1)]
                 : p < 3 ? lacking[r.in(0, static_cast<int>(lacking.size()) - 1)]
                         : latin[r.in(0, static_cast<int>(latin.size()) - 1)];
        else
            s += plain[r.in(0, static_cast<int>(plain.size()) - 1)];
    }
    s = s.trimmed();
    return s.isEmpty() ? QStringLiteral("X") : s;
}

TEST_F(RadioTextsTest, TheCheckNamesExactlyTheTextsAWriteAndAReadGiveBackShorter)
{
    const uint32_t base = qEnvironmentVariableIsSet("T410_PROPERTY_SEED") ? qEnvironmentVariable("T410_PROPERTY_SEED").toUInt() : 20240613u;
    std::cout << "[ seed     ] base seed " << base << " (T410_PROPERTY_SEED)" << std::endl;
    for (uint32_t n = 0; n < 6; ++n) {
        const uint32_t seed = base + 7919u * n;
        const bool gbk = n % 2 == 0;
        SCOPED_TRACE(QStringLiteral("seed %1, %2 codeplug").arg(seed).arg(gbk ? "GBK" : "English").toStdString());
        codectest::resetCodecState();
        const SystemAs sys(gbk ? "804" : "409", gbk ? "936" : "1252");
        ModShowFreFun::SetCodeplugLanguageTag(gbk ? u"GBK" : u"English");
        gRadioModelCode = QStringLiteral("MR47K");
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        randomcodeplug::Fill(seed, true);
        Mod_Check_List::RemoveDuplicateMembers();
        // Every text any length its field holds, now and then, the one-byte fields' too (a
        // character they cannot show is written as "?").
        randomcodeplug::Rng r(seed ^ 0xC0DEu);
        int given = 0;
        for (const Field& f : radioTexts())
            if (r.chance(0.5)) {
                f.assign(anyText(r, f.size, gbk, false));
                ++given;
            }
        const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts(1000000);
        ASSERT_EQ(cuts.count, static_cast<long>(cuts.first.size()));
        ASSERT_GT(cuts.count, 0) << "no text long enough among " << given;
        std::multimap<QString, QString> named;
        for (const RadioTexts::Cut& c : cuts.first)
            named.insert({c.text, c.kept});

        ASSERT_TRUE(codectest::runEncodeAll().isEmpty());
        ASSERT_TRUE(gEncodeOk);
        // As the contacts stand once the write has moved them to the front.
        std::vector<QString> written;
        for (const Field& f : radioTexts())
            written.push_back(shown(f.view()));
        ModComm::GetAllFromCommData();
        const auto read = radioTexts();
        ASSERT_EQ(read.size(), written.size());
        for (size_t i = 0; i < read.size(); ++i) {
            const QString back = shown(read[i].view());
            if (back == written[i])
                continue;
            const auto it = std::find_if(named.lower_bound(written[i]), named.upper_bound(written[i]),
                                         [&](const auto& e) { return e.second == back; });
            EXPECT_TRUE(it != named.upper_bound(written[i]))
                << read[i].where.toStdString() << ": \"" << written[i].toStdString() << "\" came back as \"" << back.toStdString()
                << "\", and the check did not name it so";
            if (it != named.upper_bound(written[i]))
                named.erase(it);
        }
        for (const auto& [text, kept] : named)
            ADD_FAILURE() << "named \"" << text.toStdString() << "\" as kept \"" << kept.toStdString() << "\", which came back whole";
        // A codeplug as the read left it holds nothing the radio keeps shorter.
        EXPECT_EQ(RadioTexts::TextsTheRadioCuts().count, 0);
    }
}

TEST_F(RadioTextsTest, TheTextsNameTheRecordAndWhatTheRadioKeeps)
{
    const SystemAs sys("409", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    ModInitData::InitAllTables();
    EXPECT_EQ(RadioTexts::TextsTheRadioCuts().count, 0) << "a new codeplug";
    EXPECT_TRUE(RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts()).isEmpty());
    gChannelList[0].Valid = gChannelList[1].Valid = 1;
    gChannelList[0].Name = QStringLiteral("Yard North");
    gChannelList[1].Name = QStringLiteral("Yard Northwest");
    // Eight letters in the codeplug's Windows-1252, nine bytes in the radio's GBK: the radio keeps
    // whole characters, without the blank the cut leaves.
    gChannelList[2].Valid = 1;
    gChannelList[2].Name = QStringLiteral("Zürich 1");
    const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts();
    ASSERT_EQ(cuts.count, 3);
    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    const QString channel = T(99401).arg(T(12000));
    EXPECT_EQ(RadioTexts::CutsText(cuts),
              T(98413).arg(QStringLiteral("3"), RadioTextForm::CodePageText()) + "\n" + T(98414).arg(channel.arg(1), "Yard North", "Yard Nor") + "\n"
                  + T(98414).arg(channel.arg(2), "Yard Northwest", "Yard Nor") + "\n"
                  + T(98414).arg(channel.arg(3), QStringLiteral("Zürich 1"), QStringLiteral("Zürich")));

    // The first 20, then how many more; a contact's texts named with the contact and the field.
    for (int i = 3; i < 30; ++i) {
        gChannelList[static_cast<size_t>(i)].Valid = 1;
        gChannelList[static_cast<size_t>(i)].Name = QStringLiteral("Channel %1").arg(i);
    }
    gContactList[0].Valid = 1;
    gContactList[0].Name = QStringLiteral("Bob");
    gContactList[0].City = QStringLiteral("Llanfairpwllgw");  // 14 of 15 bytes: fits
    gContactList[0].Remarks = QStringLiteral("Zürich is homely");  // 17 bytes in GBK
    const RadioTexts::Cuts many = RadioTexts::TextsTheRadioCuts(1000);
    EXPECT_EQ(many.count, 31);
    EXPECT_EQ(many.first.back().where, T(98417).arg(T(99620).arg(T(12005), "1", "Bob"), T(10509)));
    EXPECT_EQ(many.first.back().kept, QStringLiteral("Zürich is homel"));
    const QString text = RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts());
    EXPECT_EQ(text.count(QLatin1Char('\n')), 21);
    EXPECT_TRUE(text.endsWith("\n" + T(98412).arg(11))) << text.toStdString();
}

// The settings the radio keeps otherwise are named with the record, what the codeplug holds and
// what the radio keeps: a new codeplug holds none; a call alert with vibration only while the
// Vibration accessory is off.
TEST_F(RadioTextsTest, TheSettingsTheRadioKeepsOtherwiseAreNamedWithWhatItKeeps)
{
    const auto flags = gFeatureFlags;
    ModInitData::InitAllTables();
    gFeatureFlags[FeatureFlag::Vibration] = 0;
    EXPECT_EQ(RadioKeeps::ValuesTheRadioChanges().count, 0) << "a new codeplug";
    EXPECT_TRUE(RadioKeeps::ChangesText(RadioKeeps::ValuesTheRadioChanges()).isEmpty());
    gContactList[0].Valid = 1;
    gContactList[0].Name = QStringLiteral("Bob");
    gContactList[0].Ring = 3;
    gContactList[1].Valid = 1;
    gContactList[1].Name = QStringLiteral("Ann");
    gContactList[1].Ring = 1;
    gTone2.Codes[0].Valid = 1;
    gTone2.Codes[0].FirstTone = 12.25;
    gTone2.Codes[0].SecondTone = 321.7;
    gAlertTones[0][1].Time = 255;
    gDtmf.InterCode = 9;
    const auto T = [](long long id) { return ModFunLang::GetLangText(id); };
    // Each field by the label its window shows it under; the separator's list the DTMF window hides.
    const QString alert = T(98417).arg(T(99620).arg(T(12005), u"1", u"Bob"), T(20520));
    const QString tone = T(98417).arg(T(99401).arg(T(20031), u"1"), ModFunLang::GetLangText(60054, QStringLiteral("OPTION")));
    const QString step = T(98417).arg(T(12020), T(98417).arg(T(98417).arg(T(39300), T(39313)), T(39311)));
    const QString separator = T(98417).arg(T(12023), T(98461).arg(ModFunLang::GetLangText(60313, QStringLiteral("OPTION"))));
    EXPECT_EQ(RadioKeeps::ChangesText(RadioKeeps::ValuesTheRadioChanges()),
              T(98451).arg(4) + "\n" + T(98452).arg(step, "255 ms", "250 ms") + "\n"
                  + T(98452).arg(tone, "12.25 Hz", "12.2 Hz") + "\n" + T(98452).arg(separator, "9", "*") + "\n"
                  + T(98452).arg(alert, T(10556), T(10553)));
    // With the accessory the radio keeps the alert.
    gFeatureFlags[FeatureFlag::Vibration] = 1;
    EXPECT_EQ(RadioKeeps::ValuesTheRadioChanges().count, 3);
    gFeatureFlags = flags;
}

// One text or one setting, or one more beyond those listed, is counted as one.
TEST_F(RadioTextsTest, OneTextAndOneSettingAreCountedAsOne)
{
    const SystemAs sys("409", "1252");
    const auto flags = gFeatureFlags;
    ModFunLang::SetLanguage(1);
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    ModInitData::InitAllTables();
    gFeatureFlags[FeatureFlag::Vibration] = 0;
    gChannelList[0].Valid = 1;
    gChannelList[0].Name = QStringLiteral("Yard North");
    gContactList[0].Valid = 1;
    gContactList[0].Name = QStringLiteral("Bob");
    gContactList[0].Ring = 3;
    const QString texts = RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts());
    const QString settings = RadioKeeps::ChangesText(RadioKeeps::ValuesTheRadioChanges());
    EXPECT_TRUE(texts.startsWith(QStringLiteral("1 text would reach the radio otherwise than the codeplug shows it ("))) << texts.toStdString();
    EXPECT_TRUE(settings.startsWith(QStringLiteral("1 setting would reach the radio otherwise than the codeplug shows it:\n")))
        << settings.toStdString();
    // Twenty listed and one more.
    for (int i = 1; i < 21; ++i) {
        gChannelList[static_cast<size_t>(i)].Valid = 1;
        gChannelList[static_cast<size_t>(i)].Name = QStringLiteral("Channel %1").arg(i);
    }
    const QString more = RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts());
    EXPECT_TRUE(more.startsWith(QStringLiteral("21 texts would reach"))) << more.left(80).toStdString();
    EXPECT_TRUE(more.endsWith(QStringLiteral("\n... and 1 more text"))) << more.right(80).toStdString();
    gFeatureFlags = flags;
}

// An English codeplug's texts reach the radio in GBK on this system: a letter GBK lacks would come
// back as "?", even in a text short enough, and is named so.
TEST_F(RadioTextsTest, ALetterTheRadiosCodePageLacksIsNamed)
{
    const SystemAs sys("409", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    ModInitData::InitAllTables();
    gChannelList[0].Valid = 1;
    gChannelList[0].Name = QStringLiteral("Straße");
    gContactList[0].Valid = 1;
    gContactList[0].Name = QStringLiteral("Bob");
    gContactList[0].City = QStringLiteral("Zürich");  // GBK holds "ü"
    const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts();
    ASSERT_EQ(cuts.count, 1);
    EXPECT_EQ(cuts.first[0].text, QStringLiteral("Straße"));
    EXPECT_EQ(cuts.first[0].kept, QStringLiteral("Stra?e"));
}

// A one-byte field keeps only printable 7-bit characters where the radio keeps GBK: "тон" in a
// five-tone name or the APRS own callsign, "王芳" in a two-tone name, would reach the radio as "?"
// and are named, in the China edition's GBK codeplug and in an English one; a Russian system's
// code page 1251 keeps "тон" in an English codeplug, not "王芳".
TEST_F(RadioTextsTest, AOneByteFieldsLetterTheRadioCannotShowIsNamedOnEverySystem)
{
    for (const auto& [lcid, cp] : {std::pair{"409", "1252"}, std::pair{"804", "936"}, std::pair{"419", "1251"}})
        for (const char16_t* tag : {u"GBK", u"English"}) {
            SCOPED_TRACE(std::string(lcid) + (tag[0] == u'G' ? " GBK" : " English"));
            codectest::resetCodecState();
            const SystemAs sys(lcid, cp, tag[0] == u'G' ? "Soft_China" : "Soft_English");
            ModShowFreFun::SetCodeplugLanguageTag(tag);
            ModInitData::InitAllTables();
            gTone5.IdList[0].Valid = 1;
            gTone5.IdList[0].ToneShow = QStringLiteral("тон");
            gAprs.SourceAdd = QStringLiteral("тон");
            gAprs.AprsTxText = QStringLiteral("маяк");
            gTone2.Codes[0].Valid = 1;
            gTone2.Codes[0].ToneShow = QStringLiteral("王芳");
            const RadioTexts::Cuts cuts = RadioTexts::TextsTheRadioCuts();
            QStringList kept;
            for (const RadioTexts::Cut& c : cuts.first)
                kept << c.text + "=" + c.kept;
            // A Russian system writes an English codeplug's one-byte texts in its code page 1251,
            // where "я" is the byte FF that ends a text in the radio.
            const bool russian = QLatin1String(lcid) == QLatin1String("419") && tag[0] == u'E';
            EXPECT_EQ(kept.join(u','), russian ? QStringLiteral("王芳=??,маяк=ма?к") : QStringLiteral("тон=???,王芳=??,тон=???,маяк=????"));
        }
}

} // namespace
