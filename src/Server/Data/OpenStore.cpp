#include "Server/Data/PostgresUrl.h"
#include "Server/Data/SqlStore.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// How long a writer waits for another process's lock on the SQLite file.
constexpr int kBusyMilliseconds = 5000;

template <typename Steps>
std::unique_ptr<Store> Opening(const std::string& where, Steps steps)
{
    try {
        return steps();
    } catch (const StoreError& error) {
        throw StoreError(Sentence("Can't open " + where + ": " + error.what()));
    }
}

// The database holds e-mails, and the hashes of passwords and tokens: a folder and a file that the server makes are
// for its own user alone. SQLite gives its journal files the database's own permissions.
void MakePrivate(const QString& folder, const QString& database)
{
    if (!QDir(folder).exists()) {
        if (!QDir().mkpath(folder))
            throw StoreError("its folder can't be made");
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray file = QFile::encodeName(database);
    const int made = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0)
        ::close(made);
    else if (errno != EEXIST)
        throw StoreError(std::string("its file can't be made: ") + std::strerror(errno));
}

void UseWriteAheadLog(SqlConnection& connection)
{
    QString mode;
    Statement(connection, "PRAGMA journal_mode=WAL").Read({}, [&](const QSqlQuery& row) {
        mode = row.value(0).toString();
    });
    if (mode != "wal")
        throw StoreError("SQLite keeps no write-ahead log there, but a " + mode.toStdString() + " journal");
}

std::unique_ptr<Store> OpenSqlite(const std::string& folder)
{
    if (folder.empty())
        throw StoreError("Can't open the database: no data folder was given.");
    const QString path = QDir(QString::fromStdString(folder)).filePath("krevelon.db");
    return Opening("the database " + path.toStdString(), [&] {
        MakePrivate(QString::fromStdString(folder), path);
        auto connection = std::make_unique<SqlConnection>(SqlConnection::Settings{
            "QSQLITE", path, {}, -1, {}, {}, QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyMilliseconds)});
        UseWriteAheadLog(*connection);
        // Every commit is on disk when it returns, as the server's answers promise.
        connection->Execute("PRAGMA synchronous=FULL");
        // Pages read through a mapping rather than a call each: a query at a million players reads hundreds.
        connection->Execute("PRAGMA mmap_size=1073741824");
        PrepareSchema(*connection, Dialect::Sqlite());
        return std::make_unique<SqlStore>(std::move(connection), Dialect::Sqlite());
    });
}

std::unique_ptr<Store> OpenPostgres(const std::string& url)
{
    const PostgresAddress address = PostgresAddress::Parse(url);
    return Opening(address.Describe(), [&] {
        auto connection = std::make_unique<SqlConnection>(address.Settings());
        PrepareSchema(*connection, Dialect::Postgres());
        return std::make_unique<SqlStore>(std::move(connection), Dialect::Postgres());
    });
}

} // namespace

std::unique_ptr<Store> Store::Open(const StoreAddress& address)
{
    return address.postgresUrl.empty() ? OpenSqlite(address.dataFolder) : OpenPostgres(address.postgresUrl);
}
