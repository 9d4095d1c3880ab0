#include "journeys/OnlinePlayers.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>
#include <thread>

namespace {

QString Started(ServerProcess& server)
{
    server.Start();
    return server.Url().toString();
}

int FromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// Makes the move on the board, up to the submit panel; the position then.
QString MoveUpToSubmit(OnlinePlayer& player, const QString& from, const QString& to)
{
    player.device.Tap(from);
    player.device.Tap(to);
    player.device.WaitFor("submitButton");
    return player.device.Board().position;
}

/// A port that answers nothing, as a server's host does that has gone behind a firewall: a listening socket whose
/// queue is full and never taken, so that the system drops every further attempt to connect without a word.
class Blackhole {
public:
    explicit Blackhole(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const auto* where = reinterpret_cast<const sockaddr*>(&address); // NOLINT: the sockets API takes it so
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        EXPECT_EQ(::bind(listener_, where, sizeof address), 0) << "the port is taken";
        EXPECT_EQ(::listen(listener_, 0), 0);
        for (int& filler : fillers_) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            // Left under way: the first fills the queue, and the others wait behind it.
            static_cast<void>(::connect(filler, where, sizeof address));
        }
    }
    Blackhole(const Blackhole&) = delete;
    Blackhole& operator=(const Blackhole&) = delete;
    ~Blackhole()
    {
        for (const int filler : fillers_)
            ::close(filler);
        ::close(listener_);
    }

private:
    int listener_ = -1;
    std::array<int, 3> fillers_{};
};

/// Players with accounts on a server of the test's own, each on the menu, all able to create a match.
class OnlineTiming : public testing::Test {
protected:
    ServerProcess server;
    QString url = Started(server);
    OnlinePlayer annika{url, "Annika", 0, true};
    OnlinePlayer bertrand{url, "Bertrand", 1, true};
};

/// The active matches of a standing.
QStringList ActiveIds(const Standing& standing)
{
    QStringList ids;
    for (const auto& [id, match] : standing.matches)
        if (!match.complete)
            ids << id;
    return ids;
}

} // namespace

TEST_F(OnlineTiming, TwoWhoStartARandomGameAtTheSameMomentArePairedInOneMatch)
{
    // Both look while the queue is empty, so each makes a match of its own with its first move.
    annika.StartRandomMatch("classicButton");
    bertrand.StartRandomMatch("classicButton");
    const QString afterAnnika = MoveUpToSubmit(annika, "e2", "e4");
    const QString afterBertrand = MoveUpToSubmit(bertrand, "d2", "d4");
    annika.device.Tap("submitButton");
    bertrand.device.Tap("submitButton");

    // The one whose match was queued second joins the other's, as Black, facing the other's first move.
    OnlinePlayer* joiner = nullptr;
    annika.device.WaitUntil("one to join the other's match", [&] {
        for (auto [player, other] : {std::pair(&annika, afterBertrand), std::pair(&bertrand, afterAnnika)}) {
            const TestDevice::BoardState board = player->device.Board();
            if (board.isAtRest && board.position == other && !player->device.IsVisible("loadingPanel"))
                joiner = player;
        }
        return joiner != nullptr;
    });
    OnlinePlayer& creator = joiner == &annika ? bertrand : annika;
    joiner->isWhite = false;
    joiner->AwaitTurn();
    EXPECT_EQ(joiner->device.Text("opponentName"), creator.name.toUpper());
    joiner->Shoot("pair-at-once-joined");
    joiner->Play("e7", "e5");
    creator.AwaitTurn();
    EXPECT_EQ(creator.device.Text("opponentName"), joiner->name.toUpper());
    creator.Shoot("pair-at-once-creator");

    // One match for the two, with both first moves where they belong: the joiner's own gave way and is gone.
    const Standing created = creator.Read();
    const Standing joined = joiner->Read();
    ASSERT_EQ(ActiveIds(created).size(), 1);
    EXPECT_EQ(ActiveIds(joined), ActiveIds(created));
    const Standing::Match match = created.matches.at(ActiveIds(created).value(0));
    EXPECT_EQ(match.moves.value(1), "e7 e5");
    EXPECT_EQ(joined.matches.at(ActiveIds(created).value(0)).moves, match.moves);
}

