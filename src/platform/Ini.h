#pragma once
// INI profile files with the rules of the Windows profile-string functions
// (not QSettings, which escapes values, reorders lines and reads UTF-8 only).
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform::ini {

namespace detail {
struct Parsed;
}

// Value of key in section: sections and keys match case-insensitively, the first match wins,
// blanks around key and value are trimmed and a value in matching quotes loses them.
// Comment lines (";") and lines before the first section are ignored; only the first section of
// a name is searched. Missing file, section or key gives def. Files are decoded as UTF-8.
// Parsed files are cached and re-read when their size or change time differs.
QString read(const QString& path, const QString& section, const QString& key, const QString& def = {});

// The same, cut as a Windows caller's buffer of bufferSize characters cuts it (at most
// bufferSize - 1 characters).
QString readLimited(const QString& path, const QString& section, const QString& key, const QString& def,
                    int bufferSize);

// Section names in file order (a repeated name once; empty when the file is missing).
QStringList sections(const QString& path);

// Keys of a section in file order (empty when the file or section is missing).
QStringList keys(const QString& path, const QString& section);

// Replaces the key in place, adds a missing key at the end of its section and a missing section
// at the end of the file, creates a missing file; every other line keeps its bytes and order.
// The file is replaced atomically. Returns false when the file cannot be written, or when the
// key is empty or a name or value would break the line structure (line break, "=" in the key,
// "]" in the section).
bool write(const QString& path, const QString& section, const QString& key, const QString& value);

// Drops any parsed copies kept for speed (files written behind the module's back).
void clearCache();

// A file parsed once and held in memory: its look-ups touch no file system. Taken from a missing
// file it is empty.
class Snapshot
{
public:
    Snapshot() = default;
    // As read() gave it when the snapshot was taken.
    QString value(const QString& section, const QString& key, const QString& def = {}) const;
    // Keys (as written) and values of the first section of the name, in file order, the first of
    // each key only (the ones read() finds); empty when the file or the section is missing.
    QList<QPair<QString, QString>> entries(const QString& section) const;

private:
    friend Snapshot snapshot(const QString& path);
    std::shared_ptr<const detail::Parsed> parsed_;
};
// Reads path now (or takes the parsed copy while the file is unchanged).
Snapshot snapshot(const QString& path);

// Moves on every clearCache() and every write(): whoever holds a snapshot takes a new one then.
quint64 generation();

} // namespace platform::ini
