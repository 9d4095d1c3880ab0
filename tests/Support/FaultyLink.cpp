/*
 * Stands between a game and the server as a WebSocket relay that can break the connection at a
 * chosen moment. Each game that connects gets its own connection to the server, and text passes
 * both ways unless a cut applies: before a request is passed on, or when its answer arrives.
 * FaultyRelay does this on a thread of its own; FaultyLink's constructor, destructor and control
 * methods hand it their work and wait until it is done.
 */
#include "Support/FaultyLink.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <map>
#include <optional>
#include <random>
#include <set>

const QStringList FaultyLink::kWrites{"db.set", "db.update", "db.transaction"};

namespace {

/// The server closes a connection that has been silent for a minute; the games' own pings end here.
constexpr auto kUpstreamPing = std::chrono::seconds(5);

/// One game's connection, and the one made for it to the server.
struct Pair {
    std::unique_ptr<QWebSocket> game;
    std::unique_ptr<QWebSocket> server = std::make_unique<QWebSocket>();
    QTimer ping;
    QStringList early; ///< what the game said before the server's side was up
    // The ids of requests that were passed on, but whose answers are to be lost together with the
    // connection.
    std::set<qint64> cutOnAnswer;
};

// Gives nothing for text that isn't a JSON object; such text is still relayed, as it can't match a
// cut.
std::optional<QJsonObject> Parse(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace

class FaultyRelay : public QObject {
public:
    // The listener is a child of the relay, so moving the relay to its thread takes the listener
    // along.
    FaultyRelay(FaultyLink& link, QUrl server)
        : link_(link), server_(std::move(server)),
          listener_(new QWebSocketServer("faulty link", QWebSocketServer::NonSecureMode, this))
    {}

    ~FaultyRelay() override
    {
        while (!pairs_.empty())
            Drop(pairs_.begin()->first);
    }

    /// On its own thread.
    void Start()
    {
        // Without a port given, the system picks a free one, which is read back for Url.
        listener_->listen(QHostAddress::LocalHost);
        link_.port_ = listener_->serverPort();
        connect(listener_, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* game = listener_->nextPendingConnection()) {
                // The listener is the socket's parent at first; without this, both it and the
                // unique_ptr would delete the socket.
                game->setParent(nullptr);
                Accept(std::unique_ptr<QWebSocket>(game));
            }
        });
    }

    void Arm(FaultyLink::Cut where, QStringList ops)
    {
        // Replaces an armed cut that hasn't been used yet.
        next_ = {where, std::move(ops)};
        link_.armed_ = true;
    }

    void Randomly(unsigned seed, double chance)
    {
        // The same seed and the same run of writes give the same cuts; a chance of 0 turns them
        // off.
        numbers_.seed(seed);
        chance_ = chance;
    }

    void Sever(bool severed)
    {
        // The listener stays open on its port, and Accept turns newcomers away while the flag is
        // set, so a game can reconnect to the same URL afterwards.
        severed_ = severed;
        while (severed && !pairs_.empty())
            Drop(pairs_.begin()->first);
    }

private:
    struct Armed {
        FaultyLink::Cut where;
        QStringList ops;
    };

