// The contact editor: call-type rules and the all-call ID, call-ID normalisation, the save order
// (last group-call guard, emptying, per-type ID uniqueness, names by gSameName), ring list, hidden
// optional rows, and the dialog's rows and all-call box.
#include "SystemAs.h"
#include "core/ModPubFun.h"
#include "core/RadioTextForm.h"
#include "editors/lists/Frm_X_Contact_Logic.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "support/EditorFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class ContactEditor : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        gCurGrid = ListKind::Contact;
    }
    void open(int row)
    {
        gGridRow[ListKind::Contact] = static_cast<int16_t>(row);
        e.Form_Load();
    }
    Frm_X_Contact_Logic e;
};

} // namespace

TEST_F(ContactEditor, CallTypeRulesAndTheAllCallId)
{
    struct Case {
        bool otherAllCall; int type; const char* idBefore;
        int typeAfter; const char* idAfter; bool idEnabled; bool ringEnabled;
    };
    const Case cases[] = {
        {false, 2, "55", 2, "16777215", false, false},
        {true, 2, "55", 1, "55", true, false},             // taken: silently back to group call
        {false, 0, "16777215", 0, "", true, true},
        {false, 1, "16777215", 1, "", true, false},
        {false, 0, "42", 0, "42", true, true},
    };
    for (const Case& c : cases) {
        ResetCodeplugState();
        if (c.otherAllCall)
            addContact(9, 2, 16777215, "All");
        open(1);
        e.text[0] = c.idBefore;
        e.ringIndex = 1;
        e.Combo1_Click_CallType(c.type);
        EXPECT_EQ(e.callTypeIndex, c.typeAfter) << c.type << c.idBefore;
        EXPECT_EQ(e.text[0], c.idAfter) << c.type << c.idBefore;
        EXPECT_EQ(e.idEnabled, c.idEnabled) << c.type << c.idBefore;
        EXPECT_EQ(e.ringEnabled, c.ringEnabled) << c.type;
        EXPECT_EQ(e.ringIndex, c.ringEnabled ? 1 : 0) << c.type;
    }
}

TEST_F(ContactEditor, CallIdOnLeavingTheBox)
{
    open(1);
    struct Case { const char* typed; const char* shown; int type; };
    const Case cases[] = {{"99999999", "16776415", 1}, {"00042", "42", 1}, {"0", "0", 1},
                          {"x1", "", 1}, {"16777215", "16777215", 2}};
    for (const Case& c : cases) {
        e.Combo1_Click_CallType(1);
        e.text[0] = c.typed;
        e.Text1_LostFocus_Id();
        EXPECT_EQ(e.text[0], c.shown) << c.typed;
        EXPECT_EQ(e.callTypeIndex, c.type) << c.typed;
    }
    EXPECT_FALSE(e.idEnabled);
    // With another all-call contact: group call and an empty box.
    addContact(5, 2, 16777215, "All");
    e.Combo1_Click_CallType(0);
    e.text[0] = "16777215";
    e.Text1_LostFocus_Id();
    EXPECT_EQ(e.callTypeIndex, 1);
    EXPECT_EQ(e.text[0], "");
}

TEST_F(ContactEditor, LastGroupCallGuard)
{
    addContact(0, 1, 100, "Group");
    open(1);
    const auto attempt = [&](const char* id, const char* name, int type) {
        open(1);
        e.text[0] = id;
        e.text[1] = name;
        e.Combo1_Click_CallType(type);
        return e.Press(RecordEditor::ModeOk);
    };
    EXPECT_EQ(attempt("", "Group", 1), RecordEditor::Outcome::Refused);
    EXPECT_EQ(attempt("100", "", 1), RecordEditor::Outcome::Refused);
    EXPECT_EQ(attempt("100", "Group", 0), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), (QStringList{text(99006), text(99006), text(99006)}));
    EXPECT_EQ(gContactList[0].Valid, 1);
    EXPECT_EQ(gContactList[0].Call_Type, 1);
    // With a second group call the first may change.
    addContact(1, 1, 200, "Group 2");
    EXPECT_EQ(attempt("100", "Group", 0), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gContactList[0].Call_Type, 0);
}

