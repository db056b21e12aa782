// File > New and Program > Read from Radio in the main window after a full codeplug was open: each
// gives the codeplug the headless tool gives, field for field and byte for byte, holding nothing
// of the codeplug before.
#include "CodeplugSessionCli.h"
#include "EveryField.h"
#include "../link/support/SimSessionFixture.h"
#include "RandomCodeplug.h"
#include "RecordDiff.h"
#include "support/MainWinFixture.h"

#include "codeplug/FileCommands.h"
#include "codeplug/ModPreFile.h"
#include "core/ModMain.h"
#include "link/LinkHooks.h"
#include "link/ModFun_Pro.h"
#include "link/ModCommFun.h"
#include "link/RadioSession.h"
#include "link/SessionUi.h"
#include "mainwin/ui/frmMain.h"
#include "memmap/ModComm.h"
#include "platform/Files.h"

#include <QAction>
#include <memory>

namespace {

using platform::Answer;

class NewCodeplugWindow : public MainWinFixture
{
protected:
    void SetUp() override
    {
        MainWinFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        gSysLcidHex = QStringLiteral("804");
        gOsMajor = 10;
        gRadioModelCode = QStringLiteral("MR47K");
        FileCommands::gSkipNewConfirm = 0;
        LinkHooks::resetHooks();
        ModComm::ResetCodecSteps();
        prevUi = setSessionUi(&ui);
    }
    void TearDown() override
    {
        sim.stop();
        setSessionUi(prevUi);
        LinkHooks::resetHooks();
        MainWinFixture::TearDown();
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void trigger(frmMain& w, const char* item) { w.findChild<QAction*>(QString::fromLatin1(item))->trigger(); }

    // A full codeplug as the editors leave one, saved as full.rdt; the codeplug then becomes one
    // of every field set otherwise (twins too), as a long run may leave it before the file is opened.
    void fullCodeplugThenEveryField(uint32_t seed)
    {
        randomcodeplug::Fill(seed, true);
        gOption.BhtPinCode = QStringLiteral("9876");
        gMdc.IdA = 0x1234;
        gAlarm.ZdcIdA = 77;
        gTone5.PttIdBegin.Valid = 1;
        gTone5.PttIdBegin.Tones = QStringLiteral("12345");
        ASSERT_TRUE(ModPreFile::SaveCodeplugFile(path("full.rdt")));
        everyfield::Fill(gCodeplug.work, seed);
        everyfield::Fill(gCodeplug.file, seed + 3);
        prompter.shown.clear();
    }
    // File > Open of full.rdt in the window: No to the unsaved-changes question.
    void openFull(frmMain& w)
    {
        prompter.answers = {Answer::No};
        prompter.fileNames = {path("full.rdt")};
        trigger(w, "mnuFileOpen");
        ASSERT_EQ(texts().last(), QStringLiteral("Load File OK"));
        ASSERT_EQ(gFileName, path("full.rdt"));
    }
    // File > Save As to name; its bytes.
    QByteArray saveAs(frmMain& w, const char* name)
    {
        prompter.fileNames = {path(name)};
        trigger(w, "mnuFileSaveAs");
        EXPECT_EQ(texts().last(), QStringLiteral("Save File OK"));
        return platform::files::readAll(path(name)).value_or(QByteArray());
    }
    // The codeplug of a fresh start of the program (band 0), through f.
    static std::unique_ptr<Codeplug> freshStart(const std::function<void()>& f = {})
    {
        ResetCodeplugState();
        EXPECT_TRUE(ModModel::ApplyBandCode(0));
        ModInitData::InitAllTables();
        if (f)
            f();
        return std::make_unique<Codeplug>(gCodeplug);
    }
    static void expectSame(const Codeplug& want, const Codeplug& got)
    {
        const QStringList work = recorddiff::DiffWhole(want.work, got.work);
        EXPECT_TRUE(work.isEmpty()) << work.join(u'\n').toStdString();
        const QStringList twins = recorddiff::DiffWhole(want.file, got.file);
        EXPECT_TRUE(twins.isEmpty()) << twins.join(u'\n').toStdString();
    }

    QTemporaryDir dir;
    radiosim::Simulator sim;
    HeadlessSessionUi ui;
    SessionUi* prevUi = nullptr;
};

TEST_F(NewCodeplugWindow, FileNewAfterAFullCodeplugIsTheHeadlessToolsNewCodeplug)
{
    ASSERT_NO_FATAL_FAILURE(fullCodeplugThenEveryField(4021));
    frmMain w;
    ASSERT_NO_FATAL_FAILURE(openFull(w));
    prompter.answers = {Answer::Ok};  // the confirmation of File New
    trigger(w, "mnuFileNew");
    EXPECT_EQ(texts().last(), ModFunLang::GetLangText(99112));
    EXPECT_EQ(gFileName, QStringLiteral("new.rdt"));
    const auto got = std::make_unique<Codeplug>(gCodeplug);
    const QByteArray saved = saveAs(w, "window-new.rdt");

    const CliRun cli = runCli(dir, {QStringLiteral("new"), path("cli-new.rdt")});
    ASSERT_EQ(cli.exitCode, 0) << cli.out.toStdString();
    const QByteArray headless = platform::files::readAll(path("cli-new.rdt")).value_or(QByteArray());
    ASSERT_FALSE(headless.isEmpty());
    EXPECT_TRUE(saved == headless) << "File > New saved differs from codeplug-session new";

    // Free slots, zone bars and twins too, which no file holds.
    expectSame(*freshStart(), *got);
}

TEST_F(NewCodeplugWindow, ReadInTheWindowAfterAFullCodeplugIsTheHeadlessRead)
{
    // The radio holds a codeplug of its own, written by the program.
    randomcodeplug::Fill(8123, true);
    gTone5.PttIdEnd.Valid = 1;
    gTone5.PttIdEnd.Tones = QStringLiteral("9876");
    ASSERT_NO_FATAL_FAILURE(startSim(sim));
    ASSERT_TRUE(RadioSession::WriteCodeplug());
    ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << texts().join(u'|').toStdString();

    ASSERT_NO_FATAL_FAILURE(fullCodeplugThenEveryField(515));
    frmMain w;
    ASSERT_NO_FATAL_FAILURE(openFull(w));
    prompter.answers = {Answer::Ok};  // the read's confirmation
    trigger(w, "mnuProRead");
    ASSERT_TRUE(ModFun_Pro::LastSessionOk()) << texts().join(u'|').toStdString();
    EXPECT_EQ(gFileName, QStringLiteral("new.rdt"));
    const auto got = std::make_unique<Codeplug>(gCodeplug);
    const QByteArray saved = saveAs(w, "window-read.rdt");

    const CliRun cli = runCli(dir, {QStringLiteral("read"), QStringLiteral("--port"), gCommPortNo, path("cli-read.rdt")});
    ASSERT_EQ(cli.exitCode, 0) << cli.out.toStdString();
    const QByteArray headless = platform::files::readAll(path("cli-read.rdt")).value_or(QByteArray());
    ASSERT_FALSE(headless.isEmpty());
    EXPECT_TRUE(saved == headless) << "the window's read saved differs from codeplug-session read";

    // Field for field, free slots and zone bars included: the read of a fresh start.
    expectSame(*freshStart([] { ASSERT_TRUE(RadioSession::ReadCodeplug()); }), *got);
}

} // namespace
