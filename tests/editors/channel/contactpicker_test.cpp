// The contact picker: entries, order, marking, picking and the exchange with its callers, then
// the real dialog over 10,000 contacts.
#include "ChannelEditorFixture.h"

#include "codeplug/ContactPicker.h"
#include "editors/channel/Frm_Contact_Sel_Logic.h"
#include "editors/channel/ui/Frm_Contact_Sel.h"
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

// Each test drives one Frm_Contact_Sel_Logic over the fixture's contact list, with the caller's
// inputs passed through the shared gContactSel globals.
class ContactPickerTest : public ChannelEditorFixture
{
protected:
    void SetUp() override
    {
        ChannelEditorFixture::SetUp();
        // Every slot starts invalid, so only the contacts a test adds become entries.
        for (ContactRec& c : gContactList)
            c.Valid = 0;
    }
    void caller(bool allowNone, const QString& name, int32_t callId)
    {
        // The flag is stored as -1 for true and 0 for false; the hook test checks that Pick writes
        // -1 when allowNone is true.
        gContactSelAllowNone = allowNone ? -1 : 0;
        gContactSelName = name;
        gContactSelCallId = callId;
        // Done is reset to 0 so a test can see whether a pick set it to -1.
        gContactSelDone = 0;
    }
    QStringList names() const
    {
        QStringList out;
        for (int e = 0; e < logic.ContactCount(); ++e)
            out << logic.name(e);
        return out;
    }
    Frm_Contact_Sel_Logic logic;
};

} // namespace

// Sorting is by code unit, so "A" (0x41) comes before "a" (0x61) and "b", while blank and invalid
// contacts are dropped.
TEST_F(ContactPickerTest, EntriesSortedByCodeUnitAfterTheNoneEntry)
{
    addContact(0, QStringLiteral("b"), 3);
    addContact(1, QStringLiteral("A"), 1);
    addContact(2, QStringLiteral("a"), 2);
    addContact(3, {}, 4);
    gContactList[3].Name = QStringLiteral("   ");  // blank names are never offered
    addContact(4, QStringLiteral("Zed"), 5);
    gContactList[4].Valid = 0;
    caller(false, {}, -1);
    logic.Form_Load();
    EXPECT_EQ(names(), QStringList({"A", "a", "b"}));
    EXPECT_EQ(logic.code(0), 1);

    addContact(5, QStringLiteral("!first"), 9);  // sorts before the none entry's text
    caller(true, {}, -1);
    logic.Form_Load();
    // With allowNone the none entry stays at index 0 with code -1, ahead of "!first" even though
    // '!' is a lower code unit; the five entries are the none entry, "!first", "A", "a" and "b".
    ASSERT_EQ(logic.ContactCount(), 5);
    EXPECT_EQ(logic.name(0), text(30350));
    EXPECT_EQ(logic.code(0), -1);
    EXPECT_EQ(logic.name(1), "!first");
    ASSERT_TRUE(logic.Pick(0, 0));
    EXPECT_EQ(gContactSelCallId, -1);
    EXPECT_EQ(gContactSelName, text(30350));
}

// Seven contacts fill rows of six cells: C0 to C5 on row 0 and C6 alone on row 1, so (0, 4) is
// entry 4 and (1, 1) lies past the last entry.
TEST_F(ContactPickerTest, GridCellsAndPicks)
{
    for (int i = 0; i < 7; ++i)
        addContact(i, QStringLiteral("C%1").arg(i), 100 + i);
    caller(false, QStringLiteral("nobody"), 5);
    logic.Form_Load();
    EXPECT_EQ(logic.rowCount(), 2);
    EXPECT_EQ(logic.cellText(1, 0), "C6");
    EXPECT_EQ(logic.cellText(1, 1), "");
    // No entry is named "nobody", so nothing is marked and the current cell is the first one.
    EXPECT_EQ(logic.MarkedCell(), -1);
    EXPECT_EQ(logic.currentRow(), 0);
    EXPECT_EQ(logic.currentCol(), 0);
    EXPECT_FALSE(logic.Pick(1, 1)) << "an empty cell picks nothing";
    EXPECT_EQ(gContactSelDone, 0);
    EXPECT_EQ(gContactSelName, "nobody");
    ASSERT_TRUE(logic.Pick(0, 4));
    EXPECT_EQ(gContactSelDone, -1);
    EXPECT_EQ(gContactSelName, "C4");
    EXPECT_EQ(gContactSelCallId, 104);

    for (ContactRec& c : gContactList)
        c.Valid = 0;
    logic.Form_Load();
    // With no entries the grid keeps its design row count instead of shrinking to zero rows.
    EXPECT_EQ(logic.rowCount(), Frm_Contact_Sel_Logic::DesignRows);
    EXPECT_FALSE(logic.Pick(0, 0));
}

TEST_F(ContactPickerTest, CallersContactIsMarkedAndTheMarkMoves)
{
    // Two contacts share a name, so the mark goes to the one whose code matches the caller's call
    // ID, and the marked cell shows that code in brackets.
    addContact(0, QStringLiteral("Base"), 1001);
    addContact(1, QStringLiteral("Base"), 1002);
    addContact(2, QStringLiteral("Car"), 7);
    caller(false, QStringLiteral("Base"), 1002);
    logic.Form_Load();
    const int marked = logic.MarkedCell();
    ASSERT_GE(marked, 0);
    EXPECT_EQ(logic.code(marked), 1002);
    EXPECT_EQ(logic.cellText(logic.currentRow(), logic.currentCol()), "Base(1002)");

    // SelChange returns the cells whose text changed, old mark first and new mark second, so a
    // view only needs to redraw those.
    const QList<int> changed = logic.SelChange(0, 2);
    EXPECT_EQ(changed, QList<int>({marked, 2}));
    EXPECT_EQ(logic.cellText(0, marked), "Base");
    EXPECT_EQ(logic.cellText(0, 2), "Car(7)");
    // Row 1, column 3 is cell 9, past the three entries.
    logic.SelChange(1, 3);  // empty cell: the old mark goes, nothing new
    EXPECT_EQ(logic.cellText(0, 2), "Car");
    EXPECT_EQ(logic.MarkedCell(), -1);
}

