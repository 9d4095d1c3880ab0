#pragma once

#include <QSqlDatabase>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <string>

/// The databases that the service tests run on: SQLite always, PostgreSQL when the test script has started one.
enum class Database { SQLite, PostgreSQL };

namespace Databases {

std::string NameOf(const ::testing::TestParamInfo<Database>& info);
/// What the server's --database is for a test on it: empty for SQLite, a fresh PostgreSQL, or none when no
/// PostgreSQL runs.
std::optional<QString> For(Database database);

/// The server of PostgreSQL that the test script started, or empty.
QString PostgresServer();
/// A new, empty database on it, as a URL for --database.
QString FreshPostgres();
/// A connection of the test's own, under `name`, to a server's database: the PostgreSQL at `postgresUrl`, or when that
/// is empty the SQLite in `dataFolder`. Throws when it can't be opened.
QSqlDatabase Connect(const QString& name, const QString& postgresUrl, const QString& dataFolder);

} // namespace Databases
