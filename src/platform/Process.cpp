/*
 * Starts detached processes through the replaceable starter(), falling back to QProcess when none
 * is set.
 */
#include "platform/System.h"

#include <QProcess>

namespace platform::sys {

Starter& starter()
{
    static Starter s;
    return s;
}

bool startDetached(const QString& program, const QStringList& args)
{
    if (const Starter& s = starter())
        return s(program, args);
    return QProcess::startDetached(program, args);
}

} // namespace platform::sys
