// What a technician meets with list files, case by case, each ending as the rule of record
// identity says: the import changes nothing and asks nothing; or it stores only the files' cells
// and asks nothing; or it asks a question whose items are exactly the references that then
// change (and No changes nothing); or it refuses the file, naming it. Every case is judged by the
// oracle's own settling too, so that nothing changes beyond what is spelled out here.
#include "ImportFixture.h"
#include "ImportSettling.h"

#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Edit_Channel.h"
#include "core/Mod_Edit_Format.h"
#include "listio/Frm_ListFiles_Logic.h"
#include "memmap/ModComm.h"

#include <QDir>
#include <functional>

namespace {

using namespace importoracle;
using platform::Answer;
using References::Field;

ImportChange Item(Field f, int record, int was, int now, ChangeWhy why, int slot = -1)
{
    return {0, f, record, slot, was, now, why};
}

QString Texts(std::vector<ImportChange> items)
{
    std::sort(items.begin(), items.end(), [](const ImportChange& a, const ImportChange& b) {
        return std::tie(a.field, a.record, a.slot, a.was, a.now, a.why) < std::tie(b.field, b.record, b.slot, b.was, b.now, b.why);
    });
    QStringList out;
    for (const ImportChange& c : items)
        out << ItemText(c);
    return out.join(QStringLiteral("\n  "));
}

// Every reference of `was` to entries 1 and 2 of a signalling list (a channel's three fields, the
// quick calls, the alarm) that moves when they go to to(0) and to(1).
std::vector<ImportChange> FollowedEntries(const References::View& was, const std::array<Field, 3>& fields,
                                          References::Target target, const std::function<int(int)>& to)
{
    std::vector<ImportChange> items;
    const auto add = [&](Field f, int record) {
        const std::optional<int> v = References::Get(was, f, record, 0);
        if (References::TargetOf(was, f, record) == target && v && (*v == 0 || *v == 1) && to(*v) != *v)
            items.push_back(Item(f, record, *v, to(*v), ChangeWhy::Followed));
    };
    for (Field f : fields)
        for (int c = 0; c < 5; ++c)
            add(f, c);
    for (int q = 0; q < 4; ++q)
        add(Field::QuickCallEntry, q);
    add(Field::AlarmTone, 0);
    return items;
}

enum class End {
    Identity,   // nothing asked, nothing changed
    OnlyCells,  // nothing asked, nothing changed but what the files' cells say
    Asked,      // asked; No changes nothing; Yes changes exactly what the items name
    Refused,    // the file refused, named, nothing changed
};

class ImportIdentity : public ImportFixture
{
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        Base();
    }

    static void Channel(int i, const QString& name, double rx, int type)
    {
        ChannelRec& c = gChannelList[static_cast<size_t>(i)];
        c = gDefaultChannel;
        c.ID = static_cast<int16_t>(i + 1);
        c.Valid = 1;
        c.Name = name;
        c.RX_Fre = rx;
        c.Type = static_cast<int16_t>(type);
        c.RPGA = 0;
        c.DTMFCode = c.RPGRCODE_2T = c.RPGRCODE_5T = c.ExtValue = 0;
        c.ExtOptions.fill(0);
        c.Call_ID = 0;
        c.Own_ID = 0;
        c.GroupID = 0;
        c.EMG_Key = 0;
        c.R2ToneDecGroup = 0;
        c.ScanListIds.fill(255);
    }
    static void Zone(int i, const QString& name, std::initializer_list<int16_t> members, int a, int b)
    {
        ZoneRec& z = gZoneList[static_cast<size_t>(i)];
        z.ID = static_cast<int16_t>(i + 1);
        z.Valid = 1;
        z.ZoneName = name;
        z.MemberSet.Members.fill(-1);
        z.MemberSet.CH_Count = static_cast<int16_t>(members.size());
        std::copy(members.begin(), members.end(), z.MemberSet.Members.begin());
        z.CurWorkCH = static_cast<int16_t>(a);
        z.CurWorkCH_Sub = static_cast<int16_t>(b);
    }
    // A second scan list copied from the first, its members on the channels given, each scanned in
    // the zone beside it.
    static ScanListRec& ScanList2(std::initializer_list<int16_t> channels, std::initializer_list<int16_t> zones)
    {
        ScanListRec& s = gScanListTable[1];
        s = gScanListTable[0];
        s.ID = 2;
        s.name = QStringLiteral("Scan 2");
        s.MemberSet.MemberChannels.fill(-1);
        s.MemberSet.MemberAux.fill(-1);
        s.MemberSet.cH_Count = static_cast<int16_t>(channels.size());
        std::copy(channels.begin(), channels.end(), s.MemberSet.MemberChannels.begin());
        std::copy(zones.begin(), zones.end(), s.MemberSet.MemberAux.begin());
        return s;
    }
    static void Contact(int i, const QString& name, int32_t code, int type)
    {
        ContactRec& c = gContactList[static_cast<size_t>(i)];
        c.ID = i + 1;
        c.Valid = 1;
        c.Name = name;
        c.Code = code;
        c.Call_Type = static_cast<int16_t>(type);
    }

    // Channels Alpha (analog), Bravo, Charlie (digital), Delta (analog), Echo (digital); zone A
    // of the first three (A Bravo, B Charlie), zone B of Delta and Echo whose A and B are channels
    // 1 and 2 as a radio read leaves them, and a zone in use without members; a scan list of
    // Bravo, Delta (recorded in zone A, which does not hold it) and Echo, Bravo its priority
    // channel, Echo its designated revert member; entries 1 to 3 of DTMF and 1 and 2 of two-tone,
    // five-tone and ZDC1200, every channel on entry 1 of the systems it does not signal with;
    // three roaming zones, the second current; report channels, alarm, zone bar, key, quick call.
    static void Base()
    {
        ModInitData::InitAllTables();
        ClearLists();
        gZoneBarsList.fill({});
        for (ZoneBarsRec& z : gZoneBarsList)
            z.Zone2 = 255;
        Channel(0, QStringLiteral("Alpha"), 431.0, 0);
        Channel(1, QStringLiteral("Bravo"), 432.0, 1);
        Channel(2, QStringLiteral("Charlie"), 433.0, 1);
        Channel(3, QStringLiteral("Delta"), 434.0, 0);
        Channel(4, QStringLiteral("Echo"), 435.0, 1);
        gChannelList[0].RPGA = 1;  // DTMF, on entry 2
        gChannelList[0].DTMFCode = 1;
        gChannelList[0].ScanListIds[0] = 0;
        gChannelList[1].GroupID = 1;
        gChannelList[1].EMG_Key = 1;
        gChannelList[2].R2ToneDecGroup = 1;
        Contact(0, QStringLiteral("Base"), 100, 1);
        Contact(1, QStringLiteral("Ann"), 200, 0);
        Contact(2, QStringLiteral("Crew"), 300, 1);
        gRadioIdList[0] = {1, 1, 1234567, 0, QStringLiteral("Own"), {}, {}};
        GCallListRec& g = gGCallList[0];
        g.ID = 1;
        g.Valid = 1;
        g.G_Name = QStringLiteral("G1");
        g.Members.fill(-1);
        g.G_Count = 2;
        g.Members[0] = 0;
        g.Members[1] = 2;
        Zone(0, QStringLiteral("Zone A"), {0, 1, 2}, 1, 2);
        Zone(1, QStringLiteral("Zone B"), {3, 4}, 0, 1);
        Zone(2, QStringLiteral("Quiet"), {}, 0, 4);
        ScanListRec& s = gScanListTable[0];
        s.ID = 1;
        s.Valid = 1;
        s.name = QStringLiteral("Scan 1");
        s.MemberSet.MemberChannels.fill(-1);
        s.MemberSet.MemberAux.fill(-1);
        s.MemberSet.cH_Count = 3;
        s.MemberSet.MemberChannels[0] = 1;
        s.MemberSet.MemberAux[0] = 0;
        s.MemberSet.MemberChannels[1] = 3;
        s.MemberSet.MemberAux[1] = 0;
        s.MemberSet.MemberChannels[2] = 4;
        s.MemberSet.MemberAux[2] = 1;
        s.Settings.Scn_PriorityCh = 1;
        s.Settings.Scn_PriorityCH1 = 1 + 2;
        s.Settings.Scn_PriorityCH2 = 0;
        s.Settings.Scn_RevertCh = 8;
        s.Settings.ExtraSetting = 2;
        s.Settings.Scn_LookBackTimeA = 15;
        s.Settings.Scn_LookBackTimeB = 15;
        s.Settings.Scn_DropoutDelay = 10;
        s.Settings.Scn_DwellTime = 10;
        for (int i = 0; i < 3; ++i)
            gDtmf.Codes[static_cast<size_t>(i)] = {FixedText<16>(QString::number(123 + 111 * i)), 3};
        for (int i = 0; i < 2; ++i) {
            Tone2CodeRec& t = gTone2.Codes[static_cast<size_t>(i)];
            t.ID = static_cast<int16_t>(i + 1);
            t.Valid = 1;
            t.FirstTone = 1000 + 100 * i;
            t.SecondTone = 0;
            Tone5CodeRec& f = gTone5.IdList[static_cast<size_t>(i)];
            f.ID = static_cast<int16_t>(i + 1);
            f.Valid = 1;
            f.Tones = QStringLiteral("1234") + QString::number(i + 5);
            f.ToneCount = 5;
            f.ToneLong = 70;
            MdcIdRec& m = gMdc.IdList[static_cast<size_t>(i)];
            m.Valid = 1;
            m.Option2 = 0;
            m.Id2 = 0x1234 + i;
        }
        gOneTouch.QuickCalls[0] = {1, 3};  // DTMF entry 3
        gOneTouch.OneKeys[0].CallAttr = 2;
        gOneTouch.OneKeys[0].CallList = 2;  // Ann
        gRoamChannelList[0] = {1, 410.5, 415.5, 3, 1, QStringLiteral("R1")};
        gRoamChannelList[1] = {1, 411.5, 416.5, 3, 1, QStringLiteral("R2")};
        SetRoamZone(0, QStringLiteral("RZ1"), {0});
        SetRoamZone(1, QStringLiteral("RZ2"), {1});
        SetRoamZone(2, QStringLiteral("RZ3"), {0, 1});
        gOption.Work_Zone1 = 1;
        gOption.GpsUpDateChan = 2;       // Bravo
        gOption.MsgUpDateCH = 3;         // Charlie
        gOption.UserRecordUpDateCH = 5;  // Echo
        gOption.CurRoamZone = 1;         // RZ2
        gAlarm.ToneType = 1;
        gAlarm.Tone_ID = 0;  // DTMF entry 1
        gAlarm.AnaChan = 0;
        gAlarm.DigiChan = 1;
        gAprs.DigiUpChan.fill(0);
        gAprs.DigiUpChan[0] = 2;  // Bravo
        gAprs.DigiUpChan[1] = 3;  // Charlie
        gZoneBarsList[0].Zone1 = 1;  // on, in zone B
        gZoneBarsList[0].Zone2 = 1;
        gEncryptKeyList[0].key_id = 5;
        gEncryptKeyList[0].EMG_Key = QStringLiteral("1234");
        gEncryptKeyList[0].aes_key_num = 4;
        gTone2DecodeList[0].Valid = 1;
        gTone2DecodeList[0].FirstTone = 1200;
    }

    // The set exported into a folder of its own.
    ExportedSet exportAll(const QString& name)
    {
        QDir().mkpath(path(name));
        return ExportSet(path(name));
    }

    static QString NumberCell(const Table& t, int kind, int row)
    {
        const std::vector<int> at = MapHeader(t, Columns(kind));
        const auto no = std::find(at.begin(), at.end(), 0);
        return t.rows[row].value(static_cast<qsizetype>(no - at.begin()));
    }
    // The row of a file whose cell of column k holds text.
    static int RowOf(const Table& t, int kind, int k, const QString& text)
    {
        const std::vector<int> at = MapHeader(t, Columns(kind));
        const auto h = std::find(at.begin(), at.end(), k);
        for (qsizetype r = 0; r < t.rows.size(); ++r)
            if (Clean(t.rows[r].value(static_cast<qsizetype>(h - at.begin()))) == text)
                return static_cast<int>(r);
        ADD_FAILURE() << "no row holds " << text.toStdString() << " in kind " << kind;
        return 0;
    }
    static QString& CellOf(Table& t, int kind, int row, int k)
    {
        const std::vector<int> at = MapHeader(t, Columns(kind));
        const auto h = std::find(at.begin(), at.end(), k);
        return t.rows[row][static_cast<qsizetype>(h - at.begin())];
    }
    // The number cells of the rows of numbers x and y swapped; the two rows (-1 where none).
    static std::pair<int, int> SwapNumbers(Table& t, int kind, int x, int y)
    {
        int a = -1, b = -1;
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r) {
            if (Clean(NumberCell(t, kind, r)) == QString::number(x))
                a = r;
            if (Clean(NumberCell(t, kind, r)) == QString::number(y))
                b = r;
        }
        if (a >= 0 && b >= 0) {
            CellOf(t, kind, a, 0) = QString::number(y);
            CellOf(t, kind, b, 0) = QString::number(x);
        }
        return {a, b};
    }
    static void DropRow(Table& t, int row)
    {
        t.rows.removeAt(row);
        t.lines.removeAt(row);
    }
    // Every name cell and every reference to a record of the kind: a and b swapped.
    static void SwapNames(std::map<int, Table>& tables, int kind, const QString& a, const QString& b)
    {
        const auto swapped = [&](const QString& n) { return n == a ? b : n == b ? a : n; };
        for (auto& [k, t] : tables) {
            const std::vector<Column> cols = Columns(k);
            const std::vector<int> at = MapHeader(t, cols);
            for (QStringList& row : t.rows)
                for (size_t h = 0; h < at.size() && h < static_cast<size_t>(row.size()); ++h) {
                    if (at[h] < 0)
                        continue;
                    const Column& c = cols[static_cast<size_t>(at[h])];
                    QString& cell = row[static_cast<qsizetype>(h)];
                    if ((k == kind && at[h] == NameColumn(cols)) || (c.type == Cell::Ref && c.refKind == kind))
                        cell = swapped(cell);
                    else if (c.type == Cell::RefList && c.refKind == kind) {
                        QStringList names = cell.split(QLatin1Char('|'));
                        for (QString& n : names)
                            n = swapped(n);
                        cell = names.join(QLatin1Char('|'));
                    }
                }
        }
    }

    // Imports the set whole (alone < 0) or the file of kind alone, with the edited tables in
    // place of the exported ones, into the codeplug before; and checks the end.
    void expectEnd(const Data& before, const ExportedSet& set, const std::map<int, Table>& edited, int alone, End end,
                   const std::vector<ImportChange>& items = {}, const std::function<void()>& check = {})
    {
        for (const auto& [kind, table] : set.tables)
            writeFile(set.paths.at(kind), TableBytes(edited.count(kind) ? edited.at(kind) : table, kind));
        const auto run = [&](Answer a) {
            gCodeplug.work = before;
            return alone < 0 ? ImportSet(set.index, a) : ImportOne(alone, set.paths.at(alone), a);
        };
        std::map<int, Table> files;
        for (const auto& [kind, table] : set.tables)
            if (Mod_ListPort::IsImportRead(kind) && (alone < 0 || kind == alone))
                files[kind] = edited.count(kind) ? edited.at(kind) : table;
        Outcome o = run(Answer::No);
        Snap after = Take();
        const std::string said = o.text().toStdString();
        if (end == End::Refused) {
            EXPECT_FALSE(o.refused.empty()) << said;
            for (int kind : o.refused)
                EXPECT_TRUE(o.failures.join(QLatin1Char(' ')).contains(QFileInfo(set.paths.at(kind)).fileName())) << said;
            EXPECT_TRUE(recorddiff::Diff(before, *after).isEmpty()) << Lines(recorddiff::Diff(before, *after)).toStdString();
            return;
        }
        EXPECT_TRUE(o.refused.empty()) << said;
        if (end == End::Asked) {
            EXPECT_TRUE(o.changeAsked()) << "not asked: " << said;
            if (o.changeAsked()) {
                EXPECT_TRUE(recorddiff::Diff(before, *after).isEmpty())
                    << "answered No, yet changed:\n  " << Lines(recorddiff::Diff(before, *after)).toStdString();
                o = run(Answer::Yes);
            }
            after = Take();
            EXPECT_TRUE(o.completed) << o.text().toStdString();
            std::vector<ImportChange> got = gImportChangeItems;
            for (ImportChange& c : got)
                c.change = 0;
            EXPECT_EQ(Texts(got).toStdString(), Texts(items).toStdString()) << "the question's items (got) against the rule's (want)\n  " << o.text().toStdString();
        } else {
            EXPECT_FALSE(o.asked()) << said;
            EXPECT_TRUE(o.complete()) << said;
            EXPECT_TRUE(gImportChangeItems.empty()) << Texts(gImportChangeItems).toStdString();
            if (end == End::Identity) {
                EXPECT_TRUE(recorddiff::Diff(before, *after).isEmpty())
                    << "changed:\n  " << Lines(recorddiff::Diff(before, *after)).toStdString();
            }
        }
        // The walk names every field it changes: nothing is left to the self-check.
        EXPECT_TRUE(gImportUnexplained.isEmpty()) << gImportUnexplained.join(QStringLiteral("\n  ")).toStdString();
        const Verdict v = Judge(before, *after, files, gImportChangeItems);
        EXPECT_TRUE(v.ok()) << v.text();
        EXPECT_EQ(v.asks, end == End::Asked) << v.text();
        if (check)
            check();
    }
};

// Exported and imported unchanged, whole and file by file: nothing asked, nothing changed.
TEST_F(ImportIdentity, TheCodeplugOfTheCasesIsAFixedPoint)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("fixed"));
    ASSERT_TRUE(set.ok) << set.messages.join(' ').toStdString();
    expectEnd(*before, set, {}, -1, End::Identity);
    for (const auto& [kind, table] : set.tables)
        if (Mod_ListPort::IsImportRead(kind)) {
            SCOPED_TRACE(kind);
            expectEnd(*before, set, {}, kind, End::Identity);
        }
}

// The program's own export saved again by a spreadsheet, which writes numbers as numbers
// ("123.0" as 123, "439.82500" as 439.825; a "+" or blanks as typed): nothing asked, no field
// changed, whole and file by file. A channel on CTCSS keeps the DCS code its record holds beside
// the tone, a field the file has no column for; and a transmit frequency typed anew stores its
// shift on the 10 Hz the radio keeps, as the channel editor stores it.
TEST_F(ImportIdentity, ASpreadsheetsReSaveChangesNothing)
{
    ChannelRec& bravo = gChannelList[1];
    bravo.RX_Fre = 439.825;
    Mod_Edit::SetTxFreq(bravo, 439.225);
    bravo.Enc_Type = 1;
    bravo.Enc_CTCSS = static_cast<int16_t>(Mod_Edit::CtcssToneList().indexOf(QStringLiteral("123.0")));
    bravo.Enc_DCS = 492;
    bravo.Dec_Type = 1;
    bravo.Dec_CTCSS = static_cast<int16_t>(Mod_Edit::CtcssToneList().size() - 1);
    bravo.Define_CTCSS = 1230 + 1;  // 123.1, no tone of the list
    bravo.Dec_DCS = 23;
    ASSERT_GE(bravo.Enc_CTCSS, 0);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("spreadsheet"));
    std::map<int, Table> edited = set.tables;
    int way = 0, cells = 0;
    for (auto& [kind, t] : edited)
        cells += AsSpreadsheetSaves(t, kind, [&way] { return way++ % 3; });
    Table& channels = edited.at(ListFileKind::Channel);
    const int row = RowOf(channels, ListFileKind::Channel, 1, QStringLiteral("Bravo"));
    const QString tx = Clean(CellOf(channels, ListFileKind::Channel, row, 8));
    EXPECT_NE(tx, QStringLiteral("123.0"));
    EXPECT_EQ(platform::num::toDouble(tx), 123.0);
    EXPECT_GT(cells, 50);
    expectEnd(*before, set, edited, -1, End::Identity);
    for (const auto& [kind, table] : set.tables)
        if (Mod_ListPort::IsImportRead(kind)) {
            SCOPED_TRACE(kind);
            expectEnd(*before, set, edited, kind, End::Identity);
        }
    // A number the spreadsheet shows rounded, as a scientific format shows a radio ID of 1234567
    // ("1.23E+06"), is what it wrote of the ID, never typed: kept and named, stored as written
    // when asked for so; another number is a change of its cell.
    Table ids = edited.at(ListFileKind::RadioId);
    QString& id = CellOf(ids, ListFileKind::RadioId, RowOf(ids, ListFileKind::RadioId, 2, QStringLiteral("Own")), 1);
    id = QStringLiteral("1.23E+06");
    writeFile(set.paths.at(ListFileKind::RadioId), TableBytes(ids, ListFileKind::RadioId));
    gCodeplug.work = *before;
    Outcome o = ImportOne(ListFileKind::RadioId, set.paths.at(ListFileKind::RadioId), Answer::No);
    EXPECT_TRUE(o.questions.size() == 1 && o.questions[0].startsWith(NumberQuestionHead(1))
                && o.questions[0].contains(T(98151).arg(QStringLiteral("1.23E+06"), QStringLiteral("1234567"))))
        << o.text().toStdString();
    EXPECT_TRUE(o.complete()) << o.text().toStdString();
    EXPECT_EQ(gRadioIdList[0].Code, 1234567);
    gCodeplug.work = *before;
    o = ImportOne(ListFileKind::RadioId, set.paths.at(ListFileKind::RadioId), Answer::Yes);
    EXPECT_EQ(gRadioIdList[0].Code, 1230000) << o.text().toStdString();
    id = QStringLiteral("1.24E+06");
    expectEnd(*before, set, {{ListFileKind::RadioId, ids}}, ListFileKind::RadioId, End::OnlyCells, {},
              [] { EXPECT_EQ(gRadioIdList[0].Code, 1240000); });
    // A transmit frequency typed anew: the shift on the grid, not a difference of doubles.
    Table moved = set.tables.at(ListFileKind::Channel);
    CellOf(moved, ListFileKind::Channel, row, 3) = QStringLiteral("439.22");
    expectEnd(*before, set, {{ListFileKind::Channel, moved}}, ListFileKind::Channel, End::OnlyCells, {}, [] {
        EXPECT_EQ(gChannelList[1].Dup, 2);
        EXPECT_EQ(gChannelList[1].Offset_Fre, 0.605);
        EXPECT_EQ(gChannelList[1].Enc_DCS, 492);
    });
}

