#include "Server/Data/SqlStore.h"

#include "Server/Data/SortKey.h"
#include "Server/Data/SqlStatements.h"

#include <nlohmann/json.hpp>

#include <QSqlError>

#include <limits>

namespace {

// The notification of a commit must fit PostgreSQL's limit on payloads.
constexpr std::size_t kMostPayloadBytes = 7999;

// The row of the meta table that names the indexes of the ordering table's rows.
constexpr const char* kIndexedFor = "indexes";

Dictionary Parsed(const QVariant& json, const QString& where)
{
    try {
        return Dictionary::parse(json.toString().toStdString());
    } catch (const nlohmann::json::exception&) {
        throw StoreError("The database holds a record that is not JSON, at " + where.toStdString() + ".");
    }
}

std::vector<StoredChild> ReadChildren(Statement& statement, std::initializer_list<QVariant> values,
                                      const QString& parent)
{
    std::vector<StoredChild> children;
    statement.Read(values, [&](const QSqlQuery& row) {
        children.push_back({row.value(0).toString().toStdString(), Parsed(row.value(1), parent)});
    });
    return children;
}

} // namespace

SqlStore::SqlStore(std::unique_ptr<SqlConnection> connection, const Dialect& dialect)
    : connection_(std::move(connection)), dialect_(dialect),
      statements_(std::make_unique<Statements>(*connection_, dialect))
{}

SqlStore::~SqlStore() = default;

std::optional<Dictionary> SqlStore::Record(const Path& path)
{
    const QString where = Text(path.ToString());
    std::optional<Dictionary> value;
    statements_->record.Read({where}, [&](const QSqlQuery& row) { value = Parsed(row.value(0), where); });
    return value;
}

std::vector<StoredChild> SqlStore::Children(const Path& parent)
{
    const QString where = Text(parent.ToString());
    return ReadChildren(statements_->children, {where}, where);
}

std::vector<StoredChild> SqlStore::Query(const Path& parent, const Protocol::Query& query)
{
    const auto& low = query.equalTo ? query.equalTo : query.startAt;
    const auto& high = query.equalTo ? query.equalTo : query.endAt;
    const SortKey from = low ? SortKey::Of(*low) : SortKey::First();
    const SortKey to = high ? SortKey::Of(*high) : SortKey::Last();
    const qint64 limit = query.limitToFirst ? *query.limitToFirst : std::numeric_limits<qint64>::max();
    const QString where = Text(parent.ToString());
    return ReadChildren(
        statements_->query,
        {where, Text(query.orderBy), from.rank, from.number, Text(from.text), to.rank, to.number, Text(to.text), limit},
        where);
}

void SqlStore::Begin()
{
    connection_->Execute(dialect_.begin);
    if (statements_->lockAll)
        statements_->lockAll->Change({});
}

void SqlStore::PutRecord(const Path& path, const Dictionary& value, const std::vector<IndexEntry>& index)
{
    const QString where = Text(path.ToString());
    const QString parent = Text(path.Parent().ToString());
    const QString key = Text(path.Key());
    statements_->putRecord.Change({where, parent, key, Text(value.dump())});
    statements_->clearOrdering.Change({where});
    for (const auto& entry : index) {
        const SortKey sort = SortKey::Of(entry.value);
        statements_->addOrdering.Change(
            {where, Text(entry.child), parent, key, sort.rank, sort.number, Text(sort.text)});
    }
}

void SqlStore::RemoveRecord(const Path& path)
{
    const QString where = Text(path.ToString());
    statements_->removeRecord.Change({where});
    statements_->clearOrdering.Change({where});
}

std::vector<StoredRecord> SqlStore::RecordsAfter(const std::string& after, std::size_t most)
{
    std::vector<StoredRecord> records;
    statements_->recordsAfter.Read({Text(after), qint64(most)}, [&](const QSqlQuery& row) {
        const QString where = row.value(0).toString();
        try {
            records.push_back({Path::Parse(where.toStdString()), Parsed(row.value(1), where)});
        } catch (const PathError&) {
            throw StoreError("The database holds a record at " + where.toStdString() + ", which is no path.");
        }
    });
    return records;
}

std::string SqlStore::IndexedFor()
{
    std::string indexes;
    statements_->readMeta.Read({Text(kIndexedFor)},
                               [&](const QSqlQuery& row) { indexes = row.value(0).toString().toStdString(); });
    return indexes;
}

void SqlStore::NoteIndexedFor(const std::string& indexes)
{
    statements_->writeMeta.Change({Text(kIndexedFor), Text(indexes)});
}

void SqlStore::Announce(const std::string& payload)
{
    if (payload.size() > kMostPayloadBytes)
        throw StoreError("An announcement of " + std::to_string(payload.size()) + " bytes is over the " +
                         std::to_string(kMostPayloadBytes) + " that the database carries.");
    // PostgreSQL holds a notification until the transaction commits, and drops it on a rollback.
    if (statements_->announce)
        statements_->announce->Change({Text(payload)});
}

void SqlStore::Commit()
{
    if (!connection_->Database().commit())
        connection_->Fail("COMMIT", connection_->Database().lastError());
}

void SqlStore::Rollback()
{
    if (!connection_->Database().rollback())
        connection_->Fail("ROLLBACK", connection_->Database().lastError());
}

bool SqlStore::WasApplied(const std::string& uid, const std::string& write)
{
    bool found = false;
    statements_->wasApplied.Read({Text(uid), Text(write)}, [&](const QSqlQuery&) { found = true; });
    return found;
}

void SqlStore::NoteApplied(const std::string& uid, const std::string& write, std::int64_t now)
{
    statements_->noteApplied.Change({Text(uid), Text(write), qint64(now)});
}

void SqlStore::ForgetAppliedBefore(std::int64_t time)
{
    statements_->forgetApplied.Change({qint64(time)});
}
