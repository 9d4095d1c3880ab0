#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QUrl>

/// The databases that the service tests run on: SQLite always, PostgreSQL when the test script has started one.
namespace Databases {

/// The server of PostgreSQL that the test script started, or empty.
QString PostgresServer();
/// A new, empty database on it, as a URL for --database.
QString FreshPostgres();
/// Points a connection at the server of a URL such as FreshPostgres gives, with its user; the database is the caller's.
void Address(QSqlDatabase& connection, const QUrl& url);

} // namespace Databases
