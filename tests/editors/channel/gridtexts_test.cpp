// What the main window's grids show for a stored value is what the record's editor and the list
// export show for it, in every language: every column of the channel grid over the values its
// field can hold, and the other columns that show a value by a language text. A value no entry
// stands for shows as the windows show a kept value, never as the text of another field.
#include "ChannelEditorFixture.h"

#include "core/Mod_Edit_Format.h"
#include "editors/lists/Frm_X_Contact_Logic.h"
#include "editors/lists/Frm_X_SMS_Logic.h"
#include "editors/lists/Frm_X_Scan_Logic.h"
#include "editors/lists/Frm_X_WanderCH_Logic.h"
#include "editors/lists/Frm_X_ZONE_BARS_Logic.h"
#include "listio/Mod_ListExport.h"
#include "listio/Mod_ListPort.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/Mod_Edit_Rows.h"
#include "mainwin/frmMain_Logic.h"

#include <limits>
#include <memory>

namespace {

using ChannelField = int16_t ChannelRec::*;

QString kept(long long v)
{
    return ModPubFun::KeptEntryText(v);
}

// Every value a 16-bit field can hold, or the few around its entries and at its ends.
std::vector<int> values(int entries, bool all)
{
    std::vector<int> out;
    if (all) {
        for (int v = std::numeric_limits<int16_t>::min(); v <= std::numeric_limits<int16_t>::max(); ++v)
            out.push_back(v);
        return out;
    }
    for (int v = -3; v < entries + 4; ++v)
        out.push_back(v);
    out.push_back(std::numeric_limits<int16_t>::min());
    out.push_back(std::numeric_limits<int16_t>::max());
    return out;
}

class GridTexts : public ChannelLogicFixture
{
protected:
    void SetUp() override
    {
        ChannelLogicFixture::SetUp();
        Mod_Edit::RebuildZoneNameList();
    }
    // Row r of grid kind as the main window draws it now.
    QString cell(int kind, int r, int col)
    {
        auto& g = grid(kind);
        Mod_Edit::ShowGridRowByData(static_cast<int16_t>(kind), r, g);
        return g.text(r, col);
    }
    ListGridModel& grid(int kind)
    {
        auto& g = grids_[kind];
        if (!g) {
            g = std::make_unique<ListGridModel>(static_cast<int16_t>(kind));
            frmMain_Logic::InitGrid(*g);
        }
        return *g;
    }
    void newLanguage(int lang)
    {
        ModFunLang::SetLanguage(lang);
        grids_.clear();
    }
    // The export's cells of channel 1.
    static QStringList exported() { return Mod_ListExport::DataCells(0, 1); }
    // Channel 1 as its editor shows it.
    void openChannel() { open(1); }

