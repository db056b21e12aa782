// The editors from the main window, as a user meets them on a default codeplug: double-click a row,
// type, Next, OK; the grids show the records at once, the radio write no longer refuses an empty
// list, and Save As then Open gives the same records back.
#include "../../mainwin/support/MainWinFixture.h"

#include "codeplug/ModPreFile.h"
#include "core/MainWindowService.h"
#include "core/ModShowFreFun.h"
#include "core/ui/ListView.h"
#include "editors/lists/ui/Frm_X_Contact.h"
#include "editors/lists/ui/Frm_X_Person.h"
#include "editors/lists/ui/Frm_X_Zone.h"
#include "core/ModMain.h"
#include "link/RadioCommands.h"
#include "memmap/ModComm_Option.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/commands/frmMain_Commands.h"
#include "mainwin/ui/ListGridView.h"
#include "mainwin/ui/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

QString rowText(ListGridModel* m, int row)
{
    QStringList cells;
    for (int c = 1; c < m->columnCount(); ++c)
        cells << m->text(row, c);
    return cells.join('|');
}

// Types into a box as the user does: focus, keys, then Tab away.
void type(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::TabFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

class EditorsFromMainWindow : public MainWinFixture
{
protected:
    void SetUp() override
    {
        MainWinFixture::SetUp();
        gCommPortNo = QStringLiteral("/nonexistent/tty");
        // A Chinese system saves the edition's GBK files.
        gSysLcidHex = QStringLiteral("804");
        gOsMajor = 10;
        RadioCommands::timeCheckHook() = [] { gTimeCheck = 0; };
        Frm_X_Person::Install();
        Frm_X_Zone::Install();
        Frm_X_Contact::Install();
    }
    // Double-clicks row of grid kind; script drives the editor while it is shown.
    void edit(frmMain& w, int kind, int row, std::function<void(QDialog&)> script)
    {
        prompter.onExec = [script](QDialog& d) {
            d.show();
            d.activateWindow();
            QTest::qWaitForWindowActive(&d);
            script(d);
            return d.result();
        };
        w.SelectGrid(kind);
        w.grid(kind)->setRow(row);
        w.MSFlexGrid1_DblClick(kind);
        prompter.onExec = {};
    }
    QString path(const char* name) const { return user.path() + "/" + QString::fromLatin1(name); }
};

} // namespace

TEST_F(EditorsFromMainWindow, AddRadioIdContactAndZoneThenWriteAndSave)
{
    frmMain w;
    w.show();
    // The default codeplug has no radio ID and no zone: the write refuses.
    frmMain_Commands::MnuProWrite_Click();
    ASSERT_GE(prompter.shown.size(), 2);
    EXPECT_TRUE(prompter.shown[1].text.startsWith(T(99125)));
    prompter.shown.clear();

    edit(w, ListKind::RadioId, 1, [](QDialog& d) {
        auto& e = static_cast<Frm_X_Person&>(d);
        type(e.Text1[0], "1001");
        type(e.Text1[1], "Base radio");
        e.Command_Next->click();
        EXPECT_EQ(e.windowTitle(), T(20100) + "---2");
        e.CommandOK->click(); // record 2 stays free
    });
    EXPECT_TRUE(rowText(w.gridModel(ListKind::RadioId), 1).contains("1001"));
    EXPECT_TRUE(rowText(w.gridModel(ListKind::RadioId), 1).contains("Base radio"));

    edit(w, ListKind::Contact, 2, [](QDialog& d) {
        auto& e = static_cast<Frm_X_Contact&>(d);
        type(e.Text1[1], "Dispatch");
        e.Combo1[1]->setCurrentIndex(0); // private call
        type(e.Text1[0], "4321");
        e.Command_Next->click();
        e.CommandOK->click();
    });
    EXPECT_TRUE(rowText(w.gridModel(ListKind::Contact), 2).contains("Dispatch"));
    EXPECT_TRUE(rowText(w.gridModel(ListKind::Contact), 2).contains("4321"));

    edit(w, ListKind::Zone, 1, [](QDialog& d) {
        auto& e = static_cast<Frm_X_Zone&>(d);
        type(e.Text1_1, "Town");
        e.logic.available.setCurrent(1);
        e.CommandIn->click();
        e.CommandIn->click();
        EXPECT_EQ(e.ListView1[1]->topLevelItemCount(), 2);
        e.Command_Next->click();
        e.CommandOK->click();
    });
    EXPECT_TRUE(rowText(w.gridModel(ListKind::Zone), 1).contains("Town"));
    EXPECT_TRUE(prompter.shown.isEmpty()) << prompter.shown[0].text.toStdString();

    const RadioIdRec radioId = gRadioIdList[0];
    const ContactRec contact = gContactList[1];
    const ZoneRec zone = gZoneList[0];
    EXPECT_EQ(zone.MemberSet.CH_Count, 2);
    EXPECT_EQ(contact.Call_Type, 0);

    // The write now gets past the list checks (to the port, which does not exist here).
    frmMain_Commands::MnuProWrite_Click();
    for (const auto& s : prompter.shown)
        EXPECT_FALSE(s.text.startsWith(T(99125))) << s.text.toStdString();
    EXPECT_TRUE(prompter.shown.last().text.startsWith(T(2002))) << "the port message, then its reason";

    // Save As, a new codeplug, then Open: the three records come back unchanged.
    prompter.fileNames << path("edited.rdt");
    frmMain_Commands::mnuFileSaveAs_Click();
    ModPreFile::NewCodeplug();
    EXPECT_NE(gRadioIdList[0], radioId);
    prompter.fileNames << path("edited.rdt");
    frmMain_Commands::mnuFileOpen_Click();
    EXPECT_EQ(gRadioIdList[0], radioId);
    // Contacts travel packed: texts come back cleaned (no NUL kept), every value the same.
    const ContactRec& back = gContactList[1];
    EXPECT_EQ(back.Valid, contact.Valid);
    EXPECT_EQ(back.Call_Type, contact.Call_Type);
    EXPECT_EQ(back.Code, contact.Code);
    EXPECT_EQ(back.Ring, contact.Ring);
    EXPECT_EQ(ModShowFreFun::RTrimNul(back.Name), "Dispatch");
    EXPECT_EQ(ModShowFreFun::RTrimNul(back.City), ModShowFreFun::RTrimNul(contact.City));
    EXPECT_EQ(gZoneList[0], zone);
    EXPECT_EQ(prompter.shown.last().text, "Load File OK");
    w.close();
}
