// The main window frame: load rules, localisation, the service registration, a language change
// and the unload duties, built offscreen. Screenshots go to the build folder as artefacts.
#include "core/FeatureFlags.h"
#include "core/MainWindowService.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "mainwin/frmMain_Launchers.h"
#include "mainwin/frmMain_Logic.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A global object whose constructor runs before any test, pointing XDG_CONFIG_HOME at a temporary
// folder that lives for the whole process, so per-user config lookups that follow the XDG rules
// never reach the real home folder.
struct IsolatedConfigHome
{
    QTemporaryDir dir;
    // The overwrite argument 1 replaces any value inherited from the shell.
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1); }
} gConfigHome;

class MainWindowTest : public ::testing::Test
{
protected:
    // Every test gets a fresh user folder, cleared ini cache, default hooks and run globals, and
    // English texts before any window is built.
    void SetUp() override
    {
        ASSERT_TRUE(user.isValid());
        setenv("T410_USER_DIR", user.path().toLocal8Bit().constData(), 1);
        // Only fills the program folder when it is unset, so a value given by the environment
        // wins; otherwise it points at the bin folder beside the tests folder.
        if (qEnvironmentVariableIsEmpty("T410_PROGRAM_DIR")) // tests in <build>/tests, program in <build>/bin
            qputenv("T410_PROGRAM_DIR", (QCoreApplication::applicationDirPath() + "/../bin").toLocal8Bit());
        // Cleared after the user folder changes so values read in an earlier test are not reused.
        platform::ini::clearCache();
        StartupHooks::resetHooks();
        ResetRunGlobals();
        // The first three start at the opposite of what a loaded window must leave, so the load
        // test proves the window set them; the menu flags 1, 0, 1 are what the 5-tone, 2-tone and
        // DTMF items must mirror.
        gFactoryImageMode = true;
        gWriteAllMode = false;
        gCommPortOpen = true;
        gShow5ToneMenu = 1;
        gShow2ToneMenu = 0;
        gShowDTMFMenu = 1;
        gViewSettingSpare = 0;
        ModFunLang::SetLanguage(1);
    }
    // Only the user folder is unset; T410_PROGRAM_DIR stays set for later tests.
    void TearDown() override { unsetenv("T410_USER_DIR"); }

    // findChild gives nullptr when no action has that object name.
    static QAction* action(QWidget& w, const char* name) { return w.findChild<QAction*>(name); }
    static void screenshot(QWidget& w, const QString& name)
    {
        // grab renders offscreen; the result of save is not checked, so a failed write leaves the
        // test's outcome alone.
        w.grab().save(QCoreApplication::applicationDirPath() + "/" + name + ".png");
    }

    QTemporaryDir user;
};

} // namespace

TEST(MainWindowCaption, Format)
{
    // Band text, then the second argument, then the file name, in the layout the language test
    // also checks with its localised middle part.
    EXPECT_EQ(frmMain_Logic::BuildCaption("UHF{400 - 480 MHz}", "X", "new.rdt"), "T410:T410:UHF{400 - 480 MHz}][X:new.rdt]");
}

TEST_F(MainWindowTest, LoadAppliesTheEditionModeAndViewRules)
{
    // Each pass builds and destroys its own window, so the registration check always sees the
    // window of the current pass.
    for (bool china : {true, false}) {
        SCOPED_TRACE(china);
        gChinaEdition = china;
        gTestMode = !china;
        frmMain w;
        EXPECT_FALSE(gFactoryImageMode);
        EXPECT_TRUE(gWriteAllMode);
        EXPECT_FALSE(gCommPortOpen);
        EXPECT_EQ(action(w, "MnuSetLanguage")->isVisible(), china);
        EXPECT_EQ(action(w, "MnuToolMode")->isVisible(), !china);
        EXPECT_EQ(action(w, "MnuHelpAutoTest")->isVisible(), !china);
        EXPECT_TRUE(action(w, "MnuView5Tone")->isVisible());
        EXPECT_FALSE(action(w, "MnuView2Tone")->isVisible());
        EXPECT_TRUE(action(w, "MnuViewDTMF")->isVisible());
        EXPECT_EQ(MainWindow::service(), &w);
    }
    // Reaching this line means the second window has been destroyed.
    EXPECT_EQ(MainWindow::service(), nullptr) << "a destroyed window unregisters";
}