TEST_F(ContactPickerTest, PickFunctionKeepsTheInputsWithoutAPick)
{
    // The hook receives the caller's inputs after Pick has already written them to the globals.
    ContactPicker::function() = [](bool allowNone, const QString&, int32_t) {
        EXPECT_TRUE(allowNone);
        EXPECT_EQ(gContactSelAllowNone, -1);
        return ContactPicker::Result{false, QStringLiteral("ignored"), 77};
    };
    // A result that is not done is dropped, so both the returned result and the globals keep the
    // caller's inputs.
    ContactPicker::Result r = ContactPicker::Pick(true, QStringLiteral("Mine"), 12);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.name, "Mine");
    EXPECT_EQ(r.callId, 12);
    EXPECT_EQ(gContactSelDone, 0);
    EXPECT_EQ(gContactSelName, "Mine");
    EXPECT_EQ(gContactSelCallId, 12);

    ContactPicker::function() = [](bool, const QString&, int32_t) {
        return ContactPicker::Result{true, QStringLiteral("Other"), 5};
    };
    r = ContactPicker::Pick(false, QStringLiteral("Mine"), 12);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(gContactSelDone, -1);
    EXPECT_EQ(gContactSelName, "Other");
    EXPECT_EQ(gContactSelCallId, 5);
    // With no hook installed, Pick reports no pick.
    ContactPicker::function() = nullptr;
    EXPECT_FALSE(ContactPicker::Pick(false, QStringLiteral("Mine"), 12).done);
}

// Slot i holds the name N followed by 9999 - i in five digits, and call ID 20000 + i, so the sort
// must reverse the slot order.
TEST_F(ContactPickerTest, DialogOverTenThousandContactsPicksTheMarkedOneOnEnter)
{
    platform::QtPrompter real;
    // The Qt prompter is in force only for this scope, so the picker opens as a modal dialog that
    // onModal can drive.
    platform::ScopedPrompter useReal(real);
    // Names in reverse order, so that the sort has work to do.
    for (int i = 0; i < kContactSlots; ++i)
        addContact(i, QStringLiteral("N%1").arg(kContactSlots - 1 - i, 5, 10, QLatin1Char('0')), 20000 + i);
    // Install points the hook at the dialog; the hook is cleared again after the pick so later
    // tests find none.
    Frm_Contact_Sel::Install();
    int rows = 0;
    QString markedText, firstText, lastText;
    onModal([&](QWidget* w) {
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        ASSERT_NE(grid, nullptr);
        rows = grid->rowCount();
        firstText = grid->item(0, 0)->text();
        lastText = grid->item(rows - 1, 3)->text();
        // The marked cell is also the current cell, so Enter picks it.
        markedText = grid->item(grid->currentRow(), grid->currentColumn())->text();
        QTest::keyClick(grid, Qt::Key_Return);
    });
    // Contact slot 9000 is named N00999 and holds call ID 29000.
    const ContactPicker::Result r = ContactPicker::Pick(false, QStringLiteral("N00999"), 29000);
    ContactPicker::function() = nullptr;
    // 10,000 entries in rows of six need 1667 rows, and the last row holds N09996 to N09999 in
    // columns 0 to 3.
    EXPECT_EQ(rows, 1667);
    EXPECT_EQ(firstText, "N00000");
    EXPECT_EQ(lastText, "N09999");
    EXPECT_EQ(markedText, "N00999(29000)");
    EXPECT_TRUE(r.done);
    EXPECT_EQ(gContactSelDone, -1);
    EXPECT_EQ(gContactSelName, "N00999");
    EXPECT_EQ(gContactSelCallId, 29000);
}

TEST_F(ContactPickerTest, DialogEscapeAfterMovingKeepsTheGlobals)
{
    platform::QtPrompter real;
    platform::ScopedPrompter useReal(real);
    // With allowNone the none entry takes cell 0, Alpha cell 1 and Bravo cell 2, so Right moves
    // the mark to Bravo, and Escape then leaves the globals at the caller's inputs.
    addContact(0, QStringLiteral("Alpha"), 1);
    addContact(1, QStringLiteral("Bravo"), 2);
    Frm_Contact_Sel::Install();
    QString caption;
    onModal([&](QWidget* w) {
        caption = w->windowTitle();
        auto* grid = w->findChild<QTableWidget*>(QStringLiteral("MSFlexGrid1"));
        QTest::keyClick(grid, Qt::Key_Right);
        EXPECT_EQ(grid->item(0, 2)->text(), "Bravo(2)");
        EXPECT_EQ(grid->item(0, 1)->text(), "Alpha");
        QTest::keyClick(grid, Qt::Key_Escape);
    });
    const ContactPicker::Result r = ContactPicker::Pick(true, QStringLiteral("Alpha"), 1);
    ContactPicker::function() = nullptr;
    EXPECT_EQ(caption, QStringLiteral("Select Contact")) << "the title follows the language file";
    EXPECT_FALSE(r.done);
    EXPECT_EQ(gContactSelDone, 0);
    EXPECT_EQ(gContactSelName, "Alpha");
    EXPECT_EQ(gContactSelCallId, 1);
}
