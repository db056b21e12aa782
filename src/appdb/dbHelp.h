#pragma once
// A thin layer over the SQLite 3 C API for the companion-app database: an in-memory connection,
// prepared statements reused row after row, transactions and the copy of the whole database into
// a file. Every value that comes from the codeplug goes in through bound parameters.
#include "core/FixedText.h"
#include "core/ModShowFreFun.h"

#include <QByteArray>
#include <QString>
#include <concepts>
#include <cstdint>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

class DbConnection;

// One prepared statement. Insert(values...) binds the values left to right to the statement's
// parameters, runs it once and resets it for the next row.
class DbResult
{
public:
    DbResult() = default;
    DbResult(DbResult&& other) noexcept;
    DbResult& operator=(DbResult&& other) noexcept;
    DbResult(const DbResult&) = delete;
    DbResult& operator=(const DbResult&) = delete;
    ~DbResult();

    // True when the statement was prepared.
    bool valid() const { return stmt_ != nullptr; }

    // Integers as stored (a Byte 255 stays 255, -1 stays -1).
    template <std::integral T>
    void bind(int index, T value) { bindInt(index, static_cast<int64_t>(value)); }
    // Reals rounded to 15 significant digits (what the companion app has always been given).
    void bind(int index, double value) { bindReal(index, value); }
    // Fixed-length codeplug texts cleaned as everywhere else (trailing blanks, then cut at NUL).
    template <std::size_t N>
    void bind(int index, const FixedText<N>& text) { bindText(index, ModShowFreFun::RTrimNul(text)); }
    void bind(int index, const QString& text) { bindText(index, text); }
    void bind(int index, const char* text) { bindText(index, QString::fromUtf8(text)); }

    // Binds values to parameters 1, 2, ... and runs the statement once; false when the database
    // refused the row (the connection's lastError() says why).
    template <class... Values>
    bool Insert(const Values&... values)
    {
        if (!takesValues(static_cast<int>(sizeof...(Values))))
            return false;
        int index = 0;
        (bind(++index, values), ...);
        return Step();
    }

    // Runs the statement once with the values bound so far, then resets it.
    bool Step();
    // Releases the statement.
    void Finish();

private:
    friend class DbConnection;
    DbResult(sqlite3_stmt* stmt, DbConnection* owner) : stmt_(stmt), owner_(owner) {}
    bool takesValues(int count);
    void bindInt(int index, int64_t value);
    void bindReal(int index, double value);
    void bindText(int index, const QString& text);

    sqlite3_stmt* stmt_ = nullptr;
    DbConnection* owner_ = nullptr;
};

// One SQLite connection. Every operation returns false on failure and keeps SQLite's error text
// in lastError().
class DbConnection
{
public:
    DbConnection() = default;
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;
    ~DbConnection();

    // Opens a new, empty database in memory.
    bool OpenMemory();
    // Prepares and runs one complete statement that takes no parameters.
    bool Execute(const char* sql);
    // Prepares a statement for repeated use; an invalid result on failure.
    DbResult Query(const char* sql);
    bool BeginTrans();
    bool CommitTrans();
    // Rolls back an open transaction; nothing happens when none is open.
    void RollbackTrans();
    // Writes the whole database to path as an owner-only file that replaces path in one rename
    // (a folder is never created). On failure path is untouched and no temporary file is left.
    bool SaveToFile(const QString& path);

    QString lastError() const { return error_; }
    sqlite3* handle() const { return db_; }

private:
    friend class DbResult;
    bool fail(const QString& what);
    bool failSqlite(const char* what);

    sqlite3* db_ = nullptr;
    QString error_;
};

namespace dbHelp {

// A new connection with an empty in-memory database; null when SQLite cannot open one (error,
// when given, says why).
std::unique_ptr<DbConnection> OpenMemoryDb(QString* error = nullptr);

// value rounded to 15 significant digits: the "%.15g" text read back, whatever the locale.
double RoundReal15(double value);

} // namespace dbHelp
