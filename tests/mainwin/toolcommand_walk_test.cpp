// Every visible item of the Model, Settings, Tools, View and Help menus with the program's own
// dialogs: each opens its dialog (or the stand-in naming it) and the dialog closes again. And the
// default channel template through Tools, written to the per-user Default.ini on OK.
#include "core/ModTestData.h"
#include "editors/channel/ui/Frm_X_CH.h"
#include "mainwin/ui/StubDialog.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "support/MainWinFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace {

// Adds two things to the main-window fixture: the channel template dialog is installed, and the
// program starter is swapped for a recorder. The recorder notes the name of each program a command
// asks for in started and returns false, so no process is launched. TearDown sets the starter back
// to empty before the base teardown, so the lambda holding this is not called after the fixture is
// gone.
class ToolCommandWalk : public MainWinFixture
{
protected:
    void SetUp() override
    {
        MainWinFixture::SetUp();
        Frm_X_CH::Install();
        platform::sys::starter() = [this](const QString& program, const QStringList&) {
            started << program;
            return false; // the companion programs do not exist here
        };
    }
    void TearDown() override
    {
        platform::sys::starter() = {};
        MainWinFixture::TearDown();
    }
    QStringList started;
};

TEST_F(ToolCommandWalk, EveryVisibleItemOpensAndClosesItsDialog)
{
    // Runs the whole walk once per edition. The China edition adds MnuSetLanguage and FrmLanguage
    // and lacks MnuToolMode and Frm_ToolMode, so both expected lists are built per pass.
    for (const bool china : {false, true}) {
        gChinaEdition = china;
        gTestMode = true;
        frmMain w;
        w.show();
        QStringList opened;
        // Each modal dialog run through the prompter is shown, checked as visible, recorded by
        // object name, rejected and checked as hidden. Every command therefore ends as cancelled.
        prompter.onExec = [&](QDialog& d) {
            d.show();
            EXPECT_TRUE(d.isVisible()) << d.objectName().toStdString();
            opened << d.objectName();
            d.reject();
            EXPECT_FALSE(d.isVisible());
            return d.result();
        };
        // A changed codeplug, so that Settings > Initialise asks its question.
        gRadioIdList[0].Valid = 1;
        gRadioIdList[0].Name = QStringLiteral("Changed") + QChar(0);
        QStringList walked;
        for (const char* menuName : {"MnuModel", "MnuSet", "MnuTool", "MnuView", "MnuHelp"}) {
            const QMenu* menu = w.findChild<QMenu*>(menuName);
            ASSERT_TRUE(menu && menu->menuAction()->isVisible()) << menuName;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                walked << a->objectName();
                // A command passes if it added a dialog name or a prompter message, or if it left
                // the modeless import stub visible. The stub is not run through the prompter, so
                // it needs its own check.
                const int before = static_cast<int>(opened.size() + prompter.shown.size());
                // Answers No to any question an item asks, such as the one from Settings >
                // Initialise.
                prompter.answers = {platform::Answer::No};
                a->trigger();
                // The checkable view switches are on at the start, so one trigger turns them off
                // and a second turns them back on. They open nothing, so the count check is
                // skipped for them.
                if (a->isCheckable()) { // the view switches: back as they were
                    EXPECT_FALSE(a->isChecked());
                    a->trigger();
                    EXPECT_TRUE(a->isChecked());
                    continue;
                }
                QApplication::processEvents();
                const auto* importStub = w.findChild<StubDialog*>("Frm_Import");
                const bool modeless = importStub && importStub->isVisible();
                EXPECT_TRUE(opened.size() + prompter.shown.size() > before || modeless)
                    << "nothing shown for " << a->objectName().toStdString();
                // Closes the stub so that it does not count as shown for the next item.
                if (modeless)
                    const_cast<StubDialog*>(importStub)->CommandClose->click();
            }
        }
        QStringList expected = {"MnuModelInfo", "MnuSetCom"};
        if (china)
            expected << "MnuSetLanguage";
        expected << "MnuSetInit" << "MnuToolRec" << "MnuToolIn" << "MnuToolOut";
        if (!china)
            expected << "MnuToolMode";
        expected << "MnuToolExtended" << "MnuToolUpdate" << "MnuToolDefaultCH" << "MnuToolAnnex"
                 << "MnuToolExportApp" << "MnuViewToolBar" << "MnuViewStatusBar" << "MnuHelpAbout"
                 << "MnuHelpAutoTest";
        // The items must match exactly, in menu order. Separators and hidden items are left out.
        EXPECT_EQ(walked, expected);
        QStringList dialogs = {"FrmModel", "FrmComSet"};
        if (china)
            dialogs << "FrmLanguage";
        dialogs << "Frm_Export";
        if (!china)
            dialogs << "Frm_ToolMode";
        dialogs << "Frm_Extended" << "Frm_X_CH" << "Frm_Annex" << "frm_dataExport" << "frmAbout" << "Frm_AutoTest";
        // This list is shorter than the walked list, because items that only ask a question, start
        // a program, show the stub or switch a view add no name to it.
        EXPECT_EQ(opened, dialogs);
        w.close();
        // Clears the messages so the second pass's records start from empty.
        prompter.shown.clear();
    }
    // The program starts asked for over both passes together.
    EXPECT_EQ(started.size(), 4);
}

TEST_F(ToolCommandWalk, DefaultChannelOkRewritesTheTemplateFile)
{
    const QString path = platform::paths::userFile(platform::paths::UserFile::DefaultChannel);
    frmMain w;
    w.show();
    // An old file, so that the rewrite shows in its time.
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes 246 zero bytes. After OK the file must still be 246 bytes long.
        f.write(QByteArray(246, '\0'));
    }
    // Dated a day back, so the rewrite must give a time more than a minute after this one.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    prompter.onExec = [&](QDialog& d) {
        d.show();
        // While the dialog is open the mode reads -1, and after it closes it reads 0.
        EXPECT_EQ(gDefaultChannelMode, -1);
        d.findChild<QPushButton*>("CommandOK")->click();
        // OK commits on a 200 ms timer; a loaded machine may deliver it late.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 30000));
        return d.result();
    };
    w.findChild<QAction*>("MnuToolDefaultCH")->trigger();
    EXPECT_EQ(gDefaultChannelMode, 0);
    // Only the template dialog was run, once.
    EXPECT_EQ(prompter.dialogsRun, QStringList{"Frm_X_CH"});
    const QFileInfo info(path);
    EXPECT_EQ(info.size(), 246);
    EXPECT_GT(info.lastModified(), old.addSecs(60));
    w.close();
}

} // namespace
