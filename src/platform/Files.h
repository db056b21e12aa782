#pragma once
// Whole-file reading and atomic writing: a failed write leaves the earlier file intact.
// Every file the program reads goes through readAll, which takes regular files only: a FIFO or a
// device (also behind a link) would block or never end.
#include <QByteArray>
#include <QString>
#include <optional>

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
// given, or its folder) and the system's reason ("/x/out.rdt: Is a directory").
bool writeAtomic(const QString& path, const QByteArray& data, QString* error = nullptr, int mode = -1);

// Name prefix of the temporaries of target fileName (the random part follows).
QString temporaryPrefix(const QString& fileName);

} // namespace platform::files
