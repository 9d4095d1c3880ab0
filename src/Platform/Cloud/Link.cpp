/*
 * Keeps one WebSocket to the server alive. Open leads to Connect, and Connected reports the link
 * as up. Errors, a closed socket, the connect limit and long silence all end in Lose, which drops
 * the socket, reports a link that was up as down, and starts the retry timer that leads back to
 * Connect. isOpen_ says whether a link is wanted, isUp_ whether there is one.
 */
#include "Platform/Cloud/Link.h"

#include "Foundation/Log.h"

#include <algorithm>

Link::Link(QUrl server, const QSslConfiguration& tls, CloudTimings timings, Handlers handlers)
    : server_(std::move(server)), tls_(tls), timings_(timings), handlers_(std::move(handlers))
{
    // Beat also checks for silence, so it must run at least as often as the shorter time. With 5 s
    // and 15 s, a dead link is noticed about 15 to 20 s after its last word.
    heartbeat_.setInterval(std::min(timings_.pingInterval, timings_.silenceLimit));
    QObject::connect(&heartbeat_, &QTimer::timeout, [this] { Beat(); });
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, [this] { Connect(); });
    connecting_.setSingleShot(true);
    connecting_.setInterval(timings_.connectLimit);
    QObject::connect(&connecting_, &QTimer::timeout, [this] { Lose("the server does not answer"); });
}

Link::~Link()
{
    // Emptied first, so that Lose calls no handler of an owner that may be half destroyed.
    handlers_ = {};
    Close();
}

void Link::Open()
{
    if (std::exchange(isOpen_, true))
        return;
    failures_ = 0;
    Connect();
}

void Link::Close()
{
    // Cleared before Lose, which would otherwise start the retry timer again.
    isOpen_ = false;
    retry_.stop();
    Lose("closed by the game");
}

void Link::Send(const QString& text)
{
    // Text given while the link is down is dropped, not queued.
    if (isUp_)
        socket_->sendTextMessage(text);
}

void Link::Connect()
{
    socket_.reset(new QWebSocket);
    Listen(*socket_);
    if (server_.scheme() == "wss")
        socket_->setSslConfiguration(tls_);
    // Silence counts from the start of this attempt, not from the last link's final word.
    lastHeard_ = Clock::now();
    heartbeat_.start();
    connecting_.start();
    socket_->open(server_);
}

void Link::Listen(QWebSocket& socket)
{
    QObject::connect(&socket, &QWebSocket::connected, &socket, [this] { Connected(); });
    QObject::connect(&socket, &QWebSocket::disconnected, &socket, [this, &socket] {
        Lose(socket.closeReason().isEmpty() ? "closed by the server" : "closed by the server: " + socket.closeReason());
    });
    QObject::connect(&socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &socket,
                     [this, &socket] { Lose(socket.errorString()); });
    QObject::connect(&socket, &QWebSocket::sslErrors, &socket, [this](const QList<QSslError>& errors) {
        // This only logs: the errors are not ignored, so the handshake fails and the loss arrives
        // by the error signal.
        for (const auto& error : errors) {
            const std::string line = "The server's certificate is not trusted: " + error.errorString().toStdString();
            failures_ == 0 ? Log::Warning(line) : Log::Debug(line);
        }
    });
    QObject::connect(&socket, &QWebSocket::pong, &socket, [this] { lastHeard_ = Clock::now(); });
    QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [this](const QString& text) {
        lastHeard_ = Clock::now();
        failures_ = 0; // the server speaks, so a loss after this is news again
        handlers_.message(text);
    });
}

void Link::Connected()
{
    connecting_.stop();
    // failures_ stays as it is until a text arrives, so a server that accepts links and drops them
    // at once still faces growing waits.
    isUp_ = true;
    lastHeard_ = Clock::now();
    Log::Info("Connected to " + server_.toDisplayString().toStdString());
    handlers_.up();
}

void Link::Beat()
{
    if (Clock::now() - lastHeard_ > timings_.silenceLimit)
        Lose(isUp_ ? "the server has said nothing for too long" : "the server does not answer");
    else if (isUp_)
        socket_->ping();
}

void Link::Lose(const QString& why)
{
    heartbeat_.stop();
    connecting_.stop();
    if (socket_) {
        // Disconnected first, because abort may emit signals that would enter Lose again.
        socket_->disconnect();
        socket_->abort();
        socket_.reset();
        // Only the first of a run of failures is news; the others would fill the log while the server is away.
        const std::string line = "No link to the server: " + why.toStdString();
        ++failures_ == 1 ? Log::Info(line) : Log::Debug(line);
    }
    // isUp_ falls before the handler runs, so the handler sees the link as down and hears each
    // loss once.
    if (std::exchange(isUp_, false) && handlers_.down)
        handlers_.down();
    // Checked after the handler, which may have closed the link; a wait already running is kept.
    if (isOpen_ && !retry_.isActive())
        retry_.start(NextWait());
}

std::chrono::milliseconds Link::NextWait()
{
    // With 500 ms and a cap of 4 s, failures 1 to 4 give 500, 1000, 2000 and 4000 ms, and later
    // ones stay at 4000. The clamp keeps the shift from going negative or overflowing.
    const auto doubled = timings_.firstRetry * (1LL << std::clamp(failures_ - 1, 0, 16));
    const auto wait = std::min<std::chrono::milliseconds>(doubled, timings_.lastRetry);
    // Spread over its upper half, so that the devices that one outage dropped don't all come back at the same
    // instant, and never past the cap.
    return std::chrono::milliseconds(
        static_cast<long long>(static_cast<double>(wait.count()) * std::uniform_real_distribution(0.5, 1.0)(jitter_)));
}
