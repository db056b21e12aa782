#pragma once
// Reads an app database back through the SQLite C API, as the companion app would.
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

// Readable failure output for the texts read back.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class AppDbReader
{
public:
    // Opens path read-only; ok() tells whether it opened as a database.
    explicit AppDbReader(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    // Reads an open connection (not closed here).
    explicit AppDbReader(sqlite3* db) : db_(db), owned_(false) {}
    ~AppDbReader()
    {
        if (db_ && owned_)
            sqlite3_close(db_);
    }
    AppDbReader(const AppDbReader&) = delete;
    AppDbReader& operator=(const AppDbReader&) = delete;

    bool ok() const { return db_ != nullptr; }

    // Every row of a query, each column as text ("NULL" for none).
    QList<QStringList> rows(const QString& sql) const
    {
        QList<QStringList> out;
        sqlite3_stmt* st = nullptr;
        if (!db_ || sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << "query failed: " << sql.toStdString() << ": " << (db_ ? sqlite3_errmsg(db_) : "no db");
            return out;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const unsigned char* t = sqlite3_column_text(st, c);
                row << (t ? QString::fromUtf8(reinterpret_cast<const char*>(t)) : QStringLiteral("NULL"));
            }
            out << row;
        }
        sqlite3_finalize(st);
        return out;
    }
    // The first column of every row.
    QStringList column(const QString& sql) const
    {
        QStringList out;
        for (const QStringList& r : rows(sql))
            out << r.value(0);
        return out;
    }
    // The first column of the first row.
    QString scalar(const QString& sql) const { return column(sql).value(0); }
    long long count(const QString& table) const
    {
        return scalar(QStringLiteral("select count(*) from ") + table).toLongLong();
    }

private:
    sqlite3* db_ = nullptr;
    bool owned_ = true;
};
