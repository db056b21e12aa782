// Every text box of the list and channel editors whose text the radio keeps stops where the radio
// does: a text typed past its end, as the box leaves it and OK stores it, is written to the
// simulated radio and read back as it was stored, in both editions (an English codeplug keeps its
// texts in the system's code page, a byte an accented letter, the radio in GBK, two bytes).
#include "support/SimSessionFixture.h"

#include "codeplug/ModPreFile.h"
#include "core/GridPosition.h"
#include "core/MainWindowService.h"
#include "core/ModTestData.h"
#include "core/ModShowFreFun.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "link/RadioSession.h"
#include "link/ModFun_Pro.h"
#include "memmap/ModComm_Option.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

class NoRedraw : public MainWindowService
{
public:
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override {}
    void ReShow_GridData(int) override {}
    void ShowGridRowByData(int, int) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
};

// A box of an editor: the dialog on its record, the box's name, the bytes the radio keeps of its
// text (as its codec writes it) and the field the text is stored in.
struct Box
{
    const char* what;
    int16_t list;
    std::function<std::unique_ptr<RecordEditorDialog>()> open;
    const char* name;
    int radioBytes;
    std::function<QString()> stored;
};

template <class D>
std::unique_ptr<RecordEditorDialog> Open()
{
    return std::make_unique<D>();
}

template <std::size_t N>
QString Clean(const FixedText<N>& s)
{
    return ModShowFreFun::RTrimNul(s);
}

const std::vector<Box>& Boxes()
{
    static const std::vector<Box> boxes = {
        {"channel name", ListKind::Channel, Open<Frm_X_CH>, "Text3", 8, [] { return Clean(gChannelList[0].Name); }},
        {"zone name", ListKind::Zone, Open<Frm_X_Zone>, "Text1_1", 16, [] { return Clean(gZoneList[0].ZoneName); }},
        {"scan list name", ListKind::ScanList, Open<Frm_X_Scan>, "Text1", 16, [] { return Clean(gScanListTable[0].name); }},
        {"group list name", ListKind::GCallList, Open<Frm_X_GCall>, "Text1", 35, [] { return Clean(gGCallList[0].G_Name); }},
        {"radio ID name", ListKind::RadioId, Open<Frm_X_Person>, "Text1_1", 16, [] { return Clean(gRadioIdList[0].Name); }},
        {"contact name", ListKind::Contact, Open<Frm_X_Contact>, "Text1_1", 16, [] { return Clean(gContactList[0].Name); }},
        {"contact city", ListKind::Contact, Open<Frm_X_Contact>, "Text1_2", 15, [] { return Clean(gContactList[0].City); }},
        {"contact call sign", ListKind::Contact, Open<Frm_X_Contact>, "Text1_3", 8, [] { return Clean(gContactList[0].CallSign); }},
        {"contact state", ListKind::Contact, Open<Frm_X_Contact>, "Text1_4", 16, [] { return Clean(gContactList[0].Prov); }},
        {"contact country", ListKind::Contact, Open<Frm_X_Contact>, "Text1_5", 16, [] { return Clean(gContactList[0].Country); }},
        {"contact remarks", ListKind::Contact, Open<Frm_X_Contact>, "Text1_6", 16, [] { return Clean(gContactList[0].Remarks); }},
        {"roaming zone name", ListKind::RoamZone, Open<Frm_X_RomaZone>, "TextBox1_0", 16, [] { return Clean(gRoamZoneList[0].Name); }},
        {"roaming channel name", ListKind::RoamChannel, Open<Frm_X_WanderCH>, "TextBox1_2", 16, [] { return Clean(gRoamChannelList[0].WCName); }},
    };
    return boxes;
}

// A text longer than any box: letters, every third one beyond ASCII in the codeplug's code page
// (a Chinese character in GBK, an accented letter else), shifted by a letter in front so that a
// double-byte character meets the end of the box in one of the two shifts.
QString LongText(bool shifted)
{
    const bool gbk = ModShowFreFun::TextCodePage() == 936;
    QString s = shifted ? QStringLiteral("x") : QString();
    for (int i = 0; i < 60; ++i)
        s += i % 3 == 1 ? (gbk ? QChar(0x4E2D + i % 7) : QChar(0x00E9)) : QChar(u'A' + i % 26);
    return s;
}

int RadioBytes(const QString& text)
{
    return int(ModShowFreFun::ToCodePageBytes(text, ModShowFreFun::RadioTextCodePage()).size());
}

