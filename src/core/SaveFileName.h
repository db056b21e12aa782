#pragma once
// The save dialog of the program's files (codeplug, list files, the app database): a name typed
// without an extension gets the dialog's, so the Open and Import dialogs, which filter on it, show
// the file again. A name with any extension stays as typed.
#include <QString>

namespace SaveFileName {

// The extension of a dialog filter: that of its first "*.ext" pattern ("Codeplug Files (*.rdt)"
// gives "rdt", " (*.CSV *.csv)" gives "CSV"); "" when it has none.
QString DialogExtension(const QString& filter);
// path with "." and the filter's extension added when its file name has no extension.
QString WithDialogExtension(const QString& path, const QString& filter);
// Asks for a file name to save under (the prompter's save dialog) and adds the extension. When
// that names a file that exists, which the dialog could not warn about, asks whether to overwrite
// it (text 99114, OK and Cancel); Cancel there, or in the dialog, gives "".
QString Ask(const QString& title, const QString& dir, const QString& filter);

} // namespace SaveFileName
