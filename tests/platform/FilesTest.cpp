#include "EnvGuard.h"
#include "HeldFifo.h"
#include "platform/BinaryIO.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/SystemError.h"
#include "platform/UserSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// The process in another locale for one test; the earlier one comes back.
class ScopedLocale
{
public:
    explicit ScopedLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr))
    {
        guard_.set("LANGUAGE", nullptr);  // gettext would take its languages over the locale's
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    bool ok() const { return ok_; }

private:
    std::string saved_;
    EnvGuard guard_;
    bool ok_ = false;
};

// Under a GBK locale the C library writes its reasons in GBK: they read as under the same
// language in UTF-8, in every message that names a path with the system's reason.
TEST(Files, SystemReasonsReadInTheEncodingOfTheLocale)
{
    QString expected;
    {
        const ScopedLocale utf8("zh_CN.UTF-8");
        if (utf8.ok())
            expected = QString::fromUtf8(std::strerror(ENOENT));
    }
    const ScopedLocale gbk("zh_CN.GBK");
    if (!gbk.ok())
        GTEST_SKIP() << "the locale zh_CN.GBK is not generated (scripts/install-deps generates it)";
    const QByteArray raw(std::strerror(ENOENT));
    if (QString::fromLatin1(raw) == QString::fromUtf8(raw))
        GTEST_SKIP() << "the C library has no Chinese messages here";
    const QString reason = systemReason(ENOENT);
    EXPECT_FALSE(reason.contains(QChar(0xFFFD))) << reason.toStdString();
    if (!expected.isEmpty())
        EXPECT_EQ(reason.toStdString(), expected.toStdString());
    else
        EXPECT_TRUE(reason.contains(QStringLiteral("文件"))) << reason.toStdString();

    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(files::readAll(dir.filePath("missing.rdt"), -1, &error));
    EXPECT_EQ(error, reason);
    EXPECT_FALSE(files::writeAtomic(dir.filePath("a/b.rdt"), "x", &error));
    EXPECT_EQ(error, dir.filePath("a") + ": " + reason);
    EXPECT_FALSE(files::canWrite(dir.filePath("a/b.rdt"), &error));
    EXPECT_EQ(error, reason);
}

// Text for a terminal: GBK under a GBK locale, a character GBK lacks written as its code (one for
// all its bytes); UTF-8 under the plain "C" locale and a UTF-8 one.
TEST(Files, TextForTheTerminalIsInTheEncodingOfTheLocale)
{
    const QString text = QString::fromUtf8("名\U0001F600z");
    {
        const ScopedLocale c("C");
        ASSERT_TRUE(c.ok());
        EXPECT_EQ(toLocaleText(text), text.toUtf8());
    }
    {
        const ScopedLocale utf8("C.UTF-8");
        if (utf8.ok())
            EXPECT_EQ(toLocaleText(text), text.toUtf8());
    }
    const ScopedLocale gbk("zh_CN.GBK");
    if (!gbk.ok())
        GTEST_SKIP() << "the locale zh_CN.GBK is not generated (scripts/install-deps generates it)";
    EXPECT_EQ(toLocaleText(text), QByteArray("\xC3\xFB<U+1F600>z"));
    EXPECT_EQ(toLocaleText(QStringLiteral("\"Zoë\" as UTF-8")), QByteArray("\"Zo<U+00EB>\" as UTF-8"));
    EXPECT_EQ(toLocaleText(QStringLiteral("plain")), QByteArray("plain"));
}

TEST(Files, WriteAtomicReplacesAndNeverCreatesFolders)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("a/b/c.bin");
    QString err;
    // A missing folder fails and nothing is created.
    EXPECT_FALSE(files::writeAtomic(p, QByteArray("one"), &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("a/b")));
    ASSERT_TRUE(files::writeAtomic(p, QByteArray("one"), &err)) << err.toStdString();
    ASSERT_TRUE(files::writeAtomic(p, QByteArray("\0two", 4)));
    EXPECT_EQ(files::readAll(p), QByteArray("\0two", 4));
    EXPECT_EQ(QDir(dir.filePath("a/b")).entryList(QDir::Files), QStringList{"c.bin"}); // no temporaries left
    EXPECT_EQ(files::readAll(dir.filePath("missing")), std::nullopt);
}

// readAll reads into the array it returns: every length around its 64 KiB steps, with and without
// a limit below, at and above the length, gives the file's bytes (or their start) exactly; a file
// whose size the system does not know beforehand (under /proc) is read whole too.
TEST(Files, ReadAllGivesEveryLengthExactly)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("r.bin");
    for (const qint64 size : {0, 1, 65535, 65536, 65537, 200001}) {
        QByteArray bytes(size, '\0');
        for (qint64 i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7 + 3) & 0xFF);
        ASSERT_TRUE(files::writeAtomic(p, bytes));
        for (const qint64 limit : {qint64(-1), qint64(0), qint64(3), size - 1, size, size + 1, size + 65536}) {
            if (limit < -1)
                continue;
            SCOPED_TRACE(testing::Message() << size << " bytes, limit " << limit);
            const auto got = files::readAll(p, limit);
            ASSERT_TRUE(got);
            EXPECT_TRUE(*got == (limit < 0 ? bytes : bytes.left(limit)));
        }
    }
    const auto status = files::readAll(QStringLiteral("/proc/self/status"));
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->startsWith("Name:")) << status->left(40).toStdString();
    EXPECT_TRUE(status->endsWith('\n'));
}