// A channel's shift worked out from its two frequency cells is stored on the 10 Hz the radio keeps
// it in, as the channel editor stores it, never as the difference of two doubles: RX 456.80000
// and TX 461.83750 give a shift of 5.0375 (not 5.037499999999966), in a row typed anew and in a
// new row, above and below the receive frequency, and what the file says back is what it holds.
TEST_F(ImportIdentity, AShiftWorkedOutFromTwoFrequencyCells)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("shift"));
    const int ch = ListFileKind::Channel;
    struct Case
    {
        const char* rx;
        const char* tx;
        int dup;
        double shift;
    };
    for (const Case& c : {Case{"456.80000", "461.83750", 1, 5.0375}, Case{"461.83750", "456.80000", 2, 5.0375},
                          Case{"456.8", "461.8375", 1, 5.0375}, Case{"470.00625", "465.00000", 2, 5.00625}}) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(QLatin1String(c.rx), QLatin1String(c.tx)).toStdString());
        Table t = set.tables.at(ch);
        const int row = RowOf(t, ch, 1, QStringLiteral("Bravo"));
        CellOf(t, ch, row, 2) = QLatin1String(c.rx);
        CellOf(t, ch, row, 3) = QLatin1String(c.tx);
        QStringList added = t.rows[row];
        t.rows << added;
        t.lines << t.lines.back() + 1;
        const int last = static_cast<int>(t.rows.size()) - 1;
        CellOf(t, ch, last, 0) = QStringLiteral("20");
        CellOf(t, ch, last, 1) = QStringLiteral("Newcomer");
        expectEnd(*before, set, {{ch, t}}, ch, End::OnlyCells, {}, [&] {
            for (const size_t i : {size_t(1), size_t(19)}) {
                const ChannelRec& r = gChannelList[i];
                EXPECT_EQ(r.Dup, c.dup) << i;
                EXPECT_EQ(r.Offset_Fre, c.shift) << i;
                EXPECT_EQ(Mod_Edit::GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre), Mod_Edit::GetFreqText(platform::num::toDouble(QLatin1String(c.tx)).value_or(0)));
            }
        });
    }
}

// 1. Row 1 of a signalling list deleted: every channel holding entry 1 (stored 0) of that system,
// whether it signals with it or not, and the alarm's entry 1, move to the lowest defined entry.
TEST_F(ImportIdentity, EntryOneOfASignallingListDeleted)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("entry1"));
    const std::pair<int, std::array<Field, 3>> lists[] = {
        {ListFileKind::DtmfCode, {Field::ChannelDtmf, Field::ChannelDtmf2, Field::ChannelDtmf3}},
        {ListFileKind::Tone2Code, {Field::ChannelTone2, Field::ChannelTone2b, Field::ChannelTone2c}},
        {ListFileKind::Tone5Code, {Field::ChannelTone5, Field::ChannelTone5b, Field::ChannelTone5c}},
        {ListFileKind::MdcCode, {Field::ChannelMdc, Field::ChannelMdc2, Field::ChannelMdc3}}};
    for (const auto& [kind, fields] : lists) {
        SCOPED_TRACE(kind);
        Table t = set.tables.at(kind);
        DropRow(t, 0);
        std::vector<ImportChange> items;
        for (Field f : fields)
            for (int c = 0; c < 5; ++c)
                if (References::Get(ViewOf(*before), f, c, 0) == 0)
                    items.push_back(Item(f, c, 0, 1, ChangeWhy::Gone));
        if (kind == ListFileKind::DtmfCode)
            items.push_back(Item(Field::AlarmTone, 0, 0, 1, ChangeWhy::Gone));
        expectEnd(*before, set, {{kind, t}}, kind, End::Asked, items, [&] {
            EXPECT_EQ(gChannelList[0].DTMFCode, 1);   // entry 2, which stays
            EXPECT_EQ(gOneTouch.QuickCalls[0].Call_ID, 3);
        });
    }
}

// 2. A channel deleted that zones name as their A or B channel, members or not: each moves to
// the zone's first member (B: the first other than A); a zone without members keeps them.
TEST_F(ImportIdentity, AChannelAZoneNamesAsAOrBDeleted)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("ab"));
    const int ch = ListFileKind::Channel;
    {
        SCOPED_TRACE("channel 1, Alpha");
        Table t = set.tables.at(ch);
        DropRow(t, RowOf(t, ch, 1, QStringLiteral("Alpha")));
        expectEnd(*before, set, {{ch, t}}, ch, End::Asked,
                  {Item(Field::ZoneMembers, 0, 0, -1, ChangeWhy::Gone), Item(Field::ZoneA, 1, 0, 3, ChangeWhy::Gone),
                   // The zone without members keeps its number, naming nothing: said so.
                   Item(Field::ZoneA, 2, 0, -1, ChangeWhy::Gone), Item(Field::AlarmAnalogChannel, 0, 0, 3, ChangeWhy::Gone)},
                  [] {
                      EXPECT_EQ(gZoneList[2].CurWorkCH, 0);  // the zone without members keeps its own
                      EXPECT_EQ(gZoneList[1].CurWorkCH_Sub, 1);
                  });
    }
    {
        SCOPED_TRACE("channel 2, Bravo");
        Table t = set.tables.at(ch);
        DropRow(t, RowOf(t, ch, 1, QStringLiteral("Bravo")));
        expectEnd(*before, set, {{ch, t}}, -1, End::Asked,
                  {Item(Field::ZoneMembers, 0, 1, -1, ChangeWhy::Gone), Item(Field::ZoneA, 0, 1, 0, ChangeWhy::Gone),
                   Item(Field::ZoneB, 1, 1, 3, ChangeWhy::Gone), Item(Field::ScanMembers, 0, 1, -1, ChangeWhy::Gone),
                   Item(Field::ScanPriority1, 0, 1, 3, ChangeWhy::Gone), Item(Field::ScanRevertMember, 0, 2, 1, ChangeWhy::Followed),
                   Item(Field::AlarmDigitalChannel, 0, 1, 2, ChangeWhy::Gone), Item(Field::GpsChannel, 0, 1, -1, ChangeWhy::Gone),
                   Item(Field::AprsChannels, 0, 1, -1, ChangeWhy::Gone, 0)});
    }
}

// A member deleted: its zone loses that member alone (B, which named it, moves to the first
// member other than A), and the question names each of them.
TEST_F(ImportIdentity, AZoneMemberDeleted)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("member"));
    const int ch = ListFileKind::Channel;
    Table t = set.tables.at(ch);
    DropRow(t, RowOf(t, ch, 1, QStringLiteral("Charlie")));
    expectEnd(*before, set, {{ch, t}}, ch, End::Asked,
              {Item(Field::ZoneMembers, 0, 2, -1, ChangeWhy::Gone), Item(Field::ZoneB, 0, 2, 0, ChangeWhy::Gone),
               Item(Field::MsgChannel, 0, 2, -1, ChangeWhy::Gone), Item(Field::AprsChannels, 0, 2, -1, ChangeWhy::Gone, 1)},
              [] {
                  EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
                  EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
                  EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 1);
              });
}

// 3. The "No." cells of two channel rows swapped: the records move, and every reference to either
// follows it (members, A and B in or outside the members, priority, alarm, report and APRS
// channels); each record keeps its own references.
TEST_F(ImportIdentity, TwoChannelRowsRenumbered)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("renumbered"));
    const int ch = ListFileKind::Channel;
    Table t = set.tables.at(ch);
    const int bravo = RowOf(t, ch, 1, QStringLiteral("Bravo")), charlie = RowOf(t, ch, 1, QStringLiteral("Charlie"));
    std::swap(CellOf(t, ch, bravo, 0), CellOf(t, ch, charlie, 0));
    const auto F = ChangeWhy::Followed;
    expectEnd(*before, set, {{ch, t}}, ch, End::Asked,
              {Item(Field::ZoneMembers, 0, 1, 2, F), Item(Field::ZoneMembers, 0, 2, 1, F), Item(Field::ZoneA, 0, 1, 2, F),
               Item(Field::ZoneB, 0, 2, 1, F), Item(Field::ZoneB, 1, 1, 2, F), Item(Field::ScanMembers, 0, 1, 2, F),
               Item(Field::ScanPriority1, 0, 1, 2, F), Item(Field::AlarmDigitalChannel, 0, 1, 2, F),
               Item(Field::GpsChannel, 0, 1, 2, F), Item(Field::MsgChannel, 0, 2, 1, F), Item(Field::AprsChannels, 0, 1, 2, F, 0),
               Item(Field::AprsChannels, 0, 2, 1, F, 1)},
              [] {
                  EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[2].Name).toStdString(), "Bravo");
                  EXPECT_EQ(gChannelList[2].GroupID, 1);
                  EXPECT_EQ(gChannelList[2].EMG_Key, 1);
                  EXPECT_EQ(gChannelList[1].R2ToneDecGroup, 1);
                  EXPECT_EQ(gOption.GpsUpDateChan, 3);
                  EXPECT_EQ(gAprs.DigiUpChan[0], 3);
              });
}

// 4. The current roaming zone, stored as its place among the roaming zones in use, names the zone
// of that place by the zone's own number. Deleted, it falls back to the first place, asked;
// another zone deleted before it, its place shifts and it names the same zone at the same number:
// nothing asked; its zone moved to another number, its place shifting or not: asked, followed.
TEST_F(ImportIdentity, TheCurrentRoamingZone)
{
    const int rz = ListFileKind::RoamZone;
    // Every place carries its number, as a codeplug's do (a zone moved there takes it).
    for (size_t i = 0; i < gRoamZoneList.size(); ++i)
        gRoamZoneList[i].ID = static_cast<int16_t>(i + 1);
    const Snap base = Take();
    {
        const Snap before = Take();
        const ExportedSet set = exportAll(QStringLiteral("roam"));
        {
            SCOPED_TRACE("RZ2, the current one, deleted");
            Table t = set.tables.at(rz);
            DropRow(t, RowOf(t, rz, 1, QStringLiteral("RZ2")));
            expectEnd(*before, set, {{rz, t}}, rz, End::Asked, {Item(Field::CurrentRoamZone, 0, 1, 0, ChangeWhy::Gone)});
        }
        {
            SCOPED_TRACE("RZ1, before it, deleted");
            Table t = set.tables.at(rz);
            DropRow(t, RowOf(t, rz, 1, QStringLiteral("RZ1")));
            expectEnd(*before, set, {{rz, t}}, rz, End::OnlyCells, {}, [] {
                EXPECT_EQ(gOption.CurRoamZone, 0);  // RZ2, numbered 2, is the first in use now
                EXPECT_EQ(NameOf(gCodeplug.work, ListFileKind::RoamZone, 1), QStringLiteral("RZ2"));
            });
        }
        {
            SCOPED_TRACE("RZ2 moved to number 64, after RZ3");
            Table t = set.tables.at(rz);
            CellOf(t, rz, RowOf(t, rz, 1, QStringLiteral("RZ2")), 0) = QStringLiteral("64");
            expectEnd(*before, set, {{rz, t}}, rz, End::Asked, {Item(Field::CurrentRoamZone, 0, 1, 2, ChangeWhy::Followed)}, [] {
                EXPECT_EQ(gOption.CurRoamZone, 2);
                EXPECT_EQ(NameOf(gCodeplug.work, ListFileKind::RoamZone, 63), QStringLiteral("RZ2"));
            });
        }
    }
    {
        SCOPED_TRACE("RZ3, the current one, moved to number 64: its place stays the third");
        gCodeplug.work = *base;
        gOption.CurRoamZone = 2;
        const Snap before = Take();
        const ExportedSet set = exportAll(QStringLiteral("roam3"));
        Table t = set.tables.at(rz);
        CellOf(t, rz, RowOf(t, rz, 1, QStringLiteral("RZ3")), 0) = QStringLiteral("64");
        expectEnd(*before, set, {{rz, t}}, rz, End::Asked, {Item(Field::CurrentRoamZone, 0, 2, 2, ChangeWhy::Followed)}, [] {
            EXPECT_EQ(gOption.CurRoamZone, 2);
            EXPECT_EQ(NameOf(gCodeplug.work, ListFileKind::RoamZone, 63), QStringLiteral("RZ3"));
        });
    }
}

// 5. A zone deleted that scan-list members are recorded in, holding their channel or not: each
// member is scanned in the lowest zone that holds its channel, and leaves the list where none
// does; a zone file with only its title row takes every zone, and so every member.
TEST_F(ImportIdentity, AZoneScanListMembersAreRecordedIn)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("memberzone"));
    const int zn = ListFileKind::Zone;
    {
        SCOPED_TRACE("zone A");
        Table t = set.tables.at(zn);
        DropRow(t, RowOf(t, zn, 1, QStringLiteral("Zone A")));
        expectEnd(*before, set, {{zn, t}}, zn, End::Asked,
                  // Its channel is in the codeplug, in no zone now.
                  {Item(Field::ScanMembers, 0, 1, -1, ChangeWhy::NotMember), Item(Field::ScanMemberZones, 0, 0, 1, ChangeWhy::Gone),
                   Item(Field::ScanPriority1, 0, 1, 3, ChangeWhy::NotMember),
                   Item(Field::ScanRevertMember, 0, 2, 1, ChangeWhy::Followed)});
    }
    {
        SCOPED_TRACE("only the title row");
        Table t = set.tables.at(zn);
        t.rows.clear();
        t.lines.clear();
        expectEnd(*before, set, {{zn, t}}, zn, End::Asked,
                  {Item(Field::ScanMembers, 0, 1, -1, ChangeWhy::NotMember), Item(Field::ScanMembers, 0, 3, -1, ChangeWhy::NotMember),
                   Item(Field::ScanMembers, 0, 4, -1, ChangeWhy::NotMember), Item(Field::ScanMembers, 0, -1, -1, ChangeWhy::Emptied),
                   Item(Field::ChannelScanLists, 0, 0, -1, ChangeWhy::Gone), Item(Field::ZoneBarZone, 0, 1, -1, ChangeWhy::Gone),
                   // No zone to fall back to: it keeps its number, naming nothing, and says so.
                   Item(Field::WorkZone, 0, 1, -1, ChangeWhy::Gone)},
                  [] { EXPECT_EQ(gOption.Work_Zone1, 1); });
    }
}

// A zone deleted that a zone bar names (the bars' file is not imported): the bar names none.
TEST_F(ImportIdentity, AZoneAZoneBarNamesDeleted)
{
    gZoneBarsList[1].Zone1 = 1;  // on, in Quiet
    gZoneBarsList[1].Zone2 = 2;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("bar"));
    const int zn = ListFileKind::Zone;
    Table t = set.tables.at(zn);
    DropRow(t, RowOf(t, zn, 1, QStringLiteral("Quiet")));
    expectEnd(*before, set, {{zn, t}}, -1, End::Asked, {Item(Field::ZoneBarZone, 1, 2, -1, ChangeWhy::Gone)},
              [] { EXPECT_EQ(gZoneBarsList[1].Zone2, 255); });
}

// 6. Two names swapped in the channel file only: the records are renamed where they stand, and
// every member and A or B channel stays with its record; nothing is asked.
TEST_F(ImportIdentity, TwoNamesSwappedInTheChannelFileOnly)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("swap1"));
    const int ch = ListFileKind::Channel;
    std::map<int, Table> edited{{ch, set.tables.at(ch)}};
    SwapNames(edited, ch, QStringLiteral("Alpha"), QStringLiteral("Bravo"));
    const auto check = [] {
        EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name).toStdString(), "Bravo");
        EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 1);
        EXPECT_EQ(gZoneList[0].CurWorkCH, 1);
        EXPECT_EQ(gZoneList[1].CurWorkCH, 0);
        EXPECT_EQ(gAlarm.AnaChan, 0);
    };
    expectEnd(*before, set, edited, ch, End::OnlyCells, {}, check);
    expectEnd(*before, set, edited, -1, End::OnlyCells, {}, check);
}

// 7. Two channel names swapped alike in every file: only the names change, nothing is asked.
// Two zone rows renumbered: each zone takes its own A and B channels with it, as the work zone,
// the zone bar and the scan-list members' zones follow it; those are asked, A and B are not.
TEST_F(ImportIdentity, OneEditOneRule)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("oneedit"));
    {
        SCOPED_TRACE("names swapped in every file");
        std::map<int, Table> edited = set.tables;
        SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha"), QStringLiteral("Bravo"));
        expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [] {
            EXPECT_EQ(gAlarm.AnaChan, 0);
            EXPECT_EQ(gOption.GpsUpDateChan, 2);
            EXPECT_EQ(gAprs.DigiUpChan[0], 2);
            EXPECT_EQ(gZoneList[0].CurWorkCH, 1);
        });
    }
    {
        SCOPED_TRACE("zone rows renumbered");
        const int zn = ListFileKind::Zone;
        Table t = set.tables.at(zn);
        const int a = RowOf(t, zn, 1, QStringLiteral("Zone A")), b = RowOf(t, zn, 1, QStringLiteral("Zone B"));
        std::swap(CellOf(t, zn, a, 0), CellOf(t, zn, b, 0));
        const auto F = ChangeWhy::Followed;
        expectEnd(*before, set, {{zn, t}}, -1, End::Asked,
                  {Item(Field::WorkZone, 0, 1, 0, F), Item(Field::ZoneBarZone, 0, 1, 0, F), Item(Field::ScanMemberZones, 0, 0, 1, F),
                   Item(Field::ScanMemberZones, 0, 0, 1, F), Item(Field::ScanMemberZones, 0, 1, 0, F)},
                  [] {
                      EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName).toStdString(), "Zone B");
                      EXPECT_EQ(gZoneList[0].CurWorkCH, 0);
                      EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 1);
                      EXPECT_EQ(gZoneList[1].CurWorkCH, 1);
                      EXPECT_EQ(gZoneList[1].CurWorkCH_Sub, 2);
                  });
    }
}

// 8. A set exported in one name mode and imported unchanged in either: two channels of one name
// are two records by the file's own frequency columns; nothing is asked, nothing changes.
TEST_F(ImportIdentity, AnotherNameMode)
{
    gChannelList[3].Name = QStringLiteral("Twin");
    gChannelList[4].Name = QStringLiteral("Twin");
    gSameName = 1;
    const Snap before = Take();
    const ExportedSet same = exportAll(QStringLiteral("samename"));
    gSameName = 0;
    const ExportedSet unique = exportAll(QStringLiteral("unique"));
    for (const int mode : {1, 0}) {
        for (const ExportedSet* set : {&same, &unique}) {
            SCOPED_TRACE(QStringLiteral("exported in mode %1, imported in mode %2").arg(set == &same ? 1 : 0).arg(mode).toStdString());
            gSameName = static_cast<int16_t>(mode);
            expectEnd(*before, *set, {}, -1, End::Identity);
        }
    }
}

// 9. A reference cell typed in another letter case than the export writes ("none" for "None"):
// the same value, nothing asked, nothing changed.
TEST_F(ImportIdentity, ACellTypedInAnotherCase)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("none"));
    const int ch = ListFileKind::Channel;
    Table t = set.tables.at(ch);
    const std::vector<Column> cols = Columns(ch);
    int k = -1;
    for (size_t j = 0; j < cols.size(); ++j)
        if (std::find(cols[j].refs.begin(), cols[j].refs.end(), Field::ChannelGroupList) != cols[j].refs.end())
            k = static_cast<int>(j);
    ASSERT_GE(k, 0);
    QString& cell = CellOf(t, ch, RowOf(t, ch, 1, QStringLiteral("Delta")), k);
    ASSERT_EQ(cell, T(20089));
    cell = cell.toLower();
    expectEnd(*before, set, {{ch, t}}, ch, End::Identity);
}

