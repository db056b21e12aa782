#pragma once
// Writing the default channel template, and the header test that list import uses to recognise
// the wide group-list layout.
#include <QString>

namespace Mod_Data_Version {

// Writes gDefaultChannel to Default.ini atomically (a failed write keeps the earlier file); no
// message. True when written.
bool SaveDefaultChannel();

// True when header occurs within language text OTHER 11515, case-sensitive (an empty text never
// holds a header; an empty header lies in any non-empty text).
bool IsWideImportHeader(const QString& header);

} // namespace Mod_Data_Version
