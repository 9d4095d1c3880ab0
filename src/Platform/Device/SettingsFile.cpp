#include "Platform/Device/SettingsFile.h"

#include <QSqlQuery>
#include <QUuid>

namespace {

// A commit to the write-ahead log outlives the process without waiting for the disk. A power cut may take the last
// moments back, but leaves the file whole. Exclusive locking needs no index file, so a full disk can still be read.
constexpr const char* kOpening[] = {
    "PRAGMA locking_mode = EXCLUSIVE",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)",
    "SELECT key, kind, value FROM settings",
};

constexpr auto kText = "text";
constexpr auto kInteger = "integer";
constexpr auto kBoolean = "boolean";

const char* KindOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return kBoolean;
    return value.typeId() == QMetaType::Int ? kInteger : kText;
}

QVariant Decode(const QString& kind, const QVariant& stored)
{
    bool isNumber = false;
    const qlonglong number = stored.toLongLong(&isNumber);
    if (kind == kInteger && isNumber && std::in_range<int>(number))
        return static_cast<int>(number);
    if (kind == kBoolean && isNumber)
        return number != 0;
    return stored.toString();
}

QSqlError Insert(QSqlQuery& query, const QVariantHash& values)
{
    // Qt binds a QString that was never assigned as NULL.
    if (!query.prepare("INSERT OR REPLACE INTO settings VALUES (?, ?, ifnull(?, ''))"))
        return query.lastError();
    for (const auto& [key, value] : values.asKeyValueRange()) {
        query.bindValue(0, key);
        query.bindValue(1, KindOf(value));
        query.bindValue(2, value);
        if (!query.exec())
            return query.lastError();
    }
    return {};
}

} // namespace

SettingsFile::SettingsFile(const QString& path)
    : database_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
    database_.setDatabaseName(path);
    database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
}

SettingsFile::~SettingsFile()
{
    const QString connection = std::exchange(database_, {}).connectionName();
    QSqlDatabase::removeDatabase(connection);
}

QSqlError SettingsFile::Open(QVariantHash& values)
{
    values.clear();
    if (!database_.open())
        return database_.lastError();
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    for (const char* statement : kOpening)
        if (!query.exec(statement))
            return query.lastError();
    while (query.next())
        values.insert(query.value(0).toString(), Decode(query.value(1).toString(), query.value(2)));
    return query.lastError();
}

QSqlError SettingsFile::Write(const QVariantHash& values)
{
    QSqlQuery query(database_);
    QSqlError error = query.exec("BEGIN") ? Insert(query, values) : query.lastError();
    if (!error.isValid() && !query.exec("COMMIT"))
        error = query.lastError();
    if (error.isValid())
        query.exec("ROLLBACK");
    return error;
}

bool SettingsFile::IsDamage(const QSqlError& error)
{
    // SQLite's codes; the low byte of an extended code is the basic one. A file that can't be opened, or a generic
    // error, says nothing about what the file holds: moving a sound profile aside would look like a lost one.
    enum { Corrupt = 11, NotADatabase = 26 };
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == Corrupt || code == NotADatabase;
}
