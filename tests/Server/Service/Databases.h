#pragma once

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

} // namespace Databases
