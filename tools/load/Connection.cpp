/*
 * Runs one WebSocket link on Qt's signals. Open keeps a callback that the first connect or
 * disconnect uses up. Send files each answer's callback under a fresh id, and Receive takes it out
 * again when a message with that id arrives; a message without an integer id goes to the listener
 * of its tag. Nothing here waits or locks, so progress depends on the owning thread's event loop.
 */
#include "load/Connection.h"

#include <nlohmann/json.hpp>

#include <QRandomGenerator>
#include <QTcpSocket>

namespace Load {
namespace {

constexpr Clock::duration kQuietPing = std::chrono::seconds(5);

} // namespace

Connection::Connection() : writePrefix_(std::to_string(QRandomGenerator::global()->generate64()) + "-")
{
    // The answers hold whole collections, such as every level.
    socket_.setMaxAllowedIncomingMessageSize(quint64{64} * 1024 * 1024);
    QObject::connect(&socket_, &QWebSocket::connected, &socket_, [this] {
        // Without it, each small frame waits for the last one's acknowledgement.
        if (auto* tcp = socket_.findChild<QTcpSocket*>())
            tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (opened_)
            std::exchange(opened_, nullptr)(true);
    });
    QObject::connect(&socket_, &QWebSocket::disconnected, &socket_, [this] {
        // While opened_ is still set, the link has not come up. The callback is emptied before it
        // is called, so an attempt reports once and a later drop goes to dropped_.
        if (opened_)
            std::exchange(opened_, nullptr)(false);
        else if (dropped_)
            std::exchange(dropped_, nullptr)();
    });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, &socket_,
                     [this](const QString& text) { Receive(text); });
}

Connection::~Connection()
{
    // Closing the socket would call back into what is gone by then.
    QObject::disconnect(&socket_, nullptr, nullptr, nullptr);
    socket_.abort();
}

void Connection::Open(const QUrl& url, std::function<void(bool)> opened)
{
    opened_ = std::move(opened);
    socket_.open(url);
}

void Connection::Send(Dictionary request, Answer answer)
{
    const std::int64_t id = nextId_++;
    request["id"] = id;
    waiting_.emplace(id, std::move(answer));
    socket_.sendTextMessage(QString::fromStdString(request.dump()));
    lastSent_ = Clock::now();
}

// The random prefix tells links apart and the count tells one link's writes apart.
std::string Connection::WriteId()
{
    return writePrefix_ + std::to_string(++writes_);
}

void Connection::PingIfQuiet(Clock::time_point now)
{
    if (IsOpen() && now - lastSent_ > kQuietPing) {
        socket_.ping();
        lastSent_ = now;
    }
}

void Connection::Receive(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // Parsing without exceptions turns malformed text into a discarded value, in which neither key
    // is found, so it is ignored.
    const Dictionary message = Dictionary::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (const auto id = message.find("id"); id != message.end() && id->is_number_integer()) {
        const auto answer = waiting_.find(id->get<std::int64_t>());
        if (answer == waiting_.end())
            return;
        // Moved out and erased before the call, because the callback may Send again, and that
        // insertion could invalidate the iterator.
        const Answer heard = std::move(answer->second);
        waiting_.erase(answer);
        heard(message);
    } else if (const auto tag = message.find("tag"); tag != message.end() && tag->is_string()) {
        if (const auto events = listeners_.find(tag->get<std::string>()); events != listeners_.end())
            events->second(message);
    }
}

std::string Refusal(const Dictionary& answer)
{
    return answer.value("error", std::string("no error")) + ": " + answer.value("message", std::string());
}

} // namespace Load
