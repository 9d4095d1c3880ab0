#pragma once

#include <QString>

/// The databases that the service tests run on: SQLite always, PostgreSQL when the test script has started one.
namespace Databases {

/// The server of PostgreSQL that the test script started, or empty.
QString PostgresServer();
/// A new, empty database on it, as a URL for --database.
QString FreshPostgres();

} // namespace Databases
