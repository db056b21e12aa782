// The Settings, Tools and Help commands: re-initialise, the companion programs, list import, the
// default channel template, the contact grid's optional columns, the help file, and every menu
// item that shows a dialog (its own launcher, or a stand-in naming it).
#include "codeplug/FileCommands.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
#include "link/ModCommFun.h"
#include "mainwin/ListGridModel.h"
#include "mainwin/commands/frmMain_ToolCommands.h"
#include "mainwin/ui/StubDialog.h"
#include "mainwin/ui/frmMain.h"
#include "platform/Paths.h"
#include "platform/System.h"
#include "support/MainWinFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

// Records the programs and documents the commands would start, starting nothing.
class StartRecorder
{
public:
    // One recorded start: the program path and the exact argument list handed over.
    struct Start
    {
        QString program;
        QStringList args;
    };
    QList<Start> starts;
    QStringList opened;
    bool startSucceeds = true;

    StartRecorder()
    {
        // starts is a list, so the order of the commands' starts can be checked; the return value
        // lets a test make starting fail.
        platform::sys::starter() = [this](const QString& p, const QStringList& a) {
            starts.append({p, a});
            return startSucceeds;
        };
        platform::sys::opener() = [this](const QString& p) {
            opened.append(p);
            return true;
        };
    }
    // Both hooks go back to empty for the tests that follow.
    ~StartRecorder()
    {
        platform::sys::starter() = {};
        platform::sys::opener() = {};
    }
};

class ToolCommandTest : public MainWinFixture
{
protected:
    static QAction* item(QWidget& w, const QString& name) { return w.findChild<QAction*>(name); }
};

TEST_F(ToolCommandTest, InitialiseAsksOnlyTheUnsavedQuestionAndShowsANewCodeplug)
{
    frmMain w;
    // Unchanged codeplug: nothing is asked.
    ASSERT_FALSE(ModPreFile::IsCodeplugChanged());
    item(w, "MnuSetInit")->trigger();
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_EQ(FileCommands::gSkipNewConfirm, 0);

    // Changed: the unsaved-changes question once (No: not saved), never 99112; the grids show the
    // default codeplug again.
    gRadioIdList[0].Valid = 1;
    // Editing the table and then calling ShowListByData makes the radio-id grid show the name in
    // row 1, column 3.
    gRadioIdList[0].Name = QStringLiteral("Edited") + QChar(0);
    w.ShowListByData();
    ASSERT_TRUE(ModPreFile::IsCodeplugChanged());
    EXPECT_EQ(w.gridModel(ListKind::RadioId)->text(1, 3), "Edited");
    // The queued answer goes to the unsaved-changes question: No leaves the codeplug unsaved and
    // it is then replaced.
    prompter.answers = {platform::Answer::No};
    item(w, "MnuSetInit")->trigger();
    EXPECT_EQ(texts(), QStringList{FileCommands::UnsavedQuestionText()});
    EXPECT_FALSE(texts().contains(ModFunLang::GetLangText(99112)));
    EXPECT_EQ(FileCommands::gSkipNewConfirm, 0);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
    EXPECT_NE(w.gridModel(ListKind::RadioId)->text(1, 3), "Edited");

    // File New itself still asks 99112.
    prompter.shown.clear();
    // Cancel keeps File New from going further once 99112 has been asked.
    prompter.answers = {platform::Answer::Cancel};
    item(w, "mnuFileNew")->trigger();
    EXPECT_EQ(texts(), QStringList{ModFunLang::GetLangText(99112)});
}

TEST_F(ToolCommandTest, ContactFieldsSetTheOptionalColumnsFromTheFlags)
{
    frmMain w;
    frmMain_Launchers::set("Frm_Extended", [] {
        // Stands in for the dialog; only flags 0 and 3 are left on.
        gFeatureFlags.fill(0);
        gFeatureFlags[0] = 1; // city
        gFeatureFlags[3] = 1; // country
    });
    item(w, "MnuToolExtended")->trigger();
    const ListGridModel* m = w.gridModel(ListKind::Contact);
    // Columns 4 and 8 get 3500, columns 6, 7 and 9 get zero, and column 5 stays at 1200.
    EXPECT_EQ(m->columnWidth(4), 3500);
    EXPECT_EQ(m->columnWidth(8), 3500);
    for (int c : {6, 7, 9})
        EXPECT_EQ(m->columnWidth(c), 0) << c;
    EXPECT_EQ(m->columnWidth(5), 1200);
    QTableView* v = w.grid(ListKind::Contact);
    // The view hides a zero-width column; toModelColumn maps the grid column to the model's.
    EXPECT_FALSE(v->isColumnHidden(ListGridModel::toModelColumn(4)));
    EXPECT_TRUE(v->isColumnHidden(ListGridModel::toModelColumn(6)));

    // All five on: callsign gets 2000.
    frmMain_Launchers::set("Frm_Extended", [] { std::fill_n(gFeatureFlags.begin(), 5, 1); });
    // With all five flags on, column 6 gets 2000 instead of 3500.
    w.MnuToolExtended_Click();
    EXPECT_EQ(m->columnWidth(6), 2000);
    EXPECT_EQ(m->columnWidth(9), 3500);
}

