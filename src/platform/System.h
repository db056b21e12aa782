#pragma once
// Starting other programs and opening documents, without waiting.
#include <QString>
#include <QStringList>

namespace platform::sys {

// Starts program with args without waiting; false when it cannot be started.
bool startDetached(const QString& program, const QStringList& args = {});
// Opens a document (help file) with the desktop's viewer.
bool openDocument(const QString& path);

} // namespace platform::sys
