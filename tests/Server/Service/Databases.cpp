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

QString Databases::FreshPostgres()
{
    QUrl url(PostgresServer());
    const QString name = "service_" + QUuid::createUuid().toString(QUuid::Id128).left(16);
    {
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", name);
        const QUrlQuery query(url);
        admin.setHostName(query.hasQueryItem("host") ? query.queryItemValue("host") : url.host());
        if (url.port() > 0)
            admin.setPort(url.port());
        admin.setUserName(url.userName());
        admin.setPassword(url.password());
        admin.setDatabaseName("postgres");
        if (!admin.open())
            throw std::runtime_error("Can't reach the test's PostgreSQL: " + admin.lastError().text().toStdString());
        QSqlQuery create(admin);
        if (!create.exec("CREATE DATABASE " + name))
            throw std::runtime_error("Can't make a database: " + create.lastError().text().toStdString());
        admin.close();
    }
    QSqlDatabase::removeDatabase(name);
    url.setPath("/" + name);
    return url.toString();
}
