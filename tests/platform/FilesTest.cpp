#include "EnvGuard.h"
#include "platform/BinaryIO.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

namespace {

TEST(Files, WriteAtomicReplacesAndCreatesFolders)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("a/b/c.bin");
    QString err;
    ASSERT_TRUE(files::writeAtomic(p, QByteArray("one"), &err)) << err.toStdString();
    ASSERT_TRUE(files::writeAtomic(p, QByteArray("\0two", 4)));
    EXPECT_EQ(files::readAll(p), QByteArray("\0two", 4));
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files), QStringList{"c.bin"}); // no temporaries left
    EXPECT_EQ(files::readAll(dir.filePath("missing")), std::nullopt);
}

TEST(Files, FailedWriteLeavesOldFileByteIdentical)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("keep.ini");
    const QByteArray old("[S]\r\nk=v\r\n\xD6\xD0");
    ASSERT_TRUE(files::writeAtomic(p, old));

    // The parent path is a file: nothing can be written there.
    QString err;
    EXPECT_FALSE(files::writeAtomic(p + "/child", "x", &err));
    EXPECT_FALSE(err.isEmpty());

    // A write that fails half way: the file-size limit stops the temporary file after 4 KiB.
    {
        struct rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        err.clear();
        const bool ok = files::writeAtomic(p, QByteArray(100000, 'x'), &err);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldSignal);
        EXPECT_FALSE(ok);
        EXPECT_FALSE(err.isEmpty());
    }
    EXPECT_EQ(files::readAll(p), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.ini"}); // temporary removed

    // A folder that cannot take the temporary file (root ignores permissions, so skip then).
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(files::writeAtomic(p, "new"));
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(files::readAll(p), old);
    }
}

TEST(BinaryIO, RoundTripAndReadPastEnd)
{
    LeWriter w;
    w.u8(0xAB);
    w.i16(-2);
    w.i32(0x12345678);
    w.f64(430.12345);
    w.bytes("xyz", 3);
    EXPECT_EQ(w.data().left(7), QByteArray("\xAB\xFE\xFF\x78\x56\x34\x12", 7));

    LeReader r(w.data());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.i32(), 0x12345678);
    EXPECT_EQ(r.f64(), 430.12345);
    EXPECT_EQ(r.remaining(), 3);
    EXPECT_TRUE(r.ok());

    EXPECT_EQ(r.i32(), 0); // only 3 bytes left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.pos(), 15);
    EXPECT_EQ(r.u8(), 0); // the error is sticky
    EXPECT_FALSE(r.ok());

    LeReader r2(QByteArray("abc"));
    EXPECT_EQ(r2.bytes(4), QByteArray());
    EXPECT_FALSE(r2.ok());
    LeReader r3(QByteArray("abc"));
    r3.skip(-1);
    EXPECT_FALSE(r3.ok());
    LeReader r4(QByteArray("abc"), 5);
    EXPECT_EQ(r4.remaining(), 0);
    EXPECT_EQ(r4.u8(), 0);
    EXPECT_FALSE(r4.ok());
}

TEST(Paths, UserFilesAreSeededFromProgramFolderOnly)
{
    QTemporaryDir prog, user;
    EnvGuard env;
    env.set("T410_PROGRAM_DIR", prog.path().toUtf8().constData());
    env.set("T410_USER_DIR", (user.path() + "/cfg").toUtf8().constData());
    ASSERT_TRUE(files::writeAtomic(prog.filePath("language/mysetup.ini"), "[language]\r\nSkin=1\r\n"));
    ASSERT_TRUE(files::writeAtomic(prog.filePath("Init.EXT"), QByteArray(100, '\1')));
    QFile::setPermissions(prog.filePath("Init.EXT"), QFileDevice::ReadOwner);

    EXPECT_EQ(paths::programDir(), prog.path());
    EXPECT_EQ(paths::asset("language/english.ini"), prog.path() + "/language/english.ini");
    EXPECT_EQ(paths::userDir(), user.path() + "/cfg");
    EXPECT_TRUE(QDir(user.path() + "/cfg").exists());

    const QString mysetup = paths::userFile(paths::UserFile::MySetup);
    EXPECT_EQ(mysetup, user.path() + "/cfg/mysetup.ini");
    EXPECT_EQ(files::readAll(mysetup), QByteArray("[language]\r\nSkin=1\r\n"));
    const QString ext = paths::userFile(paths::UserFile::InitExt);
    EXPECT_EQ(files::readAll(ext), QByteArray(100, '\1'));
    EXPECT_TRUE(QFileInfo(ext).isWritable()); // a read-only template still gives a writable copy

    // An existing user file is never replaced by the template.
    ASSERT_TRUE(files::writeAtomic(mysetup, "mine"));
    paths::userFile(paths::UserFile::MySetup);
    EXPECT_EQ(files::readAll(mysetup), QByteArray("mine"));

    // No template: the path is given, nothing is created.
    EXPECT_EQ(paths::userFile(paths::UserFile::Setting), user.path() + "/cfg/Setting.ini");
    EXPECT_FALSE(QFile::exists(user.path() + "/cfg/Setting.ini"));
    EXPECT_EQ(paths::userFile(paths::UserFile::DefaultChannel), user.path() + "/cfg/Default.ini");
}

TEST(UserSettings, StoresUnderGroupAndKey)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_EQ(usersettings::value("Main", "Left", 7).toInt(), 7);
    usersettings::setValue("Main", "Left", 120);
    EXPECT_EQ(usersettings::value("Main", "Left").toInt(), 120);
    EXPECT_TRUE(QFile::exists(dir.filePath("T410/T410.conf")));
}

} // namespace
