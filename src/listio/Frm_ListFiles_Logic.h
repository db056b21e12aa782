#pragma once
// What the import and export windows do, without widgets: file filters, the flows of their
// buttons and the questions around them. The windows gather paths and call these.
#include <QString>
#include <array>
#include <functional>

namespace Frm_Import_Logic {

// What an import does when it would change more than its files say (a reference settled by a
// fallback, fields a left-out column resets, a list a file without records empties): ask (No the
// default), refuse naming the changes, or go on; the end message names them either way.
enum class ChangesPolicy { Ask, Refuse, Accept };
void SetChangesPolicy(ChangesPolicy policy);

// Where the end message of a completed import goes: shown at once (the window), or held for the
// caller (the headless session), which shows it only once the codeplug is written, so that it
// never tells of an import that was not saved.
void SetEndMessageHeld(bool held);
// The end message held since the last import; empty when none.
QString HeldEndMessage();

// Open-dialog filter of a kind's button: the caption without "&" and the CSV patterns; contacts and
// roaming channels also offer downloaded contact lists (*.cgi).
QString Filter(int kind);
// Filter of list index files.
QString ListFilter();
// Import of the files in the path boxes (blank boxes skipped). True when the import completed
// (the window unloads); false when a conflict prompt stopped it or its changes were declined
// (nothing committed).
bool ImportPaths(const std::array<QString, 20>& paths);
// Import of a list index file after the Yes/No question; true when it completed.
bool ImportList(const QString& path);
// The report question after an import; Yes runs showReport.
void AskShowConflicts();
// The report window (the dialog installs it; tests replace it).
std::function<void()>& conflictReport();

} // namespace Frm_Import_Logic

namespace Frm_Export_Logic {

// Save-dialog filter of a kind's button (CSV only).
QString Filter(int kind);
// Export of the kinds whose path box is not blank; then "Export Complete!" or the failed files.
void ExportPaths(const std::array<QString, 20>& paths);
// Export of a whole set after the Yes/No question; true when it ran (the window unloads).
bool ExportList(const QString& path);

} // namespace Frm_Export_Logic
