#include "platform/Files.h"

#include "platform/SystemError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

namespace {

constexpr char kTempMarker[] = ".T410~";
constexpr char kCutTempMarker[] = ".T410#";  // of a name too long to be kept whole
constexpr int kRandomPart = 6;           // mkstemp's XXXXXX
constexpr qint64 kStaleAfterSeconds = 60; // a write in progress is never that old

QString systemError(int err)
{
    return platform::systemReason(err);
}

// The temporary's name prefix in file-system bytes: the marker and the target's name, then ".".
// A name too long for prefix and random part to fit a file name keeps its start, followed by a
// digest of the whole name, behind a marker of its own: two targets whose names share their
// start must not take each other's temporaries for their own.
QByteArray prefixBytes(const QString& fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    const int room = NAME_MAX - 1 - kRandomPart;
    if (static_cast<int>(sizeof(kTempMarker)) - 1 + name.size() <= room)
        return QByteArray(kTempMarker) + name + '.';
    const QByteArray digest = QCryptographicHash::hash(name, QCryptographicHash::Sha256).toHex().left(24);
    QByteArray start = name.left(room - (static_cast<int>(sizeof(kCutTempMarker)) - 1) - 1 - digest.size());
    // Not ending inside a character.
    while (!start.isEmpty() && (static_cast<unsigned char>(start.back()) & 0xC0) == 0x80)
        start.chop(1);
    if (!start.isEmpty() && static_cast<unsigned char>(start.back()) >= 0xC0)
        start.chop(1);
    return QByteArray(kCutTempMarker) + start + '~' + digest + '.';
}

// Removes temporaries of fileName in dir that a killed write left: the program's prefix, a random
// part of mkstemp's length, a regular file that no write holds locked. Where the file system
// cannot tell (no locks), only those not changed for a minute go.
void removeStaleTemporaries(const QString& dir, const QString& fileName)
{
    const QByteArray prefix = prefixBytes(fileName);
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    const QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : names) {
        const QByteArray bytes = QFile::encodeName(name);
        if (!bytes.startsWith(prefix) || bytes.size() != prefix.size() + kRandomPart)
            continue;
        const QByteArray full = QFile::encodeName(dir) + '/' + bytes;
        const int fd = ::open(full.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st;
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fd >= 0)
                ::close(fd);
            continue;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0
            || (errno != EWOULDBLOCK && QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec, Qt::UTC) < limit))
            ::unlink(full.constData());
        ::close(fd);
    }
}