TEST_F(ContactEditor, IdsAreUniquePerCallTypeAndNamesByTheSetting)
{
    addContact(0, 1, 1234, "Base");
    addContact(1, 1, 999, "Other group");
    open(3);
    e.text[0] = "1234";
    e.text[1] = "Private";
    e.Combo1_Click_CallType(0);
    EXPECT_EQ(e.Press(RecordEditor::ModeNext), RecordEditor::Outcome::Reloaded);
    EXPECT_EQ(gContactList[2].Code, 1234);
    // Row 4: a second group call with 1234.
    e.text[0] = "1234";
    e.text[1] = "Second";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{text(99001)});

    // Names: refused with gSameName 0 ("base" is another name), allowed with 1.
    e.text[0] = "5";
    e.text[1] = "Base";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    EXPECT_EQ(messages().last(), text(99000));
    e.text[1] = "base";
    EXPECT_EQ(e.Press(RecordEditor::ModePrev), RecordEditor::Outcome::Reloaded);
    gSameName = 1;
    open(5);
    e.text[0] = "6";
    e.text[1] = "Base";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(clean(gContactList[4].Name.view()), "Base");
    EXPECT_EQ(prompter.shown.size(), 2);
}

TEST_F(ContactEditor, UnusedRecordOpensAsGroupCallAndStaysUnusedWhenEmpty)
{
    addContact(0, 1, 1, "Contact 1");
    open(2);
    EXPECT_EQ(e.text[1], "Contact 2");
    EXPECT_EQ(e.text[0], "");
    EXPECT_EQ(e.callTypeIndex, 1);
    EXPECT_FALSE(e.ringEnabled);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(gContactList[1].Valid, 0);
    EXPECT_EQ(gContactList[1].Name, ContactRec{}.Name); // an emptied record writes no field
    // Row 1 has Prev disabled, row 10000 Next.
    open(1);
    EXPECT_FALSE(e.prevEnabled());
    open(10000);
    EXPECT_FALSE(e.nextEnabled());
    EXPECT_TRUE(e.prevEnabled());
}

TEST_F(ContactEditor, RingListFollowsTheVibrationFlag)
{
    ContactRec& c = gContactList[0];
    addContact(0, 0, 77, "Ringer");
    c.Ring = 3;
    open(1);
    // Without the flag a vibrating alert shows as stored and an untouched save keeps it.
    ASSERT_EQ(e.ringItems.size(), 3);
    EXPECT_EQ(e.ringItems.value(e.ringIndex), ModPubFun::KeptEntryText(3));
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(c.Ring, 3);
    open(1);
    e.ringIndex = 1;
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(c.Ring, 1);
    gFeatureFlags[FeatureFlag::Vibration] = 1;
    c.Ring = 3;
    open(1);
    ASSERT_EQ(e.ringItems.size(), 4);  // the kept entry of the record shown before is gone
    EXPECT_EQ(e.ringItems[3], text(20556));
    EXPECT_EQ(e.ringIndex, 3);
    EXPECT_TRUE(e.ringEnabled);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(c.Ring, 3);
    // A change to a group call stores ring 0; a group call saved untouched keeps its ring.
    open(1);
    e.Combo1_Click_CallType(1);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(c.Ring, 0);
    c.Ring = 2;
    open(1);
    EXPECT_FALSE(e.ringEnabled);
    EXPECT_EQ(e.ringIndex, 2);
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(c.Ring, 2);
}

TEST_F(ContactEditor, HiddenOptionalFieldsSurviveASave)
{
    addContact(0, 0, 10, "Far");
    ContactRec& c = gContactList[0];
    c.City = QStringLiteral("Paris") + QChar(0);
    c.CallSign = QStringLiteral("F1ABC") + QChar(0);
    c.Remarks = QStringLiteral("Note") + QChar(0);
    c.Reserved_City = QStringLiteral("x");
    gFeatureFlags[FeatureFlag::ContactCallsign] = 1;
    open(1);
    EXPECT_EQ(e.rowVisible, (std::array<bool, 7>{true, true, false, true, false, false, false}));
    e.text[3] = "K2XYZ";
    e.text[1] = "Near";
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(clean(c.City.view()), "Paris");
    EXPECT_EQ(clean(c.Remarks.view()), "Note");
    EXPECT_EQ(clean(c.CallSign.view()), "K2XYZ");
    EXPECT_EQ(c.Reserved_City.str(), "x");
    EXPECT_EQ(clean(c.Name.view()), "Near");
}

