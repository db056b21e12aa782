#pragma once
// The list file format: title row and data rows of every list kind, and the export of one kind
// into one CSV file.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Mod_ListExport {

// A row that cannot be written as the format asks (a value overflowing its cell); the file fails.
struct RowError : std::runtime_error
{
    explicit RowError(const QString& reason) : std::runtime_error(reason.toStdString()), text(reason) {}
    QString text;
};

// Title row of the kind without the line end; "" outside 0..19. Reads gSameName and the feature flags.
QString WriteHeaderRow(int kind);
// Data row of record recordNumber (1-based) without the line end; "" when the record is not
// written. Throws RowError when a cell cannot be built.
QString WriteDataRow(int kind, long recordNumber);
// The cells of the title row, and of a record's data row (empty when the record is not
// written; throws RowError as WriteDataRow does).
QStringList HeaderCells(int kind);
QStringList DataCells(int kind, long recordNumber);
// Value text of a stored choice under a column of a kind ("" for what the tables do not list).
// While a file is written each text is worked out once per file.
QString GetValueText(int kind, int column, int value, int extra = 0);
// A stored choice no text stands for (a file or radio of other firmware may hold one) is written
// as the windows show it, "<value> (as stored)" in the file's language; the import reads such a
// text back as the value. KeptValueOf: the value of such a text, nullopt for any other text.
QString KeptValueText(long long value);
std::optional<long long> KeptValueOf(const QString& text);
// What a kept text holds ("0.0" of "0.0 (as stored)"), nullopt for any other text.
std::optional<QString> KeptTextOf(const QString& text);
// Cleaned name of a used roaming channel; "" for anything else.
QString GetRoamChannelName(int index);
// The quoted cells of a line joined by commas (embedded quotes doubled), a comma after the last
// when trailingComma.
QString JoinCells(const QStringList& cells, bool trailingComma = false);

// The whole file of a kind as text lines with CR LF, or throws RowError.
QString BuildFileText(int kind);
// The whole file of a kind in the code page of the codeplug: false, with reason, where a row
// cannot be written as the format asks or holds a character the code page cannot store.
// barRecord: the first record whose member names hold "|" (0: none).
bool MakeFile(int kind, QByteArray& bytes, QString& reason, long& barRecord);
// Writes one kind into path through a temporary file (the old file stays on any failure); shows
// "ExportToFileError---<kind>--<path>" (and the reason) and returns false on failure. Kinds the
// dialog does not offer are skipped (true).
bool ExportToFile(int kind, const QString& path);

// The paths of temporaries a failed write could not remove, as a message names them ("" for
// none): a line of their own each, below the words that say what they are.
QString LeftBehindText(const std::vector<QString>& paths);

// The file writer (atomic by default; a failure's reason also names the temporaries it could not
// remove); tests put in one that fails.
using FileWriter = std::function<bool(const QString& path, const QByteArray& data, QString* error)>;
FileWriter& fileWriter();
bool WriteFile(const QString& path, const QByteArray& data, QString* error = nullptr);

} // namespace Mod_ListExport