// 10. The question's words: counts count what they name, each item says the reason that applies,
// entries are named with their list, the digital alarm channel is called so, singular and plural
// are right, and the end message after Yes says what was done.
TEST_F(ImportIdentity, TheQuestionsWords)
{
    // The real texts.
    const QString real = QStringLiteral(LISTIO_DATA_DIR "/../../../assets/language/english.ini");
    QFile::remove(prog() + "/language/english.ini");
    ASSERT_TRUE(QFile::copy(real, prog() + "/language/english.ini"));
    platform::ini::clearCache();
    Base();
    gChannelList[3].EMG_Key = 0;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("words"));
    const auto ask = [&](const std::map<int, Table>& edited, int alone) {
        for (const auto& [kind, table] : set.tables)
            writeFile(set.paths.at(kind), TableBytes(edited.count(kind) ? edited.at(kind) : table, kind));
        gCodeplug.work = *before;
        const Outcome no = alone < 0 ? ImportSet(set.index, Answer::No) : ImportOne(alone, set.paths.at(alone), Answer::No);
        gCodeplug.work = *before;
        const Outcome yes = alone < 0 ? ImportSet(set.index, Answer::Yes) : ImportOne(alone, set.paths.at(alone), Answer::Yes);
        return std::pair{no.questions.join(QLatin1Char('\n')), yes.messages.isEmpty() ? QString() : yes.messages.last()};
    };
    const auto wrong = [](const QString& text) {
        QStringList out;
        for (const char* w : {"1 members", "1 records", "1 scan lists", "1 channels", "would be removed", "would be empty"})
            if (text.contains(QLatin1String(w)))
                out << QLatin1String(w);
        return out;
    };
    {
        SCOPED_TRACE("DTMF row 1 deleted");
        Table t = set.tables.at(ListFileKind::DtmfCode);
        DropRow(t, 0);
        const auto [question, end] = ask({{ListFileKind::DtmfCode, t}}, ListFileKind::DtmfCode);
        // Five channels change, fourteen entries: the words name entries, and count them.
        const QString line = question.split(QLatin1Char('\n')).filter(QStringLiteral("Channel DTMF entries")).value(0);
        EXPECT_TRUE(line.contains(QStringLiteral("): 14;"))) << question.toStdString();
        EXPECT_EQ(wrong(question), QStringList()) << question.toStdString();
        EXPECT_EQ(wrong(end), QStringList()) << end.toStdString();
    }
    {
        SCOPED_TRACE("Bravo deleted");
        Table t = set.tables.at(ListFileKind::Channel);
        DropRow(t, RowOf(t, ListFileKind::Channel, 1, QStringLiteral("Bravo")));
        const auto [question, end] = ask({{ListFileKind::Channel, t}}, -1);
        // The reasons that apply, not both alternatives; the digital alarm channel by its name.
        EXPECT_FALSE(question.contains(QStringLiteral("or in no zone"))) << question.toStdString();
        EXPECT_FALSE(question.contains(QStringLiteral("or no digital channel"))) << question.toStdString();
        EXPECT_TRUE(question.contains(QStringLiteral("digital alarm channel"), Qt::CaseInsensitive)) << question.toStdString();
        EXPECT_EQ(wrong(question), QStringList()) << question.toStdString();
        EXPECT_EQ(wrong(end), QStringList()) << end.toStdString();
    }
    {
        // B falls back to the first member other than A, and to A's channel where no other is
        // left, as when the zone's other channels are deleted: the question says so.
        SCOPED_TRACE("a zone left with its A channel alone");
        const int zn = ListFileKind::Zone;
        Table t = set.tables.at(zn);
        CellOf(t, zn, RowOf(t, zn, 1, QStringLiteral("Zone A")), 2) = QStringLiteral("Bravo");
        const auto [question, end] = ask({{zn, t}}, zn);
        EXPECT_TRUE(question.contains(QStringLiteral("Zone B channels (not a member any more where it must be one, changed): "
                                                     "zone \"Zone A\": channel 3 \"Charlie\" becomes channel 2 \"Bravo\".")))
            << question.toStdString();
        EXPECT_EQ(gZoneList[0].CurWorkCH_Sub, 1);
        EXPECT_EQ(gZoneList[0].CurWorkCH, 1);
    }
    {
        SCOPED_TRACE("an encryption key cell naming a key that is not set");
        const int ch = ListFileKind::Channel;
        Table t = set.tables.at(ch);
        const std::vector<Column> cols = Columns(ch);
        int k = -1;
        for (size_t j = 0; j < cols.size(); ++j)
            if (std::find(cols[j].refs.begin(), cols[j].refs.end(), Field::ChannelEncryptKey) != cols[j].refs.end())
                k = static_cast<int>(j);
        ASSERT_GE(k, 0);
        CellOf(t, ch, RowOf(t, ch, 1, QStringLiteral("Delta")), k) = QStringLiteral("232");
        const auto [question, end] = ask({{ch, t}}, ch);
        EXPECT_TRUE(question.contains(QStringLiteral("encryption key 232"))) << question.toStdString();
        EXPECT_EQ(wrong(question), QStringList()) << question.toStdString();
        EXPECT_EQ(wrong(end), QStringList()) << end.toStdString();
    }
    useSyntheticTexts();
}

// 11. Two-tone, five-tone and ZDC1200 entries carry names: a row is the record of its number and
// name, or of its name and cells at another number. Rows renumbered, or one moved to a free
// number, take every field naming them along: channels' first, second and third entries (stored
// 0 being entry 1 whether or not the channel signals with the system), quick calls and the
// alarm's entry. Names swapped in the file rename the records where they stand. DTMF codes carry
// no name: their rows are their numbers, and a row renumbered changes the code at that number.
TEST_F(ImportIdentity, SignallingEntriesAreTheRecordsOfTheirNames)
{
    gTone2.Codes[0].ToneShow = QStringLiteral("TT1");
    gTone2.Codes[1].ToneShow = QStringLiteral("FULLNAME");
    gTone5.IdList[0].ToneShow = QStringLiteral("F1");
    gTone5.IdList[1].ToneShow = QStringLiteral("F2");
    gMdc.IdList[0].Name = QStringLiteral("M1");
    gMdc.IdList[1].Name = QStringLiteral("M2");
    // Channels signalling with each system on entry 2, a second or third entry on entry 2 too.
    gChannelList[1].RPGA = 2;
    gChannelList[1].RPGRCODE_2T = 1;
    gChannelList[1].ExtOptions[0] = 1;
    gChannelList[2].RPGA = 3;
    gChannelList[2].RPGRCODE_5T = 1;
    gChannelList[2].ExtOptions[3] = 1;
    gChannelList[3].RPGA = 4;
    gChannelList[3].ExtValue = 1;
    gChannelList[3].ExtOptions[5] = 1;
    gOneTouch.QuickCalls[1] = {2, 2};
    gOneTouch.QuickCalls[2] = {3, 1};
    gOneTouch.QuickCalls[3] = {4, 2};
    gAlarm.ToneType = 2;  // five-tone entry 2
    gAlarm.Tone_ID = 1;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("signalling"));
    const References::View was = ViewOf(*before);
    struct List
    {
        int kind;
        std::array<Field, 3> fields;
        References::Target target;
        int freeNumber;
        QString a, b;  // the names of entries 1 and 2
    };
    using References::Target;
    const List lists[] = {
        {ListFileKind::Tone2Code, {Field::ChannelTone2, Field::ChannelTone2b, Field::ChannelTone2c}, Target::Tone2, 24,
         QStringLiteral("TT1"), QStringLiteral("FULLNAME")},
        {ListFileKind::Tone5Code, {Field::ChannelTone5, Field::ChannelTone5b, Field::ChannelTone5c}, Target::Tone5, 100,
         QStringLiteral("F1"), QStringLiteral("F2")},
        {ListFileKind::MdcCode, {Field::ChannelMdc, Field::ChannelMdc2, Field::ChannelMdc3}, Target::Mdc, 100,
         QStringLiteral("M1"), QStringLiteral("M2")},
    };
    const auto followed = [&](const List& l, const std::function<int(int)>& to) { return FollowedEntries(was, l.fields, l.target, to); };
    for (const List& l : lists) {
        const Table& file = set.tables.at(l.kind);
        const int nameColumn = l.kind == ListFileKind::Tone2Code ? 3 : l.kind == ListFileKind::Tone5Code ? 4 : 6;
        const int one = RowOf(file, l.kind, nameColumn, l.a), two = RowOf(file, l.kind, nameColumn, l.b);
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(l.kind).arg(whole ? "the whole set" : "the file alone").toStdString());
            {
                SCOPED_TRACE("the numbers of entries 1 and 2 swapped");
                Table t = file;
                std::swap(CellOf(t, l.kind, one, 0), CellOf(t, l.kind, two, 0));
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::Asked, followed(l, [](int v) { return 1 - v; }));
            }
            {
                SCOPED_TRACE("entry 2 moved to a free number");
                Table t = file;
                CellOf(t, l.kind, two, 0) = QString::number(l.freeNumber);
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::Asked,
                          followed(l, [&](int v) { return v == 1 ? l.freeNumber - 1 : v; }));
            }
            {
                SCOPED_TRACE("the names of entries 1 and 2 swapped in the file");
                Table t = file;
                std::swap(CellOf(t, l.kind, one, nameColumn), CellOf(t, l.kind, two, nameColumn));
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::OnlyCells);
            }
        }
    }
    {
        SCOPED_TRACE("DTMF: the numbers of codes 1 and 2 swapped");
        const int kind = ListFileKind::DtmfCode;
        Table t = set.tables.at(kind);
        std::swap(CellOf(t, kind, 0, 0), CellOf(t, kind, 1, 0));
        expectEnd(*before, set, {{kind, t}}, kind, End::OnlyCells, {}, [] {
            EXPECT_EQ(gChannelList[0].DTMFCode, 1);
            EXPECT_EQ(ModShowFreFun::RTrimNul(gDtmf.Codes[1].Code).toStdString(), "123");
        });
    }
}

// 11b. A two-tone, five-tone or ZDC1200 entry may have no name, and no name is a name like any
// other: a nameless row under another number that carries an entry's tones is that entry moved
// there. It takes its references along (channels' first, second and third entries, quick calls,
// the alarm's entry), its record number becomes that of its new place, and what its file has no
// column for (a five-tone entry's code type, a name padded as a radio pads it) goes with it. A
// nameless entry and a named one whose numbers are swapped swap their references, and no item
// names one record before and after. Two nameless entries whose numbers are swapped are, as any
// row of its number and name, the entries of their numbers with the other's tones.
TEST_F(ImportIdentity, ANamelessSignallingEntryMoved)
{
    // Entry 1 of each list named, entries 2 and 3 nameless; entry 2 as a radio read leaves it.
    gTone2.Codes[0].ToneShow = QStringLiteral("N1");
    gTone5.IdList[0].ToneShow = QStringLiteral("N1");
    gMdc.IdList[0].Name = QStringLiteral("N1");
    gTone2.Codes[2] = gTone2.Codes[1];
    gTone2.Codes[2].ID = 3;
    gTone2.Codes[2].FirstTone = 1500;
    gTone5.IdList[2] = gTone5.IdList[1];
    gTone5.IdList[2].ID = 3;
    gTone5.IdList[2].Tones = QStringLiteral("55555");
    gMdc.IdList[2] = gMdc.IdList[1];
    gMdc.IdList[2].Id2 = 0x4321;
    gTone5.IdList[1].ToneShow = QString(7, QLatin1Char(' ')) + QChar(u'\0');
    gTone5.IdList[1].CodeType = 140;
    gChannelList[1].RPGA = 2;
    gChannelList[1].RPGRCODE_2T = 1;
    gChannelList[1].ExtOptions[1] = 1;
    gChannelList[2].RPGA = 3;
    gChannelList[2].ExtOptions[2] = 1;
    gChannelList[3].RPGA = 4;
    gChannelList[3].ExtValue = 1;
    gOneTouch.QuickCalls[1] = {2, 2};
    gOneTouch.QuickCalls[2] = {3, 2};
    gOneTouch.QuickCalls[3] = {4, 1};
    gAlarm.ToneType = 2;  // five-tone entry 2
    gAlarm.Tone_ID = 1;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("nameless"));
    const References::View was = ViewOf(*before);
    using References::Target;
    struct List
    {
        int kind;
        std::array<Field, 3> fields;
        Target target;
        int nameColumn;
    };
    const List lists[] = {
        {ListFileKind::Tone2Code, {Field::ChannelTone2, Field::ChannelTone2b, Field::ChannelTone2c}, Target::Tone2, 3},
        {ListFileKind::Tone5Code, {Field::ChannelTone5, Field::ChannelTone5b, Field::ChannelTone5c}, Target::Tone5, 4},
        {ListFileKind::MdcCode, {Field::ChannelMdc, Field::ChannelMdc2, Field::ChannelMdc3}, Target::Mdc, 6},
    };
    const int freeNumber = 20;
    const auto followed = [&](const List& l, const std::function<int(int)>& to) { return FollowedEntries(was, l.fields, l.target, to); };
    for (const List& l : lists) {
        Table file = set.tables.at(l.kind);
        ASSERT_EQ(file.rows.size(), 3) << l.kind;
        ASSERT_EQ(Clean(CellOf(file, l.kind, 0, l.nameColumn)).toStdString(), "N1");
        ASSERT_TRUE(Clean(CellOf(file, l.kind, 1, l.nameColumn)).isEmpty()) << l.kind;
        ASSERT_TRUE(Clean(CellOf(file, l.kind, 2, l.nameColumn)).isEmpty()) << l.kind;
        for (const bool whole : {false, true}) {
            SCOPED_TRACE(QStringLiteral("kind %1, %2").arg(l.kind).arg(whole ? "the whole set" : "the file alone").toStdString());
            {
                SCOPED_TRACE("nameless entry 2 moved to a free number");
                Table t = file;
                CellOf(t, l.kind, 1, 0) = QString::number(freeNumber);
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::Asked,
                          followed(l, [&](int v) { return v == 1 ? freeNumber - 1 : v; }), [&] {
                              const size_t at = freeNumber - 1;
                              if (l.kind == ListFileKind::Tone2Code) {
                                  EXPECT_EQ(gTone2.Codes[at].ID, freeNumber);
                                  EXPECT_EQ(gTone2.Codes[at].FirstTone, before->GeneralSettings.Tone2.Codes[1].FirstTone);
                              } else if (l.kind == ListFileKind::Tone5Code) {
                                  EXPECT_EQ(gTone5.IdList[at].ID, freeNumber);
                                  EXPECT_EQ(gTone5.IdList[at].CodeType, 140);
                                  EXPECT_EQ(gTone5.IdList[at].ToneShow, before->GeneralSettings.Tone5.IdList[1].ToneShow);
                              } else {
                                  EXPECT_EQ(gMdc.IdList[at].Id2, before->Mdc.IdList[1].Id2);
                              }
                              EXPECT_FALSE(References::InUse(References::Live(), l.target, 1));
                          });
            }
            {
                SCOPED_TRACE("the numbers of named entry 1 and nameless entry 2 swapped");
                Table t = file;
                std::swap(CellOf(t, l.kind, 0, 0), CellOf(t, l.kind, 1, 0));
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::Asked, followed(l, [](int v) { return 1 - v; }),
                          [&] {
                              if (l.kind == ListFileKind::Tone2Code)
                                  EXPECT_EQ(gTone2.Codes[0].ID, 1);
                              if (l.kind == ListFileKind::Tone5Code) {
                                  EXPECT_EQ(gTone5.IdList[0].ID, 1);
                                  EXPECT_EQ(gTone5.IdList[0].CodeType, 140);
                                  EXPECT_EQ(gTone5.IdList[1].ID, 2);
                                  EXPECT_EQ(gTone5.IdList[1].CodeType, 0);
                              }
                              for (const ImportChange& c : gImportChangeItems)
                                  EXPECT_NE(c.was, c.now) << ItemText(c).toStdString();
                          });
            }
            {
                SCOPED_TRACE("the numbers of nameless entries 2 and 3 swapped");
                Table t = file;
                std::swap(CellOf(t, l.kind, 1, 0), CellOf(t, l.kind, 2, 0));
                expectEnd(*before, set, {{l.kind, t}}, whole ? -1 : l.kind, End::OnlyCells, {}, [&] {
                    if (l.kind == ListFileKind::Tone5Code)
                        EXPECT_EQ(gTone5.IdList[1].CodeType, 140);
                });
            }
        }
    }
}

// 12. A scan list read from its file keeps what its file has no column for: each member it held
// before and still names keeps the zone it is scanned in, whatever that is (none, or a zone not
// holding its channel, is the codeplug's own); a member the file adds takes the first zone that
// holds its channel, and one whose channel no zone holds is left out, asked, saying so. A name
// changed in every file, members removed or reordered, a long name cut to its field: nothing else
// changes.
TEST_F(ImportIdentity, AScanListReadFromItsFileKeepsWhatItHasNoColumnFor)
{
    Channel(5, QStringLiteral("Foxtrot"), 436.0, 0);  // in no zone
    ScanListRec& s = gScanListTable[0];
    s.MemberSet.cH_Count = 4;
    s.MemberSet.MemberChannels[3] = 0;  // Alpha, in zone A, scanned in no zone
    s.MemberSet.MemberAux[3] = -1;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("scanfile"));
    const int sl = ListFileKind::ScanList;
    const auto members = [](std::vector<int> channels, std::vector<int> zones) {
        return [channels, zones] {
            const ScanMembersRec& m = gScanListTable[0].MemberSet;
            std::vector<int> c, z;
            for (int i = 0; i < m.cH_Count; ++i) {
                c.push_back(m.MemberChannels[static_cast<size_t>(i)]);
                z.push_back(m.MemberAux[static_cast<size_t>(i)]);
            }
            EXPECT_EQ(c, channels);
            EXPECT_EQ(z, zones);
            EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH1, 1 + 2);  // Bravo
        };
    };
    const auto cell = [&](const QString& names) {
        Table t = set.tables.at(sl);
        CellOf(t, sl, 0, 2) = names;
        return std::map<int, Table>{{sl, t}};
    };
    const auto renamed = [&](const QString& from, const QString& to) {
        std::map<int, Table> edited = set.tables;
        SwapNames(edited, ListFileKind::Channel, from, to);
        return edited;
    };
    const std::vector<int> zones = {0, 0, 1, -1};
    struct Row
    {
        const char* what;
        std::map<int, Table> edited;
        End end;
        std::vector<ImportChange> items;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a channel renamed in every file", renamed(QStringLiteral("Echo"), QStringLiteral("Echo2")), End::OnlyCells, {},
         members({1, 3, 4, 0}, zones)},
        {"two channel names swapped in every file", renamed(QStringLiteral("Alpha"), QStringLiteral("Delta")), End::OnlyCells, {},
         members({1, 3, 4, 0}, zones)},
        {"two channels given long names in every file (the priority channel, and a member scanned in no zone)",
         [&] {
             std::map<int, Table> edited = renamed(QStringLiteral("Alpha"), QStringLiteral("AlphaAlphaAlphaAlpha"));
             SwapNames(edited, ListFileKind::Channel, QStringLiteral("Bravo"), QStringLiteral("BravoBravoBravoBravo"));
             return edited;
         }(),
         End::OnlyCells, {}, members({1, 3, 4, 0}, zones)},
        {"the member scanned in no zone removed", cell(QStringLiteral("Bravo|Delta|Echo")), End::OnlyCells, {},
         members({1, 3, 4}, {0, 0, 1})},
        {"two members swapped", cell(QStringLiteral("Delta|Bravo|Echo|Alpha")), End::OnlyCells, {}, members({3, 1, 4, 0}, {0, 0, 1, -1})},
        {"a member added that a zone holds", cell(QStringLiteral("Bravo|Delta|Echo|Alpha|Charlie")), End::OnlyCells, {},
         members({1, 3, 4, 0, 2}, {0, 0, 1, -1, 0})},
        {"a member added that no zone holds", cell(QStringLiteral("Bravo|Delta|Echo|Alpha|Foxtrot")), End::Asked,
         {Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::NotMember)}, members({1, 3, 4, 0}, zones)},
        {"a member no record has, beside members that stay", cell(QStringLiteral("Bravo|Nobody|Delta|Echo|Alpha")), End::Asked,
         {Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::NotFound)}, members({1, 3, 4, 0}, zones)},
        {"two members no record has", cell(QStringLiteral("Nobody|Bravo|Nobody2|Delta|Echo|Alpha")), End::Asked,
         {Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::NotFound), Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::NotFound)},
         members({1, 3, 4, 0}, zones)},
        {"a member the file names twice", cell(QStringLiteral("Bravo|Delta|Echo|Alpha|Bravo")), End::Asked,
         {Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::Duplicate)}, members({1, 3, 4, 0}, zones)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        expectEnd(*before, set, row.edited, row.edited.size() > 1 ? -1 : sl, row.end, row.items, row.check);
    }
}

// 13. Scan lists as a radio read returns them: every member scanned in zone 1, whether or not
// that holds its channel, and a channel a list holds twice. A name changed in every file changes
// nothing else; a member the file names twice more is asked about, the list's own two are not.
TEST_F(ImportIdentity, ScanListsAsARadioHoldsThem)
{
    ScanListRec& s = gScanListTable[0];
    s.MemberSet.cH_Count = 4;
    s.MemberSet.MemberChannels[3] = 1;  // Bravo again
    for (int i = 0; i < 32; ++i)
        s.MemberSet.MemberAux[static_cast<size_t>(i)] = 0;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("asread"));
    const int sl = ListFileKind::ScanList;
    const auto check = [] {
        const ScanMembersRec& m = gScanListTable[0].MemberSet;
        EXPECT_EQ(m.cH_Count, 4);
        EXPECT_EQ(m.MemberChannels[3], 1);
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ(m.MemberAux[static_cast<size_t>(i)], 0) << i;
    };
    {
        SCOPED_TRACE("a channel renamed in every file");
        std::map<int, Table> edited = set.tables;
        SwapNames(edited, ListFileKind::Channel, QStringLiteral("Echo"), QStringLiteral("Echo2"));
        expectEnd(*before, set, edited, -1, End::OnlyCells, {}, check);
    }
    {
        SCOPED_TRACE("two members swapped");
        Table t = set.tables.at(sl);
        CellOf(t, sl, 0, 2) = QStringLiteral("Delta|Bravo|Echo|Bravo");
        expectEnd(*before, set, {{sl, t}}, sl, End::OnlyCells);
    }
    {
        SCOPED_TRACE("Bravo named a third time");
        Table t = set.tables.at(sl);
        CellOf(t, sl, 0, 2) = QStringLiteral("Bravo|Delta|Echo|Bravo|Bravo");
        expectEnd(*before, set, {{sl, t}}, sl, End::Asked, {Item(Field::ScanMembers, 0, kFromCell, -1, ChangeWhy::Duplicate)}, check);
    }
}

// 14. Two channels of one name, as a radio holds them (unique mode): a third channel renamed in
// every file leaves each zone and scan-list member on the channel it was; nothing is asked.
TEST_F(ImportIdentity, TwoChannelsOfOneName)
{
    gChannelList[3].Name = QStringLiteral("Repeater");
    gChannelList[4].Name = QStringLiteral("Repeater");
    Zone(3, QStringLiteral("Far"), {0, 4}, 0, 4);  // Alpha and the second Repeater
    gScanListTable[0].Settings.Scn_PriorityCH2 = 4 + 2;  // the second Repeater
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("twins"));
    std::map<int, Table> edited = set.tables;
    SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha"), QStringLiteral("Alpha2"));
    expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [] {
        EXPECT_EQ(gZoneList[3].MemberSet.Members[1], 4);
        EXPECT_EQ(gZoneList[3].CurWorkCH_Sub, 4);
        EXPECT_EQ(gZoneList[1].MemberSet.Members[0], 3);
        EXPECT_EQ(gZoneList[1].MemberSet.Members[1], 4);
        EXPECT_EQ(gScanListTable[0].MemberSet.MemberChannels[1], 3);
        EXPECT_EQ(gScanListTable[0].MemberSet.MemberChannels[2], 4);
        EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 4 + 2);
    });
    // The zone file alone, its members cell naming Alpha by its new name: the same.
    SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha2"), QStringLiteral("Alpha"));
    Table zones = set.tables.at(ListFileKind::Zone);
    const int far = RowOf(zones, ListFileKind::Zone, 1, QStringLiteral("Far"));
    CellOf(zones, ListFileKind::Zone, far, 2) = QStringLiteral("Repeater|Alpha");
    expectEnd(*before, set, {{ListFileKind::Zone, zones}}, ListFileKind::Zone, End::OnlyCells, {}, [] {
        EXPECT_EQ(gZoneList[3].MemberSet.Members[0], 4);
        EXPECT_EQ(gZoneList[3].MemberSet.Members[1], 0);
    });
}