// A new temporary from tmpl, locked for as long as fd or a duplicate of it stays open, so that no
// other write takes it for a killed one; -1 on failure (errno set).
int createLockedTemporary(QByteArray& tmpl)
{
    const QByteArray pattern = tmpl;
    for (int attempt = 0; attempt < 10; ++attempt) {
        tmpl = pattern;
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            return -1;
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::flock(fd, LOCK_EX);
        // Another write may have removed it before the lock was taken: then take a new one.
        struct stat st;
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// The file a write to path replaces: links followed, so that a link keeps pointing at the data.
QString finalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

bool writeAllBytes(int fd, const QByteArray& data)
{
    const char* p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(qMin<qint64>(left, 1 << 30)));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

} // namespace

bool isRegularFile(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

FileType typeOf(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileType::Missing;
    if (S_ISREG(st.st_mode))
        return FileType::Regular;
    if (S_ISDIR(st.st_mode))
        return FileType::Folder;
    if (S_ISFIFO(st.st_mode))
        return FileType::Pipe;
    if (S_ISSOCK(st.st_mode))
        return FileType::Socket;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return FileType::Device;
    return FileType::Other;
}

bool canWrite(const QString& path, QString* error)
{
    auto fail = [error](int err) {
        if (error)
            *error = err == 0 ? QStringLiteral("Not a regular file") : systemError(err);
        return false;
    };
    // The checks writeAtomic makes before it writes, in the same order.
    const QString target = finalTarget(path);
    const QString dir = QFileInfo(target).absolutePath();
    if (!QFileInfo(dir).isDir())
        return fail(QFileInfo::exists(dir) ? ENOTDIR : ENOENT);
    // A name the file system cannot hold (too long) is refused by the rename only, after the write.
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    const long nameMax = ::pathconf(QFile::encodeName(dir).constData(), _PC_NAME_MAX);
    if (nameMax > 0 && name.size() > nameMax)
        return fail(ENAMETOOLONG);
    struct stat st;
    if (::stat(QFile::encodeName(target).constData(), &st) != 0 && errno != ENOENT)
        return fail(errno);
    switch (typeOf(target)) {
    case FileType::Missing:
    case FileType::Regular: break;
    case FileType::Folder: return fail(EISDIR);
    default: return fail(0);
    }
    // The new file is made beside the old one and renamed over it: the folder must take it.
    if (::access(QFile::encodeName(dir).constData(), W_OK | X_OK) != 0)
        return fail(errno);
    // Some folders take no new file whatever their permissions say (/proc, a read-only mount): the
    // temporary the write would make is made and removed again.
    QByteArray tmpl = QFile::encodeName(dir) + '/' + prefixBytes(QFileInfo(target).fileName()) + QByteArray(kRandomPart, 'X');
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return fail(errno);
    ::close(fd);
    ::unlink(tmpl.constData());
    return true;
}

bool makeFolder(const QString& path, QString* error)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // Each folder from the top down: made where missing, refused where a file stands in its place.
    qsizetype at = full.startsWith(QLatin1Char('/')) ? 1 : 0;
    for (;;) {
        const qsizetype slash = full.indexOf(QLatin1Char('/'), at);
        const QString part = slash < 0 ? full : full.left(slash);
        if (!part.isEmpty()) {
            int err = 0;
            if (const FileType type = typeOf(part); type != FileType::Folder && type != FileType::Missing)
                err = ENOTDIR;
            else if (type == FileType::Missing && ::mkdir(QFile::encodeName(part).constData(), 0777) != 0 && errno != EEXIST)
                err = errno;
            else if (typeOf(part) != FileType::Folder)
                err = ENOTDIR;  // made by another in the meantime, as something else
            if (err != 0) {
                if (error)
                    *error = systemError(err);
                return false;
            }
        }
        if (slash < 0)
            return true;
        at = slash + 1;
    }
}

StreamReader::StreamReader(const QString& path)
{
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd_ >= 0 && (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
}

StreamReader::~StreamReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

qint64 StreamReader::read(QByteArray& out, qint64 maxBytes)
{
    if (fd_ < 0)
        return -1;
    const qsizetype old = out.size();
    out.resize(old + maxBytes);
    for (;;) {
        const ssize_t n = ::read(fd_, out.data() + old, static_cast<size_t>(maxBytes));
        if (n < 0 && errno == EINTR)
            continue;
        out.resize(old + (n > 0 ? n : 0));
        return n;
    }
}

bool StreamReader::rewind()
{
    return fd_ >= 0 && ::lseek(fd_, 0, SEEK_SET) == 0;
}

std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes, QString* error)
{
    auto fail = [error](const QString& why) -> std::optional<QByteArray> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Opened without blocking (a FIFO would wait for a writer), then checked on the open file
    // itself, so nothing swapped in between is read either.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(systemError(errno));
    struct stat st;
    const bool known = ::fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const int err = errno;
        ::close(fd);
        return fail(!known ? systemError(err) : S_ISDIR(st.st_mode) ? systemError(EISDIR)
                                                                    : QStringLiteral("Not a regular file"));
    }
    // Read straight into the array, which is not cleared first: a large file costs the program no
    // copy of its own. A byte more than fstat says leaves room to find the end without growing the
    // array; a file that grew since is read on, in steps of 64 KiB.
    QByteArray data;
    const qint64 want = maxBytes >= 0 ? qMin<qint64>(maxBytes, st.st_size) : st.st_size;
    data.resize(maxBytes < 0 || want < maxBytes ? want + 1 : want);
    qint64 got = 0;
    bool ok = true;
    while (maxBytes < 0 || got < maxBytes) {
        if (got == data.size())
            data.resize(maxBytes < 0 ? got + 65536 : qMin<qint64>(got + 65536, maxBytes));
        const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    const int readErr = errno;
    ::close(fd);
    if (!ok)
        return fail(systemError(readErr));
    data.truncate(got);
    return data;
}

QString temporaryPrefix(const QString& fileName)
{
    return QFile::decodeName(prefixBytes(fileName));
}

namespace {

WriteFault& writeFault()
{
    static WriteFault f;
    return f;
}

// The error a test puts in for this step of a write of target, else 0.
int faultFor(const QString& target, WriteStep step)
{
    return writeFault() ? writeFault()(target, step) : 0;
}

// A new file written beside its target, not yet renamed over it.
struct Temporary
{
    QString target;
    QByteArray name;
    int lock = -1;  // holds the lock until the rename is done

    void unlock()
    {
        if (lock >= 0)
            ::close(lock);
        lock = -1;
    }
    // Removes the temporary; one the folder no longer lets go (made read-only meanwhile) is kept
    // in leftBehind, by path, for the caller to name.
    void drop(std::vector<QString>* leftBehind)
    {
        if (!name.isEmpty()) {
            const int fault = faultFor(target, WriteStep::Remove);
            if ((fault != 0 || (::unlink(name.constData()) != 0 && errno != ENOENT)) && leftBehind)
                leftBehind->push_back(QFile::decodeName(name));
        }
        name.clear();
        unlock();
    }
};

// Writes data into a new temporary beside the file path names (links followed), with the mode
// writeAtomic gives it; on failure nothing is left behind and error says why.
bool writeTemporary(const QString& path, const QByteArray& data, int mode, Temporary& tmp, QString* error,
                    std::vector<QString>* leftBehind)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Every reason names the path it concerns, in the system's words.
    auto failAt = [&](const QString& at, int err) { return fail(at + QStringLiteral(": ") + systemError(err)); };
    const QString target = finalTarget(path);
    const QFileInfo info(target);
    const QString dir = info.absolutePath();
    if (!QFileInfo(dir).isDir())
        return failAt(dir, QFileInfo::exists(dir) ? ENOTDIR : ENOENT);
    struct stat old;
    const bool exists = ::stat(QFile::encodeName(target).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return failAt(path, EISDIR);
    if (exists && !S_ISREG(old.st_mode))
        return fail(QStringLiteral("%1: not a regular file").arg(path));

    removeStaleTemporaries(dir, info.fileName());

    QByteArray tmpl = QFile::encodeName(dir) + '/' + prefixBytes(info.fileName()) + QByteArray(kRandomPart, 'X');
    const int fd = createLockedTemporary(tmpl);
    if (fd < 0)
        return failAt(path, errno);  // the folder exists: it takes no file of that name
    // Holds the lock past the close (whose error counts) until the rename is done.
    tmp.lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    tmp.name = tmpl;
    tmp.target = target;
    // The new file gets the mode asked for, else the old one's permissions or those of any new file.
    mode_t newMode;
    if (mode >= 0) {
        newMode = static_cast<mode_t>(mode) & 07777;
    } else if (exists) {
        newMode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        newMode = 0666 & ~mask;
    }
    ::fchmod(fd, newMode);

    const int fault = faultFor(target, WriteStep::Data);
    const bool written = fault == 0 && writeAllBytes(fd, data);
    const int writeErr = fault != 0 ? fault : errno;
    const bool synced = written && ::fsync(fd) == 0;
    const int syncErr = errno;
    const bool closed = ::close(fd) == 0;
    const int closeErr = errno;
    if (!written || !synced || !closed) {
        tmp.drop(leftBehind);
        return failAt(path, !written ? writeErr : !synced ? syncErr : closeErr);
    }
    return true;
}

// The temporary renamed over its target; dropped either way.
bool renameTemporary(const QString& path, Temporary& tmp, QString* error, std::vector<QString>* leftBehind)
{
    const int fault = faultFor(tmp.target, WriteStep::Rename);
    if (fault != 0 || ::rename(tmp.name.constData(), QFile::encodeName(tmp.target).constData()) != 0) {
        const int err = fault != 0 ? fault : errno;
        tmp.drop(leftBehind);
        if (error)
            *error = path + QStringLiteral(": ") + systemError(err);
        return false;
    }
    tmp.name.clear();
    tmp.unlock();
    return true;
}

} // namespace

bool writeAtomic(const QString& path, const QByteArray& data, QString* error, int mode, std::vector<QString>* leftBehind)
{
    Temporary tmp;
    return writeTemporary(path, data, mode, tmp, error, leftBehind) && renameTemporary(path, tmp, error, leftBehind);
}

SetWrite writeAtomicSet(const std::vector<SetFile>& files)
{
    SetWrite result;
    std::vector<Temporary> temporaries(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!writeTemporary(files[i].path, files[i].data, -1, temporaries[i], &result.error, &result.leftBehind)) {
            result.failed = static_cast<int>(i);
            for (std::size_t j = 0; j < i; ++j)
                temporaries[j].drop(&result.leftBehind);
            return result;
        }
    }
    // Every file is written: only renames are left, and each that fails leaves its file as it was.
    for (std::size_t i = 0; i < files.size(); ++i) {
        QString why;
        if (renameTemporary(files[i].path, temporaries[i], &why, &result.leftBehind)) {
            result.replaced.push_back(static_cast<int>(i));
        } else if (result.failed < 0) {
            result.failed = static_cast<int>(i);
            result.error = why;
        }
    }
    result.ok = result.failed < 0;
    return result;
}

void setWriteFault(WriteFault fault)
{
    writeFault() = std::move(fault);
}

} // namespace platform::files
