// The Program commands as the main window runs them: confirmations, refusals, the trace of the
// read's set-up, the time check before the port, and the guard against a second session from
// the menu, the toolbar and the tree.
#include "support/MainWinFixture.h"

#include "codeplug/Tables.h"
#include "core/ModMain.h"
#include "core/ModShowFreFun.h"
#include "link/ModCommFun.h"
#include "link/Mod_Log.h"
#include "link/Mod_basComm.h"
#include "link/RadioCommands.h"
#include "link/SessionUi.h"
#include "mainwin/commands/frmMain_Commands.h"
#include "mainwin/ui/frmMain.h"
#include "memmap/ModComm.h"
#include "memmap/ModComm_Option.h"
#include "memmap/RadioTexts.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace {

QString T(int id)
{
    return ModFunLang::GetLangText(id);
}

// The message of the missing port the tests use: the fixed text, the device and the reason.
QString portFailed()
{
    // Built from the same port path SetUp assigns, so each expectation of a failed open compares
    // against this exact text; a test that calls usePty changes gCommPortNo and no longer sees it.
    return T(2002) + "\n\n" + T(99402).arg("/nonexistent/tty");
}

// A progress "window" that records the trace as it stood when the transfer would start, then ends
// the session at once.
class StopAtProgress : public SessionUi
{
public:
    // Counts the sessions that reached the progress step; zero means the command stopped at a
    // question, a refusal or the port.
    int runs = 0;
    QStringList traceAtStart;
    // Copies every trace line logged so far, then closes the port and clears gCommOpType, so the
    // command returns without a transfer and a later command in the same test is not refused as a
    // second session.
    void RunProgress(int) override
    {
        ++runs;
        for (int64_t i = 0; i < gLogCount; ++i)
            traceAtStart << Mod_Log::LogLine(i);
        Mod_basComm::ClosePort();
        gCommOpType = 0;
    }
    void CloseProgress() override {}
    void SetProgressValue(int) override {}
    void ShowTraceViewer() override {}
};

// Each test runs with StopAtProgress as the session UI and a port path that cannot be opened, so a
// command fails at the port unless usePty gives it a real device.
class RadioCommandTest : public MainWinFixture
{
protected:
    void SetUp() override
    {
        MainWinFixture::SetUp();
        prevUi = setSessionUi(&ui);
        gCommPortNo = QStringLiteral("/nonexistent/tty");
        gCommOpType = 0;
        gCommLogOn = 0;
        Mod_Log::ClearLog();
    }
    void TearDown() override
    {
        setSessionUi(prevUi);
        // Tests replace the hook with lambdas that capture their own locals by reference;
        // resetting it here keeps a later caller from touching those dead locals.
        RadioCommands::timeCheckHook() = [] { gTimeCheck = 0; };
        gCommOpType = 0;
        gCommLogOn = 0;
        if (master >= 0)
            ::close(master);
        MainWinFixture::TearDown();
    }
    // A pseudo-terminal the port opens; nothing answers on it.
    void usePty()
    {
        // posix_openpt, grantpt and unlockpt are the required steps before ptsname names a slave
        // device that can be opened; no one reads the master end.
        master = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master, 0);
        ASSERT_EQ(::grantpt(master), 0);
        ASSERT_EQ(::unlockpt(master), 0);
        gCommPortNo = QString::fromLocal8Bit(::ptsname(master));
    }
    static void emptyLists(bool radioIds, bool contacts, bool zones)
    {
        // Entry 0 of all three lists is made valid first, so a list that is not chosen keeps one
        // used entry and only the chosen lists end up empty.
        gRadioIdList[0].Valid = gContactList[0].Valid = gZoneList[0].Valid = 1;
        if (radioIds)
            for (auto& r : gRadioIdList)
                r.Valid = 0;
        if (contacts)
            for (auto& c : gContactList)
                c.Valid = 0;
        if (zones)
            for (auto& z : gZoneList)
                z.Valid = 0;
    }
    StopAtProgress ui;
    SessionUi* prevUi = nullptr;
    int master = -1;
};

} // namespace