// 15. Every pair of export and import name modes, on the codeplug as the editors leave it and as
// a radio read returns it, with what a radio holds that the editors never make: a scan-list member
// scanned in no zone and one in a zone not holding it, a priority channel on a channel not in use,
// two channels of one name. Imported unchanged: nothing asked, nothing changed; a third channel
// renamed in every file: that name, and nothing else.
TEST_F(ImportIdentity, EveryPairOfNameModesOnEveryOrigin)
{
    ScanListRec& s = gScanListTable[0];
    s.MemberSet.cH_Count = 4;
    s.MemberSet.MemberChannels[3] = 0;  // Alpha, scanned in no zone
    s.MemberSet.MemberAux[3] = -1;
    s.Settings.Scn_PriorityCH2 = 20 + 2;  // channel 21, not in use
    gChannelList[3].Name = QStringLiteral("Twin");
    gChannelList[4].Name = QStringLiteral("Twin");
    for (const bool asRead : {false, true}) {
        SCOPED_TRACE(asRead ? "as a radio read returns it" : "as the editors leave it");
        if (asRead) {
            platform::RecordingPrompter quiet;
            const platform::ScopedPrompter scope(quiet);
            ModComm::ClearCommData();
            ModComm::SetCommDataByAll();
            ModComm::ResetCodecSteps();
            ASSERT_TRUE(ModComm::GetAllFromCommData());
        }
        const Snap before = Take();
        std::array<ExportedSet, 2> sets;
        for (const int mode : {0, 1}) {
            gSameName = static_cast<int16_t>(mode);
            sets[static_cast<size_t>(mode)] = exportAll(QStringLiteral("modes%1-%2").arg(asRead).arg(mode));
        }
        for (const int exported : {0, 1})
            for (const int imported : {0, 1}) {
                SCOPED_TRACE(QStringLiteral("exported in mode %1, imported in mode %2").arg(exported).arg(imported).toStdString());
                gSameName = static_cast<int16_t>(imported);
                const ExportedSet& set = sets[static_cast<size_t>(exported)];
                expectEnd(*before, set, {}, -1, End::Identity);
                std::map<int, Table> edited = set.tables;
                SwapNames(edited, ListFileKind::Channel, QStringLiteral("Bravo"), QStringLiteral("Bravo2"));
                expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [&] {
                    const QStringList diff = recorddiff::Diff(*before, gCodeplug.work);
                    EXPECT_EQ(diff.size(), 1) << Lines(diff).toStdString();
                });
            }
        gSameName = 0;
    }
}

// 16. The words, in each language file: an item alone is named without a count and without
// "the first"; every record is named by its number and name (the current roaming zone by its own
// number, a scan-list member by its channel's, a key by its name alone); zone bars that are off
// (as a new codeplug's are, naming zone 1) are not named; every line ends with a full stop and
// holds no double blank; the end message after Yes says what was done, in the past tense.
TEST_F(ImportIdentity, TheWordsInEveryLanguage)
{
    struct Words
    {
        const char* file;
        QString first;      // the words that name the first of several
        QString becomes;    // the present tense of an item that changes
        QString became;     // its past tense, in the end message
    };
    const Words languages[] = {
        {"english.ini", QStringLiteral("the first"), QStringLiteral(" becomes "), QStringLiteral(" became ")},
        {"chinese.ini", QStringLiteral("第一个"), QStringLiteral("改为"), QStringLiteral("已改为")},
        {"Tchinese.ini", QStringLiteral("第一個"), QStringLiteral("改為"), QStringLiteral("已改為")},
    };
    for (const Words& w : languages) {
        SCOPED_TRACE(w.file);
        const QString real = QStringLiteral(LISTIO_DATA_DIR "/../../../assets/language/") + QLatin1String(w.file);
        QFile::remove(prog() + "/language/english.ini");
        ASSERT_TRUE(QFile::copy(real, prog() + "/language/english.ini"));
        platform::ini::clearCache();
        Base();
        Channel(5, QStringLiteral("Foxtrot"), 436.0, 0);  // in no zone
        Channel(6, QStringLiteral("Twin"), 437.0, 0);     // two channels of one name
        Channel(7, QStringLiteral("Twin"), 438.0, 0);
        Contact(3, QStringLiteral("Pair"), 400, 1);  // two contacts of one name
        Contact(4, QStringLiteral("Pair"), 500, 1);
        SetRoamZone(63, QStringLiteral("Far"), {1});
        gOption.CurRoamZone = 3;  // Far, numbered 64, the fourth roaming zone in use
        gZoneBarsList[3].Zone1 = 0;  // off, in zone 1, as a new codeplug's bars are
        gZoneBarsList[3].Zone2 = 0;
        const Snap before = Take();
        const ExportedSet set = exportAll(QStringLiteral("words-%1").arg(QLatin1String(w.file)));
        const auto ask = [&](const std::map<int, Table>& edited, int alone) {
            for (const auto& [kind, table] : set.tables)
                writeFile(set.paths.at(kind), TableBytes(edited.count(kind) ? edited.at(kind) : table, kind));
            gCodeplug.work = *before;
            const Outcome no = alone < 0 ? ImportSet(set.index, Answer::No) : ImportOne(alone, set.paths.at(alone), Answer::No);
            gCodeplug.work = *before;
            const Outcome yes = alone < 0 ? ImportSet(set.index, Answer::Yes) : ImportOne(alone, set.paths.at(alone), Answer::Yes);
            // The items: the lines of the question that begin "- ".
            const auto items = [](const QString& text) {
                QStringList out;
                for (const QString& line : text.split(QLatin1Char('\n')))
                    if (line.startsWith(QStringLiteral("- ")))
                        out << line.mid(2);
                return out;
            };
            return std::pair{items(no.questions.join(QLatin1Char('\n'))), items(yes.messages.isEmpty() ? QString() : yes.messages.last())};
        };
        const auto dropped = [&](int kind, int column, const QString& name) {
            Table t = set.tables.at(kind);
            DropRow(t, RowOf(t, kind, column, name));
            return std::map<int, Table>{{kind, t}};
        };
        Table scan = set.tables.at(ListFileKind::ScanList);
        CellOf(scan, ListFileKind::ScanList, 0, 2) += QStringLiteral("|Foxtrot");
        Table zones = set.tables.at(ListFileKind::Zone);
        CellOf(zones, ListFileKind::Zone, RowOf(zones, ListFileKind::Zone, 1, QStringLiteral("Zone B")), 2) += QStringLiteral("|Twin");
        Table channels = set.tables.at(ListFileKind::Channel);
        CellOf(channels, ListFileKind::Channel, RowOf(channels, ListFileKind::Channel, 1, QStringLiteral("Alpha")), 9) = QStringLiteral("Pair");
        std::map<int, Table> farMoved{{ListFileKind::RoamZone, set.tables.at(ListFileKind::RoamZone)}};
        {
            Table& t = farMoved[ListFileKind::RoamZone];
            CellOf(t, ListFileKind::RoamZone, RowOf(t, ListFileKind::RoamZone, 1, QStringLiteral("Far")), 0) = QStringLiteral("50");
        }
        struct Case
        {
            const char* what;
            std::map<int, Table> edited;
            int alone;
            QStringList says;  // pieces some line of the question holds (English only)
        };
        const Case cases[] = {
            {"the current roaming zone moved to another number", farMoved, ListFileKind::RoamZone,
             {QStringLiteral(": roaming zone 64 \"Far\" becomes roaming zone 50 \"Far\".")}},
            {"a contact a key calls deleted", dropped(ListFileKind::Contact, NameColumn(Columns(ListFileKind::Contact)), QStringLiteral("Ann")),
             ListFileKind::Contact,
             {QStringLiteral("(record no longer in the codeplug, changed): One-Touch 1: contact 2 \"Ann\" becomes none.")}},
            {"zone A deleted", dropped(ListFileKind::Zone, 1, QStringLiteral("Zone A")), ListFileKind::Zone,
             {QStringLiteral(": scan list \"Scan 1\", member channel 4 \"Delta\": zone 1 \"Zone A\" becomes zone 2 \"Zone B\"."),
              QStringLiteral(": scan list \"Scan 1\": channel 2 \"Bravo\" taken out.")}},
            {"a member added whose channel no zone holds", {{ListFileKind::ScanList, scan}}, ListFileKind::ScanList,
             {QStringLiteral("(named by a file, but its channel is in no zone, left out): scan list \"Scan 1\": channel 6 \"Foxtrot\" left out.")}},
            {"DTMF row 1 deleted", dropped(ListFileKind::DtmfCode, 1, QStringLiteral("123")), ListFileKind::DtmfCode, {}},
            {"a member added under a name two channels share", {{ListFileKind::Zone, zones}}, ListFileKind::Zone,
             {QStringLiteral("(a name several records carry, nothing beside it telling which: the first of them added): zone \"Zone B\": "
                             "channel 7 \"Twin\" added, of channel 7 \"Twin\", channel 8 \"Twin\".")}},
            {"a contact cell typed with a name two contacts carry", {{ListFileKind::Channel, channels}}, ListFileKind::Channel,
             {QStringLiteral("(a name several records carry, nothing beside it telling which: the first of them taken): channel \"Alpha\": "
                             "contact 4 \"Pair\" taken, of contact 4 \"Pair\", contact 5 \"Pair\".")}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const auto [asked, done] = ask(c.edited, c.alone);
            const std::string text = (asked.join(QLatin1Char('\n')) + QStringLiteral("\n--- done:\n") + done.join(QLatin1Char('\n'))).toStdString();
            ASSERT_FALSE(asked.isEmpty()) << text;
            EXPECT_EQ(asked.size(), done.size()) << text;
            for (qsizetype i = 0; i < asked.size() && i < done.size(); ++i) {
                // A line of one item names it alone; of several, how many and the first.
                const bool several = asked[i].contains(w.first);
                EXPECT_EQ(several, done[i].contains(w.first)) << text;
                for (const QString& line : {asked[i], done[i]}) {
                    EXPECT_TRUE(line.endsWith(QLatin1Char('.')) || line.endsWith(QChar(0x3002))) << line.toStdString();
                    EXPECT_FALSE(line.contains(QStringLiteral("  "))) << line.toStdString();
                    EXPECT_FALSE(line.contains(QStringLiteral("key One-Touch"))) << line.toStdString();
                }
                // What the question says will change, the end message says changed.
                if (asked[i].contains(w.becomes)) {
                    EXPECT_FALSE(done[i].contains(w.becomes) && !done[i].contains(w.became)) << text;
                    EXPECT_TRUE(done[i].contains(w.became)) << text;
                }
            }
            // No zone bar that is off is named.
            for (const ImportChange& item : gImportChangeItems)
                EXPECT_FALSE(item.field == Field::ZoneBarZone && item.record == 3) << text;
            if (QLatin1String(w.file) == QLatin1String("english.ini")) {
                for (const QString& piece : c.says)
                    EXPECT_TRUE(asked.join(QLatin1Char('\n')).contains(piece)) << piece.toStdString() << "\n" << text;
                for (const QString& line : asked)
                    EXPECT_FALSE(line.contains(QStringLiteral(": 1; the first"))) << text;
            }
        }
    }
    useSyntheticTexts();
}

// 17. A name no record has, written among the members a list keeps, in each list of members and
// in both name modes (the frequencies or call IDs beside the names given for it too): that one
// name is asked about, and every other member stays, the one after it too.
TEST_F(ImportIdentity, ANameNoRecordHasAmongMembersThatStay)
{
    struct List
    {
        int kind;
        QString record;
        Field field;
        std::vector<int> extras;  // the columns beside the names in same-name mode
        QString extra;            // what they give for the name no record has
    };
    const List lists[] = {
        {ListFileKind::Zone, QStringLiteral("Zone A"), Field::ZoneMembers, {3, 4}, QStringLiteral("431.00000")},
        {ListFileKind::ScanList, QStringLiteral("Scan 1"), Field::ScanMembers, {3, 4}, QStringLiteral("431.00000")},
        {ListFileKind::GCallList, QStringLiteral("G1"), Field::GroupMembers, {3}, QStringLiteral("999")},
        {ListFileKind::RoamZone, QStringLiteral("RZ3"), Field::RoamZoneMembers, {}, QString()},
    };
    for (const int mode : {0, 1}) {
        gSameName = static_cast<int16_t>(mode);
        const Snap before = Take();
        const ExportedSet set = exportAll(QStringLiteral("nobody%1").arg(mode));
        for (const List& l : lists) {
            SCOPED_TRACE(QStringLiteral("kind %1, same-name mode %2").arg(l.kind).arg(mode).toStdString());
            Table t = set.tables.at(l.kind);
            const int row = RowOf(t, l.kind, 1, l.record);
            const auto insert = [](QString& cell, const QString& piece) {
                QStringList pieces = cell.split(QLatin1Char('|'));
                pieces.insert(1, piece);
                cell = pieces.join(QLatin1Char('|'));
            };
            insert(CellOf(t, l.kind, row, 2), QStringLiteral("Nobody"));
            if (mode == 1)
                for (const int k : l.extras)
                    insert(CellOf(t, l.kind, row, k), l.extra);
            const int record = NumberCell(t, l.kind, row).toInt() - 1;
            const References::View was = ViewOf(*before);
            std::vector<std::optional<int>> members;
            for (int m = 0; m < References::Slots(was, l.field, record); ++m)
                members.push_back(References::Get(was, l.field, record, m));
            expectEnd(*before, set, {{l.kind, t}}, l.kind, End::Asked,
                      {Item(l.field, record, kFromCell, -1, ChangeWhy::NotFound)}, [&] {
                          const References::View now = References::Live();
                          std::vector<std::optional<int>> after;
                          for (int m = 0; m < References::Slots(now, l.field, record); ++m)
                              after.push_back(References::Get(now, l.field, record, m));
                          EXPECT_EQ(after, members);
                      });
        }
    }
    gSameName = 0;
}

// 18. A member naming no record in use (as a radio may hold one) among others: the export writes
// it as an empty name in its place (in same-name mode with no frequencies or call ID beside it).
// A name changed in every file has the list's cell read again: that member stays in its place, and
// so does the member after it; nothing is asked.
TEST_F(ImportIdentity, AMemberNamingNoRecordAmongOthers)
{
    Zone(0, QStringLiteral("Zone A"), {0, 200, 1, 2}, 1, 2);
    ScanListRec& s = gScanListTable[0];
    s.MemberSet.cH_Count = 4;
    s.MemberSet.MemberChannels = {};
    s.MemberSet.MemberChannels.fill(-1);
    for (const auto& [m, ch, zone] : {std::tuple{0, 1, 0}, std::tuple{1, 200, 0}, std::tuple{2, 3, 0}, std::tuple{3, 4, 1}}) {
        s.MemberSet.MemberChannels[static_cast<size_t>(m)] = static_cast<int16_t>(ch);
        s.MemberSet.MemberAux[static_cast<size_t>(m)] = static_cast<int16_t>(zone);
    }
    gGCallList[0].G_Count = 3;
    gGCallList[0].Members[1] = 9000;
    gGCallList[0].Members[2] = 2;
    SetRoamZone(2, QStringLiteral("RZ3"), {0, 200, 1});
    const struct
    {
        int kind;
        QString from, to;
    } renames[] = {
        {ListFileKind::Channel, QStringLiteral("Bravo"), QStringLiteral("Bravo2")},
        {ListFileKind::Contact, QStringLiteral("Base"), QStringLiteral("Base2")},
        {ListFileKind::RoamChannel, QStringLiteral("R1"), QStringLiteral("R1b")},
    };
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode ? "same-name mode" : "unique mode");
        gSameName = static_cast<int16_t>(mode);
        const Snap before = Take();
        const ExportedSet set = exportAll(QStringLiteral("ownmember%1").arg(mode));
        std::map<int, Table> edited = set.tables;
        for (const auto& r : renames)
            SwapNames(edited, r.kind, r.from, r.to);
        expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [&] {
            EXPECT_TRUE(gZoneList[0].MemberSet == before->ZoneList[0].MemberSet);
            EXPECT_TRUE(gScanListTable[0].MemberSet == before->ScanListTable[0].MemberSet);
            EXPECT_TRUE(gGCallList[0].Members == before->GCallList[0].Members);
            EXPECT_EQ(gGCallList[0].G_Count, 3);
            EXPECT_TRUE(gRoamZoneList[2].Members == before->RoamZoneList[2].Members);
            EXPECT_EQ(gRoamZoneList[2].RomaCH_Count, 3);
        });
    }
    gSameName = 0;
}

// 19. In unique mode the frequency columns of a file exported in same-name mode confirm a member's
// channel or are passed over, never change it: two channels of one name in a zone, their
// frequency cells swapped, alone or with the zone's third member renamed in every file.
TEST_F(ImportIdentity, ASameNameFilesFrequenciesInUniqueMode)
{
    gChannelList[3].Name = QStringLiteral("Twin");
    gChannelList[4].Name = QStringLiteral("Twin");
    Zone(1, QStringLiteral("Zone B"), {3, 4, 0}, 0, 1);
    gSameName = 1;
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("twinfreqs"));
    const int zn = ListFileKind::Zone;
    Table t = set.tables.at(zn);
    const int row = RowOf(t, zn, 1, QStringLiteral("Zone B"));
    for (const int k : {3, 4}) {  // the members' RX and TX in the columns of same-name mode
        QStringList f = CellOf(t, zn, row, k).split(QLatin1Char('|'));
        ASSERT_EQ(f.size(), 3);
        std::swap(f[0], f[1]);
        CellOf(t, zn, row, k) = f.join(QLatin1Char('|'));
    }
    gSameName = 0;
    const auto kept = [] {
        EXPECT_EQ(gZoneList[1].MemberSet.Members[0], 3);
        EXPECT_EQ(gZoneList[1].MemberSet.Members[1], 4);
    };
    expectEnd(*before, set, {{zn, t}}, zn, End::Identity, {}, kept);
    std::map<int, Table> edited = set.tables;
    edited[zn] = t;
    SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha"), QStringLiteral("Alpha2"));
    expectEnd(*before, set, edited, -1, End::OnlyCells, {}, kept);
}

// 20. Every analog channel deleted: the analog alarm channel takes the lowest channel in use, as
// an analog channel is none any more (it does not keep a number naming nothing).
TEST_F(ImportIdentity, TheLastAnalogChannelsDeleted)
{
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("analog"));
    const int ch = ListFileKind::Channel;
    Table t = set.tables.at(ch);
    DropRow(t, RowOf(t, ch, 1, QStringLiteral("Alpha")));
    DropRow(t, RowOf(t, ch, 1, QStringLiteral("Delta")));
    const auto G = ChangeWhy::Gone;
    expectEnd(*before, set, {{ch, t}}, ch, End::Asked,
              {Item(Field::ZoneMembers, 0, 0, -1, G), Item(Field::ZoneMembers, 1, 3, -1, G), Item(Field::ZoneA, 1, 0, 4, G),
               Item(Field::ZoneA, 2, 0, -1, G), Item(Field::ScanMembers, 0, 3, -1, G),
               Item(Field::ScanRevertMember, 0, 2, 1, ChangeWhy::Followed), Item(Field::AlarmAnalogChannel, 0, 0, 1, G)},
              [] { EXPECT_EQ(gAlarm.AnaChan, 1); });
}

// 21. A file written in unique mode read in same-name mode, without the frequency and call-ID
// columns: a name alone finds the record the member named before where that one still carries
// the name (of two channels of one name, the one it was), else the first record of the name.
// Members added, reordered or removed change only what the cells say; a member added under a name
// two channels share is asked about, nothing else.
TEST_F(ImportIdentity, AUniqueModeFileReadInSameNameMode)
{
    Channel(5, QStringLiteral("Twin"), 436.0, 0);
    Channel(6, QStringLiteral("Twin"), 437.0, 0);
    Zone(3, QStringLiteral("Far"), {6, 0}, 6, 0);  // the second Twin
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("uniqueinsame"));
    gSameName = 1;
    const int zn = ListFileKind::Zone, gl = ListFileKind::GCallList;
    {
        SCOPED_TRACE("members added by name");
        Table t = set.tables.at(zn);
        CellOf(t, zn, RowOf(t, zn, 1, QStringLiteral("Zone A")), 2) += QStringLiteral("|Delta");
        CellOf(t, zn, RowOf(t, zn, 1, QStringLiteral("Far")), 2) = QStringLiteral("Twin|Alpha|Twin");
        expectEnd(*before, set, {{zn, t}}, zn, End::Asked, {{0, Field::ZoneMembers, 3, -1, kFromCell, 5, ChangeWhy::Shared}}, [] {
            EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 4);
            EXPECT_EQ(gZoneList[0].MemberSet.Members[3], 3);
            // The member it held keeps its Twin; the one added is the first Twin.
            EXPECT_EQ(gZoneList[3].MemberSet.CH_Count, 3);
            EXPECT_EQ(gZoneList[3].MemberSet.Members[0], 6);
            EXPECT_EQ(gZoneList[3].MemberSet.Members[1], 0);
            EXPECT_EQ(gZoneList[3].MemberSet.Members[2], 5);
        });
    }
    {
        SCOPED_TRACE("group-list members reordered, and one removed");
        for (const QString& cell : {QStringLiteral("Crew|Base"), QStringLiteral("Crew")}) {
            Table t = set.tables.at(gl);
            CellOf(t, gl, RowOf(t, gl, 1, QStringLiteral("G1")), 2) = cell;
            expectEnd(*before, set, {{gl, t}}, gl, End::OnlyCells, {}, [&] {
                EXPECT_EQ(gGCallList[0].G_Count, cell.count(QLatin1Char('|')) + 1);
                EXPECT_EQ(gGCallList[0].Members[0], 2);
                if (cell.contains(QLatin1Char('|')))
                    EXPECT_EQ(gGCallList[0].Members[1], 0);
            });
        }
    }
    gSameName = 0;
}

