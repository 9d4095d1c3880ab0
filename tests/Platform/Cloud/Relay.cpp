/*
 * Joins each accepted client socket to a second socket connected to the server and copies bytes
 * both ways. The listener owns the client socket and that one owns its server socket, so deleting
 * the client takes the whole pair along.
 */
#include "Platform/Cloud/Relay.h"

namespace {

void Forward(QTcpSocket& from, QTcpSocket& to, const bool& isSilent)
{
    if (to.state() != QAbstractSocket::ConnectedState)
        return; // kept in the buffer until the other end is there
    // Read even when silent, so the bytes are dropped and don't turn up once the silence ends.
    const QByteArray bytes = from.readAll();
    if (!isSilent)
        to.write(bytes);
}

} // namespace

Relay::Relay(quint16 serverPort) : serverPort_(serverPort)
{
    listener_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection()) {
            if (isRefusing)
                client->abort();
            else
                Pass(*client);
        }
    });
}

void Relay::Cut()
{
    // Direct children are the client sockets; their server sockets go with them. Deletion is only
    // posted, so the pointers stay valid during the loop.
    for (auto* client : listener_.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        client->abort();
}

void Relay::Pass(QTcpSocket& client)
{
    auto* server = new QTcpSocket(&client);
    client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(server, &QTcpSocket::connected, server, [this, &client, server] {
        server->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Sends what the client wrote before the server's end was connected, which no further
        // readyRead might announce.
        Forward(client, *server, isSilent);
    });
    QObject::connect(&client, &QTcpSocket::readyRead, server,
                     [this, &client, server] { Forward(client, *server, isSilent); });
    QObject::connect(server, &QTcpSocket::readyRead, server,
                     [this, &client, server] { Forward(*server, client, isSilent); });
    // Unlike abort, this still writes out the bytes waiting for the client.
    QObject::connect(server, &QTcpSocket::disconnected, &client, [&client] { client.disconnectFromHost(); });
    QObject::connect(&client, &QTcpSocket::disconnected, &client, [&client] { client.deleteLater(); });
    server->connectToHost(QHostAddress::LocalHost, serverPort_);
}