TEST_F(OnlineTiming, ThreeWhoStartAtTheSameMomentMakeOnePairAndTheThirdWaitsForTheNext)
{
    OnlinePlayer carla{url, "Carla", 2, true};
    const std::array players{&annika, &bertrand, &carla};
    const std::array firstMoves{QStringList{"e2", "e4"}, QStringList{"d2", "d4"}, QStringList{"c2", "c4"}};
    std::map<QString, OnlinePlayer*> madeBy; // the position after each first move, and who made it
    for (OnlinePlayer* player : players)
        player->StartRandomMatch("classicButton");
    for (std::size_t i = 0; i < players.size(); ++i)
        madeBy[MoveUpToSubmit(*players[i], firstMoves[i][0], firstMoves[i][1])] = players[i];
    for (OnlinePlayer* player : players)
        player->device.Tap("submitButton");

    // Who faces another's first move has joined that one's match.
    const auto joiners = [&] {
        std::map<OnlinePlayer*, OnlinePlayer*> joined;
        for (OnlinePlayer* player : players) {
            const auto found = madeBy.find(player->device.Board().position);
            if (found != madeBy.end() && found->second != player)
                joined[player] = found->second;
        }
        return joined;
    };
    annika.device.WaitUntil("a pair", [&] { return !joiners().empty(); });
    QElapsedTimer since;
    since.start();
    annika.device.WaitUntil("every match to be given up or queued again", [&] { return since.elapsed() > 5000; });
    const auto pairs = joiners();
    ASSERT_EQ(pairs.size(), 1U) << "one pair, never a chain";
    OnlinePlayer* joiner = pairs.begin()->first;
    OnlinePlayer* creator = pairs.begin()->second;
    OnlinePlayer* waiting = *std::ranges::find_if(players, [&](auto* p) { return p != joiner && p != creator; });
    const QString waitingFirst = waiting->device.Board().position;

    std::map<OnlinePlayer*, QStringList> active;
    for (OnlinePlayer* player : players) {
        active[player] = ActiveIds(player->Read());
        EXPECT_EQ(active[player].size(), 1) << player->name.toStdString() << " plays one match";
    }
    EXPECT_EQ(active[joiner], active[creator]);
    EXPECT_NE(active[waiting], active[creator]);

    // The one left over is still in the queue: the next to look finds its match.
    joiner->StartRandomMatch("classicButton");
    joiner->isWhite = false;
    joiner->AwaitTurn();
    EXPECT_EQ(joiner->device.Board().position, waitingFirst);
}

TEST_F(OnlineTiming, AfterAnOutageEachOpenScreenIsBackWithinSecondsOfTheServer)
{
    annika.StartRandomMatch("classicButton");
    annika.Play("e2", "e4");
    bertrand.isWhite = false;
    bertrand.StartRandomMatch("classicButton");
    bertrand.AwaitTurn();

    const int outages = FromEnvironment("KREVELON_OUTAGES", 1);
    const auto away = std::chrono::seconds(FromEnvironment("KREVELON_AWAY", 20));
    const std::array players{&annika, &bertrand};
    const QStringList replies{"e7 e5", "g1 f3", "b8 c6", "f1 c4", "g8 f6", "d2 d3", "f8 c5", "c2 c3"};
    for (int outage = 0; outage < 2 * outages; ++outage) {
        // A server that is gone refuses at once; a host behind a firewall leaves every attempt hanging unanswered.
        const bool isSilent = outage % 2 == 1;
        SCOPED_TRACE(isSilent ? "silent" : "refusing");
        server.Kill();
        for (OnlinePlayer* player : players)
            player->device.WaitFor("linkNotice");
        if (outage == 0)
            for (OnlinePlayer* player : players)
                player->Shoot("outage-offline-" + player->name.toLower());
        {
            std::optional<Blackhole> silence;
            if (isSilent)
                silence.emplace(server.Port());
            // Long enough for the waits between attempts to grow as far as they go.
            std::this_thread::sleep_for(away);
        }
        server.Start();
        QElapsedTimer since;
        since.start();
        std::map<OnlinePlayer*, qint64> back;
        annika.device.WaitUntil("every screen back", [&] {
            for (OnlinePlayer* player : players)
                if (!back.contains(player) && !player->device.IsVisible("linkNotice"))
                    back[player] = since.elapsed();
            return back.size() == players.size();
        });
        std::cout << (isSilent ? "Silent" : "Refusing") << " outage of " << away.count() << " s: back after";
        for (OnlinePlayer* player : players) {
            std::cout << ' ' << player->name.toStdString() << ' ' << back[player] << " ms";
            EXPECT_LT(back[player], 10'000) << player->name.toStdString();
        }
        std::cout << std::endl;

        // Back means able to play: the move confirmed at once reaches the other side.
        OnlinePlayer& mover = outage % 2 == 0 ? bertrand : annika;
        OnlinePlayer& other = outage % 2 == 0 ? annika : bertrand;
        const QStringList move = replies.value(outage % replies.size()).split(' ');
        mover.Play(move.value(0), move.value(1));
        EXPECT_FALSE(mover.device.IsVisible("alert")) << "the move went out";
        other.AwaitTurn();
    }
}
