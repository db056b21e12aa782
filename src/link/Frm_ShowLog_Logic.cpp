/*
 * Splits the gLogCount log lines into pages of PageLines each and builds each page's numbered
 * entries from Mod_Log::LogLine.
 */
#include "link/Frm_ShowLog_Logic.h"

#include "link/Mod_Log.h"

namespace Frm_ShowLog_Logic {

int PageCount()
{
    return static_cast<int>(gLogCount / PageLines) + 1;
}

QStringList PageEntries(int page)
{
    QStringList out;
    if (page < 0)
        return out;
    const int64_t first = int64_t(page) * PageLines;
    // With gLogCount 2500, page 2 covers 2000 to 2499; a page past the end gets last below first
    // and stays empty.
    const int64_t last = std::min<int64_t>(first + PageLines, gLogCount) - 1;
    for (int64_t i = first; i <= last; ++i)
        out.append(QString::number(i) + QLatin1String("--") + Mod_Log::LogLine(i));
    return out;
}

} // namespace Frm_ShowLog_Logic
