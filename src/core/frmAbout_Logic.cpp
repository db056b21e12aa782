/*
 * Builds the About box's version text; the dotted-string form splits its parts and hands them to
 * the numeric form.
 */
#include "core/frmAbout_Logic.h"

#include <QStringList>

namespace frmAbout_Logic {

QString VersionNumberText(int major, int minor, int revision)
{
    return QString::number(major) + u'.' + QString::number(minor) + QString::number(revision);
}

QString VersionNumberText(const QString& dottedVersion)
{
    const QStringList parts = dottedVersion.split(u'.');
    // A part that is absent or not a number counts 0, so "1.x" gives "1.00".
    auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    return VersionNumberText(part(0), part(1), part(2));
}

} // namespace frmAbout_Logic