TEST_F(MainWindowTest, LanguageMenuSwitchesTheWindowAtOnce)
{
    gChinaEdition = true;
    // Chosen before construction so the window's first load already uses these texts.
    ModFunLang::SetLanguage(2);
    frmMain w;
    w.show();
    EXPECT_EQ(w.findChild<QMenu*>("mnuFile")->title(), "文件(&F)");
    EXPECT_TRUE(w.caption().startsWith("T410:T410:UHF{400 - 480 MHz}][文件:"));
    EXPECT_EQ(w.font().family(), "WenQuanYi Micro Hei");
    screenshot(w, "mainwin_simplified");

    platform::RecordingPrompter prompter;
    // Stands in for running FrmLanguage: picks entry 2, clicks OK and returns the dialog's result.
    prompter.onExec = [](QDialog& d) {
        d.findChild<QComboBox*>("Combo1")->setCurrentIndex(2);
        d.findChild<QPushButton*>("CommandOK")->click();
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    // Taken before the change so the later check proves the switch rebuilt the tree exactly once.
    const int trees = w.treeBuilds();
    w.MnuSetLanguage_Click();
    EXPECT_EQ(prompter.dialogsRun, QStringList({"FrmLanguage"}));
    EXPECT_EQ(w.findChild<QMenu*>("mnuFile")->title(), "檔案(&F)");
    EXPECT_EQ(action(w, "MnuSetLanguage")->text(), "語言(&L)...");
    EXPECT_TRUE(w.caption().contains("][檔案:"));
    EXPECT_EQ(w.treeBuilds(), trees + 1);
    screenshot(w, "mainwin_traditional");

    ModFunLang::SetLanguage(1);
    // SetLanguage alone leaves the window as it was; Form_ReLoad reapplies the texts.
    w.Form_ReLoad();
    EXPECT_EQ(w.findChild<QMenu*>("mnuFile")->title(), "&File");
    screenshot(w, "mainwin_english");
    w.close();
}

TEST_F(MainWindowTest, ExtendedDialogThenColumnHook)
{
    gChinaEdition = false;
    frmMain w;
    int recomputed = 0;
    // Counted across all three dialog commands; only one of them is expected to recompute the
    // widths.
    StartupHooks::hooks().recomputeGridColumnWidths = [&] { ++recomputed; };
    platform::RecordingPrompter prompter;
    prompter.onExec = [](QDialog& d) {
        // Only the contact-fields dialog has its title checked; every dialog is accepted through
        // CommandOK.
        if (d.objectName() == "Frm_Extended")
            EXPECT_EQ(d.windowTitle(), "Contact Fields");
        d.findChild<QPushButton*>("CommandOK")->click();
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    w.MnuToolExtended_Click();
    w.MnuToolAnnex_Click();
    w.MnuToolMode_Click();
    EXPECT_EQ(prompter.dialogsRun, QStringList({"Frm_Extended", "Frm_Annex", "Frm_ToolMode"}));
    EXPECT_EQ(recomputed, 1);
    // Init.EXT in the user folder holds as many bytes as there are feature flags.
    EXPECT_EQ(platform::files::readAll(user.path() + "/Init.EXT")->size(), kFeatureFlagCount);
}

TEST_F(MainWindowTest, ToolsExportForAppOpensTheExportDialog)
{
    int runs = 0;
    // The braces destroy the window before the count is read; the launcher is cleared afterwards
    // so later tests start without it.
    frmMain_Launchers::set("frm_dataExport", [&] { ++runs; });
    {
        frmMain w;
        action(w, "MnuToolExportApp")->trigger();
    }
    frmMain_Launchers::set("frm_dataExport", {});
    EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, CloseRunsTheUnloadDuties)
{
    int portCloses = 0;
    StartupHooks::hooks().closePort = [&] { ++portCloses; };
    auto* w = new frmMain;
    w->setAttribute(Qt::WA_DeleteOnClose);
    // A second top-level window, expected to be closed along with the main one.
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->show();
    w->show();
    // Lets both show events be handled before the close.
    QApplication::processEvents();
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(portCloses, 1);
    const auto setting = platform::files::readAll(user.path() + "/Setting.ini");
    ASSERT_TRUE(setting);
    // Setting.ini is compared with its exact eight raw bytes.
    EXPECT_EQ(*setting, QByteArray("\1\0\0\0\1\0\0\0", 8));
}