// The command opens the channel editor's template launcher, which sets the template mode itself.
TEST_F(ToolCommandTest, DefaultChannelRunsTheTemplateEditor)
{
    frmMain w;
    QStringList run;
    frmMain_Launchers::set("Frm_X_CH", [&] { run << "Frm_X_CH"; });
    frmMain_Launchers::set("Frm_X_CH_Default", [&] { run << "Frm_X_CH_Default"; });
    item(w, "MnuToolDefaultCH")->trigger();
    // Only the template launcher runs, not the plain channel editor.
    EXPECT_EQ(run, QStringList{"Frm_X_CH_Default"});
}

// The main window's redraws, counted.
class CountingWindow : public MainWindowService
{
public:
    // Counts ShowListByData calls; the other overrides do nothing.
    int lists = 0;
    void Form_ReLoad() override {}
    void LoadShowTree() override {}
    void ShowListByData() override { ++lists; }
    void ReShow_GridData(int) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
};

TEST_F(ToolCommandTest, ImportRedrawsOnlyWhenTheOpenWindowHasImported)
{
    CountingWindow window;
    // Commands reach the window through this service; it is set back to nullptr before the object
    // is destroyed.
    MainWindow::setService(&window);
    // A modeless single instance as the import window's launcher keeps it: loading clears the flag.
    bool open = false;
    // Only the first run clears gImportDone, like a single window that stays open; the command
    // decides on a redraw by reading the flag after the launcher has run.
    frmMain_Launchers::set("Frm_Import", [&] {
        if (!open) {
            open = true;
            gImportDone = 0;
        }
    });
    gImportDone = 1; // left over from an earlier window
    frmMain_Commands::MnuToolIn_Click();
    EXPECT_EQ(window.lists, 0) << "a fresh window has imported nothing";
    // The second run keeps the flag at 0, so there is still no redraw.
    frmMain_Commands::MnuToolIn_Click();
    EXPECT_EQ(window.lists, 0) << "open again without an import";
    gImportDone = 1; // the window imported meanwhile
    frmMain_Commands::MnuToolIn_Click();
    // Now the launcher leaves the flag at 1, so the list is redrawn once.
    EXPECT_EQ(window.lists, 1);
    MainWindow::setService(nullptr);
}

TEST_F(ToolCommandTest, UpdaterStartsExactlyItsPathWithoutAShell)
{
    QTemporaryDir base;
    // A folder name with a space, a semicolon and shell command text: it must reach the starter
    // unchanged, as a single program path.
    const QString prog = base.path() + "/Radio Tools; rm -rf ~";
    ASSERT_TRUE(QDir().mkpath(prog));
    const QByteArray oldProg = qgetenv("T410_PROGRAM_DIR");
    qputenv("T410_PROGRAM_DIR", prog.toLocal8Bit());
    StartRecorder rec;
    frmMain_Commands::MnuToolUpdate_Click();
    frmMain_Commands::MnuToolRec_Click();
    // Restored before any assertion can end the test early.
    qputenv("T410_PROGRAM_DIR", oldProg);
    ASSERT_EQ(rec.starts.size(), 2);
    EXPECT_EQ(rec.starts[0].program, prog + "/Update/Firmware_Update.exe");
    EXPECT_TRUE(rec.starts[0].args.isEmpty());
    EXPECT_EQ(rec.starts[1].program, prog + "/Record/ZVRecord.exe");
    EXPECT_TRUE(rec.starts[1].args.isEmpty());
    EXPECT_TRUE(prompter.shown.isEmpty()) << "a started program shows nothing";
}

TEST_F(ToolCommandTest, MissingRecorderShowsItsPath)
{
    // The real starter: the program folder of the tests holds no recorder.
    frmMain w;
    item(w, "MnuToolRec")->trigger();
    const QString path = platform::paths::programDir() + "/Record/ZVRecord.exe";
    ASSERT_FALSE(QFileInfo::exists(path));
    // The message is text 99460, a newline and the full path the program was expected at.
    EXPECT_EQ(texts(), QStringList{ModFunLang::GetLangText(99460) + "\n" + path});
    EXPECT_FALSE(ModFunLang::GetLangText(99460).isEmpty());
    item(w, "MnuToolUpdate")->trigger();
    // The updater's message is the second one shown.
    EXPECT_EQ(texts().value(1), ModFunLang::GetLangText(99460) + "\n" + frmMain_Commands::UpdaterPath());
}

