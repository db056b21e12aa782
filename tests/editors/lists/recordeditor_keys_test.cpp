// Every list editor of the record pattern opens with the focus on its first box, so the first
// keystroke goes into the record (not to Next); Tab then reaches Cancel and Enter presses it.
#include "editors/lists/ui/Frm_X_CB.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_EMG_Code.h"
#include "editors/lists/ui/Frm_X_EMG_Code1.h"
#include "editors/lists/ui/Frm_X_GCall.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_RomaZone.h"
#include "editors/lists/ui/Frm_X_SMS.h"
#include "editors/lists/ui/Frm_X_Scan.h"
#include "editors/lists/ui/Frm_X_WanderCH.h"
#include "editors/lists/ui/Frm_X_ZONE_BARS.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "support/EditorFixture.h"
#include "FixtureLanguage.h"
#include "KeyboardWalk.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

using namespace KeyboardWalk;

// Runs the shared editor setup first, then installs the window rules, so every dialog built in the
// cases below opens under them.
class RecordEditorKeys : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        WindowRules::Install();
    }
};

// An editor and the box that must hold the focus when it opens.
struct Opened
{
    // The dialog is owned here, so each case's dialog is destroyed when its Opened goes out of
    // scope at the end of that loop pass.
    std::unique_ptr<RecordEditorDialog> dlg;
    // Points into dlg's own widgets, so it is valid only while dlg lives.
    QWidget* first;
};

// Returns a factory rather than a dialog, so each case builds its editor only after the loop has
// set the grid kind and row; first then picks the expected box out of that fresh dialog.
template <class D, class F>
std::function<Opened()> editor(F first)
{
    return [first] {
        auto d = std::make_unique<D>();
        QWidget* w = first(*d);
        return Opened{std::move(d), w};
    };
}

TEST_F(RecordEditorKeys, FirstKeystrokeLandsInTheFirstBox)
{
    struct Case
    {
        const char* name;
        int16_t kind;
        std::function<Opened()> open;
    };
    // Most cases expect a text box to take the focus, but the zone bar and encryption key editors
    // expect a combo box.
    const Case cases[] = {
        {"radio ID", ListKind::RadioId, editor<Frm_X_Person>([](Frm_X_Person& d) { return d.Text1[0]; })},
        {"zone", ListKind::Zone, editor<Frm_X_Zone>([](Frm_X_Zone& d) { return d.Text1_1; })},
        {"scan list", ListKind::ScanList, editor<Frm_X_Scan>([](Frm_X_Scan& d) { return d.Text1; })},
        {"address book", ListKind::AddressBook, editor<Frm_X_CB>([](Frm_X_CB& d) { return d.Text1[0]; })},
        {"contact", ListKind::Contact, editor<Frm_X_Contact>([](Frm_X_Contact& d) { return d.Text1[1]; })},
        {"roaming zone", ListKind::RoamZone, editor<Frm_X_RomaZone>([](Frm_X_RomaZone& d) { return d.TextBox1; })},
        {"roaming channel", ListKind::RoamChannel,
         editor<Frm_X_WanderCH>([](Frm_X_WanderCH& d) { return d.TextBox1[0]; })},
        {"zone bar", ListKind::ZoneBars, editor<Frm_X_ZONE_BARS>([](Frm_X_ZONE_BARS& d) { return d.ComboEnable; })},
        {"message", ListKind::SmsContent, editor<Frm_X_SMS>([](Frm_X_SMS& d) { return d.Text1_1; })},
        {"receive group list", ListKind::GCallList, editor<Frm_X_GCall>([](Frm_X_GCall& d) { return d.Text1; })},
        {"encryption code", ListKind::EncryptCode, editor<Frm_X_EMG_Code>([](Frm_X_EMG_Code& d) { return d.Text1[0]; })},
        {"encryption key", ListKind::EncryptKey,
         editor<Frm_X_EMG_Code1>([](Frm_X_EMG_Code1& d) { return d.ComboBox1; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gCurGrid = c.kind;
        // Row 2 is the record being edited; the check after the keystroke relies on it still being
        // 2.
        gGridRow[static_cast<std::size_t>(c.kind)] = 2;
        // The dialog is built here, after the globals are set, and loaded on the next line.
        Opened o = c.open();
        o.dlg->Form_Load();
        // An ASSERT failure returns from the whole test, so the cases after a failing one do not
        // run.
        ASSERT_TRUE(ShowAndActivate(*o.dlg));
        // On failure, the name of whichever widget took the focus is printed.
        ASSERT_EQ(Focus(), o.first) << Name(Focus()).toStdString();
        Press(Qt::Key_1);
        // Only line edits and plain text edits are checked for the typed "1"; a combo box receives
        // the key without a text check.
        if (auto* box = qobject_cast<QLineEdit*>(o.first))
            EXPECT_EQ(box->text(), QStringLiteral("1"));
        if (auto* text = qobject_cast<QPlainTextEdit*>(o.first))
            EXPECT_EQ(text->toPlainText(), QStringLiteral("1"));
        // Had the key pressed Next, the editor would have saved and moved the grid row on to 3.
        EXPECT_EQ(gGridRow[static_cast<std::size_t>(c.kind)], 2);  // Next did not run
        QStringList path;
        // Tabs up to 40 times toward Cancel, recording each widget reached so the route can be
        // printed on failure.
        ASSERT_TRUE(TabTo(o.dlg->CommandCANCEL, 40, &path)) << path.join(QStringLiteral(", ")).toStdString();
        Press(Qt::Key_Return);
        EXPECT_FALSE(o.dlg->isVisible());
        EXPECT_EQ(o.dlg->result(), QDialog::Rejected);
    }
}

} // namespace
