/*
 * Makes a throwaway PostgreSQL database for each caller on the server that an environment variable
 * names. FreshPostgres connects to the "postgres" database through Address, creates one with a
 * random name and returns the server's URL with its path changed to that name.
 */
#include "Databases.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <stdexcept>

QString Databases::PostgresServer()
{
    return qEnvironmentVariable("KREVELON_TEST_POSTGRES");
}

void Databases::Address(QSqlDatabase& connection, const QUrl& url)
{
    const QUrlQuery query(url);
    connection.setHostName(query.hasQueryItem("host") ? query.queryItemValue("host") : url.host());
    if (url.port() > 0)
        connection.setPort(url.port());
    connection.setUserName(url.userName());
    connection.setPassword(url.password());
}

QString Databases::FreshPostgres()
{
    QUrl url(PostgresServer());
    // Id128 gives hexadecimal digits without braces or dashes, so the name can stand unquoted in
    // CREATE DATABASE.
    const QString name = "service_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", name);
        Address(admin, url);
        admin.setDatabaseName("postgres");
        if (!admin.open())
            throw std::runtime_error("Can't reach the test's PostgreSQL: " + admin.lastError().text().toStdString());
        QSqlQuery create(admin);
        if (!create.exec("CREATE DATABASE " + name))
            throw std::runtime_error("Can't make a database: " + create.lastError().text().toStdString());
        admin.close();
    }
    // Qt wants no handle or query left on a connection when it is removed, hence the block above.
    QSqlDatabase::removeDatabase(name);
    url.setPath("/" + name);
    return url.toString();
}