    std::map<int, std::unique_ptr<ListGridModel>> grids_;
};

// The four columns that show a choice by its text: every value of the field, in English (and
// around the entries in the two other languages), shows the editor's entry and the export's
// text where one stands for it, and the kept value elsewhere.
TEST_F(GridTexts, ChannelChoiceColumnsShowTheEditorsEntryOrTheKeptValue)
{
    struct Column
    {
        const char* name;
        int col;
        ChannelField field;
        int combo;  // the channel editor's list
        int cell;   // the export's cell
        int entries;
    };
    const Column columns[] = {
        {"type", 3, &ChannelRec::Type, 0, 4, 4},
        {"power", 4, &ChannelRec::Power, 1, 5, 4},
        {"bandwidth", 5, &ChannelRec::WN, 2, 6, 3},
        {"optional signal", 11, &ChannelRec::RPGA, 9, 13, 5},
    };
    // A defined entry 3 of every signalling list, which the channel's codes name (stored 2).
    gDtmf.Codes[2].Code = QStringLiteral("123");
    gDtmf.Codes[2].Length = 3;
    gTone2.Codes[2].Valid = 1;
    gTone5.IdList[2].Valid = 1;
    gMdc.IdList[2].Valid = 1;
    ChannelRec& ch = channel(1);
    ch.DTMFCode = ch.RPGRCODE_2T = ch.RPGRCODE_5T = ch.ExtValue = 2;
    const ChannelRec base = ch;
    // The list of codes the editor shows beside each signalling type, and the export's cell.
    const std::pair<int, int> codeOf[] = {{-1, -1}, {10, 14}, {11, 15}, {12, 16}, {31, -1}};
    for (int lang = 1; lang <= 3; ++lang) {
        SCOPED_TRACE(lang);
        newLanguage(lang);
        for (const Column& c : columns) {
            SCOPED_TRACE(c.name);
            for (int v : values(c.entries, lang == 1)) {
                ch = base;
                ch.*c.field = static_cast<int16_t>(v);
                const QString shown = cell(0, 1, c.col);
                if (v < 0 || v >= c.entries) {
                    ASSERT_EQ(shown, kept(v)) << v;
                    continue;
                }
                openChannel();
                const QStringList file = exported();
                QString editor = logic.Combo1[size_t(c.combo)].text();
                QString exportedText = file.value(c.cell);
                if (c.field == &ChannelRec::RPGA && v > 0) {
                    const auto [codeList, codeCell] = codeOf[v];
                    ASSERT_EQ(logic.Combo1[size_t(codeList)].text(), QStringLiteral("3")) << v;
                    editor += u' ' + logic.Combo1[size_t(codeList)].text();
                    if (codeCell >= 0)
                        exportedText += u' ' + file.value(codeCell);
                    else
                        EXPECT_TRUE(shown.startsWith(exportedText + u' ')) << v; // the export has no ZDC1200 code
                }
                EXPECT_FALSE(shown.isEmpty()) << v;
                EXPECT_EQ(shown, editor) << v;
                if (c.field != &ChannelRec::RPGA || codeOf[v].second >= 0 || v == 0)
                    EXPECT_EQ(shown, exportedText) << v;
            }
        }
    }
}

// The other columns: frequencies, tones, name, contact and radio ID as the editor and the export
// show them; a tone of a kind, index or code no entry stands for is kept.
TEST_F(GridTexts, ChannelColumnsOfNumbersTonesAndNames)
{
    addContact(4, QStringLiteral("Base"), 1234);
    gRadioIdList[1].Valid = 1;
    gRadioIdList[1].Code = 77;
    gRadioIdList[1].Name = QStringLiteral("Mobile") + QChar(u'\0');
    ChannelRec& ch = channel(1);
    const ChannelRec base = ch;
    for (int lang = 1; lang <= 3; ++lang) {
        SCOPED_TRACE(lang);
        newLanguage(lang);
        const struct { double rx; int16_t dup; double offset; } freqs[] = {
            {438.5, 0, 0}, {438.5, 1, 5}, {145.0125, 2, 0.6}, {400.00001, 7, 3}};
        for (const auto& f : freqs) {
            ch = base;
            ch.RX_Fre = f.rx;
            ch.Dup = f.dup;
            ch.Offset_Fre = f.offset;
            ch.Name = QStringLiteral("Hill") + QChar(u'\0');
            ch.Call_ID = 4;
            ch.Own_ID = 1;
            openChannel();
            const QStringList file = exported();
            EXPECT_EQ(cell(0, 1, 1), logic.Text1[0].text);
            EXPECT_EQ(cell(0, 1, 1), file.value(2));
            EXPECT_EQ(cell(0, 1, 2), logic.Text1[1].text);
            EXPECT_EQ(cell(0, 1, 2), file.value(3));
            EXPECT_EQ(cell(0, 1, 8), logic.Text3.text);
            EXPECT_EQ(cell(0, 1, 8), file.value(1));
            EXPECT_EQ(cell(0, 1, 9), logic.ContactCaption);
            EXPECT_EQ(cell(0, 1, 9), file.value(9));
            EXPECT_EQ(cell(0, 1, 10), logic.Combo1[6].text());
            EXPECT_EQ(cell(0, 1, 10), file.value(10));
        }
        // Tones: the receive tone (column 6) and the transmit tone (column 7) over every kind,
        // CTCSS index and DCS code the editor's lists hold, and beyond them.
        openChannel();
        const ChoiceList& kinds = logic.Combo1[3];
        const QStringList& ctcss = logic.Combo3[0].items;
        const QStringList& dcs = logic.Combo3[2].items;
        ASSERT_EQ(kinds.count(), 3);
        ASSERT_EQ(ctcss.count(), 52);
        ASSERT_EQ(dcs.count(), 1024);
        for (const bool rx : {true, false}) {
            const int col = rx ? 6 : 7;
            const auto set = [&](int kind, int index, int code) {
                ch = base;
                (rx ? ch.Dec_Type : ch.Enc_Type) = static_cast<int16_t>(kind);
                (rx ? ch.Dec_CTCSS : ch.Enc_CTCSS) = static_cast<int16_t>(index);
                (rx ? ch.Dec_DCS : ch.Enc_DCS) = static_cast<int16_t>(code);
                ch.Define_CTCSS = 1234;
                return cell(0, 1, col);
            };
            const int fileCell = rx ? 7 : 8;
            // The grid's text, and the export's of the same channel.
            const auto both = [&](int kind, int index, int code) {
                const QString shown = set(kind, index, code);
                return std::pair{shown, exported().value(fileCell)};
            };
            auto [off, offFile] = both(0, 0, 0);
            EXPECT_EQ(off, kinds.items.at(0));
            EXPECT_EQ(off, offFile);
            for (int i = 0; i < 51; ++i) {
                const auto [tone, file] = both(1, i, 0);
                EXPECT_EQ(tone, ctcss.at(i)) << i;
                EXPECT_EQ(tone, file) << i;
            }
            // The custom tone shows its value, as the editor's box does.
            const auto [custom, customFile] = both(1, 51, 0);
            EXPECT_EQ(custom, QStringLiteral("123.4"));
            EXPECT_EQ(custom, customFile);
            for (int d = 0; d < 1024; ++d) {
                const auto [code, file] = both(2, 0, d);
                ASSERT_EQ(code, dcs.at(d)) << d;
                ASSERT_EQ(code, file) << d;
            }
            // A kind, CTCSS index or DCS code no entry stands for: one text in the grid, the
            // export and the editor (its kind list, then its tone list). The import reads it back
            // (listroundtrip_test).
            const struct { int kind, index, code; QString shown; } beyond[] = {
                {-1, 0, 0, kept(-1)}, {3, 0, 0, kept(3)}, {4, 0, 0, kept(4)}, {32767, 0, 0, kept(32767)},
                {1, -1, 0, text(20079) + ' ' + kept(-1)}, {1, 52, 0, text(20079) + ' ' + kept(52)},
                {1, 300, 0, text(20079) + ' ' + kept(300)}, {2, 0, -1, text(20080) + ' ' + kept(-1)},
                {2, 0, 1024, text(20080) + ' ' + kept(1024)}, {2, 0, -32768, text(20080) + ' ' + kept(-32768)},
            };
            for (const auto& b : beyond) {
                SCOPED_TRACE(b.shown.toStdString());
                const auto [shown, file] = both(b.kind, b.index, b.code);
                EXPECT_EQ(shown, b.shown);
                EXPECT_EQ(file, b.shown);
                const ChannelRec stored = ch;
                openChannel();
                const ChoiceList& kindList = logic.Combo1[rx ? 3 : 4];
                const ChoiceList& tones = logic.Combo3[(rx ? 0 : 1) + (b.kind == 2 ? 2 : 0)];
                EXPECT_EQ(b.kind == 1 || b.kind == 2 ? kindList.text() + ' ' + tones.text() : kindList.text(), b.shown);
                ch = stored;
            }
        }
    }
}

// Columns of other grids that show a value by a language text: the editor's entry for every value
// it offers, the export's text where the export writes one, the kept value for the rest.
TEST_F(GridTexts, OtherGridsChoiceColumns)
{
    for (int lang = 1; lang <= 3; ++lang) {
        SCOPED_TRACE(lang);
        newLanguage(lang);

        // Contacts: call alert (column 2) by the vibration flag, call type (column 5).
        gGridRow[ListKind::Contact] = 1;
        addContact(0, QStringLiteral("Base"), 1234);
        ContactRec& c = gContactList[0];
        for (int vibration : {0, 1}) {
            gFeatureFlags[FeatureFlag::Vibration] = static_cast<uint8_t>(vibration);
            c.Call_Type = 0;  // a private call: the editor shows its alert
            for (int v : values(4, false)) {
                c.Ring = static_cast<int16_t>(v);
                const QString shown = cell(ListKind::Contact, 1, 2);
                if (v < 0 || v >= (vibration ? 4 : 2)) {
                    EXPECT_EQ(shown, kept(v)) << v;
                    continue;
                }
                Frm_X_Contact_Logic e;
                e.Form_Load();
                EXPECT_EQ(shown, e.ringItems.value(e.ringIndex)) << vibration << " " << v;
                if (vibration || v < 2)
                    EXPECT_EQ(shown, Mod_ListExport::GetValueText(5, 9, v)) << v;
            }
            c.Ring = 0;
            for (int v : values(3, false)) {
                c.Call_Type = static_cast<int16_t>(v);
                const QString shown = cell(ListKind::Contact, 1, 5);
                if (v < 0 || v > 2) {
                    EXPECT_EQ(shown, kept(v)) << v;
                    continue;
                }
                Frm_X_Contact_Logic e;
                e.Form_Load();
                // The editor keeps one contact for all call; this codeplug has it free.
                EXPECT_EQ(shown, e.callTypeItems.value(e.callTypeIndex)) << v;
                EXPECT_EQ(shown, Mod_ListExport::GetValueText(5, 8, v)) << v;
            }
        }
        gFeatureFlags[FeatureFlag::Vibration] = 0;

        // Scan lists: the scan mode (column 3), a byte the editor carries without a control; its
        // list of modes and the export name the two it knows.
        gGridRow[ListKind::ScanList] = 1;
        gScanListTable[0].Valid = 1;
        gScanListTable[0].name = QStringLiteral("Scan") + QChar(u'\0');
        Frm_X_Scan_Logic scan;
        scan.Form_Load();
        const std::vector<ComboItemRec>& modes = scan.combo[Frm_X_Scan_Logic::ScanMode].entries;
        ASSERT_EQ(modes.size(), 2u);
        for (int v = 0; v <= 255; ++v) {
            gScanListTable[0].Settings.Scn_Mode = static_cast<uint8_t>(v);
            const QString shown = cell(ListKind::ScanList, 1, 3);
            if (v > 1) {
                EXPECT_EQ(shown, kept(v)) << v;
                continue;
            }
            EXPECT_EQ(shown, modes[size_t(v)].Text) << v;
            EXPECT_EQ(shown, Mod_ListExport::GetValueText(3, 3, v)) << v;
        }

        // Roaming channels: colour code (column 3) and slot (column 4).
        gGridRow[ListKind::RoamChannel] = 1;
        RoamChannelRec& rc = gRoamChannelList[0];
        rc.Valid = 1;
        for (int v = 0; v <= 255; ++v) {
            rc.CC = static_cast<uint8_t>(v);
            rc.Slot = static_cast<uint8_t>(v);
            const QString cc = cell(ListKind::RoamChannel, 1, 3);
            const QString slot = cell(ListKind::RoamChannel, 1, 4);
            Frm_X_WanderCH_Logic e;
            e.Form_Load();
            if (v <= 16) {
                EXPECT_EQ(cc, e.ccItems.value(e.ccIndex)) << v;
                EXPECT_EQ(cc, Mod_ListExport::DataCells(ListFileKind::RoamChannel, 1).value(3)) << v;
            } else {
                EXPECT_EQ(cc, kept(v)) << v;
            }
            if (v <= 2) {
                EXPECT_EQ(slot, e.slotItems.value(e.slotIndex)) << v;
                EXPECT_EQ(slot, Mod_ListExport::DataCells(ListFileKind::RoamChannel, 1).value(4)) << v;
            } else {
                EXPECT_EQ(slot, kept(v)) << v;
            }
        }

        // Zone bars: on or off (column 1), the two hemispheres (columns 6 and 10).
        gGridRow[ListKind::ZoneBars] = 1;
        ZoneBarsRec& zb = gZoneBarsList[0];
        std::vector<int> bytes;
        for (int v = 0; v <= 255; ++v)
            bytes.push_back(v);
        const struct { int col; void (*set)(ZoneBarsRec&, int); std::vector<int> values; int entries; } bars[] = {
            {1, [](ZoneBarsRec& r, int v) { r.Zone1 = static_cast<uint8_t>(v); }, bytes, 2},
            {6, [](ZoneBarsRec& r, int v) { r.LatSide = static_cast<int16_t>(v); }, values(2, false), 2},
            {10, [](ZoneBarsRec& r, int v) { r.LonSide = static_cast<int16_t>(v); }, values(2, false), 2}};
        for (const auto& b : bars) {
            for (int v : b.values) {
                zb = ZoneBarsRec{};
                b.set(zb, v);
                const QString shown = cell(ListKind::ZoneBars, 1, b.col);
                if (v < 0 || v >= b.entries) {
                    EXPECT_EQ(shown, kept(v)) << b.col << " " << v;
                    continue;
                }
                Frm_X_ZONE_BARS_Logic e;
                e.Form_Load();
                const QString editor = b.col == 1 ? e.enableItems.value(e.enableIndex)
                                       : b.col == 6 ? e.kindItems[0].value(e.kindIndex[0][0])
                                                    : e.kindItems[1].value(e.kindIndex[1][0]);
                EXPECT_EQ(shown, editor) << b.col << " " << v;
            }
        }
        zb = ZoneBarsRec{};

        // The message lists (grids no tree item shows): a text for every value their editor
        // offers, the kept value beyond.
        for (int kind : {ListKind::SmsList1, ListKind::SmsList2, ListKind::SmsContent}) {
            SmsRec& m = (*Frm_X_SMS_Logic::ListOf(kind))[0];
            m = SmsRec{};
            m.Valid = 1;
            for (int v : values(3, false)) {
                m.Attr = static_cast<int16_t>(v);
                m.Readed = static_cast<int16_t>(v);
                const QString attr = cell(kind, 1, 3);
                if (v < 0 || v > 2)
                    EXPECT_EQ(attr, kept(v)) << kind << " " << v;
                else
                    EXPECT_FALSE(attr.isEmpty() || attr == kept(v)) << kind << " " << v;
                if (kind == ListKind::SmsList1) {
                    const QString read = cell(kind, 1, 2);
                    EXPECT_EQ(read, v == 0 || v == 1 ? ModFunLang::GetLangText(11050 + v) : kept(v)) << v;
                }
            }
            m = SmsRec{};
        }
    }
}

} // namespace

