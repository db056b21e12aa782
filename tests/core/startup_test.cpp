// Start-up in its fixed order, mysetup.ini, the edition, Init.EXT, Setting.ini, the first-run
// dialogs and the shut-down duties, run against temporary program and per-user folders.
#include "HeldFifo.h"
#include "StartupFixture.h"

#include "core/ui/StartupDialogs.h"
#include "platform/Prompt.h"
#include "platform/UserSettings.h"

#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The window position store must not touch the real user's configuration: point it at a
// temporary folder before anything reads it.
struct IsolatedConfigHome
{
    // Being a member, the folder exists before the constructor body runs, so the path handed to
    // the environment is already real.
    QTemporaryDir dir;
    // The global is built during static initialisation, so the override (with overwrite set to 1)
    // is in place before any test reads window positions, and the folder is deleted when the
    // program exits.
    IsolatedConfigHome() { setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1); }
} gConfigHome;

using ModMain::Startup;

// Adds hooks that record calls to the fixture, plus fields that capture state at the moment given
// steps run, so a test can check the order of start-up from the outside.
class StartupTest : public StartupFixture
{
protected:
    // Hooks that record their calls in order; the port list is {"/dev/ttyUSB0", "/dev/ttyUSB1"}.
    void recordHooks()
    {
        // The hook table is shared. Each lambda captures this, so what it records lives in the
        // current fixture object only.
        auto& h = StartupHooks::hooks();
        // Fills every gFactoryKindSel entry with 1, so later steps see a filled selection.
        h.initKindSel = [this] { calls << "initKindSel"; gFactoryKindSel.fill(1); };
        // Only the two listed paths count as present. A stored "/dev/ttyS9", "3" or "" fails the
        // check, and start-up then falls back to getFirstComPort.
        h.isComPortPresent = [this](const QString& p) {
            calls << "isComPortPresent";
            return p == "/dev/ttyUSB0" || p == "/dev/ttyUSB1";
        };
        // Always the first listed port, which is why every fallback below ends at "/dev/ttyUSB0".
        h.getFirstComPort = [this] { calls << "getFirstComPort"; return QString("/dev/ttyUSB0"); };
        h.closePort = [this] { calls << "closePort"; };
        // A snapshot taken while the tables are built. Finding 0 here when the test set 5 shows
        // the grid reset came earlier, and a filled comPort shows the port was written earlier.
        h.initAllTables = [this] {
            calls << "initAllTables";
            gridAtTables = gCurGrid;
            comPortAtTables = setupValue("comPort");
        };
        h.initEmbeddedInfo = [this] { calls << "initEmbeddedInfo"; };
        h.checkTestMode = [this] { calls << "checkTestMode"; };
        // Records the 5-tone menu flag as seen when the window opens, and reports the window as
        // shown.
        h.showMainWindow = [this] {
            calls << "showMainWindow";
            flagsAtWindow = gShow5ToneMenu;
            return true;
        };
    }

    // Hook names in the order they ran. The -1 values mean the matching hook never ran.
    QStringList calls;
    int gridAtTables = -1;
    int flagsAtWindow = -1;
    QString comPortAtTables;
};

} // namespace

