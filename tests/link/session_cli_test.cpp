// The headless driver against the simulated radio: a new codeplug, a write, a read and a resave
// that must give the same file back; writes refused or stopped.
#include "CodeplugSessionCli.h"
#include "HeldFifo.h"
#include "RadioSim.h"

#include "codeplug/ModInitData.h"
#include "codeplug/ModPreFile.h"
#include "codeplug/Tables.h"
#include "core/ModFunLang.h"
#include "core/ModMain.h"
#include "core/ModModel.h"
#include "core/ModShowFreFun.h"
#include "core/ModTestData.h"
#include "core/RunGlobals.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

QString T(long long id)
{
    return ModFunLang::GetLangText(id);
}

// The state of a fresh start of the China edition on a Chinese system, in English.
void freshStart()
{
    ModFunLang::SetLanguage(1);
    ResetRunGlobals();
    ResetCodeplugState();
    gSysLcidHex = QStringLiteral("804");
    gOsMajor = 10;
    gEditionText = QStringLiteral("Soft_China");
}

// A default codeplug with a radio ID and a zone (so the driver's write starts), changed, saved as
// the program saves it.
bool saveWritableCodeplug(const QString& path, const std::function<void()>& change)
{
    platform::RecordingPrompter quiet;
    platform::ScopedPrompter scoped(quiet);
    freshStart();
    gRadioModelCode = QStringLiteral("MR47K");
    if (!ModModel::ApplyBandCode(0))
        return false;
    ModInitData::InitAllTables();
    gRadioIdList[0].Valid = 1;
    gRadioIdList[0].Code = 1234567;
    gRadioIdList[0].Name = QStringLiteral("Base");
    gZoneList[0].Valid = 1;
    gZoneList[0].ZoneName = QStringLiteral("Home");
    gZoneList[0].MemberSet.CH_Count = 1;
    gZoneList[0].MemberSet.Members[0] = 0;
    change();
    return ModPreFile::SaveCodeplugFile(path);
}

// A channel the radio's memory cannot hold is refused, named, before any block is written; a
// write the radio stops answering after some blocks says the radio may be partly written.
TEST(SessionCli, WriteRefusesAnUnencodableChannelAndWarnsWhenStoppedMidway)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bad = dir.filePath("bad.rdt"), good = dir.filePath("good.rdt");
    ASSERT_TRUE(saveWritableCodeplug(bad, [] {
        ChannelRec& c = gChannelList[6];
        c.Valid = 1;
        c.Name = QStringLiteral("Hilltop");
        c.RX_Fre = 1000;
    }));
    ASSERT_TRUE(saveWritableCodeplug(good, [] {}));
    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());

    const std::vector<uint8_t> before = sim.readMemory(0x800000, 0x2100);
    CliRun r = runCli(dir, {"write", "--port", tty, bad});
    EXPECT_EQ(r.exitCode, 1);
    const QString channel = T(99620).arg(T(12000), u"7", u"Hilltop");
    EXPECT_TRUE(r.out.contains(channel + ": " + T(20010))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: " + T(2007) + "\n")) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(T(99409)));
    EXPECT_TRUE(sim.writtenBlocks().empty());
    EXPECT_EQ(sim.readMemory(0x800000, 0x2100), before);

    radiosim::Fault silence;
    ASSERT_TRUE(radiosim::parseFault("write@20:dead", &silence, &err)) << err;
    sim.addFault(silence);
    r = runCli(dir, {"write", "--port", tty, good});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains("message: " + T(2007) + " " + T(99409) + "\n")) << r.out.toStdString();
    EXPECT_EQ(r.out.count(T(99409)), 1);
    EXPECT_EQ(sim.writtenBlocks().size(), 19u);
    sim.stop();
}

// A codeplug holding channel names longer than the radio keeps (an older file's): the write is
// refused naming them and what the radio keeps, unless --accept-shortening; what the radio then
// holds reads back as named, and that read written back asks nothing.
TEST(SessionCli, WriteRefusesTextsTheRadioKeepsShorterUnlessAccepted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString yard = dir.filePath("yard.rdt"), back = dir.filePath("back.rdt");
    ASSERT_TRUE(saveWritableCodeplug(yard, [] {
        gChannelList[0].Name = QStringLiteral("Yard North");
        gChannelList[1].Valid = 1;
        gChannelList[1].Name = QStringLiteral("Yard Northwest");
    }));
    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());

    CliRun r = runCli(dir, {"write", "--port", tty, yard});
    EXPECT_EQ(r.exitCode, 1);
    const QString channel = T(99401).arg(T(12000));
    // (The code page it names is the command's system's.)
    EXPECT_TRUE(r.out.contains(T(98413).left(T(98413).indexOf(QStringLiteral("%2"))).arg(2))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(T(98414).arg(channel.arg(2), "Yard Northwest", "Yard Nor"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(T(98416))) << r.out.toStdString();
    EXPECT_TRUE(sim.writtenBlocks().empty());

    r = runCli(dir, {"write", "--port", tty, "--accept-shortening", yard});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(T(98416)));
    EXPECT_FALSE(sim.writtenBlocks().empty());
    r = runCli(dir, {"read", "--port", tty, back});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    r = runCli(dir, {"write", "--port", tty, back});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(T(98413).mid(2))) << r.out.toStdString();
    sim.stop();

    // What the radio kept, as the codeplug read back holds it.
    platform::RecordingPrompter quiet;
    platform::ScopedPrompter scoped(quiet);
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(back));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[0].Name), QStringLiteral("Yard Nor"));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gChannelList[1].Name), QStringLiteral("Yard Nor"));
    EXPECT_TRUE(runCli(dir, {"--help"}).out.contains("--accept-shortening"));
}