// 22. Two channels of one name the codeplug holds (unique mode) are no two rows of one name that
// the file makes: one moved to a free number, or its number swapped with another channel's, is
// not asked about; a third channel given that name is, and No imports nothing.
TEST_F(ImportIdentity, TwoChannelsOfOneNameMoved)
{
    Channel(5, QStringLiteral("Twin"), 436.0, 0);
    Channel(6, QStringLiteral("Twin"), 437.0, 0);
    Channel(7, QStringLiteral("Golf"), 438.0, 0);
    // Every place carries its number, as a codeplug's do (a channel moved there takes it).
    for (size_t i = 0; i < gChannelList.size(); ++i)
        gChannelList[i].ID = static_cast<int16_t>(i + 1);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("twinsmoved"));
    const int ch = ListFileKind::Channel;
    const auto rowOfNumber = [](const Table& t, int number) {
        for (int r = 0; r < static_cast<int>(t.rows.size()); ++r)
            if (Clean(NumberCell(t, ListFileKind::Channel, r)) == QString::number(number))
                return r;
        ADD_FAILURE() << "no row of number " << number;
        return 0;
    };
    {
        SCOPED_TRACE("the second Twin moved to number 40");
        Table t = set.tables.at(ch);
        CellOf(t, ch, rowOfNumber(t, 7), 0) = QStringLiteral("40");
        expectEnd(*before, set, {{ch, t}}, ch, End::OnlyCells, {}, [] {
            EXPECT_EQ(NameOf(gCodeplug.work, ch, 39), QStringLiteral("Twin"));
            EXPECT_DOUBLE_EQ(gChannelList[39].RX_Fre, 437.0);
            EXPECT_EQ(gChannelList[6].Valid, 0);
        });
    }
    {
        SCOPED_TRACE("the second Twin's number swapped with Golf's");
        Table t = set.tables.at(ch);
        const int twin = rowOfNumber(t, 7), golf = rowOfNumber(t, 8);
        CellOf(t, ch, twin, 0) = QStringLiteral("8");
        CellOf(t, ch, golf, 0) = QStringLiteral("7");
        expectEnd(*before, set, {{ch, t}}, -1, End::OnlyCells, {}, [] {
            EXPECT_EQ(NameOf(gCodeplug.work, ch, 7), QStringLiteral("Twin"));
            EXPECT_EQ(NameOf(gCodeplug.work, ch, 6), QStringLiteral("Golf"));
        });
    }
    {
        SCOPED_TRACE("Golf renamed Twin");
        Table t = set.tables.at(ch);
        CellOf(t, ch, rowOfNumber(t, 8), 1) = QStringLiteral("Twin");
        for (const auto& [kind, path] : set.paths)
            writeFile(path, TableBytes(kind == ch ? t : set.tables.at(kind), kind));
        const QString head = T(99924).section(QStringLiteral("%1"), 0, 0).trimmed();
        ASSERT_FALSE(head.isEmpty());
        gCodeplug.work = *before;
        const Outcome no = ImportOne(ch, set.paths.at(ch), Answer::No);
        EXPECT_FALSE(no.completed) << no.text().toStdString();
        EXPECT_TRUE(std::any_of(no.questions.begin(), no.questions.end(), [&](const QString& q) { return q.contains(head); }))
            << no.text().toStdString();
        EXPECT_TRUE(recorddiff::Diff(*before, gCodeplug.work).isEmpty()) << Lines(recorddiff::Diff(*before, gCodeplug.work)).toStdString();
        gCodeplug.work = *before;
        const Outcome yes = ImportOne(ch, set.paths.at(ch), Answer::Yes);
        EXPECT_TRUE(yes.completed) << yes.text().toStdString();
        // The later row takes a name of its own; the two the codeplug held keep theirs.
        EXPECT_NE(NameOf(gCodeplug.work, ch, 7), QStringLiteral("Twin"));
        EXPECT_EQ(NameOf(gCodeplug.work, ch, 5), QStringLiteral("Twin"));
        EXPECT_EQ(NameOf(gCodeplug.work, ch, 6), QStringLiteral("Twin"));
    }
}

// 23. A list's members cell emptied where the list held two members naming no record (written
// "|"): an empty cell is one such name, as the export writes a list holding one, so the list
// keeps one of them and stays in use; nothing is asked.
TEST_F(ImportIdentity, AnEmptyMembersCellIsOneMemberNamingNoRecord)
{
    ScanListRec& s = gScanListTable[0];
    s.MemberSet.cH_Count = 2;
    s.MemberSet.MemberChannels.fill(-1);
    s.MemberSet.MemberAux.fill(-1);
    s.MemberSet.MemberChannels[0] = 200;  // channels not in use
    s.MemberSet.MemberChannels[1] = 201;
    s.MemberSet.MemberAux[0] = 0;
    s.MemberSet.MemberAux[1] = 1;
    s.Settings.Scn_PriorityCH1 = 0;
    s.Settings.ExtraSetting = 0;
    gChannelList[0].ScanListIds.fill(255);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("emptycell"));
    const int sl = ListFileKind::ScanList;
    Table t = set.tables.at(sl);
    ASSERT_EQ(Clean(CellOf(t, sl, 0, 2)), QStringLiteral("|"));
    CellOf(t, sl, 0, 2) = QString();
    expectEnd(*before, set, {{sl, t}}, sl, End::OnlyCells, {}, [] {
        EXPECT_EQ(gScanListTable[0].Valid, 1);
        EXPECT_EQ(gScanListTable[0].MemberSet.cH_Count, 1);
        EXPECT_EQ(gScanListTable[0].MemberSet.MemberChannels[0], 200);
        EXPECT_EQ(gScanListTable[0].MemberSet.MemberAux[0], 0);
    });
}

// 24. Two members of one name in a list, one of them taken out of the file's cell (or its name
// replaced by one no record has): the file cannot say which went, so the question names both
// records and the one kept, the member nearest its place; Yes keeps it. Frequencies beside the
// names (a same-name file) tell, and nothing is asked.
TEST_F(ImportIdentity, TwoMembersOfOneName)
{
    Channel(5, QStringLiteral("Home"), 436.0, 0);
    Channel(6, QStringLiteral("Home"), 437.0, 0);
    Zone(3, QStringLiteral("Far"), {5, 0, 1, 6}, 0, 1);
    const Snap before = Take();
    const int zn = ListFileKind::Zone;
    const QString cells[] = {QStringLiteral("Alpha|Bravo|Home"), QStringLiteral("Alpha|Bravo|NOSUCHNAME|Home")};
    for (const int mode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(mode);
        const ExportedSet set = exportAll(QStringLiteral("twomembers%1").arg(mode));
        for (const QString& cell : cells) {
            SCOPED_TRACE(QStringLiteral("mode %1, %2").arg(mode).arg(cell).toStdString());
            Table t = set.tables.at(zn);
            const int far = RowOf(t, zn, 1, QStringLiteral("Far"));
            CellOf(t, zn, far, 2) = cell;
            if (mode == 0) {
                // The first Home went, or the second: nothing but the places tell.
                const bool named = cell.contains(QStringLiteral("NOSUCHNAME"));
                std::vector<ImportChange> items{Item(Field::ZoneMembers, 3, 5, 6, ChangeWhy::Ambiguous)};
                if (named)
                    items.push_back({0, Field::ZoneMembers, 3, -1, kFromCell, -1, ChangeWhy::NotFound});
                expectEnd(*before, set, {{zn, t}}, zn, End::Asked, items, [] {
                    EXPECT_EQ(gZoneList[3].MemberSet.CH_Count, 3);
                    EXPECT_EQ(gZoneList[3].MemberSet.Members[2], 6);
                });
            } else {
                // The frequencies beside each name say which channel it is.
                QStringList rx = Clean(CellOf(t, zn, far, 3)).split(QLatin1Char('|'));
                QStringList tx = Clean(CellOf(t, zn, far, 4)).split(QLatin1Char('|'));
                rx.removeFirst();
                tx.removeFirst();
                if (cell.contains(QStringLiteral("NOSUCHNAME"))) {
                    rx.insert(2, QString());
                    tx.insert(2, QString());
                }
                CellOf(t, zn, far, 3) = rx.join(QLatin1Char('|'));
                CellOf(t, zn, far, 4) = tx.join(QLatin1Char('|'));
                std::vector<ImportChange> items;
                if (cell.contains(QStringLiteral("NOSUCHNAME")))
                    items.push_back({0, Field::ZoneMembers, 3, -1, kFromCell, -1, ChangeWhy::NotFound});
                expectEnd(*before, set, {{zn, t}}, zn, items.empty() ? End::OnlyCells : End::Asked, items, [] {
                    EXPECT_EQ(gZoneList[3].MemberSet.Members[2], 6);
                });
            }
        }
    }
    gSameName = 0;
}

// 25. Same-name mode: two channels of one name swap numbers, each row keeping its name and
// frequencies; the rows are the records they carry, moved, and the zone naming one by its name and
// frequencies still names that channel.
TEST_F(ImportIdentity, TwoChannelsOfOneNameSwapNumbers)
{
    gSameName = 1;
    Channel(5, QStringLiteral("Work"), 468.03125, 0);
    Channel(6, QStringLiteral("Work"), 413.76875, 0);
    for (size_t i = 0; i < gChannelList.size(); ++i)
        gChannelList[i].ID = static_cast<int16_t>(i + 1);
    Zone(3, QStringLiteral("Far"), {5, 0}, 0, 0);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("workswap"));
    const int ch = ListFileKind::Channel;
    Table t = set.tables.at(ch);
    const auto [a, b] = SwapNumbers(t, ch, 6, 7);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    expectEnd(*before, set, {{ch, t}}, -1, End::Asked, {Item(Field::ZoneMembers, 3, 5, 6, ChangeWhy::Followed)}, [] {
        EXPECT_DOUBLE_EQ(gChannelList[6].RX_Fre, 468.03125);
        EXPECT_EQ(gZoneList[3].MemberSet.Members[0], 6);
    });
    gSameName = 0;
}

// 26. Names swapped in several lists at once, every file following (a find-and-replace over the
// set): renames, nothing else. A channel row keeps its number and its cells, its contact cell
// naming its contact by its new name; a zone row its members by theirs.
TEST_F(ImportIdentity, NamesSwappedInSeveralListsAtOnce)
{
    gChannelList[1].Call_ID = 2;  // Bravo calls Crew, Alpha Base
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("severallists"));
    for (const int other : {ListFileKind::Contact, ListFileKind::Zone}) {
        SCOPED_TRACE(other);
        std::map<int, Table> edited = set.tables;
        SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha"), QStringLiteral("Bravo"));
        if (other == ListFileKind::Contact)
            SwapNames(edited, other, QStringLiteral("Base"), QStringLiteral("Crew"));
        else
            SwapNames(edited, other, QStringLiteral("Zone A"), QStringLiteral("Zone B"));
        expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [&] {
            EXPECT_EQ(NameOf(gCodeplug.work, ListFileKind::Channel, 0), QStringLiteral("Bravo"));
            EXPECT_EQ(gChannelList[0].Call_ID, 0);
            EXPECT_EQ(gChannelList[1].Call_ID, 2);
            EXPECT_EQ(gZoneList[0].MemberSet.Members[0], 0);
            EXPECT_EQ(gZoneList[0].CurWorkCH, 1);
        });
    }
}

// 27. What no cell touched stays: a scan list's priority channel that is no member, renamed in
// every file; a group-list member whose stored name is longer than its field (as an older file
// holds it), found by the cell the export writes for it when another member is renamed.
TEST_F(ImportIdentity, WhatNoCellTouchedStays)
{
    gScanListTable[0].Settings.Scn_PriorityCH2 = 0 + 2;  // Alpha, no member
    gContactList[0].Name = QStringLiteral("信道区域描联人组呼叫中继电率测试北");
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("untouched"));
    std::map<int, Table> edited = set.tables;
    SwapNames(edited, ListFileKind::Channel, QStringLiteral("Alpha"), QStringLiteral("Alpha2"));
    SwapNames(edited, ListFileKind::Contact, QStringLiteral("Crew"), QStringLiteral("Crew2"));
    expectEnd(*before, set, edited, -1, End::OnlyCells, {}, [] {
        EXPECT_EQ(gScanListTable[0].Settings.Scn_PriorityCH2, 0 + 2);
        EXPECT_EQ(gGCallList[0].G_Count, 2);
        EXPECT_EQ(gGCallList[0].Members[0], 0);
        EXPECT_EQ(gGCallList[0].Members[1], 2);
    });
}


// 28. Two channels of one name on one frequency pair (a repeater's two time slots, read back from
// a radio that keeps 8 bytes of a name), both members of a zone and a scan list. One of them taken
// out of a list's cell, or its name replaced by one no record has: in same-name mode too the name
// and frequencies cannot say which went, so the question names both records and the one kept (the
// member nearest its place, the one left in place); every consequence is named with it (a scan-list
// member scanned in the zone whose channel the zone no longer holds leaves its list).
TEST_F(ImportIdentity, TwoChannelsOfOneNameOnOneFrequencyPair)
{
    Channel(5, QStringLiteral("Repeater"), 438.0, 1);
    Channel(6, QStringLiteral("Repeater"), 438.0, 1);
    Zone(3, QStringLiteral("Far"), {5, 0, 1, 6}, 0, 1);
    ScanListRec& s = ScanList2({5, 0, 1, 6}, {3, 0, 0, 3});
    s.Settings.Scn_PriorityCH1 = 0;
    s.Settings.ExtraSetting = 0;  // the revert member: the first Repeater
    const Snap before = Take();
    for (const int mode : {1, 0}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(mode);
        const ExportedSet set = exportAll(QStringLiteral("repeater%1").arg(mode));
        for (const int kind : {ListFileKind::ScanList, ListFileKind::Zone}) {
            for (const bool replaced : {false, true}) {
                SCOPED_TRACE(QStringLiteral("mode %1, kind %2, %3").arg(mode).arg(kind).arg(replaced ? "name replaced" : "taken out").toStdString());
                Table t = set.tables.at(kind);
                const int row = RowOf(t, kind, 1, kind == ListFileKind::Zone ? QStringLiteral("Far") : QStringLiteral("Scan 2"));
                // The members and, in a same-name file, the frequencies beside them.
                for (const int col : mode == 1 ? std::vector<int>{2, 3, 4} : std::vector<int>{2}) {
                    QStringList pieces = Clean(CellOf(t, kind, row, col)).split(QLatin1Char('|'));
                    ASSERT_EQ(pieces.size(), 4);
                    if (!replaced)
                        pieces.removeFirst();
                    else if (col == 2)
                        pieces[0] = QStringLiteral("Nobody");
                    CellOf(t, kind, row, col) = pieces.join(QLatin1Char('|'));
                }
                std::vector<ImportChange> items{
                    Item(Field::ScanRevertMember, 1, 0, 0, ChangeWhy::NotMember, 0)};
                if (kind == ListFileKind::Zone) {
                    items.push_back(Item(Field::ZoneMembers, 3, 5, 6, ChangeWhy::Ambiguous));
                    // The scan list's first Repeater was scanned in the zone, which holds it no more.
                    items.push_back(Item(Field::ScanMembers, 1, 5, -1, ChangeWhy::NotMember));
                } else {
                    items.push_back(Item(Field::ScanMembers, 1, 5, 6, ChangeWhy::Ambiguous));
                }
                if (replaced)
                    items.push_back({0, kind == ListFileKind::Zone ? Field::ZoneMembers : Field::ScanMembers, kind == ListFileKind::Zone ? 3 : 1,
                                     -1, kFromCell, -1, ChangeWhy::NotFound});
                items.front().slot = -1;
                expectEnd(*before, set, {{kind, t}}, kind, End::Asked, items, [&] {
                    const ZoneMembersRec& z = gZoneList[3].MemberSet;
                    const ScanMembersRec& l = gScanListTable[1].MemberSet;
                    // The Repeater left in place is the one kept.
                    if (kind == ListFileKind::Zone) {
                        EXPECT_EQ(z.CH_Count, 3);
                        EXPECT_EQ(z.Members[2], 6);
                        EXPECT_EQ(l.cH_Count, 3);
                        EXPECT_EQ(l.MemberChannels[2], 6);
                    } else {
                        EXPECT_EQ(l.cH_Count, 3);
                        EXPECT_EQ(l.MemberChannels[2], 6);
                        EXPECT_EQ(l.MemberAux[2], 3);
                        EXPECT_EQ(z.CH_Count, 4);
                    }
                });
            }
        }
    }
    gSameName = 0;
}

// 29. A member a file adds under a name several channels share, where nothing beside the name
// tells which (a file written in unique mode, read in either mode; in same-name mode a name and
// frequencies two channels share): asked, naming the channels and the one Yes takes, the first;
// frequencies beside the name that are one channel's tell it, and nothing is asked.
TEST_F(ImportIdentity, AMemberAddedUnderASharedName)
{
    Channel(5, QStringLiteral("Twin"), 436.0, 0);
    Channel(6, QStringLiteral("Twin"), 437.0, 0);
    Channel(7, QStringLiteral("Slot"), 438.0, 1);
    Channel(8, QStringLiteral("Slot"), 438.0, 1);
    const Snap before = Take();
    const int zn = ListFileKind::Zone;
    for (const int exportMode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(exportMode);
        const ExportedSet set = exportAll(QStringLiteral("sharedadd%1").arg(exportMode));
        for (const int importMode : {0, 1}) {
            for (const QString& name : {QStringLiteral("Twin"), QStringLiteral("Slot")}) {
                SCOPED_TRACE(QStringLiteral("%1>%2, %3").arg(exportMode).arg(importMode).arg(name).toStdString());
                gSameName = static_cast<int16_t>(exportMode);  // the file's columns
                Table t = set.tables.at(zn);
                const int row = RowOf(t, zn, 1, QStringLiteral("Zone B"));
                const int second = name == QStringLiteral("Twin") ? 6 : 8;
                CellOf(t, zn, row, 2) += QLatin1Char('|') + name;
                if (exportMode == 1) {
                    // The frequencies beside it: the second channel's.
                    const ChannelRec& c = gChannelList[static_cast<size_t>(second)];
                    CellOf(t, zn, row, 3) += QLatin1Char('|') + Mod_Edit::GetFreqText(c.RX_Fre);
                    CellOf(t, zn, row, 4) += QLatin1Char('|') + Mod_Edit::GetTxFreqText(c.RX_Fre, c.Dup, c.Offset_Fre);
                }
                gSameName = static_cast<int16_t>(importMode);
                // Frequencies tell the Twins apart, not the Slots.
                const bool told = exportMode == 1 && name == QStringLiteral("Twin");
                const int taken = told ? second : second - 1;
                expectEnd(*before, set, {{zn, t}}, zn, told ? End::OnlyCells : End::Asked,
                          told ? std::vector<ImportChange>{} : std::vector<ImportChange>{{0, Field::ZoneMembers, 1, -1, kFromCell, taken, ChangeWhy::Shared}},
                          [&] {
                              EXPECT_EQ(gZoneList[1].MemberSet.CH_Count, 3);
                              EXPECT_EQ(gZoneList[1].MemberSet.Members[2], taken);
                          });
            }
        }
    }
    gSameName = 0;
}

// 30. A contact cell of a channel typed with another contact's name (one no other contact has):
// it finds that contact by its name in every pair of export and import name modes (in a same-name
// file with the call ID beside it), as a radio ID or group-list cell does; nothing is asked. Two
// channels of one name whose rows swap numbers, a contact cell typed among them or not: each cell
// is what the file says, and nothing else changes.
TEST_F(ImportIdentity, AContactCellInEveryModePair)
{
    Channel(5, QStringLiteral("Twin"), 436.0, 1);
    Channel(6, QStringLiteral("Twin"), 437.0, 1);
    gChannelList[5].Call_ID = 0;
    gChannelList[6].Call_ID = 1;
    for (size_t i = 0; i < gChannelList.size(); ++i)
        gChannelList[i].ID = static_cast<int16_t>(i + 1);
    const Snap before = Take();
    const int ch = ListFileKind::Channel;
    const auto typed = [&](Table& t, int row) {
        CellOf(t, ch, row, 9) = QStringLiteral("Crew");
        if (gSameName > 0)
            CellOf(t, ch, row, 10) = QStringLiteral("300");  // the call ID beside it
    };
    for (const int exportMode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(exportMode);
        const ExportedSet set = exportAll(QStringLiteral("contactcell%1").arg(exportMode));
        Table one = set.tables.at(ch);
        typed(one, RowOf(one, ch, 1, QStringLiteral("Alpha")));
        Table swapped = set.tables.at(ch);
        const auto [a, b] = SwapNumbers(swapped, ch, 6, 7);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        Table swappedTyped = swapped;
        typed(swappedTyped, a);
        for (const int importMode : {0, 1}) {
            gSameName = static_cast<int16_t>(importMode);
            SCOPED_TRACE(QStringLiteral("%1>%2").arg(exportMode).arg(importMode).toStdString());
            expectEnd(*before, set, {{ch, one}}, ch, End::OnlyCells, {}, [] { EXPECT_EQ(gChannelList[0].Call_ID, 2); });
            for (const bool contact : {false, true})
                expectEnd(*before, set, {{ch, contact ? swappedTyped : swapped}}, ch, End::OnlyCells, {}, [&] {
                    EXPECT_DOUBLE_EQ(gChannelList[5].RX_Fre, 437.0);
                    EXPECT_EQ(gChannelList[5].Call_ID, 1);
                    EXPECT_DOUBLE_EQ(gChannelList[6].RX_Fre, 436.0);
                    EXPECT_EQ(gChannelList[6].Call_ID, contact ? 2 : 0);
                });
        }
    }
    gSameName = 0;
}

