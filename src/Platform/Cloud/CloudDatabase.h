#pragma once

#include "Wire/Dictionary.h"
#include "Wire/Path.h"
#include "Wire/Protocol.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CloudConnection;
struct Reply;

/// How a request to an online service ended.
struct Completion {
    enum class Status { Completed, Failed, Cancelled };

    Status status = Status::Failed;
    QString error; ///< for the log: what went wrong

    bool Succeeded() const { return status == Status::Completed; }
};

/// A node's value as read: its key, and its value, null when nothing is there.
struct DataSnapshot {
    std::string key;
    Dictionary value;

    bool Exists() const { return !value.is_null(); }
};

/// What a listener hears: a snapshot, or an error after which it hears nothing more.
struct DatabaseEvent {
    std::optional<QString> error;
    std::optional<DataSnapshot> snapshot;
};

/// Keeps a listener attached while it lives.
class [[nodiscard]] ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(ListenerHandle&&) noexcept;
    ListenerHandle& operator=(ListenerHandle&&) noexcept;
    ~ListenerHandle();
    void Detach();

private:
    friend class DatabaseReference;
    ListenerHandle(std::weak_ptr<CloudConnection> connection, int id) : connection_(std::move(connection)), id_(id) {}

    std::weak_ptr<CloudConnection> connection_;
    int id_ = 0;
};

/// What a transaction's function decides: a new value, or to abort.
struct TransactionResult {
    bool abort = false;
    Dictionary value;

    static TransactionResult Commit(Dictionary value) { return {false, std::move(value)}; }
    static TransactionResult Abort() { return {true, nullptr}; }
};

/// A place in the online database, and the reads and writes there. Every completion and every listener event
/// arrives later on the main thread, never inside the call; every request completes exactly once, within 10 s.
/// Requests made while the device signs in wait for it; listeners begin once it is signed in, and follow it through
/// lost connections, each then delivering what changed meanwhile.
class DatabaseReference {
public:
    using Done = std::function<void(Completion)>;
    using Read = std::function<void(Completion, DataSnapshot)>;
    using Listener = std::function<void(const DatabaseEvent&)>;
    using Transaction = std::function<TransactionResult(const Dictionary& current)>;
    using TransactionDone = std::function<void(Completion, bool committed, DataSnapshot)>;

    DatabaseReference(std::shared_ptr<CloudConnection> connection, Path path);

    const Path& GetPath() const { return path_; }
    std::string Key() const { return std::string(path_.Key()); }
    /// Throws a PathError for a key that the database can't hold.
    DatabaseReference Child(std::string_view relative) const;
    DatabaseReference Parent() const;
    /// A new key below this node, unique and ordered by the time it was made; nothing is written.
    std::string NewKey() const;

    void SetValue(Dictionary value, Done done = {});
    /// Sets each child named by the map's relative paths, all or none.
    void UpdateChildren(Dictionary children, Done done = {});
    void Remove(Done done = {});
    /// Reads once, from the server.
    void GetValue(Read done);
    /// Reads the children ordered by `query.orderBy`; the snapshot's value is a map in that order, null when empty.
    void GetValue(const Protocol::Query& query, Read done);
    /// Runs `function` on the value as this device last knew it (null if not at all), then again on the server's
    /// value as often as it differs. An abort ends the transaction as failed, and so does a node that is still
    /// changing after 25 runs.
    void RunTransaction(Transaction function, TransactionDone done);

    /// Hears the value now, null included, and after every change that makes it differ.
    ListenerHandle AddValueListener(Listener listener);
    /// Hears each child once: those there now, then every new one.
    ListenerHandle AddChildAddedListener(Listener listener);
    /// Keeps this device's copy of the node fresh for as long as the connection lasts.
    void KeepSynced(bool keep);

private:
    void Write(std::string_view op, Dictionary value, Done done);
    void Ask(Dictionary message, std::function<void(const Reply&)> answer);

    std::shared_ptr<CloudConnection> connection_;
    Path path_;
};
