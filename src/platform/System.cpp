/*
 * Opens documents through the replaceable opener(), else by handing a local file URL to
 * QDesktopServices.
 */
#include "platform/System.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform::sys {

Opener& opener()
{
    static Opener o;
    return o;
}

bool openDocument(const QString& path)
{
    if (const Opener& o = opener())
        return o(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform::sys