TEST_F(StartupTest, RunsItsStepsInOrderAndWritesTheSettings)
{
    recordHooks();
    // A "Soft_English" edition adds the mode-select dialog before the accessory dialog on a first
    // run.
    writeProgramFile("CountryData.ini", "Soft_English\r\n");
    // A non-zero grid, so a 0 seen at table time can only come from a reset during start-up.
    gCurGrid = 5;
    platform::RecordingPrompter prompter;
    // Installs the recorder in place of real dialogs and messages until the end of the test.
    platform::ScopedPrompter scope(prompter);
    // Must run after the hooks are set up. The second test runs it again after each reset.
    CoreUi::InstallStartupDialogs();

    ASSERT_TRUE(Startup());

    // One presence check and then the fallback: the seeded user file has an empty port, which is
    // not listed.
    EXPECT_EQ(calls, QStringList({"initKindSel", "isComPortPresent", "getFirstComPort", "initAllTables",
                                  "initEmbeddedInfo", "checkTestMode", "showMainWindow"}));
    EXPECT_EQ(prompter.dialogsRun, QStringList({"Frm_ToolMode", "Frm_Annex"}));
    EXPECT_EQ(gridAtTables, 0) << "grid position is reset before the default codeplug";
    EXPECT_EQ(comPortAtTables, "/dev/ttyUSB0") << "comPort is written before the codeplug is built";
    EXPECT_EQ(flagsAtWindow, 1) << "view flags are read before the main window";
    EXPECT_EQ(gLangFilePath, "language/english.ini");
    EXPECT_EQ(gBandText, "UHF{400 - 480 MHz}");
    EXPECT_DOUBLE_EQ(gBandRxHigh[1], 480.0);
    EXPECT_EQ(gRadioModelCode, "MR47K");
    EXPECT_EQ(gOsMajor, 10);
    EXPECT_EQ(gIsVista, 0);
    EXPECT_EQ(gCommObjSel, (std::array<int16_t, 2>{0, 1}));
    // The stored flag is cleared, so a later start skips the first-run dialogs.
    EXPECT_EQ(setupValue("IsFirstRun"), "0");
    EXPECT_EQ(setupValue("comPort"), "/dev/ttyUSB0");
    // No message of any kind was shown during the whole start.
    EXPECT_TRUE(prompter.shown.isEmpty());
}

