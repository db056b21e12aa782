#pragma once
// Runs the built codeplug-session program in a temporary folder of its own (per-user files
// inside it, the GBK code page, an English system unless the test names another with T410_LCID)
// and collects its exit code and printed output.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

struct CliRun
{
    int exitCode = -1;  // -1 when it crashed or did not end
    QString out;        // its output read as UTF-8
    QByteArray bytes;   // the same as written (a GBK locale's terminal gets GBK)
    QString err;        // what it printed on its error output, read as UTF-8
};

// A run that has not ended after timeoutMs is killed (and counts as failed). env is set last
// (a Western code page, another program folder).
inline CliRun runCodeplugSession(const QString& program, const QTemporaryDir& dir, const QStringList& args,
                                 int timeoutMs = 60000, const QList<std::pair<QString, QString>>& extraEnv = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("T410_USER_DIR"), dir.filePath(QStringLiteral("user")));
    env.insert(QStringLiteral("T410_ANSI_CP"), QStringLiteral("936"));
    // The tests read its messages in English: on a Chinese PC it would speak Chinese.
    if (!env.contains(QStringLiteral("T410_LCID")))
        env.insert(QStringLiteral("T410_LCID"), QStringLiteral("409"));
    for (const auto& [name, value] : extraEnv)
        env.insert(name, value);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(timeoutMs));
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    const QByteArray bytes = p.readAllStandardOutput();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(bytes), bytes,
            QString::fromUtf8(p.readAllStandardError())};
}

#ifdef CODEPLUG_SESSION_BIN
// The program this test was built with.
inline CliRun runCli(const QTemporaryDir& dir, const QStringList& args, int timeoutMs = 60000,
                     const QList<std::pair<QString, QString>>& extraEnv = {})
{
    return runCodeplugSession(QStringLiteral(CODEPLUG_SESSION_BIN), dir, args, timeoutMs, extraEnv);
}
#endif
