// The resolution after an import: lists that were not imported keep pointing at records of the
// same names; a refused file commits nothing; roaming zones and scan-list slots.
#include "ImportFixture.h"

#include "SystemAs.h"
#include "codeplug/Mod_Show_CBL.h"

namespace {

class ImportResolve : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        FillFixture();
    }
};

TEST_F(ImportResolve, OnlyContactsMoveTheChannelsAlong)
{
    // The contact file lists "Base" and the Chinese contact in another order.
    const QString p = csv("c.CSV", {"\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", QStringLiteral("\"1\",\"200\",\"张三\",\"L20550\""),
                                    "\"7\",\"100\",\"Base\",\"L20551\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(5, p));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gChannelList[2].Call_ID, 0);  // 张三 now at index 0
    EXPECT_EQ(gChannelList[0].Call_ID, 6);  // Base now at index 6
    // "\"q\"" disappeared; Base stays, and so does the member that named no contact before: the
    // file changed nothing there.
    EXPECT_EQ(gGCallList[0].G_Count, 2);
    EXPECT_EQ(gGCallList[0].Members[0], 6);
    EXPECT_EQ(gGCallList[0].Members[1], 3);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 0);  // the "\"q\"" key finds no contact
}

TEST_F(ImportResolve, OnlyChannelsKeepZonesAndScanLists)
{
    // Channels renumbered: 信道三 first, Alpha second; the unzoned channel dropped.
    const QString p = csv("ch.CSV", {"\"L10000\",\"L20001\",\"L20010\",\"L20020\"", QStringLiteral("\"1\",\"信道三\",\"438.5\",\"L20054\""),
                                     "\"2\",\"Alpha\",\"446.52\",\"L20053\""});
    gAlarm.AnaChan = 0;
    gAlarm.DigiChan = 2;
    EXPECT_TRUE(Mod_List::ImportFromFile(0, p));
    Mod_List::ResolveImportRefs();
    const ZoneRec& z = gZoneList[0];
    EXPECT_EQ(z.MemberSet.CH_Count, 2);
    EXPECT_EQ(z.MemberSet.Members[0], 1);
    EXPECT_EQ(z.MemberSet.Members[1], 0);
    EXPECT_EQ(gZoneList[3].Valid, 1);  // without members before, and left so: the file changed nothing there
    const ScanListRec& s = gScanListTable[1];
    EXPECT_EQ(s.MemberSet.cH_Count, 2);
    EXPECT_EQ(s.MemberSet.MemberChannels[0], 0);
    EXPECT_EQ(s.MemberSet.MemberChannels[1], 1);
    EXPECT_EQ(s.Settings.Scn_PriorityCH2, 2);  // 信道三 at index 0
    EXPECT_EQ(gAlarm.AnaChan, 1);
    EXPECT_EQ(gAlarm.DigiChan, 0);
}

TEST_F(ImportResolve, ListsNoFileReplacedKeepTheirReferences)
{
    // Neither the channels nor the DTMF list are imported: the channel's entry stays as it was.
    gChannelList[0].DTMFCode = 9;  // not defined; code 3 is
    const QString p = csv("m.CSV", {"\"L10000\",\"L23013\"", "\"5\",\"77\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(19, p));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gChannelList[0].DTMFCode, 9);
    EXPECT_EQ(gMdc.IdList[4].Id2, 77);
    EXPECT_EQ(gMdc.IdList[1].Valid, 0);
    EXPECT_TRUE(gImportChanges.isEmpty()) << gImportChanges.join('\n').toStdString();
}

TEST_F(ImportResolve, ScanListSlotsFollowTheirNames)
{
    // Channel 0 in scan lists 2 and 5; list 5 is renamed away by the scan-list import.
    gScanListTable[4].Valid = 1;
    gScanListTable[4].name = QStringLiteral("Five");
    gScanListTable[4].MemberSet.cH_Count = 1;
    gScanListTable[4].MemberSet.MemberChannels[0] = 0;
    gChannelList[0].ScanListIds = {1, 4, 255, 255, 255, 255, 255, 255};
    const QString p = csv("s.CSV", {"\"L10300\",\"L20301\",\"L20303\"", "\"3\",\"Scan B\",\"Alpha\"", "\"4\",\"Other\",\"Alpha\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(3, p));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gChannelList[0].ScanListIds[0], 2);
    EXPECT_EQ(gChannelList[0].ScanListIds[1], 255);
}

TEST_F(ImportResolve, OneKeysAndQuickCalls)
{
    // Quick call 2 is in use, 4 is off; the keys go by their numbers in any order.
    const QString p = csv("k.CSV", {"\"L30330\",\"L30333\",\"L30334\"", "\"4\",\"L30357\",\"Base\"",
                                    "\"1\",\"L30356\",\"QuickCall 2\"", "\"2\",\"L30356\",\"QuickCall 4\"",
                                    "\"3\",\"L30356\",\"QuickCall 9\"", "\"5\",\"L30356\",\"QuickCall\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(14, p));
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 2);
    EXPECT_EQ(gOneTouch.OneKeys[1].CallList, 0);
    EXPECT_EQ(gOneTouch.OneKeys[2].CallList, 0);
    EXPECT_EQ(gOneTouch.OneKeys[3].CallList, 1);
    EXPECT_EQ(gOneTouch.OneKeys[4].CallList, 0);
    // Targets that name no quick call in use are counted; the quick calls no file replaced stay.
    ASSERT_EQ(gImportChanges.size(), 1);
    EXPECT_TRUE(gImportChanges[0].startsWith("L99899 L99959 L99980 3 ")) << gImportChanges[0].toStdString();
    EXPECT_EQ(gOneTouch.QuickCalls[1].Call_ID, 7);
}

TEST_F(ImportResolve, GroupListMembersOnceAndSameNameZones)
{
    const QString g = csv("g.CSV", {"\"L11500\",\"L11501\",\"L11503\"", "\"2\",\"G\",\"Base|Base|\"\"q\"\"|nobody\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(8, g));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gGCallList[1].G_Count, 2);
    EXPECT_EQ(gGCallList[0].Valid, 0);  // not in the file

    Mod_List_Fun::ResetImport();
    gSameName = 1;
    const QString z = csv("z.CSV", {"\"L10200\",\"L20211\",\"L20202\",\"L20202 L99014\",\"L20202 L99015\",",
                                    QStringLiteral("\"1\",\"Z\",\"Alpha|信道三|Alpha\",\"146.52|438.5|-1\",\"146.52|433.5|-1\",")});
    EXPECT_TRUE(Mod_List::ImportFromFile(2, z));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
}

TEST_F(ImportResolve, RoamingZonesByChannelName)
{
    const QString p = csv("rz.CSV", {"\"L10600\",\"L10601\",\"L10602\"", "\"1\",\"A\",\"Roam 3|Roam 1|gone\"", "\"2\",\"B\",\"gone\""});
    EXPECT_TRUE(Mod_List::ImportFromFile(16, p));
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gRoamZoneList[0].RomaCH_Count, 2);
    EXPECT_EQ(gRoamZoneList[0].Members[0], 2);
    EXPECT_EQ(gRoamZoneList[0].Members[1], 0);
    EXPECT_EQ(gRoamZoneList[1].Valid, 0);
}

TEST_F(ImportResolve, NamesLongerThanTheirFieldStillFindTheirRecords)
{
    // Every name here is longer than its field; the records are stored under the names cut to it,
    // and the references by the whole names find them.
    const QString channel = "Repeater Hilltop North", contact = "Contact person long", id = "Radio ID name that is long",
                  group = "Group list with a name longer than its field", roaming = "Roaming channel far away";
    const struct
    {
        int kind;
        QStringList lines;
    } files[] = {
        {0, {"\"L10000\",\"L20001\",\"L20010\",\"L20025\",\"L20026\",\"L20037\"",
             QStringLiteral("\"1\",\"%1\",\"440\",\"%2\",\"%3\",\"%4\"").arg(channel, contact, id, group)}},
        {1, {"\"L10100\",\"L10101\",\"L10103\"", "\"1\",\"5\",\"" + id + "\""}},
        {2, {"\"L10200\",\"L20211\",\"L20202\",\"L20221\"", QStringLiteral("\"1\",\"Hills\",\"%1\",\"%1\"").arg(channel)}},
        {3, {"\"L10300\",\"L20301\",\"L20303\"", "\"1\",\"Scan\",\"" + channel + "\""}},
        {5, {"\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", "\"1\",\"100\",\"" + contact + "\",\"L20551\""}},
        {8, {"\"L11500\",\"L11501\",\"L11503\"", QStringLiteral("\"1\",\"%1\",\"%2\"").arg(group, contact)}},
        {15, {"\"L10700\",\"L10701\",\"L10702\",\"L10705\"", "\"1\",\"410\",\"411\",\"" + roaming + "\""}},
        {16, {"\"L10600\",\"L10601\",\"L10602\"", "\"1\",\"RZ\",\"" + roaming + "\""}},
    };
    for (const auto& f : files)
        ASSERT_TRUE(Mod_List::ImportFromFile(f.kind, csv(QStringLiteral("k%1.CSV").arg(f.kind), f.lines)));
    ASSERT_TRUE(gImportFailures.empty()) << gImportFailures[0].reason.toStdString();
    Mod_List::ResolveImportRefs();
    EXPECT_EQ(gChannelList[0].Call_ID, 0);
    EXPECT_EQ(gChannelList[0].Own_ID, 0);
    EXPECT_EQ(gChannelList[0].GroupID, 1);
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 1);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
    EXPECT_EQ(gScanListTable[0].Valid, 1);
    EXPECT_EQ(gScanListTable[0].MemberSet.MemberChannels[0], 0);
    EXPECT_EQ(gGCallList[0].G_Count, 1);
    EXPECT_EQ(gGCallList[0].Members[0], 0);
    EXPECT_EQ(gRoamZoneList[0].RomaCH_Count, 1);
    EXPECT_EQ(gRoamZoneList[0].Members[0], 0);
}

// In an English codeplug a contact's "é" or "ü" takes two bytes of the radio's field: a cell finds
// such a contact by the name its field keeps (blanks before it dropped), and of two contacts a
// name finds, one stored as it is and one cut to it, the lower.
TEST_F(ImportResolve, ContactsOfNamesLongerThanTheirFieldInAnEnglishCodeplug)
{
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    const auto contact = [](int i, const QString& name) {
        ContactRec& c = gContactList[static_cast<size_t>(i)];
        c.ID = i + 1;
        c.Valid = 1;
        c.Name = name;
        c.Code = 500 + i;
        c.Call_Type = 1;
    };
    const QString jose = QStringLiteral("José Müller-Lüd"), zoe = QStringLiteral("  Zoé Zürich-Zug");
    contact(2, QStringLiteral("Zoé Zürich-Zug"));  // stored as it is, below the one cut to it
    contact(6, zoe);
    contact(8, jose);
    contact(10, QStringLiteral("José Müller-L"));  // stored as it is, above the one cut to it
    contact(12, QStringLiteral("Zoé Zürich"));  // a beginning of the name cut for contact 6
    ASSERT_TRUE(Mod_ListPort::NameBeyondField(ListFileKind::Contact, jose));
    ASSERT_EQ(Mod_ListPort::NameKey(ListFileKind::Contact, jose), QStringLiteral("José Müller-L"));
    ASSERT_EQ(Mod_ListPort::NameKey(ListFileKind::Contact, zoe), QStringLiteral("Zoé Zürich-Zug"));
    const struct
    {
        const char16_t* cell;
        int contact;
    } cases[] = {{u"José Müller-L", 8}, {u"Zoé Zürich-Zug", 2}, {u"Zoé Zürich", 12}};
    for (const auto& c : cases) {
        const QString cell = QString::fromUtf16(c.cell);
        SCOPED_TRACE(cell.toStdString());
        Mod_List_Fun::ResetImport();
        const QString channels = csv("ch.CSV", {"\"L10000\",\"L20001\",\"L20010\",\"L20025\"",
                                                QStringLiteral("\"1\",\"Ch\",\"440\",\"%1\"").arg(cell)});
        ASSERT_TRUE(Mod_List::ImportFromFile(0, channels));
        const QString groups = csv("g.CSV", {"\"L11500\",\"L11501\",\"L11503\"", QStringLiteral("\"1\",\"G\",\"%1\"").arg(cell)});
        ASSERT_TRUE(Mod_List::ImportFromFile(8, groups));
        ASSERT_TRUE(gImportFailures.empty()) << gImportFailures[0].reason.toStdString();
        Mod_List::ResolveImportRefs();
        EXPECT_EQ(gChannelList[0].Call_ID, c.contact);
        ASSERT_EQ(gGCallList[0].G_Count, 1);
        EXPECT_EQ(gGCallList[0].Members[0], c.contact);
    }
}

// A stored name is judged beyond its field or not once and then looked up: a name changed since,
// or counted in another code page, is judged afresh.
TEST_F(ImportResolve, AStoredNameRenamedOrCountedElsewhereIsJudgedAfresh)
{
    ModShowFreFun::SetCodeplugLanguageTag(u"English");
    ContactRec& c = gContactList[0];
    c.Valid = 1;
    const auto fits = [] { return Mod_ListPort::LiveNameView(ListFileKind::Contact, 0).has_value(); };
    c.Name = QStringLiteral("José");
    EXPECT_TRUE(fits());
    // 18 bytes in GBK (the radio's code page on an English PC), 15 in code page 1252.
    c.Name = QStringLiteral("José Müller-Lüd");
    EXPECT_FALSE(fits());
    {
        const SystemAs german("407", "1252", "Soft_English");
        EXPECT_TRUE(fits());
    }
    EXPECT_FALSE(fits());
    c.Name = QStringLiteral("José");
    EXPECT_TRUE(fits());
}

// A name's stored form is worked out once an import and shared by every cell and look-up that
// meets it: whichever meets it first, each gets what the name alone gives, a name the radio cannot
// keep stays as it is, and no refusal is counted for the cells being parsed.
TEST_F(ImportResolve, AStoredNameIsTheSameWhicheverLookUpWorksItOutFirst)
{
    const struct
    {
        int kind;
        const char16_t *cell, *stored;
    } cases[] = {
        {ListFileKind::Contact, u"J\u00fcrgen M\u00fcll00001", u"J\u00fcrgen M\u00fcll000"},
        {ListFileKind::Contact, u"  J\u00fcrgen M\u00fcll00001 ", u"J\u00fcrgen M\u00fcll000"},
        {ListFileKind::Contact, u"Gro\u00df M\u00fcller 00001", u"Gro\u00df M\u00fcller 00001"},
        {ListFileKind::Contact, u"Jo Mayer", u"Jo Mayer"},
        {ListFileKind::Channel, u"Z\u00fcrich 12", u"Z\u00fcrich"},
        {ListFileKind::Channel, u"Kanal 12345", u"Kanal 12"},
    };
    for (const char16_t* tag : {u"English", u"GBK"}) {
        ModShowFreFun::SetCodeplugLanguageTag(tag);
        for (const auto& c : cases)
            for (const bool cellFirst : {true, false}) {
                const QString cell = QString::fromUtf16(c.cell), trimmed = ModShowFreFun::TrimNul(cell);
                SCOPED_TRACE(QString::fromUtf16(tag).toStdString() + " " + cell.toStdString() + (cellFirst ? " cell first" : " look-up first"));
                Mod_List_Fun::ResetImport();
                bool counted = false;
                Mod_ListPort::SetTextRefusalsCounted(&counted);
                QString key;
                if (!cellFirst)
                    key = Mod_ListPort::NameKey(c.kind, trimmed);
                EXPECT_EQ(Mod_ListPort::StoredName(c.kind, cell), QString::fromUtf16(c.stored));
                EXPECT_EQ(Mod_ListPort::StoredName(c.kind, trimmed), QString::fromUtf16(c.stored));
                if (cellFirst)
                    key = Mod_ListPort::NameKey(c.kind, trimmed);
                Mod_ListPort::SetTextRefusalsCounted(nullptr);
                EXPECT_EQ(key, QString::fromUtf16(c.stored));
                EXPECT_FALSE(counted);
            }
    }
}

TEST_F(ImportResolve, ARefusedConflictCommitsNothing)
{
    const CodeplugData before = gCodeplug.work;
    const QString ids = exported(1, "RadioID.CSV");
    // Two private calls of one ID (a group call may share a private call's ID).
    const QString contacts = csv("c.CSV", {"\"L10500\",\"Radio ID\",\"Name\",\"L10505\"", "\"7\",\"1\",\"a\",\"L20550\"",
                                           "\"8\",\"1\",\"b\",\"L20551\"", "\"9\",\"1\",\"c\",\"L20550\""});
    const QString zones = exported(2, "Zone.CSV");
    std::array<QString, 20> paths;
    paths[1] = ids;
    paths[5] = contacts;
    paths[2] = zones;
    Mod_List_Fun::ResetImport();
    EXPECT_TRUE(Mod_List::ImportFromFile(1, ids));
    EXPECT_FALSE(Mod_List::ImportFromFile(5, contacts));
    EXPECT_TRUE(gCodeplug.work == before);
}

} // namespace
