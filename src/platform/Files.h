#pragma once
// Whole-file reading and atomic writing: a failed write leaves the earlier file intact.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::files {

// Contents of the file; nullopt when it cannot be read.
std::optional<QByteArray> readAll(const QString& path);
// Writes through a temporary file and a rename. On failure error (when given) says why.
bool writeAtomic(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace platform::files
