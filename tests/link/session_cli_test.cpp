// The headless driver against the simulated radio: a new codeplug, a write, a read and a resave
// that must give the same file back.
#include "RadioSim.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun
{
    int exitCode = -1;
    QString out;
};

CliRun runCli(const QTemporaryDir& dir, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("T410_USER_DIR"), dir.filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("T410_ANSI_CP"), QStringLiteral("936"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(QStringLiteral(CODEPLUG_SESSION_BIN), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput())};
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

} // namespace