// A file holding what the open mends (a zone naming a channel twice, a name cut in half a GBK
// character by the save) opens headless too: the same lines are printed after "Load File OK", and
// resave and write go on with what they said. What the radio then holds reads back as told; a
// radio holding a zone that names a channel twice is told after "Read completed!".
TEST(SessionCli, AFileTheOpenMendsIsToldResavedAndWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bad = dir.filePath("bad.rdt"), out = dir.filePath("out.rdt"), back = dir.filePath("back.rdt");
    ASSERT_TRUE(saveWritableCodeplug(bad, [] {
        gChannelList[1].Valid = 1;
        gChannelList[1].Name = QStringLiteral("CH 002");
        gZoneList[0].MemberSet.CH_Count = 3;
        gZoneList[0].MemberSet.Members[1] = 0;
        gZoneList[0].MemberSet.Members[2] = 1;
        gZoneList[0].ZoneName = QStringLiteral("ABCDEFGHIJKLMNO频");
    }));
    const QString zone = T(99401).arg(T(12002), "1");
    const QString told = T(99693) + ' ' + T(99682).arg(zone, "ABCDEFGHIJKLMNO") + ' '
        + T(99690).arg(T(99620).arg(T(12002), "1", "ABCDEFGHIJKLMNO"), "1");
    CliRun r = runCli(dir, {"resave", bad, out});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Load File OK. " + told + "\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Save File OK")) << r.out.toStdString();
    r = runCli(dir, {"resave", out, dir.filePath("again.rdt")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.contains("message: Load File OK\n")) << "the resaved file opens without a word";

    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());
    r = runCli(dir, {"write", "--port", tty, bad});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Load File OK. " + told + "\n")) << r.out.toStdString();
    // Zone 1's members as the radio holds them: channels 1 and 2, then the end.
    const std::vector<uint8_t> members = sim.readMemory(0x1000000, 6);
    EXPECT_EQ(members, (std::vector<uint8_t>{0, 0, 1, 0, 0xFF, 0xFF}));
    r = runCli(dir, {"read", "--port", tty, back});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: " + T(2004) + "\n")) << "nothing to tell: " << r.out.toStdString();

    // A radio holding channel 1 twice in zone 1: the read tells it, and keeps it once.
    sim.writeMemory(0x1000000, {0, 0, 0, 0, 1, 0, 0xFF, 0xFF});
    r = runCli(dir, {"read", "--port", tty, back});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    const QString readTold = T(99694) + ' ' + T(99690).arg(T(99620).arg(T(12002), "1", "ABCDEFGHIJKLMNO"), "1");
    EXPECT_TRUE(r.out.contains("message: " + T(2004) + ' ' + readTold + "\n")) << r.out.toStdString();
    sim.stop();
    platform::RecordingPrompter quiet;
    platform::ScopedPrompter scoped(quiet);
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(back));
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 2);
    EXPECT_EQ(gZoneList[0].MemberSet.Members[1], 1);
}

// A radio whose contact holds the call alert "Ring+Vibrate", read headless where the Vibration
// accessory is off (as a fresh start has it): the read takes None and says so after "Read
// completed!", as the window does.
TEST(SessionCli, AReadTellsACallAlertItTakesAsNone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plain = dir.filePath("plain.rdt"), back = dir.filePath("back.rdt");
    ASSERT_TRUE(saveWritableCodeplug(plain, [] {
        ContactRec& c = gContactList[0];
        c.Valid = 1;
        c.Code = 4711;
        c.Name = QStringLiteral("Dispatch");
        c.Ring = 1;
    }));
    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());
    CliRun r = runCli(dir, {"write", "--port", tty, plain});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    ASSERT_EQ(sim.readMemory(0x2680027, 1), std::vector<uint8_t>{1}) << "contact 1's call alert";
    sim.writeMemory(0x2680027, {3});
    r = runCli(dir, {"read", "--port", tty, back});
    sim.stop();
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    const QString line = T(98460).arg(T(98417).arg(T(99620).arg(T(12005), "1", "Dispatch"), T(10502)), T(10556),
                                      T(10553));
    EXPECT_TRUE(r.out.contains("message: " + T(2004) + ' ' + T(99694) + ' ' + line + "\n")) << r.out.toStdString();
}