TEST_F(StartupTest, FirstRunDialogsPerEditionAndNoneOnTheSecondStart)
{
    struct Case
    {
        QByteArray country; // empty: no file
        QStringList dialogs;
    };
    // With no CountryData.ini or "Soft_China", only the accessory dialog runs. The English and
    // traditional editions add mode select first.
    const Case cases[] = {
        {"", {"Frm_Annex"}},
        {"Soft_China", {"Frm_Annex"}},
        {"Soft_English", {"Frm_ToolMode", "Frm_Annex"}},
        {"Soft_TChina", {"Frm_ToolMode", "Frm_Annex"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.constData());
        // Both files are removed so that each case starts from its own state, not from what the
        // previous one left behind.
        QFile::remove(mySetup());
        QFile::remove(programDir() + "/CountryData.ini");
        if (!c.country.isEmpty())
            writeProgramFile("CountryData.ini", c.country);
        // "SameName" of the file is left alone by the first run.
        removeTemplate();
        // A first run with SameName=1 and a port outside the recording list.
        writeFile(mySetup(), "[language]\nIsFirstRun=1\nSkin=0\ncomPort=/dev/ttyS3\nHandshaking=0\nStopBit=0\n"
                             "SameName=1\nCommHandle=0\n");
        // Clears the hooks of the previous iteration. Only showMainWindow is replaced, so the port
        // steps run through the reset hooks, under which "/dev/ttyS3" is kept.
        StartupHooks::resetHooks();
        StartupHooks::hooks().showMainWindow = [] { return true; };
        CoreUi::InstallStartupDialogs();
        platform::RecordingPrompter first;
        {
            // The inner block removes the first recorder before the second start installs its own.
            platform::ScopedPrompter scope(first);
            ASSERT_TRUE(Startup());
        }
        EXPECT_EQ(first.dialogsRun, c.dialogs);
        // The recorder confirms nothing, so the first run leaves gSameName at 0 while the file
        // still holds 1. The second start then reads that 1.
        EXPECT_EQ(gSameName, 0);
        EXPECT_EQ(setupValue("SameName"), "1");
        EXPECT_EQ(setupValue("IsFirstRun"), "0");
        EXPECT_EQ(setupValue("comPort"), "/dev/ttyS3");

        platform::RecordingPrompter second;
        {
            platform::ScopedPrompter scope(second);
            ASSERT_TRUE(Startup());
        }
        EXPECT_TRUE(second.dialogsRun.isEmpty());
        EXPECT_EQ(gSameName, 1) << "the stored setting holds on later starts";
    }
}

// A mysetup.ini that is a FIFO or a link to a device is neither read nor written (the settings are
// then not stored, as in a read-only folder): start-up goes on with the defaults.
TEST_F(StartupTest, SpecialMySetupFileDoesNotHangTheStart)
{
    recordHooks();
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scope(prompter);
    CoreUi::InstallStartupDialogs();
    for (const char* kind : {"fifo", "device link"}) {
        SCOPED_TRACE(kind);
        QFile::remove(mySetup());
        // A fifo exists only in the first case, and its unread byte count is checked afterwards.
        std::optional<HeldFifo> fifo;
        if (QByteArray(kind) == "fifo")
            ASSERT_TRUE(fifo.emplace(mySetup()).ok());
        else
            ASSERT_TRUE(QFile::link("/dev/zero", mySetup()));
        ASSERT_TRUE(Startup());
        if (fifo)
            EXPECT_EQ(fifo->unread(), HeldFifo::kBytes) << "nothing read from it or written into it";
        // Start-up acted as if the file were missing, so the defaults mark it a first run.
        EXPECT_TRUE(gIsFirstRun) << "defaults of a missing file";
        // isFile follows the link, and neither a fifo nor the device counts as a regular file, so
        // no plain file replaced it.
        EXPECT_FALSE(QFileInfo(mySetup()).isFile()) << "nothing was written over it";
        EXPECT_FALSE(platform::ini::write(mySetup(), "language", "SameName", "1"));
    }
}

TEST_F(StartupTest, MySetupDefaultsForMissingEmptyAndUnusableValues)
{
    struct Case
    {
        const char* name;
        std::optional<QByteArray> file; // nullopt: no file and no template
        bool firstRun;
        QString port;
        int sameName;
    };
    // Section and key match regardless of case and surrounding blanks, so "isfirstrun = 0 " gives
    // false. SameName=70000 and CommHandle=99999 fall back to 0, "yes" keeps the true default, 2
    // counts as true, and the quotes around the port are stripped.
    const Case cases[] = {
        {"absent", std::nullopt, true, "", 0},
        {"empty", QByteArray(), true, "", 0},
        {"non-numeric", QByteArray("[language]\nIsFirstRun=yes\nSameName=x\nCommHandle=abc\n"), true, "", 0},
        {"out of range", QByteArray("[LANGUAGE]\nisfirstrun = 0 \nSameName=70000\nCommHandle=99999\n"), false, "", 0},
        {"values", QByteArray("[language]\nIsFirstRun=2\ncomPort=\"/dev/ttyACM0\"\nSameName=1\n"), true,
         "/dev/ttyACM0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(mySetup());
        removeTemplate();
        if (c.file)
            writeFile(mySetup(), *c.file);
        // Set to 5 beforehand, so seeing 0 afterwards proves ReadMySetup wrote the handle in every
        // case.
        gCommHandle = 5;
        ModMain::ReadMySetup();
        EXPECT_EQ(gIsFirstRun, c.firstRun);
        EXPECT_EQ(gCommPortNo, c.port);
        EXPECT_EQ(gSameName, c.sameName);
        EXPECT_EQ(gCommHandle, 0);
    }
}

// The template is left in place, so reading copies it to the user file. Its values give a first
// run, an empty port and SameName 0.
TEST_F(StartupTest, TemplateSeedsTheUserFileWithItsDefaults)
{
    ModMain::ReadMySetup();
    EXPECT_TRUE(QFile::exists(mySetup()));
    EXPECT_TRUE(gIsFirstRun);
    EXPECT_EQ(gCommPortNo, "");
    EXPECT_EQ(gSameName, 0);
}

TEST_F(StartupTest, EmptyOrUnlistedPortTakesTheFirstListedAndIsWritten)
{
    recordHooks();
    // An empty port, a bare number and an unlisted path all give way to the first listed port, and
    // WriteComPort stores that port in the file.
    for (const char* stored : {"", "3", "/dev/ttyS9"}) {
        SCOPED_TRACE(stored);
        writeFile(mySetup(), QByteArray("[language]\nIsFirstRun=0\ncomPort=") + stored + "\nSameName=0\nCommHandle=0\n");
        ModMain::ReadMySetup();
        ModMain::SettleCommPort();
        ModMain::WriteComPort();
        EXPECT_EQ(gCommPortNo, "/dev/ttyUSB0");
        EXPECT_EQ(setupValue("comPort"), "/dev/ttyUSB0");
    }
    // A listed port stays; on the "6.0" system the check is skipped.
    writeFile(mySetup(), "[language]\ncomPort=/dev/ttyUSB1\n");
    ModMain::ReadMySetup();
    ModMain::SettleCommPort();
    EXPECT_EQ(gCommPortNo, "/dev/ttyUSB1");
    gCommPortNo = "/dev/ttyS9";
    // Setting gIsVista to 1 marks that system here, so the unlisted "/dev/ttyS9" is kept without a
    // presence check.
    gIsVista = 1;
    ModMain::SettleCommPort();
    EXPECT_EQ(gCommPortNo, "/dev/ttyS9");
}

TEST_F(StartupTest, StoredCommHandleIsNeverClosedAndWrittenBackAsZero)
{
    recordHooks();
    // CommHandle=7 is read, then cleared in both memory and the file without calling closePort.
    writeFile(mySetup(), "[language]\nIsFirstRun=0\n; kept comment\ncomPort=/dev/ttyUSB0\nSameName=0\nCommHandle=7\n");
    ModMain::ReadMySetup();
    EXPECT_EQ(gCommHandle, 7);
    ModMain::ClearStoredCommHandle();
    EXPECT_EQ(gCommHandle, 0);
    EXPECT_FALSE(calls.contains("closePort"));
    EXPECT_EQ(setupValue("CommHandle"), "0");
    const auto text = platform::files::readAll(mySetup());
    ASSERT_TRUE(text);
    // The rewrite changes only the value: the comment line and its neighbours come back as they
    // were.
    EXPECT_TRUE(text->contains("; kept comment\ncomPort=/dev/ttyUSB0\n")) << text->constData();
}

TEST_F(StartupTest, EditionFromCountryData)
{
    struct Case
    {
        std::optional<QByteArray> file;
        QString text;
        bool china;
    };
    // The edition text is the first line up to a comma, with blanks and quotes trimmed, and it
    // stops at a NUL. Only an exact "Soft_English" or "Soft_TChina" clears the China flag.
    // "soft_english" and the quoted "Soft_English,x" keep it, and so does an absent or empty file.
    const Case cases[] = {
        {std::nullopt, "", true},
        {QByteArray(), "", true},
        {QByteArray("soft_english\r\n"), "soft_english", true},
        {QByteArray("Soft_English,other\r\n"), "Soft_English", false},
        {QByteArray("  \"Soft_TChina\"  \r\n"), "Soft_TChina", false},
        {QByteArray("Soft_English  \n"), "Soft_English", false},
        {QByteArray("Soft_China"), "Soft_China", true},
        {QByteArray("\"Soft_English,x\""), "Soft_English,x", true},
        {QByteArray("Soft_English\0junk", 17), "Soft_English", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file->constData() : "<absent>");
        QFile::remove(programDir() + "/CountryData.ini");
        if (c.file)
            writeProgramFile("CountryData.ini", *c.file);
        // A stale value proves that every case, the absent file included, overwrites the text.
        gEditionText = "stale";
        ModTestData::LoadCountryData();
        EXPECT_EQ(gEditionText, c.text);
        EXPECT_EQ(gChinaEdition, c.china);
    }
}

TEST_F(StartupTest, InitExtFile)
{
    // Absent: all zero.
    gFeatureFlags.fill(7);
    Mod_Check_List::LoadExtFile();
    EXPECT_EQ(std::count(gFeatureFlags.begin(), gFeatureFlags.end(), 0), kFeatureFlagCount);

    // Short: the bytes it lacks are zero.
    writeFile(userPath("Init.EXT"), QByteArray("\x01\x00\x01", 3));
    gFeatureFlags.fill(7);
    Mod_Check_List::LoadExtFile();
    EXPECT_EQ(gFeatureFlags[0], 1);
    EXPECT_EQ(gFeatureFlags[2], 1);
    EXPECT_EQ(std::count(gFeatureFlags.begin() + 3, gFeatureFlags.end(), 0), kFeatureFlagCount - 3);

    // Save writes one 100-byte record that reads back.
    gFeatureFlags.fill(0);
    gFeatureFlags[FeatureFlag::AnaAprs] = 1;
    // Flag 99 is the last byte of the 100-byte record. AnaAprs comes back at byte 9.
    gFeatureFlags[99] = 1;
    ASSERT_TRUE(Mod_Check_List::SaveExtFile());
    const auto data = platform::files::readAll(userPath("Init.EXT"));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 100);
    EXPECT_EQ((*data)[9], 1);
    EXPECT_EQ((*data)[99], 1);
}

TEST_F(StartupTest, AccessoryDialogOkSavesFlagsAndRebuildsTheTreeOnlyWithAWindow)
{
    FakeMainWindow win;
    platform::RecordingPrompter prompter;
    // Ticking GPS and Ana APRS and pressing OK should set bytes 5 and 9 of the saved record.
    prompter.onExec = [](QDialog& d) {
        d.findChild<QCheckBox*>("Check1_0")->setChecked(true); // GPS
        d.findChild<QCheckBox*>("Check1_4")->setChecked(true); // Ana APRS
        d.findChild<QPushButton*>("CommandOK")->click();
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    CoreUi::InstallStartupDialogs();

    // With no main window service yet, saving works but no tree is rebuilt.
    StartupHooks::hooks().showAnnex(); // first run: no main window yet
    const auto data = platform::files::readAll(userPath("Init.EXT"));
    ASSERT_TRUE(data);
    ASSERT_EQ(data->size(), 100);
    EXPECT_EQ(data->left(12), QByteArray("\0\0\0\0\0\1\0\0\0\1\0\0", 12));
    EXPECT_EQ(win.trees, 0);

    MainWindow::setService(&win);
    // With the fake window registered, the same OK rebuilds the tree exactly once.
    StartupHooks::hooks().showAnnex();
    EXPECT_EQ(win.trees, 1);
}

TEST_F(StartupTest, AccessoryDialogCancelChangesNothing)
{
    platform::RecordingPrompter prompter;
    // The dialog starts from the current flags: Vibration is flag 8 and appears on Check1_3.
    prompter.onExec = [](QDialog& d) {
        EXPECT_TRUE(d.findChild<QCheckBox*>("Check1_3")->isChecked()) << "shows flag 8";
        d.findChild<QCheckBox*>("Check1_0")->setChecked(true);
        d.findChild<QPushButton*>("CommandCANCEL")->click();
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    CoreUi::InstallStartupDialogs();
    gFeatureFlags[FeatureFlag::Vibration] = 1;
    StartupHooks::hooks().showAnnex();
    // Cancel leaves the GPS tick unstored and writes no Init.EXT.
    EXPECT_EQ(gFeatureFlags[FeatureFlag::Gps], 0);
    EXPECT_FALSE(QFile::exists(userPath("Init.EXT")));
}

TEST_F(StartupTest, ModeSelectStartsEmptyAndStoresTheChoiceOnOkOnly)
{
    platform::RecordingPrompter prompter;
    bool tick = true;
    bool pressOk = true;
    // The box starts unticked each time, whatever gSameName holds, and the dialog has no cancel
    // button.
    prompter.onExec = [&](QDialog& d) {
        auto* box = d.findChild<QCheckBox*>("Check1");
        EXPECT_FALSE(box->isChecked());
        EXPECT_EQ(d.windowTitle(), "Mode Select");
        EXPECT_EQ(box->text(), "Contacts name is not unique    Channel name is not unique");
        EXPECT_EQ(d.findChild<QPushButton*>("CommandCANCEL"), nullptr);
        box->setChecked(tick);
        if (pressOk)
            d.findChild<QPushButton*>("CommandOK")->click();
        else
            d.reject(); // the close box
        return d.result();
    };
    platform::ScopedPrompter scope(prompter);
    CoreUi::InstallStartupDialogs();

    StartupHooks::hooks().showToolMode();
    EXPECT_EQ(gSameName, 1);
    EXPECT_EQ(setupValue("SameName"), "1");

    pressOk = false;
    tick = false;
    // Closing via the close box with the box unticked stores nothing, so gSameName stays 1.
    StartupHooks::hooks().showToolMode();
    EXPECT_EQ(gSameName, 1);
    EXPECT_EQ(setupValue("SameName"), "1");

    pressOk = true;
    StartupHooks::hooks().showToolMode();
    EXPECT_EQ(gSameName, 0);
    EXPECT_EQ(setupValue("SameName"), "0");
}

TEST_F(StartupTest, ViewFlagsFromSettingIni)
{
    struct Case
    {
        std::optional<QByteArray> file;
        std::array<int16_t, 4> flags;
    };
    // The file holds four little-endian 16-bit values. One shorter than 8 bytes gives all ones,
    // "\xff\xff" reads as -1, and a ninth byte is ignored.
    const Case cases[] = {
        {std::nullopt, {1, 1, 1, 1}},
        {QByteArray("\0\0\0", 3), {1, 1, 1, 1}},
        {QByteArray("\0\0\x01\0\xff\xff\x05\0", 8), {0, 1, -1, 5}},
        {QByteArray("\0\0\0\0\0\0\0\0\x09", 9), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        QFile::remove(userPath("Setting.ini"));
        if (c.file)
            writeFile(userPath("Setting.ini"), *c.file);
        ModMain::LoadViewFlags();
        EXPECT_EQ((std::array<int16_t, 4>{gShow5ToneMenu, gShow2ToneMenu, gShowDTMFMenu, gViewSettingSpare}), c.flags);
        if (!c.file)
            EXPECT_FALSE(QFile::exists(userPath("Setting.ini"))) << "start-up does not create the file";
    }
}

TEST_F(StartupTest, UnloadClosesThePortStoresPositionAndWritesViewFlags)
{
    recordHooks();
    gShow5ToneMenu = 1;
    gShow2ToneMenu = 0;
    gShowDTMFMenu = 1;
    gViewSettingSpare = 0x1234;
    bool othersClosed = false;
    // The callback runs when the other windows close. It sees closePort already recorded only if
    // the port was closed first.
    ModMain::UnloadMainWindow([&] { othersClosed = calls.contains("closePort"); }, QRect(10, 20, 800, 600), false);
    EXPECT_TRUE(othersClosed) << "the port is closed before the other windows";
    // The flags are written as four little-endian 16-bit values: 1, 0, 1, then 0x1234 as bytes 34
    // 12.
    EXPECT_EQ(*platform::files::readAll(userPath("Setting.ini")), QByteArray("\1\0\0\0\1\0\x34\x12", 8));
    // The position is stored at 15 units per pixel: left 10 becomes 150 and height 600 becomes
    // 9000.
    EXPECT_EQ(platform::usersettings::value("Settings", "MainLeft").toString(), "150");
    EXPECT_EQ(platform::usersettings::value("Settings", "MainHeight").toString(), "9000");
    EXPECT_EQ(ModMain::LoadWindowPosition(QRect(0, 0, 4000, 3000), QSize(1, 1)), QRect(10, 20, 800, 600));

    // Minimised: the position stays as it was.
    ModMain::UnloadMainWindow({}, QRect(0, 0, 5, 5), true);
    EXPECT_EQ(ModMain::LoadWindowPosition(QRect(0, 0, 4000, 3000), QSize(1, 1)), QRect(10, 20, 800, 600));
}

TEST_F(StartupTest, UnwritableSettingFileIsSilentAndTheRestRuns)
{
    recordHooks();
    // A folder in place of Setting.ini makes the flag write fail.
    QDir().mkpath(userPath("Setting.ini")); // a folder where the file should be
    platform::RecordingPrompter prompter;
    platform::ScopedPrompter scope(prompter);
    ModMain::UnloadMainWindow({}, QRect(1, 2, 300, 200), false);
    // The failure shows no message, the port is still closed and the position is still stored.
    EXPECT_TRUE(prompter.shown.isEmpty());
    EXPECT_TRUE(calls.contains("closePort"));
    EXPECT_EQ(ModMain::LoadWindowPosition(QRect(0, 0, 4000, 3000), QSize(1, 1)), QRect(1, 2, 300, 200));
}
