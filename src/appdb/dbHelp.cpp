/*
 * Wraps the SQLite C API in two classes. DbConnection owns one sqlite3 handle and keeps the latest
 * error text. DbResult owns one prepared statement and a pointer back to the connection that made
 * it, so its failures land in that connection's lastError(). A statement is bound, stepped, then
 * reset and cleared, so one DbResult serves row after row. SaveToFile copies the finished database
 * out as one serialized image.
 */
#include "appdb/dbHelp.h"

#include "core/ModFunLang.h"
#include "platform/Files.h"

#include <charconv>
#include <sqlite3.h>
#include <utility>

// ---- DbResult ----

DbResult::DbResult(DbResult&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), owner_(std::exchange(other.owner_, nullptr))
{
}

DbResult& DbResult::operator=(DbResult&& other) noexcept
{
    if (this != &other) {
        // The statement held so far is finalized before the other's is taken over, so none leaks.
        // The moved-from object is left empty and its destructor then does nothing.
        Finish();
        stmt_ = std::exchange(other.stmt_, nullptr);
        owner_ = std::exchange(other.owner_, nullptr);
    }
    return *this;
}

DbResult::~DbResult()
{
    Finish();
}

bool DbResult::takesValues(int count)
{
    // The count must match exactly. Insert with 3 values on a statement of 2 parameters fails with
    // "3 values for a statement that takes 2", before anything is bound.
    if (stmt_ && sqlite3_bind_parameter_count(stmt_) == count)
        return true;
    // An invalid result from a failed Query has no owner, so it fails quietly and lastError()
    // keeps the prepare error.
    return owner_ ? owner_->fail(QStringLiteral("%1 values for a statement that takes %2")
                                     .arg(count)
                                     .arg(stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0))
                  : false;
}

void DbResult::bindInt(int index, int64_t value)
{
    sqlite3_bind_int64(stmt_, index, value);
}

void DbResult::bindReal(int index, double value)
{
    // Every real passes through RoundReal15 first, so 0.1 + 0.2 is stored as 0.3.
    sqlite3_bind_double(stmt_, index, dbHelp::RoundReal15(value));
}

void DbResult::bindText(int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
    // this returns.
    sqlite3_bind_text(stmt_, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool DbResult::Step()
{
    if (!stmt_)
        return owner_ ? owner_->fail(QStringLiteral("no statement")) : false;
    // A SELECT's first row also counts as success, but its columns are never read and only one
    // step is taken.
    const int rc = sqlite3_step(stmt_);
    // Reset and clear come before the result is judged, so the statement is ready for the next row
    // with no stale values, even after a refused one.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return true;
    return owner_->failSqlite("step");
}

void DbResult::Finish()
{
    if (stmt_)
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

// ---- DbConnection ----

DbConnection::~DbConnection()
{
    if (db_)
        sqlite3_close_v2(db_);
}

bool DbConnection::fail(const QString& what)
{
    error_ = what;
    // Always false, so callers can write return fail(...).
    return false;
}

bool DbConnection::failSqlite(const char*)
{
    // The argument is not kept; the text is SQLite's latest message for this connection.
    return fail(db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("no database"));
}

bool DbConnection::OpenMemory()
{
    // Reopening drops the earlier database with all its tables.
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    const int rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even on failure. Its message is read before it is
        // closed; with no handle, sqlite3_errstr gives the text for the code.
        const QString why = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db_)
            sqlite3_close_v2(db_);
        db_ = nullptr;
        return fail(why);
    }
    // Nothing may read a double-quoted text as a string: values are always bound.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    return true;
}

bool DbConnection::Execute(const char* sql)
{
    DbResult st = Query(sql);
    // sqlite3_prepare_v2 compiles only the first statement of sql. st finalizes it on return.
    return st.valid() && st.Step();
}

DbResult DbConnection::Query(const char* sql)
{
    if (!db_) {
        fail(QStringLiteral("no database"));
        return {};
    }
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK || !stmt) {
        failSqlite("prepare");
        if (stmt)
            sqlite3_finalize(stmt);
        return {};
    }
    return DbResult(stmt, this);
}

bool DbConnection::BeginTrans()
{
    return Execute("BEGIN");
}

bool DbConnection::CommitTrans()
{
    return Execute("COMMIT");
}

void DbConnection::RollbackTrans()
{
    // sqlite3_get_autocommit is nonzero when no transaction is open, so ROLLBACK runs only inside
    // one. Its result is ignored.
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool DbConnection::SaveToFile(const QString& path)
{
    if (!db_)
        return fail(QStringLiteral("no database"));
    // The whole database as the bytes of its file, then one atomic write: a temporary beside the
    // target, renamed over it once every byte is on disk.
    sqlite3_int64 size = 0;
    // Flags 0 make SQLite return a fresh copy, which is copied into image and freed at once.
    unsigned char* bytes = sqlite3_serialize(db_, "main", &size, 0);
    if (!bytes)
        return failSqlite("serialize");
    const QByteArray image(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sqlite3_free(bytes);
    // The file carries the programming password, the Bluetooth PIN and the keys: owner only.
    QString why;
    std::vector<QString> left;
    if (!platform::files::writeAtomic(path, image, &why, 0600, &left)) {
        // Temporaries the folder would not let go (made read-only meanwhile) are named.
        why = ModFunLang::QuotedReason(why);
        // The message is the quoted reason; when temporaries remain, language text 99680 follows,
        // then each path quoted on its own line.
        if (!left.empty())
            why += QLatin1Char('\n') + ModFunLang::GetLangText(99680);
        for (const QString& p : left)
            why += QLatin1Char('\n') + ModFunLang::QuotedPath(p);
        return fail(why);
    }
    return true;
}

// ---- dbHelp ----

namespace dbHelp {

std::unique_ptr<DbConnection> OpenMemoryDb(QString* error)
{
    auto db = std::make_unique<DbConnection>();
    // On failure the connection is destroyed on return, after its error is copied out.
    if (!db->OpenMemory()) {
        if (error)
            *error = db->lastError();
        return nullptr;
    }
    return db;
}

double RoundReal15(double value)
{
    char buf[64];
    // to_chars and from_chars ignore the locale. For example, 0.30000000000000004 becomes "0.3",
    // which is read back as 0.3. If reading fails, rounded keeps the original value.
    const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    double rounded = value;
    std::from_chars(buf, end, rounded);
    return rounded;
}

} // namespace dbHelp