TEST(SessionCli, NewWriteReadResaveAgainstSimulatedRadio)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());
    const QString a = dir.filePath("a.rdt"), b = dir.filePath("b.rdt"), c = dir.filePath("c.rdt");

    CliRun r = runCli(dir, {"new", a});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("message: Save File OK"));

    // The default codeplug holds no radio ID, so the write is refused before any frame is sent.
    r = runCli(dir, {"write", "--port", tty, a});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.contains("Radio ID List")) << r.out.toStdString();

    r = runCli(dir, {"read", "--port", tty, b});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    r = runCli(dir, {"resave", b, c});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    QFile fb(b), fc(c);
    ASSERT_TRUE(fb.open(QIODevice::ReadOnly) && fc.open(QIODevice::ReadOnly));
    const QByteArray bytesB = fb.readAll();
    EXPECT_FALSE(bytesB.isEmpty());
    EXPECT_EQ(bytesB, fc.readAll());

    // Bad command lines and a missing port fail with 1.
    EXPECT_EQ(runCli(dir, {"read", b}).exitCode, 1);
    EXPECT_EQ(runCli(dir, {"write", "--port", dir.filePath("none"), a}).exitCode, 1);
    sim.stop();
}

// A mysetup.ini that is a FIFO or a link to a device does not hold up the driver's start.
TEST(SessionCli, SpecialMySetupFileDoesNotHangNew)
{
    for (const char* kind : {"fifo", "device link"}) {
        SCOPED_TRACE(kind);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir().mkpath(dir.filePath("user")));
        const QString setup = dir.filePath("user/mysetup.ini");
        std::optional<HeldFifo> fifo;
        if (QByteArray(kind) == "fifo")
            ASSERT_TRUE(fifo.emplace(setup).ok());
        else
            ASSERT_TRUE(QFile::link("/dev/zero", setup));
        const CliRun r = runCli(dir, {"new", dir.filePath("n.rdt")});
        EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
        if (fifo)
            EXPECT_EQ(fifo->unread(), HeldFifo::kBytes) << "nothing read from it or written into it";
        EXPECT_TRUE(QFile::exists(dir.filePath("n.rdt")));
    }
}

} // namespace

namespace {

// The codeplug the README writes to the simulated radio comes with the project: its own tools make
// it from the list files beside it (and make it byte for byte as it is kept), the simulated radio
// takes it, and a read gives its lists back.
TEST(SessionCli, FirstRadioCodeplugOfTheReadmeIsMadeWrittenAndReadBack)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString examples = QStringLiteral(T410_SOURCE_DIR "/examples");
    const QString kept = examples + QStringLiteral("/first-radio.rdt");
    const QString made = dir.filePath("made.rdt");
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CODEPLUG_SESSION"), QStringLiteral(CODEPLUG_SESSION_BIN));
    env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));  // whatever the locale
    script.setProcessEnvironment(env);
    script.start(QStringLiteral("sh"), {examples + QStringLiteral("/make-first-radio.sh"), made});
    ASSERT_TRUE(script.waitForFinished(120000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAll().toStdString();
    QFile keptFile(kept), madeFile(made);
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly) && madeFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(keptFile.readAll() == madeFile.readAll()) << "examples/first-radio.rdt is not what its script makes";

    radiosim::Simulator sim;
    std::string err;
    ASSERT_TRUE(sim.open(&err)) << err;
    sim.start();
    const QString tty = QString::fromStdString(sim.ttyPath());
    CliRun r = runCli(dir, {"write", "--port", tty, kept});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    const QString read = dir.filePath("read.rdt");
    r = runCli(dir, {"read", "--port", tty, read});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    sim.stop();

    platform::RecordingPrompter quiet;
    platform::ScopedPrompter scoped(quiet);
    freshStart();
    ASSERT_TRUE(ModPreFile::OpenCodeplugFile(read));
    QStringList channels;
    for (const ChannelRec& c : gChannelList)
        if (c.Valid > 0)
            channels << ModShowFreFun::RTrimNul(c.Name);
    EXPECT_EQ(channels, (QStringList{"Local FM", "DMR Talk", "Repeater"}));
    EXPECT_EQ(ModShowFreFun::RTrimNul(gZoneList[0].ZoneName), QStringLiteral("Home"));
    EXPECT_EQ(gZoneList[0].MemberSet.CH_Count, 3);
    EXPECT_EQ(gRadioIdList[0].Code, 1234567);
    EXPECT_EQ(ModShowFreFun::RTrimNul(gContactList[1].Name), QStringLiteral("Base"));
}

} // namespace
