#include "platform/System.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform::sys {

bool startDetached(const QString& program, const QStringList& args)
{
    return QProcess::startDetached(program, args);
}

bool openDocument(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform::sys