// 31. Two records that differ only in their names (a new codeplug's "CH 001" and "CH 002", both
// alarm channels), their names swapped in the channel file or in every file: each row fits both
// the record of its number and the record of its name, and is the record of its number, renamed.
// Nothing moves and nothing is asked, in either name mode.
TEST_F(ImportIdentity, NamesSwappedBetweenRecordsThatDifferOnlyInTheirNames)
{
    Channel(5, QStringLiteral("CH 001"), 436.0, 1);
    Channel(6, QStringLiteral("CH 002"), 436.0, 1);
    gChannelList[5].Type = gChannelList[6].Type = 0;
    gAlarm.AnaChan = 5;
    gAlarm.DigiChan = 1;
    gOption.GpsUpDateChan = 7;  // CH 002
    Zone(3, QStringLiteral("Far"), {5, 6}, 5, 6);
    for (size_t i = 0; i < gChannelList.size(); ++i)
        gChannelList[i].ID = static_cast<int16_t>(i + 1);
    const Snap before = Take();
    for (const int mode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(mode);
        const ExportedSet set = exportAll(QStringLiteral("swapnames%1").arg(mode));
        const int ch = ListFileKind::Channel;
        for (const bool everywhere : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mode %1, %2").arg(mode).arg(everywhere ? "every file" : "the channel file").toStdString());
            std::map<int, Table> edited;
            if (everywhere) {
                edited = set.tables;
                SwapNames(edited, ch, QStringLiteral("CH 001"), QStringLiteral("CH 002"));
            } else {
                Table t = set.tables.at(ch);
                const int a = RowOf(t, ch, 1, QStringLiteral("CH 001")), b = RowOf(t, ch, 1, QStringLiteral("CH 002"));
                CellOf(t, ch, a, 1) = QStringLiteral("CH 002");
                CellOf(t, ch, b, 1) = QStringLiteral("CH 001");
                edited[ch] = t;
            }
            expectEnd(*before, set, edited, everywhere ? -1 : ch, End::OnlyCells, {}, [] {
                EXPECT_EQ(NameOf(gCodeplug.work, ListFileKind::Channel, 5), QStringLiteral("CH 002"));
                EXPECT_EQ(gAlarm.AnaChan, 5);
                EXPECT_EQ(gOption.GpsUpDateChan, 7);
                EXPECT_EQ(gZoneList[3].CurWorkCH, 5);
                EXPECT_EQ(gZoneList[3].MemberSet.Members[0], 5);
            });
        }
    }
    gSameName = 0;
}

// The column of a kind's file that holds field f.
int refColumn(int kind, Field f)
{
    const std::vector<Column> cols = Columns(kind);
    for (size_t k = 0; k < cols.size(); ++k)
        if (std::find(cols[k].refs.begin(), cols[k].refs.end(), f) != cols[k].refs.end())
            return static_cast<int>(k);
    ADD_FAILURE() << "no column";
    return 0;
}

// Channel c's receive or transmit frequency as its file writes it.
QString freqCell(int c, bool tx)
{
    const ChannelRec& r = gChannelList[static_cast<size_t>(c)];
    return tx ? Mod_Edit::GetTxFreqText(r.RX_Fre, r.Dup, r.Offset_Fre) : Mod_Edit::GetFreqText(r.RX_Fre);
}

// 32. A single reference cell typed with a name several records carry, nothing beside it telling
// which (in same-name mode a call ID or frequencies beside it that those records share too): the
// first of them, asked about, naming the holder, the record Yes takes and all that carry the name;
// No stores nothing. A call ID or frequencies that are one record's tell it, and a cell naming the
// record its field named before keeps it: neither is asked. A zone's A and B and a scan list's
// priority channels name members: the list's members carrying the name are the records.
TEST_F(ImportIdentity, ASingleReferenceTypedWithASharedName)
{
    Channel(5, QStringLiteral("Twin"), 436.0, 1);
    Channel(6, QStringLiteral("Twin"), 436.0, 1);
    Channel(7, QStringLiteral("Twin"), 437.0, 1);
    Channel(8, QStringLiteral("Twin"), 438.0, 1);  // a Twin no list below holds
    Contact(3, QStringLiteral("Pair"), 400, 1);
    Contact(4, QStringLiteral("Pair"), 400, 0);  // a private call may share a group call's ID
    Contact(5, QStringLiteral("Pair"), 600, 1);
    gChannelList[2].Call_ID = 3;  // Charlie names the first Pair already
    gRadioIdList[1] = {2, 1, 2345678, 0, QStringLiteral("Mid"), {}, {}};
    gRadioIdList[2] = {3, 1, 3456789, 0, QStringLiteral("Mid"), {}, {}};
    for (size_t g = 1; g <= 2; ++g) {
        GCallListRec& l = gGCallList[g];
        l = gGCallList[0];
        l.ID = static_cast<int16_t>(g + 1);
        l.G_Name = QStringLiteral("Team");
    }
    Zone(3, QStringLiteral("Far"), {5, 6, 7, 0}, 0, 0);
    gZoneList[1].CurWorkCH = 3;  // every zone's A and B a member, as the A and B cells below say
    gZoneList[1].CurWorkCH_Sub = 4;
    gZoneList[2].CurWorkCH_Sub = 0;
    ScanListRec& scan = ScanList2({5, 6, 7, 0}, {3, 3, 3, 3});
    scan.Settings.Scn_PriorityCH1 = 0 + 2;  // Alpha
    const Snap before = Take();
    const int ch = ListFileKind::Channel, zn = ListFileKind::Zone, sc = ListFileKind::ScanList, key = ListFileKind::OneKey;
    const auto column = refColumn;
    const auto freq = freqCell;
    // The zone file with its A and B columns (and, in same-name mode, their frequencies), as each
    // zone holds them; the cells of the A or B of zone "Far" as given.
    const auto withAB = [&](Table t, const QString& a, int aChannel, const QString& b = {}, int bChannel = -1) {
        const bool sn = gSameName > 0;
        t.header << T(20221) << T(20222);
        if (sn)
            for (const long long title : {20221, 20222})
                t.header << T(title) + QStringLiteral(" ") + T(99014) << T(title) + QStringLiteral(" ") + T(99015);
        for (QStringList& row : t.rows) {
            const QString name = Clean(row.value(1));
            int z = -1;
            for (int i = 0; i < 4; ++i)
                if (NameOf(gCodeplug.work, zn, i) == name)
                    z = i;
            const ZoneRec& rec = gZoneList[static_cast<size_t>(z)];
            const bool member = rec.MemberSet.CH_Count > 0;
            int ab[2] = {member ? rec.CurWorkCH : -1, member ? rec.CurWorkCH_Sub : -1};
            QString names[2] = {ab[0] >= 0 ? Clean(NameOf(gCodeplug.work, ch, ab[0])) : QString(),
                                ab[1] >= 0 ? Clean(NameOf(gCodeplug.work, ch, ab[1])) : QString()};
            if (z == 3 && !a.isEmpty())
                names[0] = a, ab[0] = aChannel;
            if (z == 3 && !b.isEmpty())
                names[1] = b, ab[1] = bChannel;
            while (row.size() < 3)
                row << QString();
            row << names[0] << names[1];
            if (sn)
                for (const int c : ab)
                    row << (c >= 0 ? freq(c, false) : QString()) << (c >= 0 ? freq(c, true) : QString());
        }
        return t;
    };
    // Per case: the file, the edit, the field and its holder, and per mode (unique, same-name) the
    // record it names after Yes and whether it is asked.
    struct Case
    {
        const char* what;
        int kind;
        std::function<Table(const ExportedSet&, bool sn)> edit;
        Field field;
        int record;
        std::array<int, 2> takes;
        std::array<bool, 2> asked;
    };
    const auto cell = [&](int kind, const QString& holder, int k, const QString& text, const QString& beside = {}, const QString& beside2 = {}) {
        return [=, this](const ExportedSet& set, bool sn) {
            Table t = set.tables.at(kind);
            const int row = RowOf(t, kind, kind == key ? 0 : 1, holder);
            const int at = k >= 0 ? k : column(kind, static_cast<Field>(-k - 1));
            CellOf(t, kind, row, at) = text;
            if (sn && !beside.isEmpty())
                CellOf(t, kind, row, at + 1) = beside;
            if (sn && !beside2.isEmpty())
                CellOf(t, kind, row, at + 2) = beside2;
            return t;
        };
    };
    const auto of = [](Field f) { return -static_cast<int>(f) - 1; };
    const std::vector<Case> cases{
        {"a channel's contact", ch, cell(ch, QStringLiteral("Alpha"), of(Field::ChannelContact), QStringLiteral("Pair"), QStringLiteral("400")),
         Field::ChannelContact, 0, {3, 3}, {true, true}},
        {"a channel's contact, its call ID one contact's", ch,
         cell(ch, QStringLiteral("Alpha"), of(Field::ChannelContact), QStringLiteral("Pair"), QStringLiteral("600")),
         Field::ChannelContact, 0, {3, 5}, {true, false}},
        {"a channel's contact keeping the shared name it named, the channel renamed", ch,
         cell(ch, QStringLiteral("Charlie"), 1, QStringLiteral("Charlie 2")), Field::ChannelContact, 2, {3, 3}, {false, false}},
        {"a new channel's contact", ch,
         [&](const ExportedSet& set, bool sn) {
             Table t = set.tables.at(ch);
             QStringList row = t.rows[RowOf(t, ch, 1, QStringLiteral("Alpha"))];
             t.rows << row;
             t.lines << t.lines.back() + 1;
             const int r = static_cast<int>(t.rows.size()) - 1;
             CellOf(t, ch, r, 0) = QStringLiteral("10");
             CellOf(t, ch, r, 1) = QStringLiteral("Newcomer");
             CellOf(t, ch, r, column(ch, Field::ChannelContact)) = QStringLiteral("Pair");
             if (sn)
                 CellOf(t, ch, r, column(ch, Field::ChannelContact) + 1) = QStringLiteral("400");
             return t;
         },
         Field::ChannelContact, 9, {3, 3}, {true, true}},
        {"a channel's radio ID", ch, cell(ch, QStringLiteral("Alpha"), of(Field::ChannelRadioId), QStringLiteral("Mid")),
         Field::ChannelRadioId, 0, {1, 1}, {true, true}},
        {"a channel's group list", ch, cell(ch, QStringLiteral("Bravo"), of(Field::ChannelGroupList), QStringLiteral("Team")),
         Field::ChannelGroupList, 1, {1, 1}, {true, true}},
        {"a zone's A", zn, [&](const ExportedSet& set, bool) { return withAB(set.tables.at(zn), QStringLiteral("Twin"), 5); },
         Field::ZoneA, 3, {5, 5}, {true, true}},
        {"a zone's B, its frequencies one member's", zn,
         [&](const ExportedSet& set, bool) { return withAB(set.tables.at(zn), {}, -1, QStringLiteral("Twin"), 7); },
         Field::ZoneB, 3, {5, 7}, {true, false}},
        {"a scan list's priority channel", sc,
         cell(sc, QStringLiteral("Scan 2"), of(Field::ScanPriority1), QStringLiteral("Twin"), QStringLiteral("436.00000"), QStringLiteral("436.00000")),
         Field::ScanPriority1, 1, {5, 5}, {true, true}},
        {"a scan list's priority channel, its frequencies one member's", sc,
         cell(sc, QStringLiteral("Scan 2"), of(Field::ScanPriority1), QStringLiteral("Twin"), QStringLiteral("437.00000"), QStringLiteral("437.00000")),
         Field::ScanPriority1, 1, {5, 7}, {true, false}},
        {"a one-touch key's target", key, cell(key, QStringLiteral("1"), of(Field::OneKeyTarget), QStringLiteral("Pair"), QStringLiteral("400")),
         Field::OneKeyTarget, 0, {3, 3}, {true, true}},
    };
    for (const int mode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(mode);
        const ExportedSet set = exportAll(QStringLiteral("sharedcell%1").arg(mode));
        {
            SCOPED_TRACE(QStringLiteral("mode %1, the A and B columns as the zones hold them").arg(mode).toStdString());
            expectEnd(*before, set, {{zn, withAB(set.tables.at(zn), {}, -1)}}, zn, End::Identity);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(QStringLiteral("mode %1, %2").arg(mode).arg(QLatin1String(c.what)).toStdString());
            gSameName = static_cast<int16_t>(mode);
            gCodeplug.work = *before;
            const Table t = c.edit(set, mode == 1);
            const size_t m = static_cast<size_t>(mode);
            const int takes = c.takes[m];
            expectEnd(*before, set, {{c.kind, t}}, c.kind, c.asked[m] ? End::Asked : End::OnlyCells,
                      c.asked[m] ? std::vector<ImportChange>{Item(c.field, c.record, kFromCell, takes, ChangeWhy::Shared)}
                                 : std::vector<ImportChange>{},
                      [&] { EXPECT_EQ(References::Get(References::Live(), c.field, c.record, 0), std::optional<int>(takes)); });
        }
    }
    gSameName = 0;
}

// 35. Every single reference cell typed with the name of another record that one record carries
// (for a zone's A and B and a scan list's priority channels another member of the list), in a
// same-name file with the frequencies or call ID beside it, in every pair of export and import
// name modes: the field names that record, and nothing is asked. A unique-mode file read in
// same-name mode gives nothing beside the name, and the name alone tells (not the frequencies of
// the record the field named before).
TEST_F(ImportIdentity, EverySingleReferenceCellInEveryModePair)
{
    gRadioIdList[1] = {2, 1, 2345678, 0, QStringLiteral("Mid"), {}, {}};
    GCallListRec& team = gGCallList[1];
    team = gGCallList[0];
    team.ID = 2;
    team.G_Name = QStringLiteral("Team");
    gZoneList[1].CurWorkCH = 3;  // every zone's A and B a member, as the A and B cells say
    gZoneList[1].CurWorkCH_Sub = 4;
    gZoneList[2].CurWorkCH_Sub = 0;
    const Snap before = Take();
    const int ch = ListFileKind::Channel, zn = ListFileKind::Zone, sc = ListFileKind::ScanList, key = ListFileKind::OneKey;
    const auto column = refColumn;
    const auto freq = freqCell;
    // The zone file with its A and B columns (in a same-name file their frequencies too) as the
    // zones hold them, the A or B of "Zone A" typed with the name of channel c.
    const auto withAB = [&](Table t, bool sn, int slot, int c) {
        t.header << T(20221) << T(20222);
        if (sn)
            for (const long long title : {20221, 20222})
                t.header << T(title) + QStringLiteral(" ") + T(99014) << T(title) + QStringLiteral(" ") + T(99015);
        for (QStringList& row : t.rows) {
            int z = -1;
            for (int i = 0; i < 3; ++i)
                if (NameOf(gCodeplug.work, zn, i) == Clean(row.value(1)))
                    z = i;
            const ZoneRec& rec = gZoneList[static_cast<size_t>(z)];
            const bool member = rec.MemberSet.CH_Count > 0;
            int ab[2] = {member ? rec.CurWorkCH : -1, member ? rec.CurWorkCH_Sub : -1};
            if (z == 0 && slot >= 0)
                ab[slot] = c;
            while (row.size() < 3)
                row << QString();
            for (const int a : ab)
                row << (a >= 0 ? Clean(NameOf(gCodeplug.work, ch, a)) : QString());
            if (sn)
                for (const int a : ab)
                    row << (a >= 0 ? freq(a, false) : QString()) << (a >= 0 ? freq(a, true) : QString());
        }
        return t;
    };
    // The holder's cell of the field typed with text; in a same-name file what the export writes
    // beside it for the record named, too.
    const auto typed = [&](int kind, int nameColumn, const QString& holder, Field f, const QString& text, const QStringList& beside) {
        return [=, this](const ExportedSet& set, bool sn) {
            Table t = set.tables.at(kind);
            const int row = RowOf(t, kind, nameColumn, holder);
            const int at = column(kind, f);
            CellOf(t, kind, row, at) = text;
            for (qsizetype b = 0; sn && b < beside.size(); ++b)
                CellOf(t, kind, row, at + 1 + static_cast<int>(b)) = beside[b];
            return t;
        };
    };
    struct Case
    {
        const char* what;
        int kind;
        std::function<Table(const ExportedSet&, bool sn)> edit;
        Field field;
        int record;
        int takes;
    };
    const std::vector<Case> cases{
        {"a channel's contact", ch, typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelContact, QStringLiteral("Crew"), {QStringLiteral("300")}),
         Field::ChannelContact, 0, 2},
        {"a channel's radio ID", ch, typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelRadioId, QStringLiteral("Mid"), {}),
         Field::ChannelRadioId, 0, 1},
        {"a channel's group list", ch, typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelGroupList, QStringLiteral("Team"), {}),
         Field::ChannelGroupList, 0, 1},
        {"a zone's A", zn, [&](const ExportedSet& set, bool sn) { return withAB(set.tables.at(zn), sn, 0, 0); }, Field::ZoneA, 0, 0},
        {"a zone's B", zn, [&](const ExportedSet& set, bool sn) { return withAB(set.tables.at(zn), sn, 1, 0); }, Field::ZoneB, 0, 0},
        {"a scan list's priority channel 1", sc,
         typed(sc, 1, QStringLiteral("Scan 1"), Field::ScanPriority1, QStringLiteral("Delta"), {QStringLiteral("434.00000"), QStringLiteral("434.00000")}),
         Field::ScanPriority1, 0, 3},
        {"a scan list's priority channel 2", sc,
         typed(sc, 1, QStringLiteral("Scan 1"), Field::ScanPriority2, QStringLiteral("Echo"), {QStringLiteral("435.00000"), QStringLiteral("435.00000")}),
         Field::ScanPriority2, 0, 4},
        {"a one-touch key's target", key, typed(key, 0, QStringLiteral("1"), Field::OneKeyTarget, QStringLiteral("Base"), {QStringLiteral("100")}),
         Field::OneKeyTarget, 0, 0},
    };
    for (const int exportMode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(exportMode);
        const ExportedSet set = exportAll(QStringLiteral("singlecell%1").arg(exportMode));
        std::vector<std::pair<const Case*, Table>> edited;
        for (const Case& c : cases) {
            gCodeplug.work = *before;
            edited.emplace_back(&c, c.edit(set, exportMode > 0));
        }
        for (const int importMode : {0, 1})
            for (const auto& [c, t] : edited) {
                SCOPED_TRACE(QStringLiteral("%1>%2, %3").arg(exportMode).arg(importMode).arg(QLatin1String(c->what)).toStdString());
                gSameName = static_cast<int16_t>(importMode);
                const Field field = c->field;
                const int record = c->record, takes = c->takes;
                expectEnd(*before, set, {{c->kind, t}}, c->kind, End::OnlyCells, {},
                          [&] { EXPECT_EQ(References::Get(References::Live(), field, record, 0), std::optional<int>(takes)); });
            }
    }
    gSameName = 0;
}