// A contact of each call type whose hidden rows hold a character their boxes drop (an English
// codeplug's file keeps no "é" in a packed contact), as a radio read leaves them: OK untouched, and
// OK after the name is typed over, keep every hidden row as stored.
TEST_F(ContactEditor, HiddenRowsKeepWhatTheirBoxesDropForEveryCallType)
{
    const SystemAs pc("409", "1252");
    ModShowFreFun::SetCodeplugLanguageTag(QStringLiteral("English"));
    addContact(5, ContactCallType::Group, 500, "Last group");  // the guard of the last group call
    const int32_t codes[] = {1001, 1002, Frm_X_Contact_Logic::AllCallId};
    gGridRow[ListKind::Contact] = 1;
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        addContact(0, static_cast<int16_t>(type), codes[type], "Kept");
        ContactRec& c = gContactList[0];
        c.City = QStringLiteral("Genève");
        c.CallSign = QStringLiteral("Fé1");
        c.Prov = QStringLiteral("Île");
        c.Country = QStringLiteral("Française");
        c.Remarks = QStringLiteral("Noël");
        const ContactRec stored = c;
        for (const bool typeName : {false, true}) {
            Frm_X_Contact dlg;
            dlg.Form_Load();
            for (int row = 2; row <= 6; ++row)
                ASSERT_TRUE(dlg.Text1[static_cast<std::size_t>(row)]->isHidden()) << row;
            EXPECT_EQ(dlg.Text1[2]->text(), QStringLiteral("Genve"));  // as the file keeps it
            if (typeName)
                dlg.Text1[1]->setText(QStringLiteral("Typed"));
            dlg.CommandOK->click();
            ContactRec want = stored;
            if (typeName)
                want.Name = QStringLiteral("Typed") + QChar(u'\0');
            EXPECT_EQ(gContactList[0], want) << typeName;
        }
        EXPECT_TRUE(prompter.shown.isEmpty()) << messages().join('|').toStdString();
    }
}

TEST_F(ContactEditor, GroupListUpkeepOnRetype)
{
    addContact(0, 1, 100, "G1");
    addContact(1, 1, 200, "G2");
    GCallListRec& g = gGCallList[0];
    g.Valid = 1;
    g.G_Count = 2;
    g.Members.fill(-1);
    g.Members[0] = 0;
    g.Members[1] = 1;
    open(2);
    e.Combo1_Click_CallType(0);
    // The group list the contact leaves is named first; No stores nothing.
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_TRUE(prompter.shown[0].text.contains(
        text(99697).arg(text(99401).arg(text(12015), "1"), text(99710).arg(text(99875).arg(2), "G2"))))
        << prompter.shown[0].text.toStdString();
    EXPECT_EQ(g.G_Count, 2);
    EXPECT_EQ(gContactList[1].Call_Type, 1);
    prompter.answers = {platform::Answer::Yes};
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
    EXPECT_EQ(g.G_Count, 1);
}

TEST_F(ContactEditor, DialogRowsAndAllCallBox)
{
    gFeatureFlags[FeatureFlag::ContactCity] = 1;
    gFeatureFlags[FeatureFlag::ContactRemarks] = 1;
    gGridRow[ListKind::Contact] = 1;
    Frm_X_Contact dlg;
    dlg.Form_Load();
    const bool shown[7] = {true, true, true, false, false, false, true};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(!dlg.Text1[size_t(i)]->isHidden(), shown[i]) << i;
        EXPECT_EQ(!dlg.Label1[size_t(i)]->isHidden(), shown[i]) << i;
    }
    EXPECT_EQ(dlg.Combo1[1]->currentIndex(), 1);
    EXPECT_FALSE(dlg.Combo1[0]->isEnabled());
    // Picking the all-call type disables the ID box and shows 16777215.
    dlg.Combo1[1]->setCurrentIndex(2);
    EXPECT_FALSE(dlg.Text1[0]->isEnabled());
    EXPECT_EQ(dlg.Text1[0]->text(), "16777215");
    dlg.Combo1[1]->setCurrentIndex(0);
    EXPECT_TRUE(dlg.Text1[0]->isEnabled());
    EXPECT_EQ(dlg.Text1[0]->text(), "");
    EXPECT_TRUE(dlg.Combo1[0]->isEnabled());
    EXPECT_EQ(dlg.windowTitle(), text(20500) + "---1");
}

