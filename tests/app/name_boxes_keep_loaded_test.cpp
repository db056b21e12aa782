// Every editor's name box over a name the program puts in but the box cannot show whole: a
// character the radio cannot keep ("Köln" in an English codeplug on an American PC, whose radio
// keeps GBK) or more bytes than its field. The box shows it cut, saying why; OK without an edit
// leaves the record as it was, and Next in a list editor saves it so too. A name the user types is
// stored as the box shows it. The five-tone name box, which limits only typed text, shows a long
// name whole, without the letters the radio cannot keep, and keeps it too.
#include "RadioKeepsModel.h"
#include "SystemAs.h"
#include "codeplug/ModInitData.h"
#include "codeplug/Mod_Show_CBL.h"
#include "codeplug/Tables.h"
#include "core/FeatureFlags.h"
#include "core/GridPosition.h"
#include "core/ModFunLang.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/RunGlobals.h"
#include "core/TextBoxRules.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "core/RadioTextForm.h"
#include "platform/CodePage.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"
#include "settings/ui/Frm_APRS.h"
#include "settings/ui/Frm_OneKey.h"
#include "signalling/ui/Frm2Tone.h"
#include "signalling/ui/Frm5Tone.h"
#include "signalling/ui/Frm_MDC.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <memory>
#include <optional>

