#pragma once
// The companion-app database export behind frm_dataExport: the schema, the 21 insert steps in one
// transaction with their progress values, and the command that writes the chosen file. The
// database is built in memory and replaces the file only when it is complete, so a failed export
// leaves an earlier file as it was.
#include <QString>
#include <array>
#include <functional>
#include <optional>

class DbConnection;

// One table of the app database and its CREATE statement.
struct AppDbTable
{
    const char* name;
    const char* create;
};
// The 44 tables in the order of creation.
extern const std::array<AppDbTable, 44> kAppDbTables;

namespace frm_dataExport_Logic {

// The product type the app expects beside the band code in its machine row.
inline constexpr char kMachineType[] = "T360R";
// The locale row the app's database library expects.
inline constexpr char kAndroidLocale[] = "en_US";

// One insert step: the progress value shown before it (-1: the bar is left as it is), the tables
// it fills (named in a failure message) and the operation.
struct InsertStep
{
    int progressBefore;
    const char* tables;
    bool (*run)(DbConnection& db);
};
extern const std::array<InsertStep, 21> kInsertSteps;
// Shown after the last step (the bar never reaches 100).
inline constexpr int kProgressAfterLastStep = 96;

using Progress = std::function<void(int value)>;

// Creates the 44 tables, then the machine row (band code, "T360R") and the android_metadata row,
// in one committed transaction. On failure nothing stays open (db.lastError() says why).
bool createDatabase(DbConnection& db, int bandCode);

// Runs the 21 insert steps in their order inside one transaction, showing each step's progress
// value before it and 96 after the last, then commits. On failure the transaction is rolled back
// and failedStep (when given) holds the 1-based step, 0 for the commit.
bool insert_data(DbConnection& db, const Progress& progress, int* failedStep = nullptr);

// Where an export stopped.
enum class Stage { Schema, Step, Commit, File };
struct ExportFailure
{
    Stage stage = Stage::Schema;
    int step = 0;   // 1..21 for Stage::Step
    QString error;  // SQLite's or the file system's reason
};

// The whole export into path from a new in-memory database: schema, rows, commit, file. nullopt
// when the complete database stands at path; otherwise path is untouched.
std::optional<ExportFailure> ExportDatabase(const QString& path, int bandCode, const Progress& progress = {});

// The message of a failure: where the export stopped and why.
QString FailureText(const ExportFailure& failure);

// Exports the codeplug in memory into path and reports the outcome: "Export Data to App is Ok"
// once the file stands there, or the failure message. True on success.
bool ExportToFile(const QString& path, const Progress& progress = {});

// The dialog's command: asks for the file (" (*.db3)"), then ExportToFile. A cancelled choice
// ends the command with nothing written. True when a file was written.
bool cmdCommand1_Click(const Progress& progress = {});

// Tests: a function run on every export's database after its tables exist and before the rows
// go in (to make a later statement fail); empty for none.
void SetAfterSchemaHook(std::function<void(DbConnection&)> hook);

} // namespace frm_dataExport_Logic
