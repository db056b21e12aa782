#pragma once
// Texts of the About box that need no widgets.
#include <QString>

namespace frmAbout_Logic {

// Version number as the About box shows it: major "." minor with the revision written directly
// after the minor (1, 0, 3 give "1.03"; 2, 1, 15 give "2.115").
QString VersionNumberText(int major, int minor, int revision);
// The same from a dotted version such as "1.0.3" (missing parts count 0).
QString VersionNumberText(const QString& dottedVersion);

} // namespace frmAbout_Logic
