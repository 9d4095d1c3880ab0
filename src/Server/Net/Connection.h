#pragma once

#include "Wire/Dictionary.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWebSocket>

#include <cstdint>
#include <string>
#include <unordered_set>

class Server;

/// One game's connection: it reads its requests, keeps it to its limits and answers it. Main thread only.
class Connection : public QObject {
    Q_OBJECT

public:
    /// `number` tells it from every other connection of this run.
    Connection(Server& server, QWebSocket* socket, std::uint64_t number);
    ~Connection() override;

    const std::string& Uid() const { return uid_; }
    std::uint64_t Number() const { return number_; }
    /// The peer's address, which a few limits count by.
    const QString& Address() const { return address_; }
    void SignedIn(std::string uid) { uid_ = std::move(uid); }

    void Send(const Dictionary& message);
    void Answer(const Dictionary& id, Dictionary answer);
    void Refuse(const Dictionary& id, std::string_view error, const std::string& message);
    void Close(const QString& reason);
    /// Milliseconds since it last said anything.
    qint64 Silence() const { return lastHeard_.elapsed(); }
    void Ping() { socket_->ping(); }

    std::unordered_set<std::string>& Devices() { return devices_; }

private:
    void Heard(const QString& text);
    bool WithinRate();
    /// Counts a refused request; a connection that has many in a short while is closed.
    void Strike();

    Server& server_;
    QPointer<QWebSocket> socket_;
    std::uint64_t number_;
    QString address_;
    std::string uid_;
    std::unordered_set<std::string> devices_; ///< whose notifications it receives
    QElapsedTimer lastHeard_;
    QElapsedTimer bucketClock_;
    double tokens_;
    QElapsedTimer strikeClock_;
    double strikes_ = 0; ///< refusals, less those forgotten since
    bool closing_ = false;
};
