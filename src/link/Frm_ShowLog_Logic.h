#pragma once
// The trace viewer's paging without widgets: 1,000 lines a page, entries "i--line".
#include <QStringList>

namespace Frm_ShowLog_Logic {

constexpr int PageLines = 1000;

// gLogCount \ 1000 + 1.
int PageCount();
// Entries of page p: "i--line" for i from p x 1000 to the smaller of (p + 1) x 1000 - 1 and gLogCount - 1.
QStringList PageEntries(int page);

} // namespace Frm_ShowLog_Logic
