#include "Server/Net/Connection.h"

#include "Server/Net/Server.h"
#include "Wire/Protocol.h"
#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr double kBurst = 200;
constexpr double kPerSecond = 100;
// Past this many refusals for rate or form, a connection is taken to be hostile and closed. They are forgotten at a
// steady pace, so that a long-lived game that is refused now and then is never closed for it.
constexpr double kMostStrikes = 100;
constexpr double kStrikesForgottenPerSecond = 10;
// A request over the protocol's limit but within this is read only to be refused as too large, with its id; a larger
// message closes the link.
constexpr qint64 kMostMessageBytes = qint64{1024} * 1024;
// A game that reads nothing for this long is dropped rather than buffered for without end.
constexpr qint64 kMostUnsentBytes = qint64{32} * 1024 * 1024;

} // namespace

Connection::Connection(Server& server, QWebSocket* socket, std::uint64_t number)
    : server_(server), socket_(socket), number_(number), address_(socket->peerAddress().toString()), tokens_(kBurst)
{
    socket->setParent(this);
    socket->setMaxAllowedIncomingMessageSize(kMostMessageBytes);
    socket->setMaxAllowedIncomingFrameSize(kMostMessageBytes);
    lastHeard_.start();
    bucketClock_.start();
    strikeClock_.start();
    connect(socket, &QWebSocket::textMessageReceived, this, &Connection::Heard);
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this] { Close("binary messages are not spoken"); });
    connect(socket, &QWebSocket::pong, this, [this] { lastHeard_.restart(); });
    connect(socket, &QWebSocket::disconnected, this, [this] { server_.Dropped(*this); });
}

Connection::~Connection() = default;

void Connection::Send(const Dictionary& message)
{
    if (!socket_ || closing_)
        return;
    if (socket_->bytesToWrite() > kMostUnsentBytes) {
        Close("it reads too slowly");
        return;
    }
    socket_->sendTextMessage(QString::fromStdString(message.dump()));
}

void Connection::Answer(const Dictionary& id, Dictionary answer)
{
    answer["id"] = id;
    answer["ok"] = true;
    Send(answer);
}

void Connection::Refuse(const Dictionary& id, std::string_view error, const std::string& message)
{
    Send({{"id", id}, {"ok", false}, {"error", error}, {"message", message}});
}

void Connection::Close(const QString& reason)
{
    if (!socket_ || closing_)
        return;
    closing_ = true;
    socket_->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
}

bool Connection::WithinRate()
{
    const double seconds = static_cast<double>(bucketClock_.restart()) / 1000;
    tokens_ = std::min(kBurst, tokens_ + seconds * kPerSecond);
    if (tokens_ < 1)
        return false;
    tokens_ -= 1;
    return true;
}

void Connection::Strike()
{
    const double seconds = static_cast<double>(strikeClock_.restart()) / 1000;
    strikes_ = std::max(0.0, strikes_ - seconds * kStrikesForgottenPerSecond) + 1;
    if (strikes_ > kMostStrikes)
        Close("too many refused requests");
}

void Connection::Heard(const QString& text)
{
    if (closing_)
        return;
    lastHeard_.restart();
    const std::string json = text.toStdString();
    const auto strike = [this](const Dictionary& id, std::string_view error, const std::string& message) {
        Refuse(id, error, message);
        Strike();
    };

    if (Tree::NestingDepth(json, Protocol::kMaxDepth) > Protocol::kMaxDepth) {
        strike(nullptr, Protocol::Error::kTooDeep,
               "a request nests at most " + std::to_string(Protocol::kMaxDepth) + " levels deep");
        return;
    }
    Dictionary request = Dictionary::parse(json, nullptr, false);
    if (request.is_discarded()) {
        Refuse(nullptr, Protocol::Error::kMalformed, "a request must be JSON");
        Close("not JSON");
        return;
    }
    if (!request.is_object() || !request.contains("op") || !request["op"].is_string()) {
        strike(nullptr, Protocol::Error::kMalformed, "a request is a map with an 'op'");
        return;
    }
    const Dictionary id = request.value("id", Dictionary());
    if (!id.is_number_integer()) {
        strike(nullptr, Protocol::Error::kMalformed, "a request needs an 'id', a whole number");
        return;
    }
    if (json.size() > Protocol::kMaxRequestBytes) {
        strike(id, Protocol::Error::kTooLarge,
               "a request is at most " + std::to_string(Protocol::kMaxRequestBytes / 1024) + " KiB");
        return;
    }
    if (!WithinRate()) {
        strike(id, Protocol::Error::kTooFrequent, "too many requests: at most 100 a second");
        return;
    }
    server_.Handle(*this, request);
}
