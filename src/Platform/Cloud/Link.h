#pragma once

#include "Platform/Cloud/CloudOptions.h"

#include <QSslConfiguration>
#include <QTimer>
#include <QWebSocket>

#include <functional>
#include <memory>
#include <random>

/// One WebSocket to the server that comes back by itself after a loss, and takes a link gone silent for dead.
class Link {
public:
    struct Handlers {
        std::function<void()> up;
        std::function<void()> down; ///< only after up
        std::function<void(const QString&)> message;
    };

    Link(QUrl server, const QSslConfiguration& tls, CloudTimings timings, Handlers handlers);
    ~Link();

    void Open();
    /// Stays closed until opened again.
    void Close();
    bool IsUp() const { return isUp_; }
    void Send(const QString& text);

private:
    struct LaterDeleter {
        // A socket may be the one whose signal is being handled.
        void operator()(QWebSocket* socket) const { socket->deleteLater(); }
    };
    using Clock = std::chrono::steady_clock;

    void Connect();
    void Listen(QWebSocket& socket);
    void Connected();
    void Beat();
    void Lose(const QString& why);
    std::chrono::milliseconds NextWait();

    QUrl server_;
    QSslConfiguration tls_;
    CloudTimings timings_;
    Handlers handlers_;
    std::unique_ptr<QWebSocket, LaterDeleter> socket_;
    QTimer heartbeat_;
    QTimer retry_;
    QTimer connecting_;
    /// Its own, so that devices that share the game's seed still come back at different instants.
    std::minstd_rand jitter_{std::random_device{}()};
    Clock::time_point lastHeard_;
    int failures_ = 0;
    bool isOpen_ = false;
    bool isUp_ = false;
};
