#pragma once
// The File menu's commands (New, Open, Save, Save As) and the question about unsaved changes
// before closing, free of widgets: every question and file choice goes through platform::prompt(),
// so the main window only forwards its menu items here.
#include <QString>
#include <cstdint>

namespace FileCommands {

extern int16_t gSkipNewConfirm;  // True only while Settings > Initialise runs File New

// How a save command ended.
enum class SaveOutcome { Saved, Cancelled, Failed };

// Text 9001 of section MSG: the unsaved-changes question.
QString UnsavedQuestionText();
// Filter of the codeplug file dialogs: text 99116 and "(*.rdt)".
QString FileFilter();
// Folder the Open and Save As dialogs start in: the current codeplug file's, else the folder last
// used, the documents folder or home (platform::paths::fileDialogFolder).
QString StartFolder();

// File New: the unsaved-changes question when changed (Yes saves first; No and Cancel go on),
// the confirmation 99112 unless gSkipNewConfirm, then the default codeplug.
void FileNew();
// File Open: question 99115 when changed (Yes saves first, Cancel stops), the open dialog, the load.
void FileOpen();
// File Save: Save As when untitled; else the confirmation with the file's name, then the save.
SaveOutcome FileSave();
// File Save As: the save dialog preset with gFileName's name in StartFolder(), then the save under
// the chosen name.
SaveOutcome FileSaveAs();
// Asked before the main window closes: false when the close must not happen (Cancel at the
// question, or the save chosen with Yes failed, so the edits are not lost).
bool QueryClose();

} // namespace FileCommands
