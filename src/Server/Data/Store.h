#pragma once

#include "Wire/Dictionary.h"
#include "Wire/Path.h"
#include "Wire/Protocol.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// Thrown when the database can't be reached or refuses a statement. Its message is fit for the log: it never holds a
/// password.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One child of a map that the store keeps as a record.
struct StoredChild {
    std::string key;
    Dictionary value;
};

/// A record, wherever it lies.
struct StoredRecord {
    Path path;
    Dictionary value;
};

/// The value of a record's child that queries order by.
struct IndexEntry {
    std::string child;
    Dictionary value; ///< null, a boolean, a number or a text
};

struct Account {
    std::string uid;
    std::string email;
    std::string passwordHash; ///< as the password hasher writes it
};

/// Where the data lives: SQLite in the data folder, or a PostgreSQL that several servers share.
struct StoreAddress {
    std::string dataFolder;
    std::string postgresUrl; ///< empty for SQLite
};

/// The server's data. The database's values are records, each at a path that the access rules name, plus the
/// accounts, sessions and push devices. One object is one connection, used by one thread.
///
/// Reads see what is committed, and what the open batch has written so far. Writes happen only between Begin and
/// Commit; Commit returns once the batch is on disk.
class Store {
public:
    /// Throws a StoreError that says what is wrong, without the password.
    static std::unique_ptr<Store> Open(const StoreAddress& address);

    virtual ~Store() = default;

    virtual std::optional<Dictionary> Record(const Path& path) = 0;
    /// The records right below `parent`, in the order of their keys.
    virtual std::vector<StoredChild> Children(const Path& parent) = 0;
    /// The records right below `parent`, ordered by the indexed child `query.orderBy` and then by key. Records
    /// without that child come first, as null. Values order as null, false, true, numbers, texts by code point.
    virtual std::vector<StoredChild> Query(const Path& parent, const Protocol::Query& query) = 0;

    virtual void Begin() = 0;
    /// `index` names every child that queries order by, as null when the record lacks it: a query finds only the
    /// records whose index names its child.
    virtual void PutRecord(const Path& path, const Dictionary& value, const std::vector<IndexEntry>& index) = 0;
    virtual void RemoveRecord(const Path& path) = 0;
    /// Every record, by path as text, that comes after `after` in that order; at most `most` of them.
    virtual std::vector<StoredRecord> RecordsAfter(const std::string& after, std::size_t most) = 0;
    /// The set of indexes that the records' index rows were written for, as the server last noted it; empty when
    /// none was noted.
    virtual std::string IndexedFor() = 0;
    virtual void NoteIndexedFor(const std::string& indexes) = 0;
    /// Reaches the other servers on the same database when the batch commits. SQLite has no others.
    virtual void Announce(const std::string& payload) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;

    /// Writes already applied, by their writer and the writer's own identifier of the write.
    virtual bool WasApplied(const std::string& uid, const std::string& write) = 0;
    virtual void NoteApplied(const std::string& uid, const std::string& write, std::int64_t now) = 0;
    virtual void ForgetAppliedBefore(std::int64_t time) = 0;

    virtual std::optional<Account> AccountByEmail(const std::string& email) = 0;
    virtual std::optional<Account> AccountById(const std::string& uid) = 0;
    /// False when the e-mail has an account already.
    virtual bool AddAccount(const Account& account, std::int64_t now) = 0;
    /// False when another account has that e-mail.
    virtual bool SetEmail(const std::string& uid, const std::string& email) = 0;

    /// The account of a session, by the hash of its token; none when it was last used before `usedSince`.
    virtual std::optional<std::string> SessionAccount(const std::string& tokenHash, std::int64_t usedSince) = 0;
    /// Keeps the account's newest sessions alone, up to kMostSessionsPerAccount.
    virtual void AddSession(const std::string& tokenHash, const std::string& uid, std::int64_t now) = 0;

    virtual std::optional<std::string> DeviceSecretHash(const std::string& device) = 0;
    virtual void AddDevice(const std::string& device, const std::string& secretHash, std::int64_t now) = 0;

    /// Marks a session or a device as used now. It writes only once a day, so that using it costs nothing more.
    virtual void NoteSessionUse(const std::string& tokenHash, std::int64_t now) = 0;
    virtual void NoteDeviceUse(const std::string& device, std::int64_t now) = 0;
    /// Removes the sessions and devices last used before that time.
    virtual void ForgetUnusedBefore(std::int64_t time) = 0;

    /// Each sign-in makes a session; the game keeps its token, so only a few are ever in use.
    static constexpr int kMostSessionsPerAccount = 20;
    /// How stale a use may be before NoteSessionUse or NoteDeviceUse writes it.
    static constexpr std::int64_t kUseResolutionMs = std::int64_t{24} * 3600 * 1000;
};

/// What one server hears of the others' commits, on a shared PostgreSQL.
class ChangeFeed {
public:
    struct Handlers {
        std::function<void(const std::string& payload)> announced; ///< another server's Announce
        std::function<void()> reconnected; ///< after a lost connection: anything may have been missed
    };

    /// Hears on a thread of its own and calls the handlers there. Throws a StoreError.
    static std::unique_ptr<ChangeFeed> Open(const std::string& postgresUrl, Handlers handlers);
    virtual ~ChangeFeed() = default;
};