// The first run answers Cancel to the read's question; the second has no answer queued and goes on
// past the question to the port, which fails; neither leaves an operation set or reaches the
// progress step.
TEST_F(RadioCommandTest, ReadCancelAndPortFailureLeaveNoOperation)
{
    prompter.answers = {platform::Answer::Cancel};
    frmMain_Commands::mnuProRead_Click();
    EXPECT_EQ(texts(), QStringList{T(99105)});
    EXPECT_EQ(prompter.shown[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(prompter.shown[0].icon, platform::Icon::Question);
    EXPECT_EQ(gCommOpType, 0);

    prompter.shown.clear();
    frmMain_Commands::mnuProRead_Click();
    EXPECT_EQ(texts(), QStringList({T(99105), portFailed()}));
    EXPECT_EQ(gCommOpType, 0);
    EXPECT_EQ(ui.runs, 0);
}

TEST_F(RadioCommandTest, ReadTracesItsSetUpOnlyWithTheTraceOn)
{
    // The port opens here, so the read gets past set-up and StopAtProgress captures the trace.
    usePty();
    const auto setUpLines = [&] {
        QStringList out;
        for (const QString& l : ui.traceAtStart)
            if (l.startsWith(QStringLiteral("初始化")))
                out << l.section(':', 0, 0);
        return out;
    };
    frmMain_Commands::mnuProRead_Click();
    ASSERT_EQ(ui.runs, 1);
    // With gCommLogOn at 0 no set-up line is logged.
    EXPECT_TRUE(setUpLines().isEmpty());

    // The image is cleared between the first and the second line: a marker set before is gone.
    gCommLogOn = 1;
    ui.traceAtStart.clear();
    gMemImage.setByte(0x1000, 0x5A);
    frmMain_Commands::mnuProRead_Click();
    ASSERT_EQ(ui.runs, 2);
    // The four set-up lines appear in this order, each start followed by its end.
    EXPECT_EQ(setUpLines(), QStringList({QStringLiteral("初始化读取数据"), QStringLiteral("初始化读取数据完毕"),
                                         QStringLiteral("初始化读取优化"), QStringLiteral("初始化读取优化完毕")}));
    EXPECT_NE(gMemImage.byte(0x1000), 0x5A);
    EXPECT_EQ(gCommObjSel[0], 0);
    EXPECT_EQ(gCommObjSel[1], 1);
}

TEST_F(RadioCommandTest, WriteRefusesTheFirstEmptyList)
{
    struct Case
    {
        bool ids, contacts, zones;
        int listName;
    };
    // Which list is named shows the order of the checks: with all three empty the radio-ID list is
    // named, with contacts and zones empty the contact list is named, and with only zones empty
    // the zone list is named.
    for (const Case& c : {Case{false, false, true, 12002}, Case{true, true, true, 12001}, Case{false, true, true, 12005}}) {
        // Tables are reset between cases, so no case inherits the lists the previous one emptied.
        ModInitData::InitAllTables();
        emptyLists(c.ids, c.contacts, c.zones);
        prompter.shown.clear();
        frmMain_Commands::MnuProWrite_Click();
        // The question comes first, then the refusal, which is the fixed text followed by the
        // list's name; that refusal is shown[1].
        ASSERT_EQ(texts().join('\n').toStdString(), (T(99106) + "\n" + T(99125) + " " + T(c.listName)).toStdString());
        EXPECT_EQ(prompter.shown[1].buttons, platform::Buttons::Ok);
        EXPECT_EQ(prompter.shown[1].icon, platform::Icon::None);
        EXPECT_EQ(gCommOpType, 0);
    }
}

TEST_F(RadioCommandTest, WriteAsksTheTimeCheckBeforeThePortAndTracesNothing)
{
    // One used entry in each list, so the write passes the empty-list check.
    gRadioIdList[0].Valid = gContactList[0].Valid = gZoneList[0].Valid = 1;
    QStringList atTimeCheck;
    // The hook records what had been shown when it ran, then adds its own entry, so texts() shows
    // where the time check falls in the sequence.
    RadioCommands::timeCheckHook() = [&] {
        atTimeCheck = texts();
        prompter.shown.append({QStringLiteral("time check"), {}, platform::Buttons::Ok, platform::Icon::None});
    };
    frmMain_Commands::MnuProWrite_Click(); // the port fails
    EXPECT_EQ(texts(), QStringList({T(99106), QStringLiteral("time check"), portFailed()}));
    // The time check ran after the write's question and before the port was opened.
    EXPECT_EQ(atTimeCheck, QStringList{T(99106)});
    EXPECT_EQ(gCommOpType, 0);

    usePty();
    gCommLogOn = 1;
    // With the trace on and an open port, the write reaches the progress step without logging any
    // of the read's set-up lines.
    frmMain_Commands::MnuProWrite_Click();
    ASSERT_EQ(ui.runs, 1);
    for (const QString& l : ui.traceAtStart)
        EXPECT_FALSE(l.startsWith(QStringLiteral("初始化"))) << l.toStdString();
}

// A codeplug holding texts longer than the radio keeps (an older file's) is asked about before
// the write, naming them and what the radio keeps; No, the default, writes nothing.
TEST_F(RadioCommandTest, WriteAsksBeforeTheRadioKeepsTextsShorterThanTheCodeplug)
{
    gRadioIdList[0].Valid = gContactList[0].Valid = gZoneList[0].Valid = 1;
    gChannelList[0].Valid = gChannelList[1].Valid = 1;
    gChannelList[0].Name = QStringLiteral("Yard North");
    gChannelList[1].Name = QStringLiteral("Yard Northwest");
    bool timeCheck = false;
    RadioCommands::timeCheckHook() = [&] { timeCheck = true; };
    // The question's text is taken from RadioTexts; the assert checks that it names the long name
    // and the part of it the radio keeps.
    const QString facts = RadioTexts::CutsText(RadioTexts::TextsTheRadioCuts());
    ASSERT_TRUE(facts.contains("\"Yard Northwest\"") && facts.contains("\"Yard Nor\"")) << facts.toStdString();

    // Ok answers the write's question and No answers the question about the cut texts.
    prompter.answers = {platform::Answer::Ok, platform::Answer::No};
    frmMain_Commands::MnuProWrite_Click();
    EXPECT_EQ(texts(), QStringList({T(99106), facts + "\n\n" + T(98415)}));
    EXPECT_EQ(prompter.shown[1].buttons, platform::Buttons::YesNoDefaultNo);
    EXPECT_EQ(prompter.shown[1].icon, platform::Icon::Exclamation);
    EXPECT_FALSE(timeCheck);
    EXPECT_EQ(gCommOpType, 0);
    EXPECT_EQ(ui.runs, 0);
    // No leaves the codeplug's name whole.
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[1].Name), QStringLiteral("Yard Northwest"));

    // Yes writes them so: the time check, then the session.
    usePty();
    prompter.shown.clear();
    prompter.answers = {platform::Answer::Ok, platform::Answer::Yes};
    frmMain_Commands::MnuProWrite_Click();
    EXPECT_TRUE(timeCheck);
    EXPECT_EQ(ui.runs, 1);

    // Names the radio keeps whole ask nothing.
    gChannelList[1].Name = QStringLiteral("Yard NW");
    gChannelList[0].Name = QStringLiteral("Yard N");
    prompter.shown.clear();
    prompter.answers = {};
    frmMain_Commands::MnuProWrite_Click();
    EXPECT_EQ(texts(), QStringList{T(99106)});
    EXPECT_EQ(ui.runs, 2);
}