namespace {

// A contact's call ID and call type as stored stay through OK without an edit, whatever the rules
// that tie 16777215 to the all call would make of them when typed; so does an all-call contact's
// ring. Emptying the call ID deletes the contact only once asked, No the default.
TEST_F(ContactEditor, OkUntouchedKeepsTheCallIdTypeAndRing)
{
    struct Case
    {
        const char* what;
        int16_t type;
        int32_t code;
        int16_t ring;
    };
    const Case cases[] = {
        {"private call of 16777215", ContactCallType::Private, Frm_X_Contact_Logic::AllCallId, 1},
        {"group call of 16777215", ContactCallType::Group, Frm_X_Contact_Logic::AllCallId, 0},
        {"all call with a ring", ContactCallType::All, Frm_X_Contact_Logic::AllCallId, 1},
        {"all call of another ID", ContactCallType::All, 1234, 2},
        {"private call beyond the IDs", ContactCallType::Private, 16777000, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (ContactRec& r : gContactList)
            r.Valid = 0;
        addContact(0, ContactCallType::Group, 100, "G1");
        addContact(7, c.type, c.code, "Eight");
        gContactList[7].Ring = c.ring;
        const ContactRec stored = gContactList[7];
        prompter.shown.clear();
        open(8);
        EXPECT_EQ(e.text[0], QString::number(c.code));
        ASSERT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Closed);
        EXPECT_TRUE(prompter.shown.isEmpty()) << messages().join('|').toStdString();
        EXPECT_EQ(gContactList[7], stored);
    }
    // Beside another all-call contact: the call ID is taken, refused as the save refuses it,
    // nothing stored.
    addContact(3, ContactCallType::All, Frm_X_Contact_Logic::AllCallId, "All");
    gContactList[7].Call_Type = ContactCallType::All;
    gContactList[7].Code = Frm_X_Contact_Logic::AllCallId;
    {
        const ContactRec both = gContactList[7];
        prompter.shown.clear();
        open(8);
        EXPECT_EQ(e.callTypeIndex, ContactCallType::All);
        EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
        EXPECT_EQ(messages(), QStringList{text(99001)});
        EXPECT_EQ(gContactList[7], both);
        gContactList[3].Valid = 0;
        prompter.shown.clear();
    }
    // The user empties the call ID: the deletion is asked, No keeps the contact as it was.
    const ContactRec stored = gContactList[7];
    open(8);
    e.text[0].clear();
    EXPECT_EQ(e.Press(RecordEditor::ModeOk), RecordEditor::Outcome::Refused);
    ASSERT_EQ(prompter.shown.size(), 1);
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_TRUE(prompter.shown[0].text.contains(text(99698).arg(text(99620).arg(text(12005), "8", "Eight"))));
    EXPECT_EQ(gContactList[7], stored);
}

} // namespace

// A codeplug file not tagged "GBK" packs a contact's texts in 7 bits a character: the name box
// drops the "é" the radio would keep but the file cannot, and says why in its tool tip. A "GBK"
// file keeps it.
TEST_F(ContactEditor, NameBoxDropsWhatThePackedFileCannotKeepAndSaysWhy)
{
    const SystemAs pc("409", "1252");  // an American PC: the radio keeps GBK, which holds "é"
    for (const char* tag : {"English", "GBK"}) {
        SCOPED_TRACE(tag);
        ModShowFreFun::SetCodeplugLanguageTag(QString::fromLatin1(tag));
        const bool gbk = QLatin1String(tag) == QLatin1String("GBK");
        addContact(0, ContactCallType::Group, 100, "G1");
        gGridRow[ListKind::Contact] = 1;
        Frm_X_Contact dlg;
        dlg.Form_Load();
        QLineEdit* name = dlg.Text1[1];
        name->clear();
        for (const QChar c : QStringLiteral("Café")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(name, &press);
        }
        EXPECT_EQ(name->text(), gbk ? QStringLiteral("Café") : QStringLiteral("Caf"));
        if (gbk) {
            EXPECT_TRUE(name->toolTip().isEmpty()) << name->toolTip().toStdString();
        } else {
            const QString why = RadioTextForm::UnkeptInFileText(QStringLiteral("Café"), QStringLiteral("é"),
                                                                RadioTextForm::fields::ContactName);
            EXPECT_EQ(name->toolTip(), why);
            EXPECT_TRUE(why.contains(QStringLiteral("é"))) << why.toStdString();
        }
    }
    // A text a radio read left with an "é" stays as stored through OK untouched, in a row shown
    // (its box shows it without the "é", saying why) and in a hidden one; typed over, it goes.
    ModShowFreFun::SetCodeplugLanguageTag(QStringLiteral("English"));
    gContactList[0].Name = QStringLiteral("Café");
    gContactList[0].City = QStringLiteral("Café");
    const ContactRec stored = gContactList[0];
    {
        Frm_X_Contact dlg;
        dlg.Form_Load();
        EXPECT_EQ(dlg.Text1[1]->text(), QStringLiteral("Caf"));
        EXPECT_FALSE(dlg.Text1[1]->toolTip().isEmpty());
        ASSERT_TRUE(dlg.Text1[2]->isHidden());
        dlg.CommandOK->click();
    }
    EXPECT_EQ(gContactList[0], stored);
    {
        Frm_X_Contact dlg;
        dlg.Form_Load();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("e"));
        QCoreApplication::sendEvent(dlg.Text1[1], &press);
        dlg.CommandOK->click();
    }
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[0].Name), QStringLiteral("Cafe"));
    EXPECT_EQ(gContactList[0].City, stored.City);
    ModShowFreFun::SetCodeplugLanguageTag({});
}
