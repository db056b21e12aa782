// Records made in the list editors on a codeplug whose first records are out of use (deleted, so
// their slots keep the fields they had): each stores what its editor shows, and none names a
// record out of use.
#include "editors/lists/Frm_X_GCall_Logic.h"
#include "editors/lists/Frm_X_RomaZone_Logic.h"
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/Frm_X_Zone_Logic.h"
#include "support/EditorFixture.h"

#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/References.h"

namespace {

class MadeRecords : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // Channels 1 to 3, contacts 1 and 2, roaming channels 1 and 2 deleted: out of use, their
        // fields kept.
        for (int i = 0; i < 12; ++i) {
            addChannel(i, QStringLiteral("CH%1").arg(i + 1));
            gChannelList[static_cast<std::size_t>(i)].Valid = i < 3 ? 0 : 1;
        }
        for (int i = 0; i < 6; ++i) {
            addContact(i, 1, 100 + i, QStringLiteral("G%1").arg(i + 1));
            gContactList[static_cast<std::size_t>(i)].Valid = i < 2 ? 0 : 1;
        }
        for (int i = 0; i < 6; ++i) {
            RoamChannelRec& r = gRoamChannelList[static_cast<std::size_t>(i)];
            r.WCName = QStringLiteral("R%1").arg(i + 1);
            r.Valid = i < 2 ? 0 : 1;
        }
        // Zone 1 deleted, its slot still naming channels 1 and 2; zone 3 in use.
        ZoneRec& old = gZoneList[0];
        old.ZoneName = QStringLiteral("Gone") + QChar(u'\0');
        old.MemberSet.CH_Count = 2;
        old.MemberSet.Members = {0, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        old.CurWorkCH = 0;
        old.CurWorkCH_Sub = 1;
        ZoneRec& z3 = gZoneList[2];
        z3.Valid = 1;
        z3.ZoneName = QStringLiteral("Z3") + QChar(u'\0');
        z3.MemberSet.CH_Count = 4;
        z3.MemberSet.Members = {3, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        // Scan list 1 deleted, its priority channels channel 1 and channel 2.
        ScanListRec& s = gScanListTable[0];
        s.Settings.Scn_PriorityCh = 3;
        s.Settings.Scn_PriorityCH1 = 2;
        s.Settings.Scn_PriorityCH2 = 3;
        s.Settings.ExtraSetting = 5;
        s.Settings.Scn_LookBackTimeA = s.Settings.Scn_LookBackTimeB = 5;
        s.Settings.Scn_DropoutDelay = s.Settings.Scn_DwellTime = 1;
    }
    // No reference of record number of this kind names a record out of use.
    static void expectNoneDangles(const char* record, int number)
    {
        const QStringList d = References::DanglingReferences(References::Live(), nullptr, 1000)
                                  .filter(QStringLiteral("%1.").arg(QLatin1String(record)))
                                  .filter(QStringLiteral("of record %1 ").arg(number));
        EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
    }
    // An editor of the list opened on its first row, with the first rows offered moved in.
    template <class Editor>
    static void make(Editor& e, int16_t kind, std::initializer_list<int> rows)
    {
        gCurGrid = kind;
        gGridRow[kind] = 1;
        e.Form_Load();
        take(e.available, rows, [&] { e.CommandIn_Click(); });
    }
    static void take(MemberList& from, std::initializer_list<int> rows, const std::function<void()>& in)
    {
        for (int r : rows) {
            from.setCurrent(r);
            in();
        }
    }
};

TEST_F(MadeRecords, ZoneTakesItsShownAAndBChannels)
{
    Frm_X_Zone_Logic e;
    make(e, ListKind::Zone, {1, 1});
    ASSERT_EQ(e.members.count(), 2);
    const QString a = e.combo1.text(), b = e.combo2.text();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ZoneRec& z = gZoneList[0];
    EXPECT_EQ(z.Valid, 1);
    EXPECT_EQ(Mod_Show_CBL::GetChannelName(z.CurWorkCH, QString()), a);
    EXPECT_EQ(Mod_Show_CBL::GetChannelName(z.CurWorkCH_Sub, QString()), b);
    expectNoneDangles("ZoneRec", 1);
}

TEST_F(MadeRecords, ScanListTakesItsShownPriorityChannelsAndMember)
{
    Frm_X_Scan_Logic e;
    make(e, ListKind::ScanList, {1, 1});
    ASSERT_EQ(e.members.count(), 2);
    const QString p1 = e.combo[Frm_X_Scan_Logic::Priority1].text();
    const QString p2 = e.combo[Frm_X_Scan_Logic::Priority2].text();
    ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    const ScanListRec& s = gScanListTable[0];
    EXPECT_EQ(s.Valid, 1);
    // What the lists showed (nothing shown stores none).
    EXPECT_EQ(p1.isEmpty() ? QString() : Mod_Show_CBL::GetChannelChoiceText(s.Settings.Scn_PriorityCH1, QString()), p1);
    EXPECT_EQ(p2.isEmpty() ? QString() : Mod_Show_CBL::GetChannelChoiceText(s.Settings.Scn_PriorityCH2, QString()), p2);
    expectNoneDangles("ScanListRec", 1);
}

TEST_F(MadeRecords, GroupListAndRoamingZoneNameOnlyRecordsInUse)
{
    Frm_X_GCall_Logic group;
    make(group, ListKind::GCallList, {1, 1});
    ASSERT_EQ(group.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gGCallList[0].Valid, 1);
    EXPECT_EQ(gGCallList[0].G_Count, 2);
    expectNoneDangles("GCallListRec", 1);

    Frm_X_RomaZone_Logic zone;
    make(zone, ListKind::RoamZone, {1});
    ASSERT_EQ(zone.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gRoamZoneList[0].Valid, 1);
    expectNoneDangles("RoamZoneRec", 1);
}

} // namespace
