#pragma once

#include "Wire/Dictionary.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWebSocket>

#include <string>
#include <unordered_set>

class Server;

/// One game's connection: it reads its requests, keeps it to its limits and answers it. Main thread only.
class Connection : public QObject {
    Q_OBJECT

public:
    Connection(Server& server, QWebSocket* socket);
    ~Connection() override;

    const std::string& Uid() const { return uid_; }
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

    Server& server_;
    QPointer<QWebSocket> socket_;
    std::string uid_;
    std::unordered_set<std::string> devices_; ///< whose notifications it receives
    QElapsedTimer lastHeard_;
    QElapsedTimer bucketClock_;
    double tokens_;
    int strikes_ = 0;
    bool closing_ = false;
};
