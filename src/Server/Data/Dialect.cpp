#include "Server/Data/Dialect.h"

#include "Server/Data/SqlConnection.h"
#include "Server/Data/Store.h"

#include <QSqlQuery>

#include <string>

namespace {

// Raised by each change of the tables, with the steps that bring an older database up to it.
// 2: sessions and devices note when they were last used, so that unused ones expire; the ordering table also holds
// the children that the rules look records up by, and meta names the indexes that its rows were written for (the
// server rewrites them when its indexes differ). An older server must not write there.
constexpr int kSchemaVersion = 2;

// Every server on the database takes this lock for its batches, and for making the tables.
constexpr const char* kLockAll = "SELECT pg_advisory_xact_lock(4955463118602285645)";

QString Typed(QString sql, const Dialect& dialect)
{
    return sql.replace("$TEXT", dialect.text).replace("$REAL", dialect.real).replace("$INT", dialect.integer);
}

// The ordering table holds, for each indexed child of a record, its value as a sort key: one range of the index on
// (parent, child, rank, number, string, key) then answers a query in its order.
const char* const kTables[] = {
    "CREATE TABLE IF NOT EXISTS meta (name $TEXT PRIMARY KEY, value $TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS records (path $TEXT PRIMARY KEY, parent $TEXT NOT NULL, key $TEXT NOT NULL, "
    "value $TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS records_by_parent ON records (parent, key)",
    "CREATE TABLE IF NOT EXISTS ordering (path $TEXT NOT NULL, child $TEXT NOT NULL, parent $TEXT NOT NULL, "
    "key $TEXT NOT NULL, rank $INT NOT NULL, number $REAL NOT NULL, string $TEXT NOT NULL, PRIMARY KEY (path, child))",
    "CREATE INDEX IF NOT EXISTS ordering_by_value ON ordering (parent, child, rank, number, string, key)",
    "CREATE TABLE IF NOT EXISTS applied (uid $TEXT NOT NULL, write_id $TEXT NOT NULL, at $INT NOT NULL, "
    "PRIMARY KEY (uid, write_id))",
    "CREATE INDEX IF NOT EXISTS applied_by_time ON applied (at)",
    "CREATE TABLE IF NOT EXISTS accounts (uid $TEXT PRIMARY KEY, email $TEXT NOT NULL UNIQUE, hash $TEXT NOT NULL, "
    "created $INT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions (token_hash $TEXT PRIMARY KEY, uid $TEXT NOT NULL, created $INT NOT NULL, "
    "used $INT NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS devices (device $TEXT PRIMARY KEY, secret_hash $TEXT NOT NULL, created $INT NOT NULL, "
    "used $INT NOT NULL DEFAULT 0)",
};

// Version 1 knew nothing of use: each session and device counts as used when it was made.
const char* const kToVersion2[] = {
    "ALTER TABLE sessions ADD COLUMN used $INT NOT NULL DEFAULT 0",
    "UPDATE sessions SET used = created",
    "ALTER TABLE devices ADD COLUMN used $INT NOT NULL DEFAULT 0",
    "UPDATE devices SET used = created",
};

// Made once the tables are of the newest version.
const char* const kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (uid, used)",
    "CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions (used)",
    "CREATE INDEX IF NOT EXISTS devices_by_use ON devices (used)",
};

int StoredVersion(SqlConnection& connection)
{
    int version = 0;
    Statement read(connection, "SELECT value FROM meta WHERE name = 'version'");
    read.Read({}, [&](const QSqlQuery& row) { version = row.value(0).toInt(); });
    return version;
}

} // namespace

const Dialect& Dialect::Sqlite()
{
    static const Dialect dialect{"QSQLITE", "TEXT", "REAL", "INTEGER", "BEGIN IMMEDIATE", "", false};
    return dialect;
}

const Dialect& Dialect::Postgres()
{
    static const Dialect dialect{"QPSQL", "TEXT COLLATE \"C\"", "DOUBLE PRECISION", "BIGINT", "BEGIN", kLockAll, true};
    return dialect;
}

void PrepareSchema(SqlConnection& connection, const Dialect& dialect)
{
    connection.Execute(dialect.begin);
    if (!dialect.lockAll.isEmpty())
        connection.Execute(dialect.lockAll);
    for (const char* table : kTables)
        connection.Execute(Typed(table, dialect));

    const int version = StoredVersion(connection);
    if (version > kSchemaVersion) {
        connection.Execute("ROLLBACK");
        throw StoreError("its tables are of version " + std::to_string(version) + ", newer than this server's " +
                         std::to_string(kSchemaVersion));
    }
    if (version == 1)
        for (const char* step : kToVersion2)
            connection.Execute(Typed(step, dialect));
    if (version < kSchemaVersion)
        Statement(connection, "INSERT INTO meta (name, value) VALUES ('version', ?) "
                              "ON CONFLICT (name) DO UPDATE SET value = excluded.value")
            .Change({QString::number(kSchemaVersion)});
    for (const char* index : kIndexes)
        connection.Execute(Typed(index, dialect));
    connection.Execute("COMMIT");
}