namespace {

// A scan list's four times at each end of their lists and one past: the grid, the export and the
// editor show the list's entry, or the value as stored beyond it (0.0 below the dwell time's
// first entry; the first entry itself as its entry).
TEST_F(GridTexts, ScanListTimesAtEachEndOfTheirListsAndOnePast)
{
    gGridRow[ListKind::ScanList] = 1;
    ScanListRec& s = gScanListTable[0];
    s.Valid = 1;
    s.name = QStringLiteral("Scan") + QChar(u'\0');
    struct Time
    {
        const char* what;
        uint8_t ScanSettingRec::*field;
        int col;    // the grid's column
        int combo;  // the editor's list
        int first;  // tenths of the list's first entry; the last is 5.0 s
    };
    const Time times[] = {
        {"look-back A", &ScanSettingRec::Scn_LookBackTimeA, 6, Frm_X_Scan_Logic::LookBackA, 5},
        {"look-back B", &ScanSettingRec::Scn_LookBackTimeB, 7, Frm_X_Scan_Logic::LookBackB, 5},
        {"dropout", &ScanSettingRec::Scn_DropoutDelay, 8, Frm_X_Scan_Logic::Dropout, 1},
        {"dwell", &ScanSettingRec::Scn_DwellTime, 9, Frm_X_Scan_Logic::Dwell, 1},
    };
    for (int k = 0; k < 4; ++k) {
        const Time& t = times[k];
        for (const int v : {0, t.first - 1, t.first, t.first + 1, 49, 50, 51, 255}) {
            SCOPED_TRACE(testing::Message() << t.what << " " << v);
            s.Settings = ScanSettingRec{};
            for (const Time& o : times)
                s.Settings.*o.field = static_cast<uint8_t>(o.first);
            s.Settings.*t.field = static_cast<uint8_t>(v);
            const QString text = QString::number(v / 10.0, 'f', 1);
            const bool inList = v >= t.first && v <= 50;
            const QString shown = cell(ListKind::ScanList, 1, t.col);
            EXPECT_EQ(shown, inList ? text : ModPubFun::KeptEntryText(text));
            const QStringList file = Mod_ListExport::DataCells(ListFileKind::ScanList, 1);
            EXPECT_EQ(file.value(file.size() - 4 + k), shown);
            Frm_X_Scan_Logic e;
            e.Form_Load();
            EXPECT_EQ(e.combo[static_cast<std::size_t>(t.combo)].text(), shown);
        }
    }
}

} // namespace