    void Accept(std::unique_ptr<QWebSocket> game)
    {
        if (severed_) {
            game->abort();
            game.release()->deleteLater();
            return;
        }
        // Ids are never reused, so a late queued Drop finds nothing instead of hitting a newer
        // pair. The handlers keep the id and not a reference, which would dangle after a drop.
        const int id = ++lastId_;
        Pair& pair = pairs_[id];
        pair.game = std::move(game);
        connect(pair.game.get(), &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { FromGame(id, text); });
        connect(pair.server.get(), &QWebSocket::textMessageReceived, this,
                [this, id](const QString& text) { FromServer(id, text); });
        connect(pair.server.get(), &QWebSocket::connected, this, [this, id] {
            Pair& up = pairs_.at(id);
            // Counts connections that reached the server, not games that were accepted.
            ++link_.connections_;
            up.ping.start();
            // Sends what was held back, in its original order, and leaves the list empty.
            for (const QString& text : std::exchange(up.early, {}))
                up.server->sendTextMessage(text);
        });
        for (QWebSocket* side : {pair.game.get(), pair.server.get()}) {
            // Queued: a socket must not go inside its own signal.
            connect(
                side, &QWebSocket::disconnected, this, [this, id] { Drop(id); }, Qt::QueuedConnection);
            connect(
                side, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, id] { Drop(id); },
                Qt::QueuedConnection);
        }
        pair.ping.setInterval(kUpstreamPing);
        connect(&pair.ping, &QTimer::timeout, this, [this, id] { pairs_.at(id).server->ping(); });
        pair.server->open(server_);
    }

    void FromGame(int id, const QString& text)
    {
        Pair& pair = pairs_.at(id);
        const std::optional<QJsonObject> request = Parse(text);
        const QString op = request ? request->value("op").toString() : QString();
        // A cut implies a non-empty op and so a parsed request, which makes reading its id below
        // valid.
        if (const auto cut = CutFor(op)) {
            if (*cut == FaultyLink::Cut::BeforeRequest) {
                ++link_.cutsBefore_;
                Drop(id);
                // Drop has destroyed the pair, so `pair` must not be touched from here on.
                return;
            }
            // The request still goes to the server and takes effect there; the game just never
            // hears of it.
            pair.cutOnAnswer.insert(request->value("id").toInteger());
        }
        if (pair.server->state() == QAbstractSocket::ConnectedState)
            pair.server->sendTextMessage(text);
        else
            pair.early << text;
    }

    void FromServer(int id, const QString& text)
    {
        Pair& pair = pairs_.at(id);
        const std::optional<QJsonObject> answer = Parse(text);
        // The check for "id" matters: a message without one would read as 0 and could match a
        // request with that id.
        if (answer && answer->contains("id") && pair.cutOnAnswer.contains(answer->value("id").toInteger())) {
            ++link_.cutsAfter_;
            Drop(id);
            return;
        }
        pair.game->sendTextMessage(text);
    }

    std::optional<FaultyLink::Cut> CutFor(const QString& op)
    {
        if (op.isEmpty())
            return std::nullopt;
        // An armed cut goes before the random ones and is spent by the first request with a listed
        // op; other ops leave it armed.
        if (next_ && next_->ops.contains(op)) {
            const FaultyLink::Cut where = next_->where;
            next_.reset();
            link_.armed_ = false;
            return where;
        }
        // Numbers are drawn for writes only, so reads don't shift the sequence. The second draw
        // splits the cuts evenly: a chance of 0.2 gives 0.1 for each kind.
        if (chance_ > 0 && FaultyLink::kWrites.contains(op) && std::bernoulli_distribution(chance_)(numbers_))
            return std::bernoulli_distribution(0.5)(numbers_) ? FaultyLink::Cut::BeforeRequest
                                                              : FaultyLink::Cut::AfterAnswer;
        return std::nullopt;
    }

    /// Both ends go at once, whichever of them noticed first; a second notice finds nothing.
    void Drop(int id)
    {
        const auto found = pairs_.find(id);
        if (found == pairs_.end())
            return;
        // Disconnected first, so that aborting brings no further calls for this pair. Deletion is
        // left to the event loop, because Drop may run inside a signal of one of these sockets.
        for (std::unique_ptr<QWebSocket>* side : {&found->second.game, &found->second.server}) {
            (*side)->disconnect(this);
            (*side)->abort();
            side->release()->deleteLater();
        }
        pairs_.erase(found);
    }

    FaultyLink& link_;
    QUrl server_;
    QWebSocketServer* listener_;
    std::map<int, Pair> pairs_;
    int lastId_ = 0;
    std::optional<Armed> next_;
    std::mt19937 numbers_;
    double chance_ = 0;
    bool severed_ = false;
};

namespace {

/// Runs `work` on the relay's thread, and waits for it.
template <typename Work>
void OnThread(QObject* context, Work work)
{
    // Since the caller waits, the work may refer to its local variables. Called from the relay's
    // own thread, this would deadlock.
    QMetaObject::invokeMethod(context, std::move(work), Qt::BlockingQueuedConnection);
}

} // namespace

FaultyLink::FaultyLink(QUrl server) : relay_(new FaultyRelay(*this, std::move(server)))
{
    // The relay must move before Start runs, so that its sockets and timers are made on the thread
    // that serves them. Waiting for Start means the port is known once the constructor returns.
    relay_->moveToThread(&thread_);
    thread_.start();
    OnThread(relay_, [this] { relay_->Start(); });
}

FaultyLink::~FaultyLink()
{
    // Deleted on its own thread, where its sockets and timers live, and before quit, as the call
    // needs the event loop still running.
    OnThread(relay_, [this] { delete relay_; });
    thread_.quit();
    thread_.wait();
}
QUrl FaultyLink::Url() const
{
    return {QString("ws://127.0.0.1:%1").arg(port_)};
}

void FaultyLink::CutNext(Cut where, QStringList ops)
{
    OnThread(relay_, [this, where, &ops] { relay_->Arm(where, std::move(ops)); });
}

void FaultyLink::CutAtRandom(unsigned seed, double chance)
{
    OnThread(relay_, [this, seed, chance] { relay_->Randomly(seed, chance); });
}

void FaultyLink::Sever()
{
    OnThread(relay_, [this] { relay_->Sever(true); });
}

void FaultyLink::Restore()
{
    // Only lets new connections in again; the dropped ones don't come back unless the game
    // reconnects.
    OnThread(relay_, [this] { relay_->Sever(false); });
}