TEST_F(RadioCommandTest, EmbeddedInformationReadAsksNothingAndKeepsTheImage)
{
    // This marker stays in place, which shows the embedded-information read leaves the image as it
    // is, unlike the read, which clears it.
    gMemImage.setByte(0x1000, 0x5A);
    frmMain_Commands::MnuEMg_Click();
    EXPECT_EQ(texts(), QStringList{portFailed()}) << "no question before the port";
    EXPECT_EQ(gMemImage.byte(0x1000), 0x5A);
    EXPECT_EQ(gCommOpType, 0);
}

TEST_F(RadioCommandTest, NoSecondSessionFromMenuToolbarOrTree)
{
    frmMain w;
    QTreeWidgetItem* leaf28 = nullptr;
    // Finds the tree leaf whose user data is "N28"; clicking it is the tree's route into a
    // session.
    for (QTreeWidgetItemIterator it(w.tvTreeView()); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == "N28")
            leaf28 = *it;
    ASSERT_NE(leaf28, nullptr);
    gRadioIdList[0].Valid = gContactList[0].Valid = gZoneList[0].Valid = 1;
    usePty();
    // With a session already marked as running, each of the entry points below must return without
    // any prompt or progress step and must leave gCommOpType unchanged.
    gCommOpType = 3; // an embedded-information read is running
    frmMain_Commands::mnuProRead_Click();
    frmMain_Commands::MnuProWrite_Click();
    frmMain_Commands::MnuEMg_Click();
    for (const char* key : {"TCommRead", "TCommWrite"})
        w.tbToolBar_ButtonClick(key);
    w.tvTreeView_NodeClick(leaf28);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(ui.runs, 0);
    EXPECT_EQ(gCommOpType, 3);
}