TEST(Files, WriteAtomicKeepsTheOldModeUnlessOneIsGiven)
{
    QTemporaryDir dir;
    const QString p = dir.filePath("m.bin");
    const auto mode = [&] {
        struct stat st{};
        return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    ASSERT_TRUE(files::writeAtomic(p, "a", nullptr, 0640));
    EXPECT_EQ(mode(), 0640);
    ASSERT_TRUE(files::writeAtomic(p, "b"));
    EXPECT_EQ(mode(), 0640);
    ASSERT_TRUE(files::writeAtomic(p, "c", nullptr, 0600));
    EXPECT_EQ(mode(), 0600);
    EXPECT_EQ(files::readAll(p), QByteArray("c"));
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

// FIFOs and devices would block or never end: refused without reading them, also behind a link,
// and nothing is written over or into them.
TEST(Files, SpecialFilesAreRefusedWithoutReading)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    const HeldFifo held(fifo);
    ASSERT_TRUE(held.ok());
    const QString zeroLink = dir.filePath("zero.rdt");
    ASSERT_TRUE(QFile::link("/dev/zero", zeroLink));
    for (const QString& p : {fifo, QString("/dev/zero"), QString("/dev/urandom"), zeroLink, dir.path()}) {
        EXPECT_FALSE(files::isRegularFile(p)) << p.toStdString();
        EXPECT_EQ(files::readAll(p), std::nullopt) << p.toStdString();
        EXPECT_EQ(files::readAll(p, 16), std::nullopt) << p.toStdString();
    }
    QString err;
    EXPECT_FALSE(files::writeAtomic(fifo, "x", &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(files::writeAtomic(zeroLink, "x"));
    EXPECT_EQ(held.unread(), HeldFifo::kBytes);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"pipe", "zero.rdt"}));

    // A link to a regular file is read and written through.
    const QString real = dir.filePath("real.bin");
    ASSERT_TRUE(files::writeAtomic(real, "abcdef"));
    ASSERT_TRUE(QFile::link(real, dir.filePath("link.bin")));
    EXPECT_EQ(files::readAll(dir.filePath("link.bin")), QByteArray("abcdef"));
    EXPECT_EQ(files::readAll(dir.filePath("link.bin"), 3), QByteArray("abc"));
    ASSERT_TRUE(files::writeAtomic(dir.filePath("link.bin"), "new"));
    EXPECT_TRUE(QFileInfo(dir.filePath("link.bin")).isSymLink());
    EXPECT_EQ(files::readAll(real), QByteArray("new"));
}

// A write killed half way leaves its temporary: recognised by its name and removed before the next
// write of the same target, however young; one a write in progress holds and other targets' stay.
TEST(Files, StaleTemporariesOfTheTargetAreRemoved)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("x.rdt");
    const QString prefix = files::temporaryPrefix("x.rdt");
    EXPECT_TRUE(prefix.contains("x.rdt"));
    const auto make = [&](const QString& name, int ageSeconds) {
        const QString p = dir.filePath(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(68440, 'k'));
        f.close();
        const QDateTime when = QDateTime::currentDateTime().addSecs(-ageSeconds);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
        return p;
    };
    const QString stale = make(prefix + "Ab12Cd", 120);
    const QString fresh = make(prefix + "Zz99yy", 0);  // a save killed a moment ago
    const QString held = make(prefix + "Qq11rr", 120);
    const QString other = make(files::temporaryPrefix("y.rdt") + "Ab12Cd", 120);
    const QString notOurs = make("x.rdt.Ab12Cd", 120); // another program's naming
    // A write in progress holds its temporary locked.
    const int lock = ::open(QFile::encodeName(held).constData(), O_RDONLY);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(::flock(lock, LOCK_EX), 0);
    ASSERT_TRUE(files::writeAtomic(target, "data"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(QFile::exists(held));
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_TRUE(QFile::exists(notOurs));
    EXPECT_EQ(files::readAll(target), QByteArray("data"));
    ::close(lock);
    ASSERT_TRUE(files::writeAtomic(target, "more"));
    EXPECT_FALSE(QFile::exists(held));

    // A very long target name still gives a valid temporary name.
    const QString longName = QString(250, 'n') + ".rdt";
    ASSERT_TRUE(files::writeAtomic(dir.filePath(longName), "long"));
    EXPECT_EQ(files::readAll(dir.filePath(longName)), QByteArray("long"));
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
    ASSERT_TRUE(QDir().mkpath(prog.filePath("language")));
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