class TextBoxesSim : public CodecSimFixture
{
protected:
    void SetUp() override
    {
        // A US system from Windows 6 on: the radio's texts are GBK whatever the edition.
        qputenv("T410_ANSI_CP", "1252");
        CodecSimFixture::SetUp();
        gSysLcidHex = QStringLiteral("409");
        MainWindow::setService(&redraw);
        keepCodecsOnly({QStringLiteral("Channel"), QStringLiteral("Person"), QStringLiteral("Zone"),
                        QStringLiteral("Contact"), QStringLiteral("Scan"), QStringLiteral("GCall"),
                        QStringLiteral("Roam")});
    }
    void TearDown() override
    {
        MainWindow::setService(nullptr);
        CodecSimFixture::TearDown();
        qunsetenv("T410_ANSI_CP");
    }
    // A codeplug of the edition with one record of every list the boxes edit.
    static void Build(bool english)
    {
        gEditionText = english ? QStringLiteral("Soft_English") : QStringLiteral("Soft_China");
        gChinaEdition = !english;
        ResetCodeplugState();
        gFeatureFlags.fill(1);
        ModInitData::InitAllTables();
        ModPreFile::TakeEditionLanguageTag();
        Mod_Edit::ResetGridPosition();
        const double rx = gBandRxLow[0] + 1;
        ChannelRec& ch = gChannelList[0];
        ch.Valid = 1;
        ch.RX_Fre = rx;
        ch.Name = QStringLiteral("Ch");
        ZoneRec& zone = gZoneList[0];
        zone.Valid = 1;
        zone.ZoneName = QStringLiteral("Zone");
        zone.MemberSet.CH_Count = 1;
        zone.MemberSet.Members[0] = 0;
        ScanListRec& scan = gScanListTable[0];
        scan.Valid = 1;
        scan.name = QStringLiteral("Scan");
        scan.MemberSet.cH_Count = 1;
        scan.MemberSet.MemberChannels[0] = 0;
        RadioIdRec& id = gRadioIdList[0];
        id.Valid = 1;
        id.Code = 1001;
        id.Name = QStringLiteral("Me");
        ContactRec& contact = gContactList[0];
        contact.ID = 1;
        contact.Valid = 1;
        contact.Call_Type = 0;
        contact.Code = 1234;
        contact.Name = QStringLiteral("Contact");
        GCallListRec& group = gGCallList[0];
        group.ID = 1;
        group.Valid = 1;
        group.G_Count = 1;
        group.Members[0] = 0;
        group.G_Name = QStringLiteral("Group");
        RoamChannelRec& roam = gRoamChannelList[0];
        roam.Valid = 1;
        roam.RX_Freq = rx;
        roam.TX_Freq = rx + 0.5;
        roam.WCName = QStringLiteral("Site");
        RoamZoneRec& roamZone = gRoamZoneList[0];
        roamZone.Valid = 1;
        roamZone.Name = QStringLiteral("Roam");
        roamZone.RomaCH_Count = 1;
        roamZone.Members[0] = 0;
        gTimeCheck = 0;
    }
    // Types text into the box of its editor on record 1 and presses OK: the text the box kept.
    QString Type(const Box& b, const QString& text)
    {
        gCurGrid = b.list;
        gGridRow[static_cast<size_t>(b.list)] = 1;
        std::unique_ptr<RecordEditorDialog> dlg = b.open();
        dlg->Form_Load();
        auto* box = dlg->findChild<QLineEdit*>(QString::fromLatin1(b.name));
        if (!box) {
            ADD_FAILURE() << b.what << ": no box " << b.name;
            return {};
        }
        // As typed: the user's text, not one the program loads into the box.
        box->selectAll();
        box->insert(text);
        const QString kept = box->text();
        prompter.shown.clear();
        dlg->CommandOK_Click();
        EXPECT_TRUE(prompter.shown.empty()) << b.what << ": " << prompter.shown.front().text.toStdString();
        return kept;
    }
    std::string messages() const
    {
        QStringList out;
        for (const auto& m : prompter.shown)
            out << m.text;
        return out.join(u'|').toStdString();
    }

    NoRedraw redraw;
};

TEST_F(TextBoxesSim, ATextTypedToTheEndOfItsBoxComesBackFromTheRadioAsStored)
{
    for (const bool english : {false, true}) {
        for (const bool shifted : {false, true}) {
            SCOPED_TRACE(std::string(english ? "English" : "China") + (shifted ? ", shifted" : ""));
            Build(english);
            ASSERT_EQ(ModShowFreFun::RadioTextCodePage(), 936);
            std::vector<QString> kept;
            for (const Box& b : Boxes()) {
                kept.push_back(Type(b, LongText(shifted)));
                // The box stops at the radio's end, not before it (a byte short where a
                // double-byte character would straddle it).
                const int bytes = RadioBytes(kept.back());
                EXPECT_LE(bytes, b.radioBytes) << b.what;
                EXPECT_GE(bytes, b.radioBytes - 1) << b.what << ": " << kept.back().toStdString();
                EXPECT_EQ(b.stored(), kept.back()) << b.what << ": stored as the box shows it";
            }
            prompter.shown.clear();
            ASSERT_TRUE(RadioSession::WriteCodeplug() && ModFun_Pro::LastSessionOk()) << messages();
            ResetCodeplugState();
            ModInitData::InitAllTables();
            ASSERT_TRUE(RadioSession::ReadCodeplug() && ModFun_Pro::LastSessionOk()) << messages();
            for (size_t i = 0; i < Boxes().size(); ++i)
                EXPECT_EQ(Boxes()[i].stored().toStdString(), kept[i].toStdString()) << Boxes()[i].what << " read back";
            sim.clearLogs();
        }
    }
}

} // namespace
