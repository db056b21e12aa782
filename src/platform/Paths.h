#pragma once
// Where files live. Read-only assets sit in the program folder (the executable's folder, or
// T410_PROGRAM_DIR); files the program writes live in the per-user configuration folder
// (XDG, or T410_USER_DIR), seeded from the program folder's copy when missing there.
// Nothing else builds these paths.
#include <QString>

namespace platform::paths {

// Files the program writes, under their Windows names and formats.
enum class UserFile { MySetup, Setting, InitExt, DefaultChannel };

// Folder of the read-only assets: T410_PROGRAM_DIR, else the executable's folder.
QString programDir();
// The program folder setting as it stands (T410_PROGRAM_DIR; nullptr when unset): cheap, for
// those who keep paths below the program folder and must notice when it moves.
const char* programDirSetting();
// Per-user folder (created when missing): T410_USER_DIR, else $XDG_CONFIG_HOME/T410.
QString userDir();
// Path of a per-user file: mysetup.ini (seeded from language/mysetup.ini), Setting.ini, Init.EXT,
// Default.ini. A missing one is first copied from the program folder when it has one; the program
// folder is never written.
QString userFile(UserFile file);
// Path of a read-only asset below the program folder, e.g. "language/english.ini", "CountryData.ini".
QString asset(const QString& relativePath);

// Folder a file dialog opens in when nothing better is known: the folder last used (kept in the
// per-user settings) while it exists, else the user's documents folder, else home; never the
// working directory.
QString fileDialogFolder();
// Where a file dialog starts for dirOrName: an absolute path whose folder exists stays as it is;
// an empty one gives fileDialogFolder(), a bare or relative file name is placed in it.
QString fileDialogStart(const QString& dirOrName);
// Remembers the folder of a chosen file as the last used one.
void rememberFileFolder(const QString& chosenPath);

} // namespace platform::paths