namespace {

using TextBoxRules::Kept;

// An open window, its name box, and how OK (and, in a list editor, Next) is pressed.
struct Opened
{
    // Owns the window; box, ok and next point into it through raw pointers, so they may only be
    // used while dlg still holds the window.
    std::unique_ptr<QDialog> dlg;
    // The window's name box; every test checks it is not null before using it.
    QLineEdit* box = nullptr;
    // Presses OK. For the channel editor it also waits until the commit has run, so the test reads
    // the stored record only after the window has written it.
    std::function<void()> ok;
    std::function<void()> next;  // empty: the window has no Next
};

// One editor: its box's limit, how a record named so is put in the codeplug at row 1 (with a
// neighbour at row 2 for Next), the record as stored, and how the window opens on row 1.
struct Editor
{
    const char* name;
    // The byte limit handed to TextBoxRules::ApplyByteLimit and LoadedCutReason. With 0 (the
    // five-tone box) the first test skips its check that the loaded name shows cut.
    int maxBytes;
    // The rule the box follows for which letters it keeps. It is passed with maxBytes to both
    // TextBoxRules calls, so the expected text and tool tip follow the same rule as the window.
    Kept kept;
    // Names the box cannot show whole (empty: "Köln" and one of too many bytes for the radio).
    QStringList names;
    // Writes the record named so at index 0 and, for the list editors, a second record named
    // "Second" (or "Two") at index 1 for Next. It runs only after newCodeplug has reset the
    // tables.
    std::function<void(const QString&)> put;
    // Reads the name at index 0 back with its trailing NUL trimmed. It is used in failure messages
    // and in the typed-name test.
    std::function<QString()> storedName;
    // A copy of the record(s) the window may write; compares them with what the codeplug holds.
    std::function<std::function<bool()>()> snapshot;
    // Opens the window on the record put in. For list editors it also sets the grid position; for
    // signalling and settings windows it clicks the grid cell that shows the box.
    std::function<Opened()> open;
};

// Returns a factory rather than a copy, so the copy is taken when the test calls it: after put and
// before the window opens. The predicate keeps a reference to the global table, which outlives
// every test, and compares it whole with the copy. Any field the window writes back differently,
// not only the name, makes it false.
template <class T>
std::function<std::function<bool()>()> Snapshot(T& stored)
{
    return [&stored] {
        const T copy = stored;
        return std::function<bool()>([&stored, copy] { return stored == copy; });
    };
}

// Appends one NUL after the name, as the stored records hold it; storedName strips it again
// through RTrimNul.
QString Named(const QString& name)
{
    return name + QChar(u'\0');
}

// Opens a list editor on row 1 of list kind. kind is stored in gCurGrid and row 1 in gGridRow
// before the window is built and Form_Load runs, so the window loads the record at index 0. Next
// is wired for every list editor.
template <class D>
Opened OpenList(int16_t kind, std::function<QLineEdit*(D&)> box)
{
    gCurGrid = kind;
    gGridRow[static_cast<std::size_t>(kind)] = 1;
    auto dlg = std::make_unique<D>();
    dlg->Form_Load();
    D* d = dlg.get();
    Opened o;
    o.box = box(*d);
    // The lambdas capture the raw pointer, not the unique_ptr, because the unique_ptr is moved
    // into o.dlg on the next lines.
    o.ok = [d] { d->CommandOK->click(); };
    o.next = [d] { d->Command_Next->click(); };
    o.dlg = std::move(dlg);
    return o;
}

// Makes the contact at index a valid group call (Call_Type 1) with the code given and the name "G"
// plus the code, e.g. code 100 gives "G100". The group list and contact editors use it.
void AddGroupContact(int index, int32_t code)
{
    ContactRec& c = gContactList[static_cast<std::size_t>(index)];
    c.Valid = 1;
    c.Call_Type = 1;
    c.Code = code;
    c.Name = Named(QStringLiteral("G%1").arg(code));
}

// Makes a valid roaming channel whose RX and TX frequencies differ by index (index 0 gives 431.0,
// index 1 gives 432.0), with colour code 1, slot 0 and the name "R" plus the index.
void AddRoamChannel(int index)
{
    RoamChannelRec& r = gRoamChannelList[static_cast<std::size_t>(index)];
    r.Valid = 1;
    r.RX_Freq = 431.0 + index;
    r.TX_Freq = 431.0 + index;
    r.CC = 1;
    r.Slot = 0;
    r.WCName = Named(QStringLiteral("R%1").arg(index));
}

// Shows the window and makes it active before the test clicks its grid. The EXPECT fails the case
// if Qt never reports the window active.
void ShowActive(QDialog& d)
{
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
}

// Builds the editors afresh on each call. Each entry's put, storedName and snapshot name the same
// global record, so the three always refer to one field.
std::vector<Editor> Editors()
{
    std::vector<Editor> e;
    // Both zones hold channel 0 as their single member; only the first takes the name under test.
    e.push_back({"zone", 16, Kept::Radio, {},
                 [](const QString& n) {
                     for (int i = 0; i < 2; ++i) {
                         ZoneRec& z = gZoneList[static_cast<std::size_t>(i)];
                         z.Valid = 1;
                         z.ZoneName = Named(i == 0 ? n : QStringLiteral("Second"));
                         z.MemberSet.Members.fill(-1);
                         z.MemberSet.Members[0] = 0;
                         z.MemberSet.CH_Count = 1;
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gZoneList[0].ZoneName.view()); }, Snapshot(gZoneList),
                 [] { return OpenList<Frm_X_Zone>(ListKind::Zone, [](Frm_X_Zone& d) { return d.Text1_1; }); }});
    // The scan editor's box is Text1. Both scan lists hold channel 0, paired with the zone that
    // contains it.
    e.push_back({"scan list", 16, Kept::Radio, {},
                 [](const QString& n) {
                     ZoneRec& z = gZoneList[0];  // a scan list's members are channels a zone holds
                     z.Valid = 1;
                     z.ZoneName = Named(QStringLiteral("Zone"));
                     z.MemberSet.Members.fill(-1);
                     z.MemberSet.Members[0] = 0;
                     z.MemberSet.CH_Count = 1;
                     for (int i = 0; i < 2; ++i) {
                         ScanListRec& s = gScanListTable[static_cast<std::size_t>(i)];
                         s.Valid = 1;
                         s.name = Named(i == 0 ? n : QStringLiteral("Second"));
                         s.MemberSet.MemberChannels.fill(-1);
                         s.MemberSet.MemberAux.fill(-1);
                         s.MemberSet.MemberChannels[0] = 0;
                         // FindZoneOfChannel finds the zone set up just above, so the aux entry
                         // matches gZoneList[0].
                         s.MemberSet.MemberAux[0] = static_cast<int16_t>(Mod_Show_CBL::FindZoneOfChannel(0));
                         s.MemberSet.cH_Count = 1;
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gScanListTable[0].name.view()); }, Snapshot(gScanListTable),
                 [] { return OpenList<Frm_X_Scan>(ListKind::ScanList, [](Frm_X_Scan& d) { return d.Text1; }); }});
    // The two radio IDs get codes 1001 and 1002; the editor's name box is Text1[1].
    e.push_back({"radio ID", 16, Kept::Radio, {},
                 [](const QString& n) {
                     for (int i = 0; i < 2; ++i) {
                         RadioIdRec& r = gRadioIdList[static_cast<std::size_t>(i)];
                         r.Valid = 1;
                         r.Code = 1001 + i;
                         r.Name = Named(i == 0 ? n : QStringLiteral("Second"));
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gRadioIdList[0].Name.view()); }, Snapshot(gRadioIdList),
                 [] { return OpenList<Frm_X_Person>(ListKind::RadioId, [](Frm_X_Person& d) { return d.Text1[1]; }); }});
    // Group list i holds contact i as its one member, and the contacts get codes 100 and 101. The
    // group name box allows 35 bytes.
    e.push_back({"group list", 35, Kept::Radio, {},
                 [](const QString& n) {
                     for (int i = 0; i < 2; ++i) {
                         AddGroupContact(i, 100 + i);
                         GCallListRec& g = gGCallList[static_cast<std::size_t>(i)];
                         g.Valid = 1;
                         g.G_Name = Named(i == 0 ? n : QStringLiteral("Second"));
                         g.Members.fill(-1);
                         g.Members[0] = i;
                         g.G_Count = 1;
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gGCallList[0].G_Name.view()); }, Snapshot(gGCallList),
                 [] { return OpenList<Frm_X_GCall>(ListKind::GCallList, [](Frm_X_GCall& d) { return d.Text1; }); }});
    e.push_back({"roaming channel", 16, Kept::Radio, {},
                 [](const QString& n) {
                     // Both channels are added first, and then row 0's name "R0" is replaced by
                     // the name under test.
                     AddRoamChannel(0);
                     AddRoamChannel(1);
                     gRoamChannelList[0].WCName = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gRoamChannelList[0].WCName.view()); }, Snapshot(gRoamChannelList),
                 [] {
                     return OpenList<Frm_X_WanderCH>(ListKind::RoamChannel, [](Frm_X_WanderCH& d) {
                         return d.TextBox1[Frm_X_WanderCH_Logic::NameBox];
                     });
                 }});
    e.push_back({"roaming zone", 16, Kept::Radio, {},
                 [](const QString& n) {
                     AddRoamChannel(0);
                     for (int i = 0; i < 2; ++i) {
                         RoamZoneRec& z = gRoamZoneList[static_cast<std::size_t>(i)];
                         z.Valid = 1;
                         z.Name = Named(i == 0 ? n : QStringLiteral("Second"));
                         z.Members.fill(-1);
                         z.Members[0] = 0;
                         z.RomaCH_Count = 1;
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gRoamZoneList[0].Name.view()); }, Snapshot(gRoamZoneList),
                 [] { return OpenList<Frm_X_RomaZone>(ListKind::RoamZone, [](Frm_X_RomaZone& d) { return d.TextBox1; }); }});
    // The contact box follows the packed rule, so its expected cut and tool tip come from
    // Kept::RadioPacked.
    e.push_back({"contact", 16, Kept::RadioPacked, {},
                 [](const QString& n) {
                     AddGroupContact(0, 100);
                     AddGroupContact(1, 101);
                     gContactList[0].Name = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gContactList[0].Name.view()); }, Snapshot(gContactList),
                 [] { return OpenList<Frm_X_Contact>(ListKind::Contact, [](Frm_X_Contact& d) { return d.Text1[1]; }); }});
    e.push_back({"channel", Frm_X_CH_Logic::kNameBytes, Kept::Radio, {},
                 [](const QString& n) {
                     // Channel 1 is a copy of the initialised channel 0 with its own ID and name,
                     // so Next has a second channel to move to.
                     gChannelList[1] = gChannelList[0];
                     gChannelList[1].ID = 2;
                     gChannelList[1].Name = Named(QStringLiteral("Second"));
                     gChannelList[0].Name = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gChannelList[0].Name.view()); }, Snapshot(gChannelList),
                 [] {
                     // Sets the same grid position as OpenList, but by hand, because OK and Next
                     // here need a wait after the click.
                     gCurGrid = ListKind::Channel;
                     gGridRow[ListKind::Channel] = 1;
                     auto dlg = std::make_unique<Frm_X_CH>();
                     dlg->Form_Load();
                     Frm_X_CH* d = dlg.get();
                     Opened o;
                     o.box = d->Text3;
                     // The commit runs on the OK timer's tick.
                     const auto press = [d](QPushButton* b) {
                         b->click();
                         // Waits for either result: acceptance after OK, or the grid row moving to
                         // 2 after Next.
                         EXPECT_TRUE(QTest::qWaitFor([d] { return d->result() == QDialog::Accepted ||
                                                                  gGridRow[ListKind::Channel] == 2; }));
                     };
                     o.ok = [d, press] { press(d->CommandOK); };
                     o.next = [d, press] { press(d->Command_Next); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    // The status text edited is message 2 (index 1); the snapshot covers all of gOneTouch.
    e.push_back({"one-touch status text", 31, Kept::Radio, {},
                 [](const QString& n) {
                     StatusMsgRec& s = gOneTouch.StatusMsgs[1];
                     s.Valid = 1;
                     s.Content = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gOneTouch.StatusMsgs[1].Content.view()); }, Snapshot(gOneTouch),
                 [] {
                     auto dlg = std::make_unique<Frm_OneKey>();
                     Frm_OneKey* d = dlg.get();
                     ShowActive(*d);
                     // The status text of message 2 opens in its cell by a double click.
                     QTableWidget* g = d->MSFlexGrid1[1];
                     // Switches to the tab with the grid before its cell rectangle is measured and
                     // clicked.
                     d->SSTab1->setCurrentIndex(1);
                     const QPoint at = g->visualRect(g->model()->index(1, 0)).center();
                     QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
                     // The first click selects the cell and the double click opens its editor. The
                     // next check expects that editor to be Text1.
                     QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
                     Opened o;
                     o.box = d->Text1;
                     EXPECT_EQ(d->editorWidget(), d->Text1);
                     o.ok = [d] { d->CommandOK->click(); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    // The one-byte name fields of the signalling windows keep Windows-1252 ("ö" too), not "频".
    const QString unheld = QStringLiteral("K频ln");
    // The encode name field holds 7 bytes, so "ABCDEFGH" is one over. unheld carries a letter the
    // one-byte field cannot keep.
    e.push_back({"two-tone encode name", 7, Kept::OneByte, {unheld, QStringLiteral("ABCDEFGH")},
                 [](const QString& n) {
                     for (int i = 0; i < 2; ++i) {
                         Tone2CodeRec& c = gTone2.Codes[static_cast<std::size_t>(i)];
                         c.ID = static_cast<int16_t>(i + 1);
                         c.Valid = 1;
                         c.FirstTone = 1000.0 + i;
                         c.SecondTone = 1200.0;
                         c.ToneShow = Named(i == 0 ? n : QStringLiteral("Two"));
                     }
                 },
                 [] { return ModShowFreFun::RTrimNul(gTone2.Codes[0].ToneShow.view()); }, Snapshot(gTone2),
                 [] {
                     auto dlg = std::make_unique<Frm2Tone>();
                     Frm2Tone* d = dlg.get();
                     ShowActive(*d);
                     d->SSTab1->setCurrentIndex(0);
                     QTableWidget* g = d->MSHFlexGrid1;
                     // A single click on column 3 of row 0 brings up Text3 over the cell; the
                     // check below fails the case otherwise.
                     QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 3)).center());
                     EXPECT_TRUE(d->Text3->isVisible());
                     Opened o;
                     o.box = d->Text3;
                     o.ok = [d] { QTest::mouseClick(d->CommandOK, Qt::LeftButton); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    // Only the unheld name is probed here; this field has no too-long name.
    e.push_back({"two-tone decode name", 16, Kept::OneByte, {unheld},
                 [](const QString& n) {
                     Tone2DecodeRec& c = gTone2DecodeList[0];
                     c.Valid = 1;
                     c.FirstTone = 1000.0;
                     c.SecondTone = 1200.0;
                     c.ToneShow = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gTone2DecodeList[0].ToneShow.view()); },
                 Snapshot(gTone2DecodeList),
                 [] {
                     auto dlg = std::make_unique<Frm2Tone>();
                     Frm2Tone* d = dlg.get();
                     ShowActive(*d);
                     // The decode list is on tab 2, and its name is in column 4, opened by a
                     // double click into Text4.
                     d->SSTab1->setCurrentIndex(2);
                     QTableWidget* g = d->MSHFlexGrid2;
                     const QPoint at = g->visualRect(g->model()->index(0, 4)).center();
                     QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
                     QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
                     EXPECT_TRUE(d->Text4->isVisible());
                     Opened o;
                     o.box = d->Text4;
                     o.ok = [d] { QTest::mouseClick(d->CommandOK, Qt::LeftButton); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    // The ZDC1200 name holds 5 bytes, so "ABCDEFG" is two over.
    e.push_back({"ZDC1200 name", 5, Kept::OneByte, {unheld, QStringLiteral("ABCDEFG")},
                 [](const QString& n) {
                     MdcIdRec& r = gMdc.IdList[0];
                     r.Valid = 1;
                     r.Id2 = 0xA12;
                     r.Name = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gMdc.IdList[0].Name.view()); }, Snapshot(gMdc),
                 [] {
                     auto dlg = std::make_unique<Frm_MDC>();
                     Frm_MDC* d = dlg.get();
                     ShowActive(*d);
                     d->SSTTab0->setCurrentIndex(1);
                     // Making cell (0, 6) current shows txtText1[4] for the name.
                     d->MSHFlexGrid1->setCurrentCell(0, 6);
                     EXPECT_TRUE(d->txtText1[4]->isVisible());
                     Opened o;
                     o.box = d->txtText1[4];
                     o.ok = [d] { QTest::mouseClick(d->CommandOK, Qt::LeftButton); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    // The five-tone name box limits only what is typed (7 characters): it shows the name whole.
    e.push_back({"five-tone name", 0, Kept::OneByte, {unheld, QStringLiteral("ABCDEFGH")},
                 [](const QString& n) {
                     gTone5.UncodeTones = QStringLiteral("12345");  // the own ID OK needs
                     Tone5CodeRec& r = gTone5.IdList[0];
                     r.ID = 1;
                     r.Valid = 1;
                     r.Tones = QStringLiteral("12345");
                     // The tone count matches the five digits of Tones.
                     r.ToneCount = 5;
                     r.ToneLong = 70;
                     r.ToneShow = Named(n);
                 },
                 [] { return ModShowFreFun::RTrimNul(gTone5.IdList[0].ToneShow.view()); }, Snapshot(gTone5),
                 [] {
                     auto dlg = std::make_unique<Frm5Tone>();
                     Frm5Tone* d = dlg.get();
                     ShowActive(*d);
                     // Making cell (0, 5) current shows Text6 for the name.
                     d->MSHFlexGrid1->setCurrentCell(0, 5);
                     EXPECT_TRUE(d->Text6->isVisible());
                     Opened o;
                     o.box = d->Text6;
                     o.ok = [d] { QTest::mouseClick(d->CommandOK, Qt::LeftButton); };
                     o.dlg = std::move(dlg);
                     return o;
                 }});
    return e;
}

// A name of maxBytes characters, one of them taking two bytes in the radio's code page.
QString TooLong(int maxBytes)
{
    return (QStringLiteral("Zürich") + QString(maxBytes, u'x')).left(maxBytes);
}

// Clears the box by selecting all and pressing Backspace, then sends each UTF-16 unit as its own
// key press carrying only text. The box's own input handling decides what it keeps.
void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

// Each test runs with a temporary user directory, an American PC and a prompter that records every
// message instead of showing it.
class NameBoxes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        // Points the program's user directory at the temporary folder, and clears the ini cache so
        // nothing read from an earlier directory is reused.
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        platform::ini::clearCache();
        ResetRunGlobals();
        pc.emplace("409", "1252");
        // All feature flags are set on here and set back to 0 in TearDown.
        gFeatureFlags.fill(0xFF);
        gEditionText = QStringLiteral("Soft_English");
        gChinaEdition = false;
        gSameName = 0;
        gFileName = QStringLiteral("new.rdt");
        ModFunLang::SetLanguage(1);
    }
    // A new English codeplug on an American PC: the codeplug keeps Windows-1252, the radio GBK.
    void newCodeplug()
    {
        // Resets the codeplug, grid position and tables on every case, so no record or row left by
        // the previous editor leaks into the next.
        ResetCodeplugState();
        Mod_Edit::ResetGridPosition();
        ASSERT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        // With the English tag on the American PC, the radio's code page is GBK (936), as the last
        // test asserts for en_US.
        ModShowFreFun::SetCodeplugLanguageTag(QStringLiteral("English"));
    }
    void TearDown() override
    {
        // Undoes SetUp in turn: the language tag, the flags, the edition, the PC and the user
        // directory.
        ModShowFreFun::SetCodeplugLanguageTag({});
        gFeatureFlags.fill(0);
        gChinaEdition = true;
        pc.reset();
        unsetenv("T410_USER_DIR");
    }

    QTemporaryDir user;
    platform::RecordingPrompter prompter;
    // Declared after prompter, so it is destroyed first and never outlives the prompter it
    // installs.
    platform::ScopedPrompter scoped{prompter};
    std::optional<SystemAs> pc;
};

} // namespace

TEST_F(NameBoxes, ANameTheBoxShowsCutStaysAsLoadedThroughOkAndNext)
{
    for (const Editor& ed : Editors()) {
        // Editors without their own names get "Köln" and a name one byte too long for their field.
        const QStringList names = ed.names.isEmpty() ? QStringList{QStringLiteral("Köln"), TooLong(ed.maxBytes)} : ed.names;
        for (const QString& name : names) {
            for (const bool viaNext : {false, true}) {
                SCOPED_TRACE(std::string(ed.name) + " \"" + name.toStdString() + (viaNext ? "\" by Next" : "\" by OK"));
                newCodeplug();
                ed.put(name);
                const auto unchanged = ed.snapshot();
                Opened o = ed.open();
                ASSERT_NE(o.box, nullptr);
                // Windows without Next skip the Next pass; the window opened above closes when o
                // goes out of scope.
                if (viaNext && !o.next)
                    continue;
                // The expected box text is the cut ApplyByteLimit gives, or the whole name when it
                // returns none.
                const QString shown = TextBoxRules::ApplyByteLimit(name, ed.maxBytes, ed.kept).value_or(name);
                if (ed.maxBytes > 0)
                    ASSERT_NE(shown, name) << "the box cannot show the name whole";
                EXPECT_EQ(o.box->text(), shown);
                // Its tool tip says why (the letter and the code page, or the length), whole or not.
                EXPECT_EQ(o.box->toolTip(), TextBoxRules::LoadedCutReason(name, ed.maxBytes, ed.kept));
                // The tip is empty exactly when the box shows the name whole.
                EXPECT_EQ(o.box->toolTip().isEmpty(), shown == name) << o.box->toolTip().toStdString();
                viaNext ? o.next() : o.ok();
                // OK or Next must leave the record as loaded, not as the cut text in the box.
                EXPECT_TRUE(unchanged()) << "stored: \"" << ed.storedName().toStdString() << '"';
                // The next record's name shows whole: the tip of the one before is gone.
                if (viaNext) {
                    // After Next the box holds "Second" or "Two", which fits, so the tip from the
                    // cut name must be cleared.
                    EXPECT_TRUE(o.box->toolTip().isEmpty()) << o.box->toolTip().toStdString();
                }
                // No message box may appear; the recorded prompts are cleared for the next case.
                EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'|').toStdString();
                prompter.shown.clear();
            }
        }
    }
}

TEST_F(NameBoxes, ANameTheUserTypesIsStoredAsTheBoxShowsIt)
{
    for (const Editor& ed : Editors()) {
        SCOPED_TRACE(ed.name);
        newCodeplug();
        ed.put(ed.names.isEmpty() ? QStringLiteral("Köln") : ed.names.front());
        Opened o = ed.open();
        ASSERT_NE(o.box, nullptr);
        // Longer than every field, with letters that take two bytes or that a one-byte field
        // drops.
        const QString typed = QStringLiteral("Berlin Köln 频 Mitte Süd Zürich Ost Nord West");
        Type(o.box, typed);
        const QString shown = o.box->text();
        EXPECT_NE(shown, typed);
        // "Berl" is the prefix every box keeps, the 5-byte ZDC1200 name included (it shows
        // "Berli").
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Berl"))) << shown.toStdString();
        o.ok();
        // Stored with trailing spaces trimmed: a 7-character cut "Berlin " is stored as "Berlin".
        EXPECT_EQ(ed.storedName(), shown.trimmed());
        EXPECT_TRUE(prompter.shown.empty()) << prompter.texts().join(u'|').toStdString();
        prompter.shown.clear();
    }
}

// Typing in the box and taking it back by undo leaves the box showing the name as loaded: it is
// stored as loaded.
TEST_F(NameBoxes, ATypedChangeUndoneKeepsTheNameAsLoaded)
{
    const std::vector<Editor> editors = Editors();
    const Editor& ed = editors.front();
    ASSERT_STREQ(ed.name, "zone");
    newCodeplug();
    ed.put(QStringLiteral("Köln"));
    const auto unchanged = ed.snapshot();
    Opened o = ed.open();
    o.box->setFocus();
    // Moves the cursor to the end without selecting, so the X is appended to the loaded text.
    o.box->end(false);
    QTest::keyClick(o.box, Qt::Key_X);
    // The loaded "Köln" shows as "Kln", so the typed X gives "Klnx".
    ASSERT_EQ(o.box->text(), QStringLiteral("Klnx"));
    // Undo brings back the text as loaded. OK must then store nothing, so "Köln" stays in the
    // record.
    o.box->undo();
    ASSERT_EQ(o.box->text(), QStringLiteral("Kln"));
    o.ok();
    EXPECT_TRUE(unchanged()) << ed.storedName().toStdString();
}

namespace {

namespace F = RadioTextForm::fields;

// A text box of a window, the radio's field it edits, and how its window opens on it.
struct TextBox
{
    std::string name;
    RadioTextForm::Field field;
    std::function<void()> put;
    std::function<Opened()> open;
};

// Reuses every editor, but put writes the plain name "Name", which every box shows whole with no
// tip. It adds the contact's other texts, the five-tone information name and the APRS boxes.
// fieldOf.at throws for an editor name missing from the map.
std::vector<TextBox> EveryTextBox()
{
    const std::map<std::string, RadioTextForm::Field> fieldOf{
        {"zone", F::ZoneName}, {"scan list", F::ScanListName}, {"radio ID", F::RadioIdName},
        {"group list", F::GroupListName}, {"roaming channel", F::RoamChannelName}, {"roaming zone", F::RoamZoneName},
        {"contact", F::ContactName}, {"channel", F::ChannelName}, {"one-touch status text", F::StatusMessage},
        {"two-tone encode name", F::Tone2EncodeName}, {"two-tone decode name", F::Tone2DecodeName},
        {"ZDC1200 name", F::MdcName}, {"five-tone name", F::Tone5Name}};
    std::vector<TextBox> boxes;
    for (const Editor& e : Editors())
        boxes.push_back({e.name, fieldOf.at(e.name), [put = e.put] { put(QStringLiteral("Name")); }, e.open});
    // The contact's other texts.
    const std::array<RadioTextForm::Field, 7> contactFields{F::ContactName, F::ContactName, F::ContactCity,
                                                            F::ContactCallSign, F::ContactProvince,
                                                            F::ContactCountry, F::ContactRemarks};
    for (int k = 2; k <= 6; ++k)
        boxes.push_back({"contact text " + std::to_string(k), contactFields[size_t(k)],
                         [] {
                             AddGroupContact(0, 100);
                             AddGroupContact(1, 101);
                         },
                         [k] {
                             return OpenList<Frm_X_Contact>(ListKind::Contact, [k](Frm_X_Contact& d) { return d.Text1[size_t(k)]; });
                         }});
    // The five-tone information code's name.
    boxes.push_back({"five-tone information name", F::Tone5Name,
                     [] {
                         gTone5.UncodeTones = QStringLiteral("12345");
                         for (Tone5InfoRec& i : gTone5.InfoCodes)
                             i.CodeType = 1;  // a type with a name
                     },
                     [] {
                         auto dlg = std::make_unique<Frm5Tone>();
                         Frm5Tone* d = dlg.get();
                         ShowActive(*d);
                         Opened o;
                         o.box = d->Text7;
                         EXPECT_TRUE(d->Text7->isEnabled());
                         o.dlg = std::move(dlg);
                         return o;
                     }});
    // The APRS texts: callsigns, path (two fields of a kind), symbol, beacon text.
    const std::pair<int, RadioTextForm::Field> aprs[] = {{1, F::AprsDestination}, {2, F::AprsOwnCallsign},
                                                         {3, F::AprsPath}, {4, F::AprsSymbol},
                                                         {5, F::AprsSymbol}, {6, F::AprsBeaconText}};
    for (const auto& [i, field] : aprs)
        boxes.push_back({"APRS box " + std::to_string(i), field, [] {},
                         [i] {
                             auto dlg = std::make_unique<Frm_APRS>();
                             Opened o;
                             o.box = dlg->Text1[size_t(i)];
                             o.dlg = std::move(dlg);
                             return o;
                         }});
    return boxes;
}

// Types text a key press a character (a pair of surrogates one press, as a keyboard sends it).
void TypeWhole(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(i, n));
        QCoreApplication::sendEvent(box, &press);
        i += n;
    }
}

} // namespace

// Every text box of every editor and window, on the PCs whose locales change the code page: typed
// into, each takes exactly the letters its field keeps in the radio (the APRS boxes "ß" under
// de_DE and Cyrillic under ru_RU, as the import stores them), and for each letter it drops its tool
// tip names the letter and the code page (or a contact file's packing); the tip goes once the box
// is emptied and a good text typed.
TEST_F(NameBoxes, EveryTextBoxTakesWhatItsFieldKeepsAndSaysWhyItDrops)
{
    // radio is the code page RadioTextForm::CodePage() must report after newCodeplug: 936 under
    // en_US, even though the PC's ANSI page is 1252.
    struct Pc
    {
        const char* name;
        const char* lcid;
        const char* ansi;
        int radio;
    };
    const Pc pcs[] = {{"en_US", "409", "1252", 936}, {"de_DE", "407", "1252", 1252},
                      {"ru_RU", "419", "1251", 1251}, {"zh_CN", "804", "936", 936}};
    const QStringList probes{QStringLiteral("K"), QStringLiteral("ß"), QStringLiteral("ö"), QStringLiteral("Д"),
                             QStringLiteral("я"), QStringLiteral("ÿ"), QStringLiteral("€"), QStringLiteral("王"),
                             QStringLiteral("😀")};
    const std::vector<TextBox> boxes = EveryTextBox();
    for (const Pc& pc : pcs) {
        // The PC is replaced before the codeplug is rebuilt, so newCodeplug derives the code page
        // from the new locale.
        this->pc.reset();
        this->pc.emplace(pc.lcid, pc.ansi);
        for (const TextBox& b : boxes) {
            SCOPED_TRACE(std::string(pc.name) + ", " + b.name);
            newCodeplug();
            ASSERT_EQ(RadioTextForm::CodePage(), pc.radio);
            b.put();
            Opened o = b.open();
            ASSERT_NE(o.box, nullptr);
            for (const QString& c : probes) {
                SCOPED_TRACE("\"" + c.toStdString() + "\"");
                // Whether the field keeps the letter, given the radio and PC code pages, decides
                // the expected text.
                const bool keeps = testsupport::RadioKeepsChar(c, b.field, pc.radio, QByteArray(pc.ansi).toInt());
                // The one-character symbol boxes take the letter alone.
                const QString typed = b.field.bytes > 2 ? QStringLiteral("A") + c : c;
                TypeWhole(o.box, typed);
                // chopped(c.size()) removes both units of "😀", which counts two.
                EXPECT_EQ(o.box->text(), keeps ? typed : typed.chopped(c.size()));
                // A letter that is kept, or one typed alone into a symbol box, must leave no tip.
                if (keeps || typed == c) {
                    EXPECT_TRUE(o.box->toolTip().isEmpty()) << o.box->toolTip().toStdString();
                    continue;
                }
                const QString tip = o.box->toolTip();
                EXPECT_TRUE(tip.contains(QLatin1Char('"') + c + QLatin1Char('"'))) << tip.toStdString();
                // The tip names the radio or the PC's code page, or the 7-bit packing of a contact
                // file.
                EXPECT_TRUE(tip.contains(QString::number(pc.radio)) || tip.contains(QLatin1String(pc.ansi))
                            || tip.contains(QStringLiteral("7 bits")))
                    << tip.toStdString();
            }
            // Typing a letter every box keeps clears the tip left by the last probe.
            TypeWhole(o.box, QStringLiteral("Z"));
            EXPECT_TRUE(o.box->toolTip().isEmpty()) << o.box->toolTip().toStdString();
        }
    }
}
