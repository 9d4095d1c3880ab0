#pragma once

#include "Wire/Dictionary.h"
#include "load/Tally.h"

#include <nlohmann/json.hpp>

#include <QUrl>
#include <QWebSocket>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

namespace Load {

/// One player's WebSocket to the server: requests matched to their answers by id, and listeners' events by tag.
/// It lives on the thread that made it.
class Connection {
public:
    using Answer = std::function<void(const Dictionary& answer)>;
    using Events = std::function<void(const Dictionary& event)>;

    Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// `opened` hears true once the link is up, or false when it could not be made.
    void Open(const QUrl& url, std::function<void(bool opened)> opened);
    /// Heard once, when a link that was up goes down.
    void OnDropped(std::function<void()> dropped) { dropped_ = std::move(dropped); }
    bool IsOpen() const { return socket_.state() == QAbstractSocket::ConnectedState; }

    /// Sets the request's id. An answer that never comes is never heard.
    void Send(Dictionary request, Answer answer);
    void OnEvents(const std::string& tag, Events events) { listeners_[tag] = std::move(events); }
    /// A new identifier for a write, never used before by this link.
    std::string WriteId();

    /// The server closes links that say nothing for a minute.
    void PingIfQuiet(Clock::time_point now);

private:
    void Receive(const QString& text);

    QWebSocket socket_;
    std::function<void(bool)> opened_;
    std::function<void()> dropped_;
    std::int64_t nextId_ = 1;
    std::unordered_map<std::int64_t, Answer> waiting_;
    std::unordered_map<std::string, Events> listeners_;
    std::string writePrefix_;
    std::uint64_t writes_ = 0;
    Clock::time_point lastSent_ = Clock::now();
};

/// The text of a refusal, as "error: message", for the report of what went wrong.
std::string Refusal(const Dictionary& answer);
inline bool IsOk(const Dictionary& answer)
{
    return answer.value("ok", false);
}

} // namespace Load
