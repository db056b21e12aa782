// The headless driver against the simulated radio: a new codeplug, a write, a read and a resave
// that must give the same file back.
#include "CodeplugSessionCli.h"
#include "HeldFifo.h"
#include "RadioSim.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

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
