// The File commands as the main window runs them: the exact questions, their order and what each
// answer leads to.
#include "../codeplug/CodeplugFileFixture.h"

#include "codeplug/FileCommands.h"
#include "core/SaveFileName.h"
#include "core/ModFunLang.h"
#include "mainwin/commands/frmMain_Commands.h"
#include "platform/UserSettings.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// The per-user settings (last used folder) stay below the test's own folder.
struct IsolatedConfigHome
{
    QTemporaryDir dir;
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1); }
} gConfigHome;

// Records the preset name of every file dialog as well.
class FilePrompter : public platform::RecordingPrompter
{
public:
    QStringList presets; // "open:<dir>" / "save:<dir>"
    QString openFileName(const QString& t, const QString& dir, const QString& filter) override
    {
        presets << "open:" + dir;
        return RecordingPrompter::openFileName(t, dir, filter);
    }
    QString saveFileName(const QString& t, const QString& dir, const QString& filter) override
    {
        presets << "save:" + dir;
        return RecordingPrompter::saveFileName(t, dir, filter);
    }
};

class FileCommandTest : public CodeplugFileFixture
{
protected:
    void SetUp() override
    {
        CodeplugFileFixture::SetUp();
        FileCommands::gSkipNewConfirm = 0;
    }
    void TearDown() override
    {
        FileCommands::gSkipNewConfirm = 0;
        CodeplugFileFixture::TearDown();
    }
    void change() { gChannelList[0].RX_Fre = 433.5; }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& s : files.shown)
            out << s.text;
        return out;
    }
    FilePrompter files;
    platform::ScopedPrompter scopedFiles{files};
};

} // namespace

TEST_F(FileCommandTest, NewAsksOnlyWhatItMust)
{
    const QString q9001 = FileCommands::UnsavedQuestionText();
    ASSERT_FALSE(q9001.isEmpty());
    struct Case
    {
        const char* name;
        bool changed;
        bool skip;
        QList<Answer> answers;
        QStringList expected;
        bool renewed;
    };
    const Case cases[] = {
        {"unchanged", false, false, {Answer::Ok}, {T(99112)}, true},
        {"unchanged, cancelled", false, false, {Answer::Cancel}, {T(99112)}, false},
        {"changed, Cancel at 9001 still confirms", true, false, {Answer::Cancel, Answer::Ok}, {q9001, T(99112)}, true},
        {"changed, No", true, false, {Answer::No, Answer::Ok}, {q9001, T(99112)}, true},
        {"skip confirmation", true, true, {Answer::No}, {q9001}, true},
        {"skip, unchanged", false, true, {}, {}, true},
    };
    for (const Case& c : cases) {
        ModInitData::InitAllTables();
        ModPreFile::NewCodeplug();
        if (c.changed)
            change();
        FileCommands::gSkipNewConfirm = c.skip ? 1 : 0;
        files.shown.clear();
        files.answers = c.answers;
        frmMain_Commands::mnuFileNew_Click();
        EXPECT_EQ(shownTexts(), c.expected) << c.name;
        EXPECT_EQ(!ModPreFile::IsCodeplugChanged(), c.renewed || !c.changed) << c.name;
        if (!c.expected.isEmpty() && c.expected.last() == T(99112)) {
            EXPECT_EQ(files.shown.last().buttons, Buttons::OkCancel) << c.name;
            EXPECT_EQ(files.shown.last().icon, Icon::Exclamation) << c.name;
        }
    }
}

TEST_F(FileCommandTest, OpenCancelShowsNoDialogAndYesStillOpensAfterACancelledSave)
{
    // Titled, so Yes asks the save confirmation, which is cancelled.
    files.fileNames << path("a.rdt");
    frmMain_Commands::mnuFileSaveAs_Click();
    ASSERT_EQ(gFileName, path("a.rdt"));
    change();

    files.shown.clear();
    files.presets.clear();
    files.answers = {Answer::Cancel};
    frmMain_Commands::mnuFileOpen_Click();
    EXPECT_EQ(shownTexts(), QStringList{T(99115)});
    EXPECT_EQ(files.shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(files.shown[0].icon, Icon::Exclamation);
    EXPECT_TRUE(files.presets.isEmpty());

    files.shown.clear();
    files.answers = {Answer::Yes, Answer::Cancel};
    frmMain_Commands::mnuFileOpen_Click(); // the dialog is cancelled (no name scripted)
    EXPECT_EQ(shownTexts(), QStringList({T(99115), "\"a.rdt\"" + T(99114)}));
    ASSERT_EQ(files.presets.size(), 1);
    EXPECT_TRUE(QFileInfo(files.presets[0].mid(5)).isDir()) << "Open presets a folder, no name";
    EXPECT_EQ(gFileName, path("a.rdt"));
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());
}

TEST_F(FileCommandTest, SaveOfUntitledIsSaveAsPresetWithNewRdt)
{
    ASSERT_EQ(gFileName, "new.rdt");
    frmMain_Commands::mnuFileSave_Click(); // cancelled dialog
    EXPECT_TRUE(files.shown.isEmpty());
    ASSERT_EQ(files.presets.size(), 1);
    EXPECT_TRUE(files.presets[0].startsWith("save:/") && files.presets[0].endsWith("/new.rdt")) << files.presets[0].toStdString();
    EXPECT_EQ(gFileName, "new.rdt");
    EXPECT_EQ(gUntitled, -1);
}

