#pragma once
// Whole-file reading and atomic writing: a failed write leaves the earlier file intact.
// Every file the program reads goes through readAll, which takes regular files only: a FIFO or a
// device (also behind a link) would block or never end.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace platform::files {

// True when path is a regular file after following links.
bool isRegularFile(const QString& path);

// What a path is after following links.
enum class FileType { Missing, Regular, Folder, Pipe, Socket, Device, Other };
FileType typeOf(const QString& path);

// Whether writeAtomic could write path now: its folder exists and takes new files (tried by
// making and removing the temporary a write makes), its name fits the file system, and path is
// no folder or other file that is not a regular one. error (when given) receives why in the
// system's words, without the path ("No such file or directory", "File name too long").
bool canWrite(const QString& path, QString* error = nullptr);

// Makes the folder path and the folders above it that are missing; true when it stands as a
// folder then. error (when given) receives why in the system's words, without the path ("Not a
// directory" where a file stands in its place, "Permission denied").
bool makeFolder(const QString& path, QString* error = nullptr);

// Contents of the file, at most maxBytes of it when maxBytes >= 0; nullopt when it cannot be read
// or is not a regular file (after following links), error (when given) receiving why in the
// system's words. Nothing is read from anything else.
std::optional<QByteArray> readAll(const QString& path, qint64 maxBytes = -1, QString* error = nullptr);

// A regular file read piece by piece (for files too large to hold whole); the same refusal of
// anything that is not a regular file as readAll.
class StreamReader
{
public:
    explicit StreamReader(const QString& path);
    ~StreamReader();
    StreamReader(const StreamReader&) = delete;
    StreamReader& operator=(const StreamReader&) = delete;
    // False when the path could not be opened as a regular file.
    bool isOpen() const { return fd_ >= 0; }
    // Appends up to maxBytes to out; 0 at the end, -1 on a read error.
    qint64 read(QByteArray& out, qint64 maxBytes);
    // Back to the first byte.
    bool rewind();

private:
    int fd_ = -1;
};

// Writes through a temporary file beside the target and a rename. Never creates folders: a
// missing folder fails. A target that exists but is not a regular file fails too. Temporaries
// carry a fixed prefix and the target's name (a name too long for that: its start and a digest of
// it, so that no two targets share them), and are locked while their write runs; those a
// killed write left behind (no lock held) are removed before the next write of the same target,
// those of other targets and of writes in progress never. The new file takes mode (such as
// 0600 for a file only its owner may read) or, when mode is -1, the old file's permissions or
// those of any new file. On failure error (when given) says why: the path concerned (path as
// given, or its folder) and the system's reason ("/x/out.rdt: Is a directory"), and leftBehind
// (when given) receives the paths of temporaries the failed write could not remove (a folder
// made read-only while it ran).
bool writeAtomic(const QString& path, const QByteArray& data, QString* error = nullptr, int mode = -1,
                 std::vector<QString>* leftBehind = nullptr);

// One file of a set that is written together.
struct SetFile
{
    QString path;
    QByteArray data;
};
// What writing a set did: ok when every file holds its new contents. Otherwise failed is the
// first file that failed (its index in the set) and error why, as writeAtomic says it; replaced
// the files (their indexes, in order) that hold their new contents all the same.
struct SetWrite
{
    bool ok = false;
    int failed = -1;
    QString error;
    std::vector<int> replaced;
    std::vector<QString> leftBehind;  // temporaries that could not be removed, by path
};
// Writes a set of files so that it holds the new files or, where one of them cannot be written,
// the old ones: every file is written to its temporary first, and only when all of them are
// written is each renamed over its target. A rename that fails then (rare: the folder changed in
// between) leaves that file as it was; the others are renamed still. Each file as writeAtomic
// writes it otherwise (links followed, the old file's permissions kept).
SetWrite writeAtomicSet(const std::vector<SetFile>& files);

// Tests: an error (an errno value) that a step of a write of target takes instead of its own; 0
// lets the step run. Both writeAtomic and writeAtomicSet ask it. Empty: no faults. Remove is the
// removal of the temporary of a write that failed: a fault keeps the temporary.
enum class WriteStep { Data, Rename, Remove };
using WriteFault = std::function<int(const QString& target, WriteStep step)>;
void setWriteFault(WriteFault fault);

// Name prefix of the temporaries of target fileName (the random part follows).
QString temporaryPrefix(const QString& fileName);

} // namespace platform::files
