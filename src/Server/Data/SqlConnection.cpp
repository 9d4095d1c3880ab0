#include "Server/Data/SqlConnection.h"

#include "Server/Data/Store.h"

#include <QSqlError>

#include <atomic>

namespace {

QString UniqueName()
{
    static std::atomic<int> count = 0;
    return QStringLiteral("krevelon-store-%1").arg(++count);
}

// A driver's reason, which may run over several lines, as one line without the password.
std::string OneLine(const QSqlError& error, const QString& password)
{
    QString reason = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    reason = reason.simplified();
    if (!password.isEmpty())
        reason.replace(password, QStringLiteral("***"));
    while (reason.endsWith('.'))
        reason.chop(1);
    return reason.isEmpty() ? "no reason given" : reason.toStdString();
}

} // namespace

std::string Sentence(std::string message)
{
    if (!message.empty() && message.back() != '.' && message.back() != '?')
        message += '.';
    return message;
}

SqlConnection::SqlConnection(const Settings& settings)
    : name_(UniqueName()), password_(settings.password), database_(QSqlDatabase::addDatabase(settings.driver, name_))
{
    if (!database_.isValid()) {
        Remove();
        throw StoreError("Qt has no " + settings.driver.toStdString() + " driver");
    }
    database_.setDatabaseName(settings.database);
    database_.setHostName(settings.host);
    database_.setPort(settings.port);
    database_.setUserName(settings.user);
    database_.setPassword(settings.password);
    database_.setConnectOptions(settings.options);
    if (!database_.open()) {
        const std::string reason = OneLine(database_.lastError(), password_);
        Remove();
        throw StoreError(reason);
    }
}

SqlConnection::~SqlConnection()
{
    Remove();
}

void SqlConnection::Remove()
{
    database_.close();
    database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

void SqlConnection::Execute(const QString& sql)
{
    QSqlQuery query(database_);
    if (!query.exec(sql))
        Fail("running " + sql.toStdString(), query.lastError());
}

void SqlConnection::Fail(const std::string& doing, const QSqlError& error) const
{
    throw StoreError(doing + ": " + OneLine(error, password_));
}

Statement::Statement(SqlConnection& connection, const QString& sql)
    : connection_(&connection), query_(connection.Database())
{
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        connection_->Fail("preparing " + sql.section(' ', 0, 3).toStdString() + " ...", query_.lastError());
}

int Statement::Change(std::initializer_list<QVariant> values)
{
    Run(values);
    const int changed = query_.numRowsAffected();
    query_.finish();
    return changed;
}

void Statement::Run(std::initializer_list<QVariant> values)
{
    int at = 0;
    for (const auto& value : values)
        query_.bindValue(at++, value);
    if (!query_.exec())
        connection_->Fail("running " + query_.lastQuery().section(' ', 0, 3).toStdString() + " ...",
                          query_.lastError());
}
