// Temporaries of targets whose names are too long to stand whole in a temporary's name: each
// target keeps its own, however much of their names two targets share.
#include "platform/Files.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A file as a write killed half way leaves it, old enough to count as stale on any file system.
QString leftBehind(const QTemporaryDir& dir, const QString& name)
{
    const QString p = dir.filePath(name);
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("half");
    EXPECT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
    f.close();
    return p;
}

TEST(TemporaryNames, LongNamesSharingTheirStartKeepTheirOwnTemporaries)
{
    QTemporaryDir dir;
    // Two names alike in the 242 bytes a temporary's name has room for, and one exactly that long.
    const QString start(242, u'n');
    const QString a = start + "A.rdt", b = start + "B.rdt";
    const QStringList prefixes{files::temporaryPrefix(a), files::temporaryPrefix(b), files::temporaryPrefix(start)};
    EXPECT_EQ(QSet<QString>(prefixes.begin(), prefixes.end()).size(), 3) << prefixes.join('\n').toStdString();
    for (const QString& p : prefixes)
        EXPECT_LE(QFile::encodeName(p).size() + 6, NAME_MAX) << p.toStdString();

    const QString ofA = leftBehind(dir, prefixes[0] + "Ab12Cd");
    const QString ofExact = leftBehind(dir, prefixes[2] + "Qq11rr");
    ASSERT_TRUE(files::writeAtomic(dir.filePath(b), "b"));
    ASSERT_TRUE(files::writeAtomic(dir.filePath(start), "s"));
    EXPECT_TRUE(QFile::exists(ofA)) << "the write of another target took it for its own";
    EXPECT_FALSE(QFile::exists(ofExact));
    ASSERT_TRUE(files::writeAtomic(dir.filePath(a), "a"));
    EXPECT_FALSE(QFile::exists(ofA)) << "the target's own write left it";
    EXPECT_EQ(files::readAll(dir.filePath(a)), QByteArray("a"));
    EXPECT_EQ(files::readAll(dir.filePath(b)), QByteArray("b"));
}

// A long name of characters beyond ASCII is cut at a character, never inside one.
TEST(TemporaryNames, ALongNameIsCutAtACharacter)
{
    QTemporaryDir dir;
    for (int n = 80; n <= 83; ++n) {
        const QString name = QString(n, QChar(0x4E00)) + ".CSV";  // three bytes a character
        const QString prefix = files::temporaryPrefix(name);
        EXPECT_FALSE(prefix.contains(QChar(0xFFFD))) << n;
        EXPECT_LE(QFile::encodeName(prefix).size() + 6, NAME_MAX) << n;
        ASSERT_TRUE(files::writeAtomic(dir.filePath(name), "x")) << n;
        EXPECT_EQ(files::readAll(dir.filePath(name)), QByteArray("x")) << n;
    }
}

} // namespace