TEST_F(FileCommandTest, SaveOfTitledAsksWithTheFileNameOnly)
{
    files.fileNames << path("name.rdt");
    frmMain_Commands::mnuFileSaveAs_Click();
    EXPECT_TRUE(files.shown.isEmpty() || files.shown.last().text != "\"name.rdt\"" + T(99114))
        << "Save As asks no confirmation of its own";
    change();
    files.shown.clear();
    files.answers = {Answer::Ok};
    frmMain_Commands::mnuFileSave_Click();
    ASSERT_GE(files.shown.size(), 1);
    EXPECT_EQ(files.shown[0].text, "\"name.rdt\"" + T(99114)) << "a \"/\" path shows its file name only";
    EXPECT_EQ(files.shown[0].buttons, Buttons::OkCancel);
    EXPECT_EQ(files.shown[0].icon, Icon::Question);
    EXPECT_FALSE(ModPreFile::IsCodeplugChanged());
}

// A name typed without an extension is saved with the dialog's, so Open (filtered on *.rdt) shows
// it; a name with any extension is saved as typed.
TEST_F(FileCommandTest, SaveAsAddsTheExtensionToANameTypedWithout)
{
    files.fileNames << path("fleet");
    frmMain_Commands::mnuFileSaveAs_Click();
    EXPECT_TRUE(QFileInfo::exists(path("fleet.rdt")));
    EXPECT_FALSE(QFileInfo::exists(path("fleet")));
    EXPECT_EQ(gFileName, path("fleet.rdt"));
    EXPECT_EQ(shownTexts(), QStringList{"Save File OK"});

    files.fileNames << path("fleet.v2");
    frmMain_Commands::mnuFileSaveAs_Click();
    EXPECT_TRUE(QFileInfo::exists(path("fleet.v2")));
    EXPECT_FALSE(QFileInfo::exists(path("fleet.v2.rdt")));

    // "fleet" again: the dialog saw no such file, so the program asks before replacing fleet.rdt.
    const QByteArray before = readFile(path("fleet.rdt"));
    change();
    files.shown.clear();
    files.fileNames << path("fleet");
    files.answers = {Answer::Cancel};
    frmMain_Commands::mnuFileSaveAs_Click();
    EXPECT_EQ(shownTexts(), QStringList{"\"fleet.rdt\"" + T(99114)});
    EXPECT_EQ(readFile(path("fleet.rdt")), before);
    EXPECT_EQ(gFileName, path("fleet.v2"));
    EXPECT_TRUE(ModPreFile::IsCodeplugChanged());

    // The dialogs' filters and what they add.
    struct Case { const char* typed; const char* filter; const char* saved; };
    const Case cases[] = {
        {"/d/fleet", "Codeplug Files (*.rdt)", "/d/fleet.rdt"},
        {"/d/ids", "Radio ID (*.CSV *.csv)", "/d/ids.CSV"},
        {"/d/set", "List (*.LST *.lst)", "/d/set.LST"},
        {"/d/app", " (*.db3)", "/d/app.db3"},
        {"/d/app.sqlite", " (*.db3)", "/d/app.sqlite"},
        {"/d.x/app", " (*.db3)", "/d.x/app.db3"},
        {"/d/.hidden", " (*.db3)", "/d/.hidden.db3"},
        {"/d/raw", "", "/d/raw"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveFileName::WithDialogExtension(c.typed, c.filter), c.saved) << c.typed;
}

TEST_F(FileCommandTest, SaveAsThenOpenLoadsTheFile)
{
    files.fileNames << path("x.rdt");
    frmMain_Commands::mnuFileSaveAs_Click();
    ASSERT_TRUE(QFileInfo::exists(path("x.rdt")));
    ModPreFile::NewCodeplug();
    files.shown.clear();
    files.fileNames << path("x.rdt");
    frmMain_Commands::mnuFileOpen_Click();
    EXPECT_TRUE(shownTexts().contains("Load File OK"));
    EXPECT_EQ(gFileName, path("x.rdt"));
    EXPECT_EQ(gUntitled, 0);
    EXPECT_TRUE(window.title.contains(path("x.rdt")) || window.title.contains("x.rdt"));
}

// Open and Save As start in the current file's folder; without one in the folder last used, then
// in the documents folder or home; never in the working directory.
TEST_F(FileCommandTest, FileDialogsStartWhereTheUsersFilesAre)
{
    QTemporaryDir home;
    setEnv("HOME", home.path().toUtf8());
    platform::usersettings::remove("Settings", "LastFolder");
    ASSERT_EQ(gUntitled, -1);
    const auto openDir = [&] {
        files.fileChoices.clear();
        frmMain_Commands::mnuFileOpen_Click();
        return files.fileChoices.value(0).dir;
    };
    EXPECT_EQ(openDir(), home.path()) << "nothing used yet, no documents folder: home";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents"));
    EXPECT_EQ(openDir(), home.path() + "/Documents");

    // A file opened from a folder makes it the last used one; a new codeplug starts there.
    QDir().mkpath(path("work"));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("work/w.rdt")));
    ModPreFile::NewCodeplug();
    files.fileNames << path("work/w.rdt");
    frmMain_Commands::mnuFileOpen_Click();
    ASSERT_EQ(gFileName, path("work/w.rdt"));
    ModPreFile::NewCodeplug();
    EXPECT_EQ(openDir(), path("work"));
    files.fileChoices.clear();
    frmMain_Commands::mnuFileSaveAs_Click();
    EXPECT_EQ(files.fileChoices.value(0).dir, path("work/new.rdt"));

    // With a file of its own the current folder wins.
    QDir().mkpath(path("other"));
    ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("other/o.rdt")));
    EXPECT_EQ(openDir(), path("other"));

    // A last used folder that is gone is skipped.
    ModPreFile::NewCodeplug();
    ASSERT_TRUE(QDir(path("work")).removeRecursively());
    EXPECT_EQ(openDir(), home.path() + "/Documents");
    platform::usersettings::remove("Settings", "LastFolder");
}