TEST_F(ToolCommandTest, HelpFileFollowsTheInterfaceLanguage)
{
    frmMain w;
    StartRecorder rec;
    const QString dir = platform::paths::programDir();
    // Languages 1 and 3 use the E file and language 2 the C file.
    for (const auto& [lang, file] : {std::pair{1, "T830E.chm"}, {2, "T830C.chm"}, {3, "T830E.chm"}}) {
        gLangIndex = static_cast<int16_t>(lang);
        EXPECT_EQ(frmMain_Commands::HelpFilePath(), dir + "/" + file) << lang;
    }
    gLangIndex = 2;
    item(w, "MnuHelpContent")->trigger();
    // Set back before the checks; the open had already used language 2.
    gLangIndex = 1;
    EXPECT_EQ(rec.opened, QStringList{dir + "/T830C.chm"});
    // The item is hidden, yet triggering it still opens the help file.
    EXPECT_FALSE(item(w, "MnuHelpContent")->isVisible());
}

TEST_F(ToolCommandTest, EveryDialogItemRunsItsLauncher)
{
    // Launchers are registered before the window is built, so it finds them from the start.
    for (const auto& c : frmMain_Commands::DialogCommands())
        watch(c.dialog);
    frmMain w;
    for (const auto& c : frmMain_Commands::DialogCommands()) {
        QAction* a = item(w, c.item);
        ASSERT_TRUE(a) << c.item;
        a->trigger();
        EXPECT_EQ(runs[c.dialog], 1) << c.item;
    }
    // The toolbar's port and About buttons are the same commands.
    w.tbToolBar_ButtonClick("TCommPort");
    w.tbToolBar_ButtonClick("TAbout");
    // The toolbar buttons run the same launchers again, so each count reaches 2.
    EXPECT_EQ(runs["FrmComSet"], 2);
    EXPECT_EQ(runs["frmAbout"], 2);
}

TEST_F(ToolCommandTest, StandInsNameTheirDialogAndYieldToTheRealOnes)
{
    frmMain_Launchers::set("Frm_Opt", [this] { ++runs["own Frm_Opt"]; }); // registered before the window
    frmMain w;
    frmMain_Launchers::set("Frm2Tone", [this] { ++runs["own Frm2Tone"]; }); // and after it
    QStringList labels;
    prompter.onExec = [&](QDialog& d) {
        if (auto* stub = qobject_cast<StubDialog*>(&d)) {
            labels << stub->windowTitle() + "|" + stub->findChild<QLabel*>("Label1")->text();
            stub->CommandClose->click();
        }
        return d.result();
    };
    // Of the six items, the four without a launcher of their own show a StubDialog whose title and
    // Label1 name their dialog.
    for (const char* name : {"MnuToolOut", "MnuViewSetMode", "MnuView2Tone", "MnuViewDTMF", "MnuView5Tone", "MnuViewAlert"})
        item(w, name)->trigger();
    EXPECT_EQ(prompter.dialogsRun, QStringList({"Frm_Export", "FrmDTMF", "Frm5Tone", "FrmAlert"}));
    EXPECT_EQ(labels, QStringList({"Frm_Export|Frm_Export", "FrmDTMF|FrmDTMF", "Frm5Tone|Frm5Tone", "FrmAlert|FrmAlert"}));
    EXPECT_EQ(runs["own Frm_Opt"], 1);
    EXPECT_EQ(runs["own Frm2Tone"], 1);
    // Tree leaves reach the same stand-ins.
    EXPECT_TRUE(frmMain_Launchers::run("Frm_MDC"));
    EXPECT_EQ(prompter.dialogsRun.last(), "Frm_MDC");
}

TEST_F(ToolCommandTest, ImportStandInIsModelessAndSingle)
{
    frmMain w;
    w.show();
    item(w, "MnuToolIn")->trigger();
    item(w, "MnuToolIn")->trigger();
    // A modeless window is not run through the prompter, so it records nothing.
    EXPECT_TRUE(prompter.dialogsRun.isEmpty()) << "not run modally";
    QList<StubDialog*> open;
    // Two triggers leave a single visible import window among the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<StubDialog*>(top); s && s->objectName() == "Frm_Import" && s->isVisible())
            open << s;
    ASSERT_EQ(open.size(), 1);
    EXPECT_FALSE(open[0]->isModal());
    EXPECT_TRUE(w.isEnabled());
    w.close(); // closes the import window too
    EXPECT_FALSE(open[0]->isVisible());
}

TEST_F(ToolCommandTest, BootPictureNotWhileASessionRuns)
{
    int& pics = watch("Frm_Pic");
    frmMain w;
    // While a session of type 3 runs, the boot-image command does not start its launcher; once the
    // type is back at 0 it does.
    gCommOpType = 3; // an embedded-information read keeps the window usable
    item(w, "MnuToolBootImage")->trigger();
    gCommOpType = 0;
    EXPECT_EQ(pics, 0);
    item(w, "MnuToolBootImage")->trigger();
    EXPECT_EQ(pics, 1);
}

} // namespace
