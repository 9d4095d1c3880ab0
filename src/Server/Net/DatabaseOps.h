#pragma once

#include "Server/Data/Store.h"
#include "Server/Rules/Rules.h"
#include "Wire/Dictionary.h"
#include "Wire/Path.h"
#include "Wire/Protocol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The new value of one record, null when it is gone: what listeners hear of.
struct RecordChange {
    Path record;
    Dictionary value;
};

/// A write as the server received it, checked for form but not yet against the data.
struct WriteRequest { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
    enum class Kind { Set, Update, Transaction };

    Kind kind = Kind::Set;
    std::string uid;
    std::string writeId;
    Path path;
    /// Set: the new value. Update: a map of relative paths to values. Transaction: the new value or the update.
    Dictionary value;
    bool transactionUpdates = false; ///< a transaction's value is a map of changed children
    std::string base;                ///< a transaction's fingerprint of the value that its function saw
};

struct WriteOutcome { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
    enum class Status { Applied, Denied, Malformed, Conflict };

    Status status = Status::Applied;
    std::string reason;
    Dictionary current; ///< for a conflict: the value as it stands
    std::vector<RecordChange> changes;
};

struct ReadOutcome { // NOLINT(bugprone-exception-escape): only the JSON library's destructor may throw
    enum class Status { Read, Denied, Malformed };

    Status status = Status::Read;
    std::string reason;
    Dictionary value;                  ///< a plain read
    std::vector<StoredChild> children; ///< a query's answer, in order
};

/// The database's operations, as they run on the store's thread inside a batch: each checks the access rules against
/// the data as it stands and either changes everything it names or nothing.
namespace DatabaseOps {

WriteOutcome Write(Store& store, const WriteRequest& request, std::int64_t now);

ReadOutcome Read(Store& store, const std::string& uid, const Path& path);
ReadOutcome Query(Store& store, const std::string& uid, const Path& collection, const Protocol::Query& query);
/// The query with the limit that every query has: at most so many children.
Protocol::Query Limited(Protocol::Query query);
/// Why the player may not run the query, if they may not; it needs no store.
std::optional<ReadOutcome> QueryRefusal(const std::string& uid, const Path& collection, const Protocol::Query& query);

/// Rewrites the index rows of every record when they were written for other indexes than the rules' own, as by an
/// older server, in one batch; how many records it rewrote: none when they were up to date. Throws a StoreError.
std::size_t BringIndexesUpToDate(Store& store);

/// Whether `uid` may send a notification to the push device: one of a player who has a match with them, is their
/// friend, or has a request pending between them. The device is known by the player's directory record.
bool MayNotify(Store& store, const std::string& uid, const std::string& device);

} // namespace DatabaseOps
