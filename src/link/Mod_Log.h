#pragma once
// The in-memory traffic trace of radio sessions: status lines with the time of day and one line
// per frame sent or per read of the port. Callers add lines only while gCommLogOn is set.
#include <QString>
#include <cstdint>
#include <vector>

extern int64_t gLogCount; // lines held; the next line goes to index gLogCount

namespace Mod_Log {

// Most lines the trace holds (indexes 0 to 0x800000).
constexpr int64_t MaxLines = 0x800001;

// Forgets every line.
void ClearLog();
// Adds "text:" followed by the current time of day in the system's long time format.
void AddLogText(const QString& text);
// Adds "PC Tx:" (direction 0) or "PC Rx:" (1) and each byte as two upper-case hex digits and a
// blank. The four programming-password bytes of a password-block frame are shown as "**".
void AddLogFrame(const uint8_t* bytes, int count, int direction);
// Line i (0 <= i < gLogCount); "" outside.
QString LogLine(int64_t i);

// The frame line AddLogFrame would add, without adding it.
QString FrameLine(const uint8_t* bytes, int count, int direction);

} // namespace Mod_Log
