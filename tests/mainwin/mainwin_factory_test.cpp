// The factory entry of the Help menu: start-up's test-mode check decides whether it shows, and it
// opens the production-frequency dialog modally. Screenshots of the Help menu go to the build folder.
#include "core/ModFunLang.h"
#include "core/RunGlobals.h"
#include "core/StartupHooks.h"
#include "link/ui/Frm_AutoTest.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Ini.h"
#include "platform/Prompt.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A program folder with the build's language files and Factory.ini, and optionally TestData.ini.
struct FactoryProgramDir
{
    // dir is the program folder and user the user folder; the old variables are kept so the
    // destructor can restore them.
    QTemporaryDir dir;
    QTemporaryDir user;
    QByteArray oldProgram = qgetenv("T410_PROGRAM_DIR");
    QByteArray oldUser = qgetenv("T410_USER_DIR");

    explicit FactoryProgramDir(bool marker)
    {
        // The build's bin folder is used unless T410_PROGRAM_DIR already names a program folder.
        const QString bin = oldProgram.isEmpty() ? QCoreApplication::applicationDirPath() + "/../bin"
                                                 : QString::fromLocal8Bit(oldProgram);
        // The language files and Factory.ini are linked in, so the folder shows the build's own
        // copies.
        QFile::link(bin + "/language", dir.filePath("language"));
        QFile::link(bin + "/Factory.ini", dir.filePath("Factory.ini"));
        if (marker) {
            // The marker holds the code the program folder's setting expects.
            const QString code = platform::ini::read(bin + "/Factory.ini", "Factory", "AccessCode");
            QFile f(dir.filePath("TestData.ini"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(code.toLatin1());
        }
        qputenv("T410_PROGRAM_DIR", dir.path().toLocal8Bit());
        qputenv("T410_USER_DIR", user.path().toLocal8Bit());
        // The cache is cleared so later ini reads come from the new folders; the destructor clears
        // it again after restoring.
        platform::ini::clearCache();
    }
    ~FactoryProgramDir()
    {
        qputenv("T410_PROGRAM_DIR", oldProgram);
        qputenv("T410_USER_DIR", oldUser);
        platform::ini::clearCache();
    }
};

} // namespace

TEST(mainwin_factory, HelpMenuEntryFollowsTheMarkerAndOpensTheDialog)
{
    for (bool marker : {true, false}) {
        SCOPED_TRACE(marker);
        FactoryProgramDir program(marker);
        // Globals and hooks are reset each pass, so the test-mode check sees only this pass's
        // folder and sets gTestMode to match the marker.
        ResetRunGlobals();
        StartupHooks::resetHooks();
        Frm_AutoTest::Install();
        StartupHooks::hooks().checkTestMode();
        EXPECT_EQ(gTestMode, marker);
        ModFunLang::SetLanguage(1);

        platform::RecordingPrompter prompter;
        platform::ScopedPrompter scoped(prompter);
        bool modesWhileOpen = false;
        // Records the mode flags while the dialog is open; returning 0 ends it without showing it.
        prompter.onExec = [&](QDialog&) {
            modesWhileOpen = gFactoryImageMode && !gWriteAllMode;
            return 0;
        };
        frmMain w;
        w.show();
        QAction* entry = w.findChild<QAction*>("MnuHelpAutoTest");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isVisible(), marker);
        // The Help menu is grabbed into the build folder, named by whether the marker is present.
        if (auto* help = w.findChild<QMenu*>("MnuHelp")) {
            help->adjustSize();
            help->grab().save(QCoreApplication::applicationDirPath()
                              + (marker ? "/factory_help_menu_on.png" : "/factory_help_menu_off.png"));
        }
        if (marker) {
            // Triggering runs Frm_AutoTest once, with image mode on and write-all off while it is
            // open, and write-all on and image mode off afterwards.
            entry->trigger();
            EXPECT_EQ(prompter.dialogsRun, QStringList{"Frm_AutoTest"});
            EXPECT_TRUE(modesWhileOpen);
            EXPECT_TRUE(gWriteAllMode);
            EXPECT_FALSE(gFactoryImageMode);
        }
    }
    // Hooks and globals are reset so later tests do not inherit this test's test mode.
    StartupHooks::resetHooks();
    ResetRunGlobals();
}
