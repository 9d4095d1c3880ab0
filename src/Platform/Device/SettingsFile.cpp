#include "Platform/Device/SettingsFile.h"

#include <QSqlQuery>
#include <QUuid>

namespace {

using namespace std::chrono_literals;

// Folding in the log costs two syncs of the disk, so it waits for a pause in the writes, or for this much of them.
constexpr qsizetype kFoldAfter = 4 << 20;
constexpr qsizetype kFoldAnyway = 64 << 20;
constexpr auto kPause = 200ms;

// A commit to the write-ahead log outlives the process without waiting for the disk. A power cut may take the last
// moments back, but leaves the file whole. Exclusive locking needs no index file, so a full disk can still be read.
// The log is folded in by the file's thread alone, and shrinks back after a long run of writes.
constexpr const char* kOpening[] = {
    "PRAGMA locking_mode = EXCLUSIVE",
    "PRAGMA journal_mode = WAL",
    "PRAGMA synchronous = NORMAL",
    "PRAGMA wal_autocheckpoint = 0",
    "PRAGMA journal_size_limit = 4194304",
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

SettingsFile::SettingsFile(const QString& path) : thread_([this] { Loop(); })
{
    RunThere([&] {
        database_ = QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString());
        database_.setDatabaseName(path);
        database_.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
    });
}

SettingsFile::~SettingsFile()
{
    RunThere([this] {
        const QString connection = std::exchange(database_, {}).connectionName();
        QSqlDatabase::removeDatabase(connection);
    });
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

QSqlError SettingsFile::Open(QVariantHash& values)
{
    QSqlError error;
    RunThere([&] {
        values.clear();
        unfolded_ = 0;
        if (!database_.open()) {
            error = database_.lastError();
            return;
        }
        QSqlQuery query(database_);
        query.setForwardOnly(true);
        for (const char* statement : kOpening) {
            if (!query.exec(statement)) {
                error = query.lastError();
                return;
            }
        }
        while (query.next())
            values.insert(query.value(0).toString(), Decode(query.value(1).toString(), query.value(2)));
        error = query.lastError();
    });
    return error;
}

void SettingsFile::Close()
{
    RunThere([this] { database_.close(); });
}

QSqlError SettingsFile::Write(const QVariantHash& values)
{
    QSqlError error;
    RunThere([&] {
        QSqlQuery query(database_);
        error = query.exec("BEGIN") ? Insert(query, values) : query.lastError();
        if (!error.isValid() && !query.exec("COMMIT"))
            error = query.lastError();
        if (error.isValid())
            query.exec("ROLLBACK");
        for (const auto& [key, value] : values.asKeyValueRange())
            unfolded_ += key.size() + (value.typeId() == QMetaType::QString ? value.toString().size() : 8);
    });
    return error;
}

void SettingsFile::RunThere(const std::function<void()>& work)
{
    std::unique_lock lock(mutex_);
    job_ = work;
    isDone_ = false;
    wake_.notify_all();
    wake_.wait(lock, [this] { return isDone_; });
}

void SettingsFile::Loop()
{
    std::unique_lock lock(mutex_);
    const auto hasWork = [this] { return job_ || isStopping_; };
    for (;;) {
        if (unfolded_ < kFoldAfter) {
            wake_.wait(lock, hasWork);
        } else if (unfolded_ >= kFoldAnyway || !wake_.wait_for(lock, kPause, hasWork)) {
            lock.unlock();
            Fold();
            lock.lock();
            continue;
        }
        if (job_) {
            const std::function<void()> job = std::exchange(job_, {});
            lock.unlock();
            job();
            lock.lock();
            isDone_ = true;
            wake_.notify_all();
        } else if (isStopping_) {
            return;
        }
    }
}

void SettingsFile::Fold()
{
    // One that fails, as on a full disk, leaves the log as it is, to be folded in after the next writes.
    unfolded_ = 0;
    if (database_.isOpen())
        QSqlQuery(database_).exec("PRAGMA wal_checkpoint(PASSIVE)");
}

bool SettingsFile::IsDamage(const QSqlError& error)
{
    // SQLite's codes; the low byte of an extended code is the basic one. A file that can't be opened, or a generic
    // error, says nothing about what the file holds: moving a sound profile aside would look like a lost one.
    enum { Corrupt = 11, NotADatabase = 26 };
    const int code = error.nativeErrorCode().toInt() & 0xFF;
    return code == Corrupt || code == NotADatabase;
}
