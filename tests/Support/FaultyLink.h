#pragma once

#include <QStringList>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <memory>

class FaultyRelay;

/// The network between the games and their server, on loopback, breaking where a test says.
///
/// It speaks WebSocket to both sides and passes every message on as it is, but it can cut a connection at the two
/// places where a write may get lost: before the request reaches the server, or after the server has answered it and
/// before the answer reaches the game. It runs on a thread of its own, as a test blocks while its devices work.
class FaultyLink {
public:
    enum class Cut { BeforeRequest, AfterAnswer };

    /// The requests that change something; the ones a lost answer can leave in doubt.
    static const QStringList kWrites;

    explicit FaultyLink(QUrl server);
    ~FaultyLink();
    FaultyLink(const FaultyLink&) = delete;
    FaultyLink& operator=(const FaultyLink&) = delete;

    /// Where the games connect instead of to the server; it stays the same for the link's life.
    QUrl Url() const;

    /// Cuts the connection that carries the next request of one of `ops`, at `where`.
    void CutNext(Cut where, QStringList ops = kWrites);
    /// From now on, cuts each write with this chance, before or after as the numbers of `seed` fall; 0 stops it.
    void CutAtRandom(unsigned seed, double chance);
    /// Drops every connection and refuses new ones until Restore.
    void Sever();
    void Restore();

    /// Whether a CutNext is still waiting for its request.
    bool IsArmed() const { return armed_; }
    int Cuts(Cut where) const { return where == Cut::BeforeRequest ? cutsBefore_.load() : cutsAfter_.load(); }
    /// The connections that reached the server.
    int Connections() const { return connections_; }

private:
    friend class FaultyRelay;

    QThread thread_;
    FaultyRelay* relay_ = nullptr; ///< lives, and dies, on thread_
    quint16 port_ = 0;
    std::atomic<bool> armed_ = false;
    std::atomic<int> cutsBefore_ = 0;
    std::atomic<int> cutsAfter_ = 0;
    std::atomic<int> connections_ = 0;
};
