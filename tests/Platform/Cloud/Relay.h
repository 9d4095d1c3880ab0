#pragma once

#include <QTcpServer>
#include <QTcpSocket>

/// Passes bytes between the clients and a server on 127.0.0.1. Silent, it drops them both ways and keeps the
/// connections open, as a link whose far end went away would; refusing, it takes no new connections.
class Relay {
public:
    explicit Relay(quint16 serverPort);

    quint16 Port() const { return listener_.serverPort(); }
    /// Ends every link at once.
    void Cut();

    bool isSilent = false;
    bool isRefusing = false;

private:
    void Pass(QTcpSocket& client);

    quint16 serverPort_;
    QTcpServer listener_;
};
