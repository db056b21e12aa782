// The default channel template: factory form, Default.ini, normalising to the band, and the
// wide group-list header test.
#include "CodeplugFileFixture.h"

#include "codeplug/Mod_Data_Version.h"
#include "codeplug/Mod_Default.h"
#include "codeplug/RecordIO.h"
#include "core/ModFunLang.h"
#include "core/ModShowFreFun.h"
#include "platform/Paths.h"

namespace {

// Fixture for the default channel template; iniPath is the user's Default.ini path, and
// writeTemplate stores a channel there in its record byte form.
class Template : public CodeplugFileFixture
{
protected:
    QString iniPath() const { return platform::paths::userFile(platform::paths::UserFile::DefaultChannel); }
    void writeTemplate(const ChannelRec& c) { writeFile(iniPath(), rec::toBytes(c)); }
};

// Without Default.ini, the factory template applies: the name "CH 1" padded with blanks to 16
// characters, receive at 440.0, used, and the listed field values.
TEST_F(Template, FactoryTemplateWithoutDefaultIni)
{
    Mod_Default::LoadDefaultChannel();
    EXPECT_EQ(gDefaultChannel.Name.str(), "CH 1            ");
    EXPECT_EQ(gDefaultChannel.RX_Fre, 440.0);
    EXPECT_EQ(gDefaultChannel.Valid, 1);
    EXPECT_EQ(gDefaultChannel.Type, 1);
    EXPECT_EQ(gDefaultChannel.Power, 2);
    EXPECT_EQ(gDefaultChannel.Dec_DCS, 17);
    EXPECT_EQ(gDefaultChannel.Define_CTCSS, 2511);
    EXPECT_EQ(gDefaultChannel.CC, 1);
    EXPECT_EQ(gDefaultChannel.ScanListIds[7], 255);
    EXPECT_EQ(gDefaultChannel.ExtByte2, 13);
}

// Each case writes a template and reloads it. Receive and duplex are brought into the band and
// rounded: 470.0 with an offset of 20.0 becomes simplex with offset 0, 100.0 moves to 440.0, and
// 446.006213 rounds to 446.0062. In every case GroupID becomes 0 and the name becomes "CH 001",
// while Valid and Power stay as written.
TEST_F(Template, DefaultIniIsNormalised)
{
    struct Case
    {
        const char* name;
        double rx;
        int16_t dup;
        double offset;
        double wantRx;
        int16_t wantDup;
        double wantOffset;
    };
    const Case cases[] = {
        {"in band, below", 450.0, 2, 10.0, 450.0, 2, 10.0},
        {"transmit out of band becomes simplex", 470.0, 1, 20.0, 470.0, 0, 0.0},
        {"receive out of band takes the band middle", 100.0, 0, 0.0, 440.0, 0, 0.0},
        {"rounded to the step", 446.006213, 0, 0.0, 446.0062, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChannelRec t;
        t.Valid = 0;
        t.RX_Fre = c.rx;
        t.Dup = c.dup;
        t.Offset_Fre = c.offset;
        t.GroupID = 4;
        t.Name = QStringLiteral("Mine");
        t.Power = 1;
        writeTemplate(t);
        Mod_Default::LoadDefaultChannel();
        EXPECT_NEAR(gDefaultChannel.RX_Fre, c.wantRx, 1e-9);
        EXPECT_EQ(gDefaultChannel.Dup, c.wantDup);
        EXPECT_NEAR(gDefaultChannel.Offset_Fre, c.wantOffset, 1e-9);
        EXPECT_EQ(gDefaultChannel.GroupID, 0);
        EXPECT_EQ(ModShowFreFun::RTrimNul(gDefaultChannel.Name), "CH 001");
        EXPECT_EQ(gDefaultChannel.Valid, 0);  // as read
        EXPECT_EQ(gDefaultChannel.Power, 1);
    }
    // A file of 245 zero bytes is shorter than one record, so the factory template returns and no
    // prompt is shown.
    writeFile(iniPath(), QByteArray(245, '\0'));  // shorter than one record: unreadable
    Mod_Default::LoadDefaultChannel();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gDefaultChannel.Name), "CH 1");
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(Template, SaveAndChannelsFromTheTemplate)
{
    gDefaultChannel.Power = 0;
    // The saved file is exactly kDefaultChannelBytes long, and reloading it gives back the saved
    // Power 0.
    ASSERT_TRUE(Mod_Data_Version::SaveDefaultChannel());
    EXPECT_EQ(readFile(iniPath()).size(), Mod_Default::kDefaultChannelBytes);
    Mod_Default::LoadDefaultChannel();
    EXPECT_EQ(gDefaultChannel.Power, 0);

    // This fills slot 6, which is channel 7, from the template: the name "CH 007", used, ID 7, and
    // Dup 1 as passed.
    Mod_Default::SetChannelFromTemplate(7, 441.0, 1, 5.0);
    EXPECT_EQ(gChannelList[6].Name.str().left(6), "CH 007");
    EXPECT_EQ(gChannelList[6].Valid, 1);
    EXPECT_EQ(gChannelList[6].ID, 7);
    EXPECT_EQ(gChannelList[6].Dup, 1);

    // The new channel stays free, takes ID 9, and gets a generated name that is followed by a NUL.
    const ChannelRec fresh = Mod_Default::NewChannelFromTemplate(9);
    EXPECT_EQ(fresh.Valid, 0);
    EXPECT_EQ(fresh.ID, 9);
    const QString name = ModShowFreFun::RTrimNul(fresh.Name);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, "CH 001");  // channel 1 carries the template's name
    EXPECT_EQ(fresh.Name.str().at(name.size()), QChar(0));
}

// Text 11515 is accepted whole or as its four characters from index 2 on. A trailing extra
// character or a change of case makes it fail; the case is flipped to lower when the text is
// already all upper.
TEST_F(Template, WideImportHeader)
{
    const QString text = ModFunLang::GetLangText(11515);
    ASSERT_GE(text.size(), 6);
    EXPECT_TRUE(Mod_Data_Version::IsWideImportHeader(text.mid(2, 4)));
    EXPECT_TRUE(Mod_Data_Version::IsWideImportHeader(text));
    EXPECT_FALSE(Mod_Data_Version::IsWideImportHeader(text + "x"));
    EXPECT_FALSE(Mod_Data_Version::IsWideImportHeader(text.toUpper() == text ? text.toLower() : text.toUpper()));
}

} // namespace