// A single reference cell typed with the name of another record, the call ID or frequencies beside
// it left as the export wrote them (another record's) or typed as no record's, in every pair of
// export and import name modes: the field names the record of the name. In same-name mode the
// question says so, naming the record the name says (Yes takes it) and what the call ID or
// frequencies say, never that the name is not in the codeplug; No stores nothing. In unique mode
// what stands beside the name is passed over, unasked. A name several records carry is asked
// about as such whatever stands beside it.
TEST_F(ImportIdentity, ASingleReferenceCellBesideAStaleCallIdOrFrequencies)
{
    Contact(3, QStringLiteral("Pair"), 400, 1);
    Contact(4, QStringLiteral("Pair"), 500, 0);
    gZoneList[1].CurWorkCH = 3;  // every zone's A and B a member, as the A and B cells say
    gZoneList[1].CurWorkCH_Sub = 4;
    gZoneList[2].CurWorkCH_Sub = 0;
    const Snap before = Take();
    const int ch = ListFileKind::Channel, zn = ListFileKind::Zone, sc = ListFileKind::ScanList, key = ListFileKind::OneKey;
    const auto column = refColumn;
    const auto freq = freqCell;
    const auto contact = [](int i) { return T(99995).arg(T(99875).arg(i + 1), Clean(NameOf(gCodeplug.work, ListFileKind::Contact, i))); };
    const auto channel = [](int i) { return T(99995).arg(T(99874).arg(i + 1), Clean(NameOf(gCodeplug.work, ListFileKind::Channel, i))); };
    // The zone file with its A and B columns (in a same-name file their frequencies too) as the
    // zones hold them, the A of "Zone A" typed with the name of channel c.
    const auto withA = [&](Table t, bool sn, int c) {
        t.header << T(20221) << T(20222);
        if (sn)
            for (const long long title : {20221, 20222})
                t.header << T(title) + QStringLiteral(" ") + T(99014) << T(title) + QStringLiteral(" ") + T(99015);
        for (QStringList& row : t.rows) {
            int z = -1;
            for (int i = 0; i < 3; ++i)
                if (NameOf(gCodeplug.work, zn, i) == Clean(row.value(1)))
                    z = i;
            const ZoneRec& rec = gZoneList[static_cast<size_t>(z)];
            const bool member = rec.MemberSet.CH_Count > 0;
            const int ab[2] = {member ? rec.CurWorkCH : -1, member ? rec.CurWorkCH_Sub : -1};
            while (row.size() < 3)
                row << QString();
            for (int k = 0; k < 2; ++k)
                row << (ab[k] < 0 ? QString() : Clean(NameOf(gCodeplug.work, ch, z == 0 && k == 0 ? c : ab[k])));
            if (sn)
                for (const int a : ab)
                    row << (a >= 0 ? freq(a, false) : QString()) << (a >= 0 ? freq(a, true) : QString());
        }
        return t;
    };
    // The holder's cell of the field typed with text; in a same-name file the call ID beside it
    // typed too where one is given (else left as exported).
    const auto typed = [&](int kind, int nameColumn, const QString& holder, Field f, const QString& text, const QString& id = {}) {
        return [=, this](const ExportedSet& set, bool sn) {
            Table t = set.tables.at(kind);
            const int row = RowOf(t, kind, nameColumn, holder);
            CellOf(t, kind, row, column(kind, f)) = text;
            if (sn && !id.isEmpty())
                CellOf(t, kind, row, column(kind, f) + 1) = id;
            return t;
        };
    };
    struct Case
    {
        const char* what;
        int kind;
        std::function<Table(const ExportedSet&, bool sn)> edit;
        Field field;
        int record;
        int takes;
        bool shared;                          // a name several records carry: asked in every mode pair
        std::function<QStringList()> beside;  // what the question says beside the name, in same-name mode
    };
    const std::vector<Case> cases{
        {"a channel's contact, the call ID beside it another contact's", ch,
         typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelContact, QStringLiteral("Crew")), Field::ChannelContact, 0, 2, false,
         [&] { return QStringList{T(99668).arg(100), contact(0), contact(2)}; }},
        {"a channel's contact, the call ID beside it no contact's", ch,
         typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelContact, QStringLiteral("Crew"), QStringLiteral("999")), Field::ChannelContact, 0, 2,
         false, [&] { return QStringList{T(99668).arg(999), contact(2)}; }},
        {"a scan list's priority channel, the frequencies beside it another member's", sc,
         typed(sc, 1, QStringLiteral("Scan 1"), Field::ScanPriority1, QStringLiteral("Delta")), Field::ScanPriority1, 0, 3, false,
         [&] { return QStringList{T(99669).arg(freq(1, false), freq(1, true)), channel(1), channel(3)}; }},
        {"a one-touch key's target, the call ID beside it another contact's", key,
         typed(key, 0, QStringLiteral("1"), Field::OneKeyTarget, QStringLiteral("Base")), Field::OneKeyTarget, 0, 0, false,
         [&] { return QStringList{T(99668).arg(200), contact(1), contact(0)}; }},
        {"a zone's A, the frequencies beside it another member's", zn, [&](const ExportedSet& set, bool sn) { return withA(set.tables.at(zn), sn, 0); },
         Field::ZoneA, 0, 0, false, [&] { return QStringList{T(99669).arg(freq(1, false), freq(1, true)), channel(1), channel(0)}; }},
        {"a channel's contact typed with a name two contacts carry", ch,
         typed(ch, 1, QStringLiteral("Alpha"), Field::ChannelContact, QStringLiteral("Pair")), Field::ChannelContact, 0, 3, true, {}},
    };
    for (const int exportMode : {0, 1}) {
        gCodeplug.work = *before;
        gSameName = static_cast<int16_t>(exportMode);
        const ExportedSet set = exportAll(QStringLiteral("stalebeside%1").arg(exportMode));
        for (const int importMode : {0, 1})
            for (const Case& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1>%2, %3").arg(exportMode).arg(importMode).arg(QLatin1String(c.what)).toStdString());
                gCodeplug.work = *before;
                gSameName = static_cast<int16_t>(exportMode);
                const Table t = c.edit(set, exportMode > 0);
                gSameName = static_cast<int16_t>(importMode);
                const bool beside = exportMode > 0 && importMode > 0 && !c.shared;
                const bool asked = beside || c.shared;
                const Field field = c.field;
                const int record = c.record, takes = c.takes;
                expectEnd(*before, set, {{c.kind, t}}, c.kind, asked ? End::Asked : End::OnlyCells,
                          asked ? std::vector<ImportChange>{Item(field, record, kFromCell, takes, beside ? ChangeWhy::Beside : ChangeWhy::Shared)}
                                : std::vector<ImportChange>{},
                          [&] { EXPECT_EQ(References::Get(References::Live(), field, record, 0), std::optional<int>(takes)); });
                // The question's words: what the name says and what beside it says, both true.
                gCodeplug.work = *before;
                const Outcome o = ImportOne(c.kind, set.paths.at(c.kind), Answer::No);
                const QString q = o.questions.join(QLatin1Char('\n'));
                EXPECT_FALSE(q.contains(T(99980))) << q.toStdString();
                EXPECT_EQ(q.contains(T(99665)), beside) << q.toStdString();
                if (beside) {
                    for (const QString& words : c.beside())
                        EXPECT_TRUE(q.contains(words)) << words.toStdString() << " not in: " << q.toStdString();
                    // Frequencies say, a call ID says: each in words of its own.
                    const bool frequencies = c.beside().value(0).startsWith(T(99669).section(QStringLiteral("%1"), 0, 0));
                    const auto says = [&](long long id) { return q.contains(T(id).section(QStringLiteral("%1"), 0, 0)); };
                    EXPECT_TRUE(frequencies ? (says(98162) || says(98163)) && !says(99666) && !says(99667) : says(99666) || says(99667))
                        << q.toStdString();
                }
            }
    }
    gSameName = 0;
}

// 36. Texts a spreadsheet read as numbers and saved so (its defaults, opening the program's own
// export): DTMF codes "1313*4" (written "1313E4", saved 13130000), "005" (5), "7*95" (saved
// "7E+095", which no DTMF code holds) and a 16-digit code (saved 1.23456789012346E+15), a
// five-tone code "1E1" (10), a status message "007" (7), a radio ID's name "00123" (123) and a
// contact's "0042" (42) that channels and a key name. One question names exactly those cells, the
// codeplug's texts beside them; No keeps every field, and a cell no answer but Yes would refuse
// refuses nothing; Yes stores what the cells say (the DTMF file refused, naming its cells), every
// cell naming a renamed record naming it still. Headless the texts are kept and named among the
// remarks, unless the cells are asked for as written. A number cell of another value ("1.23E+06"
// for an ID of 1234567) is a change of its cell, as before, never asked so.
TEST_F(ImportIdentity, TextsASpreadsheetReadAsNumbers)
{
    const auto code = [](int i, const QString& c) {
        gDtmf.Codes[static_cast<size_t>(i)] = {FixedText<16>(c), static_cast<int16_t>(c.size())};
    };
    code(0, QStringLiteral("1313E4"));
    code(1, QStringLiteral("005"));
    code(2, QStringLiteral("7E95"));
    code(3, QStringLiteral("1234567890123456"));
    gTone5.IdList[0].Tones = QStringLiteral("1E1");
    gTone5.IdList[0].ToneCount = 3;
    gOneTouch.StatusMsgs[0].Valid = 1;
    gOneTouch.StatusMsgs[0].Content = QStringLiteral("007");
    gRadioIdList[0].Name = QStringLiteral("00123");
    gContactList[1].Name = QStringLiteral("0042");  // Ann, the key's target
    gChannelList[0].Call_ID = 1;
    const Snap before = Take();
    const auto Unchanged = [](const Data& d) { return recorddiff::Diff(d, *Take()).isEmpty(); };
    const ExportedSet set = exportAll(QStringLiteral("numbers"));
    std::map<int, Table> edited = set.tables;
    std::vector<NumberReadCell> read;
    for (auto& [kind, t] : edited)
        AsSpreadsheetSaves(t, kind, [] { return 0; }, &read);
    const auto saved = [&](int kind, const QString& text) {
        return std::any_of(read.begin(), read.end(), [&](const NumberReadCell& c) { return c.kind == kind && c.text == text; });
    };
    ASSERT_TRUE(saved(ListFileKind::DtmfCode, QStringLiteral("1313E4")));
    ASSERT_TRUE(saved(ListFileKind::DtmfCode, QStringLiteral("7E95")));
    ASSERT_TRUE(saved(ListFileKind::Channel, QStringLiteral("0042")));
    ASSERT_TRUE(saved(ListFileKind::OneKey, QStringLiteral("0042")));
    for (const auto& [kind, table] : edited)
        writeFile(set.paths.at(kind), TableBytes(table, kind));
    const QString head = NumberQuestionHead(static_cast<long>(read.size()));
    const auto numberQuestion = [&](const Outcome& o) {
        return o.questions.size() == 1 && o.questions[0].startsWith(head);
    };
    const QString question = [&] {
        gCodeplug.work = *before;
        const Outcome o = ImportSet(set.index, Answer::No);
        EXPECT_TRUE(numberQuestion(o)) << o.text().toStdString();
        EXPECT_TRUE(o.complete()) << o.text().toStdString();
        EXPECT_TRUE(o.refused.empty()) << o.text().toStdString();
        EXPECT_TRUE(Unchanged(*before)) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
        return o.questions.value(0);
    }();
    // Each cell with its file, its line, both texts, and whether its file could store it so.
    for (const NumberReadCell& c : read) {
        const QString what = T(29179).arg(Clean(c.title), T(98151).arg(c.cell, c.text));
        const bool refusing = c.kind == ListFileKind::DtmfCode && c.cell.contains(QLatin1Char('+'));
        EXPECT_TRUE(question.contains(Mod_ListPort::DefaultFileName(c.kind) + QStringLiteral(", ") + T(99925).arg(c.line) + QStringLiteral(": ")
                                      + (refusing ? T(29179).arg(Clean(c.title), T(98152).arg(T(98151).arg(c.cell, c.text))) : what)))
            << c.text.toStdString() << " -> " << c.cell.toStdString() << " in " << question.toStdString();
    }
    // Yes: what the cells say; the DTMF codes' file refused for the cells it cannot store.
    {
        gCodeplug.work = *before;
        const Outcome o = ImportSet(set.index, Answer::Yes);
        EXPECT_TRUE(o.completed) << o.text().toStdString();
        EXPECT_EQ(o.refused, std::set<int>{ListFileKind::DtmfCode}) << o.text().toStdString();
        EXPECT_TRUE(o.failures.join(' ').contains(QStringLiteral("7E+"))) << o.text().toStdString();
        EXPECT_FALSE(o.changeAsked()) << o.text().toStdString();
        EXPECT_EQ(ModShowFreFun::RTrimNul(gDtmf.Codes[0].Code), QStringLiteral("1313E4"));
        EXPECT_EQ(ModShowFreFun::RTrimNul(gTone5.IdList[0].Tones), QStringLiteral("10"));
        EXPECT_EQ(gTone5.IdList[0].ToneCount, 2);
        EXPECT_EQ(ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content), QStringLiteral("7"));
        EXPECT_EQ(ModShowFreFun::RTrimNul(gRadioIdList[0].Name), QStringLiteral("123"));
        EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[1].Name), QStringLiteral("42"));
        EXPECT_EQ(gChannelList[0].Call_ID, 1);
        EXPECT_EQ(gChannelList[0].Own_ID, 0);
        EXPECT_EQ(gOneTouch.OneKeys[0].CallList, 2);
        EXPECT_TRUE(gImportUnexplained.isEmpty()) << gImportUnexplained.join(' ').toStdString();
    }
    // The DTMF file alone: No keeps it whole, Yes refuses it naming the cells it cannot store.
    {
        gCodeplug.work = *before;
        Outcome o = ImportOne(ListFileKind::DtmfCode, set.paths.at(ListFileKind::DtmfCode), Answer::No);
        EXPECT_TRUE(o.complete()) << o.text().toStdString();
        EXPECT_TRUE(Unchanged(*before)) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
        gCodeplug.work = *before;
        o = ImportOne(ListFileKind::DtmfCode, set.paths.at(ListFileKind::DtmfCode), Answer::Yes);
        EXPECT_EQ(o.refused, std::set<int>{ListFileKind::DtmfCode}) << o.text().toStdString();
        EXPECT_TRUE(o.failures.join(' ').contains(QStringLiteral("1.23456789012346E+"))) << o.text().toStdString();
        EXPECT_TRUE(Unchanged(*before)) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
    }
    // The channel file alone, its contact cell "42" naming no contact: No keeps the contact.
    {
        gCodeplug.work = *before;
        const Outcome o = ImportOne(ListFileKind::Channel, set.paths.at(ListFileKind::Channel), Answer::No);
        EXPECT_TRUE(o.questions.size() == 1 && IsNumberQuestion(o.questions[0]))
            << o.text().toStdString();
        EXPECT_TRUE(o.complete()) << o.text().toStdString();
        EXPECT_TRUE(Unchanged(*before)) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
    }
    // Headless: kept and named among the remarks, or stored as written when asked for so.
    for (const auto policy : {Mod_List::NumberCellsPolicy::Keep, Mod_List::NumberCellsPolicy::AsWritten}) {
        gCodeplug.work = *before;
        Mod_List::SetNumberCellsPolicy(policy);
        const Outcome o = ImportSet(set.index, Answer::No);
        Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
        EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
        EXPECT_TRUE(o.completed) << o.text().toStdString();
        if (policy == Mod_List::NumberCellsPolicy::Keep) {
            EXPECT_TRUE(Unchanged(*before)) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
            EXPECT_TRUE(o.messages.join(' ').contains(NumberRemarkHead(1)) || o.messages.join(' ').contains(T(98154).section(QStringLiteral("%1"), 0, 0)))
                << o.text().toStdString();
        } else {
            EXPECT_EQ(o.refused, std::set<int>{ListFileKind::DtmfCode}) << o.text().toStdString();
            EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[1].Name), QStringLiteral("42"));
        }
    }
}

// 37. Many such cells (25 contacts named "0100" to "0124", saved as 100 to 124): the question
// counts them all and names the first 20, each once, then how many more, so that it stays the
// size of a screen.
TEST_F(ImportIdentity, ManyTextsASpreadsheetReadAsNumbers)
{
    for (int i = 0; i < 25; ++i)
        Contact(3 + i, QStringLiteral("0%1").arg(100 + i), 1000 + i, 0);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("manynumbers"));
    Table t = set.tables.at(ListFileKind::Contact);
    std::vector<NumberReadCell> read;
    AsSpreadsheetSaves(t, ListFileKind::Contact, [] { return 0; }, &read);
    ASSERT_EQ(read.size(), 25u);
    writeFile(set.paths.at(ListFileKind::Contact), TableBytes(t, ListFileKind::Contact));
    gCodeplug.work = *before;
    const Outcome o = ImportOne(ListFileKind::Contact, set.paths.at(ListFileKind::Contact), Answer::No);
    ASSERT_EQ(o.questions.size(), 1) << o.text().toStdString();
    const QString q = o.questions[0];
    EXPECT_TRUE(q.startsWith(NumberQuestionHead(25))) << q.toStdString();
    int listed = 0;
    for (const NumberReadCell& c : read)
        listed += q.count(T(98151).arg(c.cell, c.text));
    EXPECT_EQ(listed, 20) << q.toStdString();
    EXPECT_TRUE(q.contains(T(98155).arg(5))) << q.toStdString();
    EXPECT_TRUE(o.complete()) << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty());
}

// 38. Every form a spreadsheet writes of a text's value, under any of its number options and
// languages: as it shows it by default ("1313E4" as "1.313E+07" or 13130000, "1.50" as "1.5", a
// code of 12 to 16 digits rounded to the digits it shows, "1.23457E+15"), with LibreOffice's
// "Detect special numbers" ("1E5" as "1.00E+05", "7E95" as "7.00E+95"), in German ("1,5",
// "1,00E+05"), with thousands separators ("100,000"), as a date ("1/2" as "2026/01/02", "01/02/26",
// "02.01.26", of any year), a time ("12:30" as "12:30:00 PM"), a percentage ("50%" as "0.5"), an
// amount ("$5" as "$5.00"), a fraction ("1 1/2" as "1.5"), a truth ("true" as "TRUE", "WAHR"), or
// in a number format of its own (a fraction's ending zeros, an exponent of three digits, a sign,
// engineering notation), in every text and code field, and a call ID a scientific format rounds
// ("1.56E+07" of 15601821): one question names the cell and No keeps the codeplug's text;
// headless it is kept and named, or stored as written on request (a field that cannot hold the
// cell refused, naming it). Another value ("1/3" of "1/2", "60%" of "50%", "008" of "007"), or a
// form no spreadsheet writes ("005", "10E4" of a DTMF code "1E5"), is a change of its cell,
// stored or refused unasked; stored in a name or a code, it is named as a cell a spreadsheet may
// have written, the codeplug's text beside it (a number column's call ID is not).
TEST_F(ImportIdentity, EveryFormASpreadsheetWritesOfATextsValue)
{
    // What a field stores of a cell as written: the cell cut to the field, or nothing (refused).
    const auto text = [](int chars) {
        return [chars](const QString& cell) -> std::optional<QString> { return cell.left(chars); };
    };
    const auto code = [](int chars) {
        return [chars](const QString& cell) -> std::optional<QString> {
            if (!std::all_of(cell.begin(), cell.end(), [](QChar ch) { return ch.isLetterOrNumber(); }))
                return std::nullopt;
            return cell.left(chars);
        };
    };
    const auto callId = [](const QString& cell) -> std::optional<QString> {
        const std::optional<double> v = platform::num::toDouble(cell);
        if (!v)
            return std::nullopt;
        return QString::number(static_cast<long long>(std::llround(*v)));
    };
    struct Place
    {
        const char* what;
        int kind;
        std::function<void(const QString&)> set;
        std::function<QString()> get;
        std::function<std::optional<QString>(const QString&)> asWritten;
        int where;  // of the forms: Names, LongNames, Codes or Numbers
    };
    enum Where { Every, Names, Codes, Numbers, LongNames };
    const Place places[] = {
        {"radio ID name", ListFileKind::RadioId, [](const QString& t) { gRadioIdList[0].Name = t; },
         [] { return ModShowFreFun::RTrimNul(gRadioIdList[0].Name); }, text(16), LongNames},
        {"contact name", ListFileKind::Contact, [](const QString& t) { gContactList[2].Name = t; },
         [] { return ModShowFreFun::RTrimNul(gContactList[2].Name); }, text(16), LongNames},
        {"status message", ListFileKind::StatusMsg,
         [](const QString& t) {
             gOneTouch.StatusMsgs[0].Valid = 1;
             gOneTouch.StatusMsgs[0].Content = t;
         },
         [] { return ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[0].Content); }, text(31), LongNames},
        {"roaming channel name", ListFileKind::RoamChannel, [](const QString& t) { gRoamChannelList[1].WCName = t; },
         [] { return ModShowFreFun::RTrimNul(gRoamChannelList[1].WCName); }, text(16), LongNames},
        {"ZDC1200 name", ListFileKind::MdcCode, [](const QString& t) { gMdc.IdList[0].Name = t; },
         [] { return ModShowFreFun::RTrimNul(gMdc.IdList[0].Name); }, text(8), Names},
        {"DTMF code", ListFileKind::DtmfCode,
         [](const QString& t) { gDtmf.Codes[3] = {FixedText<16>(t), static_cast<int16_t>(t.size())}; },
         [] { return ModShowFreFun::RTrimNul(gDtmf.Codes[3].Code); }, code(16), Codes},
        {"five-tone code", ListFileKind::Tone5Code,
         [](const QString& t) {
             gTone5.IdList[1].Tones = t;
             gTone5.IdList[1].ToneCount = static_cast<uint8_t>(t.size());
         },
         [] { return ModShowFreFun::RTrimNul(gTone5.IdList[1].Tones); }, code(40), Codes},
        {"contact's call ID", ListFileKind::Contact, [](const QString& t) { gContactList[2].Code = t.toInt(); },
         [] { return QString::number(gContactList[2].Code); }, callId, Numbers},
    };
    const struct
    {
        Where where;
        const char *text, *cell;
        bool reading;  // the text's value as a spreadsheet writes it
    } forms[] = {
        {Every, "1E5", "1.00E+05", true},
        {Every, "1E5", "1.0E+05", true},
        {Every, "1E5", "1.00E+005", true},
        {Every, "1E5", "1E+05", true},
        {Every, "1E5", "100000", true},
        {Every, "1E5", "1,00E+05", true},
        {Every, "1E5", "100,000", true},
        {Every, "1E5", "100.000", true},
        {Every, "7E95", "7.00E+95", true},
        {Every, "7E95", "7,00E+95", true},
        {Every, "7E95", "7E+095", true},
        {Every, "1313E4", "1.313E+07", true},
        {Every, "1313E4", "1.31E+07", true},
        {Every, "1313E4", "13130000", true},
        {Every, "1313E4", "13.13E+06", true},
        {Every, "0E5", "0.00E+00", true},
        {Every, "1E5", "2.00E+05", false},
        {Every, "1E5", "10.0E+04", false},
        {Every, "1E5", "10E4", false},
        {Every, "1313E4", "1.32E+07", false},
        {Names, "-1E5", "-1.00E+05", true},
        {Names, "1E-5", "1.00E-05", true},
        {Names, "1E-5", "1,00E-05", true},
        {Names, "1E1", "1,00E+01", true},
        {Names, "5", "+5", true},
        {Names, "5", "5.00", true},
        {Names, "1.50", "1.5", true},
        {Names, "1.50", "1,5", true},
        {Names, "0042", "42", true},
        {Names, "007", "7,00", true},
        {Names, "1/2", "2026/01/02", true},
        {Names, "1/2", "2031/01/02", true},
        {Names, "1/2", "2026/02/01", true},
        {Names, "1/2", "01/02/26", true},
        {Names, "1/2", "02.01.26", true},
        {Names, "12:30", "12:30:00", true},
        {Names, "12:30", "12:30:00 PM", true},
        {Names, "12:30", "12:30:00 nachm.", true},
        {Names, "50%", "0.5", true},
        {Names, "50%", "0,5", true},
        {Names, "50%", "50.00%", true},
        {Names, "$5", "5", true},
        {Names, "$5", "$5.00", true},
        {Names, "$5", "5,00 DM", true},
        {Names, "1 1/2", "1.5", true},
        {Names, "1 1/2", "1,5", true},
        {Names, "true", "TRUE", true},
        {Names, "true", "WAHR", true},
        {Names, "5", "005", false},
        {Names, "1.50", "1.49", false},
        {Names, "007", "008", false},
        {Names, "1/2", "1/3", false},
        {Names, "1/2", "2026/01/03", false},
        {Names, "50%", "60%", false},
        {Names, "12:30", "12:31:00", false},
        {Names, "$5", "$6.00", false},
        {Names, "1 1/2", "1.75", false},
        {Names, "true", "FALSE", false},
        {LongNames, "2026-01-05", "4.60E+04", true},
        {LongNames, "2026-01-05", "46,027.00", true},
        {LongNames, "2026-01-05", "2026-Jan-05", true},
        {Names, "Jan 5", "3,84E+04", true},
        {Names, "12:30", "5.21E-01", true},
        {Names, "12:30", "0,52", true},
        {LongNames, "(5)", "$        (5.00)", true},
        {LongNames, "2026-01-05", "4.61E+04", false},
        {LongNames, "2026-01-05", "2026-Jan-06", false},
        {Names, "12:30", "0.53", false},
        {LongNames, "1234567890123456", "1.23E+15", true},
        {LongNames, "1234567890123456", "1.23457E+15", true},
        {LongNames, "1234567890123456", "1,23457E+015", true},
        {LongNames, "1234567890123456", "1.23456789012346E+15", true},
        {LongNames, "12345678901234", "12,345,678,901,234", true},
        {LongNames, "100000000000", "100,000,000,000", true},
        {LongNames, "1234567890123456", "1.23456E+15", false},
        {Codes, "1234567890123456", "1.23457E+15", true},
        {Codes, "1234567890123456", "1,23457E+15", true},
        {Codes, "1234567890123456", "1.23E+15", true},
        {Codes, "1234567890123456", "1.23456789012346E+15", true},
        {Codes, "1234567890123456", "1234567890123460", true},
        {Codes, "123456789012", "1.23457E+11", true},
        {Codes, "1234567890123456", "1.23456E+15", false},
        {Codes, "1234567890123456", "1.2345678901234E+15", false},
        {Codes, "1234567890123456", "1.23456789012345E+15", false},
        {Numbers, "15601821", "1.56E+07", true},
        {Numbers, "15601821", "1,56E+07", true},
        {Numbers, "15601821", "15,601,821", true},
        {Numbers, "15601821", "15.601.821", true},
        {Numbers, "4587440", "4.59E+06", true},
        {Numbers, "15601821", "1.57E+07", false},
        {Numbers, "15601821", "15601822", false},
    };
    const Data base = gCodeplug.work;
    int n = 0;
    for (const Place& place : places)
        for (const auto& form : forms) {
            // Long names (of 16 characters or more) are names too.
            const bool applies = form.where == Every  ? place.where != Numbers
                : form.where == Names                 ? place.where == Names || place.where == LongNames
                                                      : form.where == place.where;
            if (!applies)
                continue;
            const QString text = QString::fromUtf8(form.text), cell = QString::fromUtf8(form.cell);
            SCOPED_TRACE(QStringLiteral("%1 \"%2\" saved as \"%3\"").arg(QLatin1String(place.what), text, cell).toStdString());
            gCodeplug.work = base;
            place.set(text);
            const Snap before = Take();
            const QString p = exported(place.kind, QStringLiteral("form%1.CSV").arg(n++));
            Table t = ReadTable(p, place.kind);
            QString* at = nullptr;
            for (QStringList& row : t.rows)
                for (QString& c : row)
                    if (Clean(c) == text) {
                        ASSERT_EQ(at, nullptr) << "the export writes the text twice";
                        at = &c;
                    }
            ASSERT_NE(at, nullptr) << "the export does not write the text";
            *at = cell;
            writeFile(p, TableBytes(t, place.kind));
            const std::optional<QString> stored = place.asWritten(cell);
            const QString named = T(98151).arg(cell, text);
            // Stored as written: what the field stores of the cell, or the file refused naming it.
            const auto asWritten = [&](const Outcome& o) {
                EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
                if (stored) {
                    EXPECT_TRUE(o.completed && o.refused.empty()) << o.text().toStdString();
                    EXPECT_EQ(place.get(), *stored);
                } else {
                    EXPECT_EQ(o.refused, std::set<int>{place.kind}) << o.text().toStdString();
                    EXPECT_TRUE(o.failures.join(' ').contains(cell)) << o.text().toStdString();
                    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
                }
            };
            // The window, answered No, then Yes.
            gCodeplug.work = *before;
            Outcome o = ImportOne(place.kind, p, Answer::No);
            if (form.reading) {
                EXPECT_TRUE(o.questions.size() == 1 && o.questions[0].startsWith(NumberQuestionHead(1)) && o.questions[0].contains(named))
                    << o.text().toStdString();
                EXPECT_TRUE(o.complete()) << o.text().toStdString();
                EXPECT_EQ(place.get(), text);
                EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
                gCodeplug.work = *before;
                o = ImportOne(place.kind, p, Answer::Yes);
                if (stored) {
                    EXPECT_EQ(place.get(), *stored) << o.text().toStdString();
                } else {
                    EXPECT_EQ(o.refused, std::set<int>{place.kind}) << o.text().toStdString();
                }
            } else {
                asWritten(o);
                const bool named = o.messages.join(' ').contains(T(98781).arg(cell, text));
                EXPECT_EQ(named, stored.has_value() && place.where != Numbers) << o.text().toStdString();
            }
            // Headless: kept and named, or as written.
            for (const auto policy : {Mod_List::NumberCellsPolicy::Keep, Mod_List::NumberCellsPolicy::AsWritten}) {
                gCodeplug.work = *before;
                Mod_List::SetNumberCellsPolicy(policy);
                o = ImportOne(place.kind, p, Answer::No);
                Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
                if (form.reading && policy == Mod_List::NumberCellsPolicy::Keep) {
                    EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
                    EXPECT_TRUE(o.completed && o.refused.empty()) << o.text().toStdString();
                    EXPECT_TRUE(o.messages.join(' ').contains(NumberRemarkHead(1)) && o.messages.join(' ').contains(named))
                        << o.text().toStdString();
                    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
                } else {
                    asWritten(o);
                }
            }
        }
}

