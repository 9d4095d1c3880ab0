#include "Databases.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <stdexcept>

std::string Databases::NameOf(const ::testing::TestParamInfo<Database>& info)
{
    return info.param == Database::SQLite ? "SQLite" : "PostgreSQL";
}

std::optional<QString> Databases::For(Database database)
{
    if (database == Database::SQLite)
        return QString();
    if (PostgresServer().isEmpty())
        return std::nullopt;
    return FreshPostgres();
}

QString Databases::PostgresServer()
{
    return qEnvironmentVariable("KREVELON_TEST_POSTGRES");
}

namespace {

QSqlDatabase PostgresConnection(const QString& name, const QUrl& url, const QString& database)
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QPSQL", name);
    const QUrlQuery query(url);
    connection.setHostName(query.hasQueryItem("host") ? query.queryItemValue("host") : url.host());
    if (url.port() > 0)
        connection.setPort(url.port());
    connection.setUserName(url.userName());
    connection.setPassword(url.password());
    connection.setDatabaseName(database);
    if (!connection.open())
        throw std::runtime_error("Can't reach the test's PostgreSQL: " + connection.lastError().text().toStdString());
    return connection;
}

} // namespace

QSqlDatabase Databases::Connect(const QString& name, const QString& postgresUrl, const QString& dataFolder)
{
    if (!postgresUrl.isEmpty())
        return PostgresConnection(name, QUrl(postgresUrl), QUrl(postgresUrl).path().mid(1));
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
    connection.setDatabaseName(dataFolder + "/krevelon.db");
    if (!connection.open())
        throw std::runtime_error("Can't open the server's SQLite: " + connection.lastError().text().toStdString());
    return connection;
}

QString Databases::FreshPostgres()
{
    QUrl url(PostgresServer());
    const QString name = "service_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    {
        QSqlDatabase admin = PostgresConnection(name, url, "postgres");
        QSqlQuery create(admin);
        if (!create.exec("CREATE DATABASE " + name))
            throw std::runtime_error("Can't make a database: " + create.lastError().text().toStdString());
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
    url.setPath("/" + name);
    return url.toString();
}
