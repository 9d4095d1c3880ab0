#pragma once

#include "Server/Net/DatabaseOps.h"
#include "Server/Rules/Rules.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Connection;

/// One listener of one connection.
struct Listener {
    Connection* session = nullptr;
    std::uint64_t serial = 0;
    std::string tag;
    Path path;
    Place place;
    bool ready = false;          ///< its first value has gone out
    std::uint64_t readAt = 0;    ///< the work whose read gave the first value
    std::string lastFingerprint; ///< of the value last sent, for listeners at or below a record
    std::vector<std::pair<std::uint64_t, RecordChange>> waiting; ///< changes heard before the first value went out
};

/// Every listener of the server, found by the records that they hear of. Main thread only.
class Listeners {
public:
    /// What a listener is told, through its connection.
    struct Sink {
        std::function<void(const Listener&, const Path& path, const Dictionary& value)> data;
        std::function<void(const Listener&, const std::string& reason)> cancelled;
        std::function<std::string(const Connection&)> uidOf;
    };

    explicit Listeners(Sink sink) : sink_(std::move(sink)) {}

    /// Nothing when the connection has a listener of that tag already.
    Listener* Add(Connection& session, const std::string& tag, const Path& path, const Place& place);
    void Remove(Connection& session, const std::string& tag);
    void RemoveAll(Connection& session);
    Listener* Find(Connection& session, const std::string& tag);
    std::size_t CountOf(const Connection& session) const;

    /// The first value, read by work number `readAt`; then what was heard meanwhile and came later.
    void Start(Listener& listener, std::uint64_t readAt, const Dictionary& value);
    /// Tells every listener that hears of the record, in the order of the work that changed it.
    void Dispatch(std::uint64_t work, const RecordChange& change);
    /// Whether any listener hears of the record.
    bool Hears(const Path& record) const;
    std::vector<Listener*> All() const;

private:
    void Deliver(Listener& listener, const RecordChange& change);
    static std::vector<std::string> KeysOf(const Path& record);

    Sink sink_;
    std::uint64_t lastSerial_ = 0;
    std::map<std::pair<const Connection*, std::string>, std::unique_ptr<Listener>> byTag_;
    std::unordered_map<std::string, std::vector<Listener*>> byKey_;
};