// A reference cell a spreadsheet wrote of a name the codeplug holds: a contact and a radio ID
// named "1E5", which LibreOffice in German writes "1,00E+05". The cell finds that record, whether
// the row named it before (the channel "0042", its name written "42" too), names it anew (the
// spreadsheet's user chose it for "Alpha"), or adds the row (channel 6); each such cell is named,
// with the record it finds and the one the codeplug's row named ("finds contact 4 "1E5"; the
// codeplug named contact 1 "Base""), and nothing else changes. A group list's and a zone's members
// too. Where two names could be so written, the cell is asked about, naming both records; No
// keeps what the row named. Headless the same, named among the remarks; stored as written on
// request, where the cell then names no record.
TEST_F(ImportIdentity, AReferenceCellWrittenAsAValueFindsTheRecordOfTheName)
{
    const int ch = ListFileKind::Channel, gl = ListFileKind::GCallList, zn = ListFileKind::Zone;
    Contact(3, QStringLiteral("1E5"), 400, 1);
    gRadioIdList[1] = {2, 1, 120, 0, QStringLiteral("1E5"), {}, {}};
    Channel(5, QStringLiteral("0042"), 436.0, 1);
    gChannelList[5].Call_ID = 3;
    gChannelList[5].Own_ID = 1;
    Channel(6, QStringLiteral("2E3"), 437.0, 1);
    Zone(3, QStringLiteral("Far"), {6}, 0, 0);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("valuenames"));
    const int contactAt = refColumn(ch, Field::ChannelContact), idAt = refColumn(ch, Field::ChannelRadioId);
    Table t = set.tables.at(ch);
    const int held = RowOf(t, ch, 1, QStringLiteral("0042")), alpha = RowOf(t, ch, 1, QStringLiteral("Alpha"));
    ASSERT_EQ(Clean(CellOf(t, ch, held, contactAt)), QStringLiteral("1E5"));
    ASSERT_EQ(Clean(CellOf(t, ch, held, idAt)), QStringLiteral("1E5"));
    CellOf(t, ch, held, 1) = QStringLiteral("42");
    CellOf(t, ch, held, contactAt) = QStringLiteral("1,00E+05");
    CellOf(t, ch, held, idAt) = QStringLiteral("1,00E+05");
    CellOf(t, ch, alpha, contactAt) = QStringLiteral("1,00E+05");
    CellOf(t, ch, alpha, idAt) = QStringLiteral("100000");
    // A channel added, of the contact so written.
    t.rows << t.rows[alpha];
    CellOf(t, ch, static_cast<int>(t.rows.size()) - 1, 0) = QStringLiteral("8");
    CellOf(t, ch, static_cast<int>(t.rows.size()) - 1, 1) = QStringLiteral("Golf");
    const QString path = set.paths.at(ch);
    writeFile(path, TableBytes(t, ch));
    const auto expectFound = [&] {
        EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[5].Name), QStringLiteral("0042"));
        EXPECT_EQ(gChannelList[5].Call_ID, 3);
        EXPECT_EQ(gChannelList[5].Own_ID, 1);
        EXPECT_EQ(gChannelList[0].Call_ID, 3);
        EXPECT_EQ(gChannelList[0].Own_ID, 1);
        EXPECT_EQ(gChannelList[7].Valid, 1);
        EXPECT_EQ(gChannelList[7].Call_ID, 3);
    };
    gCodeplug.work = *before;
    Outcome o = ImportOne(ch, path, Answer::No);
    ASSERT_EQ(o.questions.size(), 1) << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].startsWith(NumberQuestionHead(7))) << o.text().toStdString();
    const auto record = [](long long words, int n, const char* name) { return T(99995).arg(T(words).arg(n), QLatin1String(name)); };
    EXPECT_TRUE(o.questions[0].contains(T(98151).arg(QStringLiteral("1,00E+05"), QStringLiteral("1E5")))) << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].contains(T(98784).arg(QStringLiteral("1,00E+05"), record(99875, 4, "1E5"), record(99875, 1, "Base"))))
        << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].contains(T(98784).arg(QStringLiteral("100000"), record(99876, 2, "1E5"), record(99876, 1, "Own"))))
        << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].contains(T(98784).arg(QStringLiteral("1,00E+05"), record(99875, 4, "1E5"), T(99769))))
        << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].contains(T(98151).arg(QStringLiteral("42"), QStringLiteral("0042")))) << o.text().toStdString();
    // A reference found so is no cell of a text column a spreadsheet may have written.
    EXPECT_FALSE(o.messages.join(' ').contains(T(98781).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' '))) << o.text().toStdString();
    EXPECT_TRUE(o.completed) << o.text().toStdString();
    EXPECT_FALSE(o.changeAsked()) << o.text().toStdString();
    expectFound();
    // Headless: the same, named.
    gCodeplug.work = *before;
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Keep);
    o = ImportOne(ch, path, Answer::No);
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
    EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
    EXPECT_TRUE(o.messages.join(' ').contains(NumberRemarkHead(7))) << o.text().toStdString();
    expectFound();
    // As written, the cells name no record: asked, No changes nothing.
    gCodeplug.work = *before;
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::AsWritten);
    o = ImportOne(ch, path, Answer::No);
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
    EXPECT_TRUE(o.changeAsked()) << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
    // Members: a group list's contact and a zone's only channel.
    Table groups = set.tables.at(gl);
    CellOf(groups, gl, RowOf(groups, gl, 1, QStringLiteral("G1")), 2) = QStringLiteral("1,00E+05");
    Table zones = set.tables.at(zn);
    CellOf(zones, zn, RowOf(zones, zn, 1, QStringLiteral("Far")), 2) = QStringLiteral("2.000");
    writeFile(set.paths.at(gl), TableBytes(groups, gl));
    writeFile(set.paths.at(zn), TableBytes(zones, zn));
    gCodeplug.work = *before;
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Keep);
    o = ImportOne(gl, set.paths.at(gl), Answer::Yes);
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
    EXPECT_TRUE(o.messages.join(' ').contains(NumberRemarkHead(1))) << o.text().toStdString();
    EXPECT_EQ(gGCallList[0].G_Count, 1) << o.text().toStdString();
    EXPECT_EQ(gGCallList[0].Members[0], 3) << o.text().toStdString();
    gCodeplug.work = *before;
    o = ImportOne(zn, set.paths.at(zn), Answer::No);
    EXPECT_TRUE(o.questions.size() == 1 && o.questions[0].startsWith(NumberQuestionHead(1))) << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
    // Two names a spreadsheet could write so: the cell names both and is asked about; No keeps
    // what the codeplug's row named, and the list's first record of either name is never taken
    // unasked.
    gCodeplug.work = *before;
    Contact(4, QStringLiteral("100000.0"), 500, 1);
    const Snap two = Take();
    const QString twice = exported(ch, QStringLiteral("twice.CSV"));
    Table c2 = ReadTable(twice, ch);
    CellOf(c2, ch, RowOf(c2, ch, 1, QStringLiteral("Alpha")), contactAt) = QStringLiteral("1,00E+05");
    writeFile(twice, TableBytes(c2, ch));
    o = ImportOne(ch, twice, Answer::No);
    ASSERT_EQ(o.questions.size(), 1) << o.text().toStdString();
    EXPECT_TRUE(IsNumberQuestion(o.questions[0])) << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].contains(T(98786).arg(QStringLiteral("1,00E+05"), record(99875, 4, "1E5"), record(99875, 5, "100000.0"))))
        << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*two, *Take()).isEmpty()) << Lines(recorddiff::Diff(*two, *Take())).toStdString();
    // Yes stores the cell as written: it names no record, which the resolution's question says.
    gCodeplug.work = *two;
    o = ImportOne(ch, twice, Answer::Yes);
    EXPECT_TRUE(o.changeAsked()) << o.text().toStdString();
}

// What French and Russian spreadsheets and Gnumeric's export as shown write of status messages, in a
// file saved as UTF-8: thousands with a narrow no-break space, a percentage with a no-break one, a
// typographic minus, a month's Russian name, a time's day number in scientific format. Each is a
// rendering of the codeplug's text, asked about (the radio cannot keep those characters) before any
// refusal of them; No keeps the codeplug's texts, Yes refuses the file, naming the cell, and
// changes nothing. A real change beside them ("0815" typed "0816", saved as "816") is stored as
// written and named as a cell a spreadsheet may have written.
TEST_F(ImportIdentity, RenderingsOfEveryLocaleAreKeptBeforeTheirCharactersAreRefused)
{
    const int sm = ListFileKind::StatusMsg;
    const QStringList texts{"1E5", "-7", "2026-01-05", "50%", "12:30", "407.2", "0815"};
    const QStringList cells{QStringLiteral("100\u202f000,00"), QStringLiteral("\u22127"), QStringLiteral("2026-янв-05"),
                            QStringLiteral("50,00\u00a0%"), QStringLiteral("5,21E\u221201"), QStringLiteral("407,20"), QStringLiteral("816")};
    for (qsizetype i = 0; i < texts.size(); ++i) {
        gOneTouch.StatusMsgs[static_cast<size_t>(i)].Valid = 1;
        gOneTouch.StatusMsgs[static_cast<size_t>(i)].Content = texts[i];
    }
    const Snap before = Take();
    const QString p = exported(sm, QStringLiteral("locales.CSV"));
    Table t = ReadTable(p, sm);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString* at = nullptr;
        for (QStringList& row : t.rows)
            for (QString& c : row)
                if (Clean(c) == texts[i])
                    at = &c;
        ASSERT_NE(at, nullptr) << texts[i].toStdString();
        *at = cells[i];
    }
    QString text = Mod_ListExport::JoinCells(t.header, false) + QStringLiteral("\r\n");
    for (const QStringList& r : t.rows)
        text += Mod_ListExport::JoinCells(r, false) + QStringLiteral("\r\n");
    writeFile(p, QByteArray("\xEF\xBB\xBF") + text.toUtf8());
    const auto content = [](int i) { return ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[static_cast<size_t>(i)].Content); };
    const QString typed = T(98781).arg(QStringLiteral("816"), QStringLiteral("0815"));
    Outcome o = ImportOne(sm, p, Answer::No);
    ASSERT_EQ(o.questions.size(), 1) << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].startsWith(NumberQuestionHead(6))) << o.text().toStdString();
    for (qsizetype i = 0; i < 6; ++i)
        EXPECT_TRUE(o.questions[0].contains(T(98151).arg(cells[i], texts[i]))) << cells[i].toStdString() << "\n" << o.text().toStdString();
    EXPECT_TRUE(o.complete() && o.refused.empty()) << o.text().toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(content(i), texts[i]);
    EXPECT_EQ(content(6), QStringLiteral("816"));
    EXPECT_TRUE(o.messages.join(' ').contains(typed)) << o.text().toStdString();
    // Yes: the cells as written, which the radio cannot keep: the file refused, nothing changed.
    gCodeplug.work = *before;
    o = ImportOne(sm, p, Answer::Yes);
    EXPECT_EQ(o.refused, std::set<int>{sm}) << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*before, *Take()).isEmpty()) << Lines(recorddiff::Diff(*before, *Take())).toStdString();
    // Headless: kept and named, the typed change stored and named.
    gCodeplug.work = *before;
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Keep);
    o = ImportOne(sm, p, Answer::No);
    Mod_List::SetNumberCellsPolicy(Mod_List::NumberCellsPolicy::Ask);
    EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
    EXPECT_TRUE(o.messages.join(' ').contains(NumberRemarkHead(6)) && o.messages.join(' ').contains(typed)) << o.text().toStdString();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(content(i), texts[i]);
    EXPECT_EQ(content(6), QStringLiteral("816"));
}

// A channel's contact typed as "Müller" into a file a spreadsheet saved in a character set without
// "ü" comes back "M?ller": the one contact whose name it can be is found, and the cell named as a
// letter lost; where two names could be written so ("Méller" beside "Müller") it names neither,
// and asks, as a cell holding "?" does. The channel's own letters lost ("Bravo" renamed "Brévo"
// before, saved "Br?vo") are the codeplug's name kept.
TEST_F(ImportIdentity, AReferenceCellWhoseLettersASpreadsheetLostFindsTheOneRecordOfTheName)
{
    const int ch = ListFileKind::Channel;
    Contact(3, QString::fromUtf8("Müller"), 400, 1);
    gChannelList[1].Name = QString::fromUtf8("Brévo");
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("lostnames"));
    const int contactAt = refColumn(ch, Field::ChannelContact);
    Table t = set.tables.at(ch);
    const int alpha = RowOf(t, ch, 1, QStringLiteral("Alpha")), bravo = RowOf(t, ch, 1, QString::fromUtf8("Brévo"));
    ASSERT_NE(Clean(CellOf(t, ch, alpha, contactAt)), QString::fromUtf8("Müller"));
    CellOf(t, ch, alpha, contactAt) = QStringLiteral("M?ller");
    CellOf(t, ch, bravo, 1) = QStringLiteral("Br?vo");
    const QString path = set.paths.at(ch);
    writeFile(path, TableBytes(t, ch));
    gCodeplug.work = *before;
    Outcome o = ImportOne(ch, path, Answer::No);
    EXPECT_TRUE(o.questions.isEmpty()) << o.text().toStdString();
    EXPECT_TRUE(o.completed) << o.text().toStdString();
    EXPECT_EQ(gChannelList[0].Call_ID, 3) << o.text().toStdString();
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[1].Name), QString::fromUtf8("Brévo"));
    EXPECT_TRUE(o.messages.join(' ').contains(T(98602).arg(2))) << o.text().toStdString();
    // Two names it could be: neither is taken, and the cell is asked about.
    gCodeplug.work = *before;
    Contact(4, QString::fromUtf8("Méller"), 500, 1);
    const Snap two = Take();
    const QString twice = exported(ch, QStringLiteral("twice.CSV"));
    Table t2 = ReadTable(twice, ch);
    CellOf(t2, ch, RowOf(t2, ch, 1, QStringLiteral("Alpha")), contactAt) = QStringLiteral("M?ller");
    writeFile(twice, TableBytes(t2, ch));
    o = ImportOne(ch, twice, Answer::No);
    ASSERT_EQ(o.questions.size(), 1) << o.text().toStdString();
    EXPECT_TRUE(o.questions[0].startsWith(T(98605))) << o.text().toStdString();
    EXPECT_TRUE(recorddiff::Diff(*two, *Take()).isEmpty()) << Lines(recorddiff::Diff(*two, *Take())).toStdString();
}

// Names of digits alone typed over with digits: the same number as a spreadsheet writes it ("0042"
// as "42") is asked about; another number, or the same one with leading zeros no spreadsheet
// writes, is a rename.
TEST_F(ImportIdentity, NamesOfDigitsTypedOverWithDigits)
{
    const struct
    {
        const char *name, *cell;
        bool asked;
    } cases[] = {
        {"0042", "42", true},
        {"0043", "00043", false},
        {"44", "45", false},
        {"12345678901234", "12345678901235", false},
        {"7", "07", false},
    };
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        Contact(3 + i, QLatin1String(cases[i].name), 2000 + i, 0);
    const Snap before = Take();
    const ExportedSet set = exportAll(QStringLiteral("digitnames"));
    Table t = set.tables.at(ListFileKind::Contact);
    const int nameColumn = 2;  // after the number and the call ID
    for (const auto& c : cases)
        CellOf(t, ListFileKind::Contact, RowOf(t, ListFileKind::Contact, nameColumn, QLatin1String(c.name)), nameColumn) = QLatin1String(c.cell);
    writeFile(set.paths.at(ListFileKind::Contact), TableBytes(t, ListFileKind::Contact));
    gCodeplug.work = *before;
    const Outcome o = ImportOne(ListFileKind::Contact, set.paths.at(ListFileKind::Contact), Answer::No);
    const QString q = o.questions.value(0);
    EXPECT_TRUE(q.startsWith(NumberQuestionHead(1))) << o.text().toStdString();
    EXPECT_TRUE(o.complete()) << o.text().toStdString();
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(q.contains(T(98151).arg(QLatin1String(c.cell), QLatin1String(c.name))), c.asked) << c.name << " as " << c.cell;
        EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[static_cast<size_t>(3 + i)].Name), QLatin1String(c.asked ? c.name : c.cell))
            << c.name << " as " << c.cell;
    }
}

} // namespace
