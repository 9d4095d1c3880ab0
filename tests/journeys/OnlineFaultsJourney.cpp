#include "Support/FaultyLink.h"
#include "journeys/OnlinePlayers.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

#include <iostream>
#include <random>

namespace {

/// How many faults, and from which numbers: KREVELON_FAULTS and KREVELON_SEED, or a short run for every build.
int FromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// The faults, and what a player does while one is under way: the last four are both.
enum class Fault {
    KillMover,
    KillOther,
    KillServer,
    CutBeforeRequest,
    CutAfterAnswer,
    OtherOffline,
    ReplaceAfterTimeout,
    SubmitAgainAtOnce,
    OpenOffline,
    ResignWhileReplyInFlight,
};
constexpr std::array kFaults{Fault::KillMover,           Fault::KillOther,
                             Fault::KillServer,          Fault::CutBeforeRequest,
                             Fault::CutAfterAnswer,      Fault::OtherOffline,
                             Fault::ReplaceAfterTimeout, Fault::SubmitAgainAtOnce,
                             Fault::OpenOffline,         Fault::ResignWhileReplyInFlight};
constexpr std::array kFaultNames{"kill the mover",
                                 "kill the other",
                                 "kill the server",
                                 "cut before",
                                 "cut after",
                                 "the other offline",
                                 "replaced after a timeout",
                                 "submitted again at once",
                                 "opened offline",
                                 "resigned while its move and the reply were on their way"};

enum class Ending { Mate, Resign, Draw };
/// Where a match that no mate has ended is resigned.
constexpr int kLongest = 40;
/// Long enough for the panels that a write's end brings to have come in.
constexpr auto kSettling = std::chrono::milliseconds(800);

/// One player and the link by which it reaches the server.
struct Side {
    Side(const ServerProcess& server, const QString& name, int theme, bool isWhite)
        : link(server.Url()), player(link.Url().toString(), name, theme, isWhite)
    {}

    FaultyLink link;
    OnlinePlayer player;
};

/// Points that a side earns for a match, as the rules give them.
int PointsFor(const Standing::Match& match, bool isWhite)
{
    const auto won = isWhite ? GameMatch::Result::WhiteWin : GameMatch::Result::BlackWin;
    const int moves = static_cast<int>((match.moves.size() + 1) / 2);
    if (match.state != GameMatch::State::Resign && match.result == won)
        return 50 - moves > 3 ? 30 + (50 - moves) / 4 : 30;
    return match.state != GameMatch::State::Resign && match.result == GameMatch::Result::Draw ? 15 : 10;
}

/// The moves numbered from 1, whole: a container's own printing stops at 32 of them.
std::string Numbered(const QStringList& moves)
{
    QStringList numbered;
    for (qsizetype i = 0; i < moves.size(); ++i)
        numbered << QString("%1.%2").arg(i + 1).arg(moves[i]);
    return numbered.join(' ').toStdString();
}

/// Both sides' moves, where they part, and what the server held of the match each time the two came to rest.
std::string Diverging(const QStringList& white, const QStringList& black, const QStringList& record)
{
    qsizetype same = 0;
    while (same < white.size() && same < black.size() && white[same] == black[same])
        ++same;
    return "they part after move " + std::to_string(same) + "\nWhite has " + std::to_string(white.size()) + ": " +
           Numbered(white) + "\nBlack has " + std::to_string(black.size()) + ": " + Numbered(black) +
           "\nthe server's record as the sides came to rest:\n  " + record.join("\n  ").toStdString();
}

class FaultyMatches {
public:
    FaultyMatches(int faults, unsigned seed) : faults_(faults), numbers_(seed) {}

    void Run()
    {
        while (injected_ < faults_)
            PlayMatch();
        Check();
        std::cout << "Faults " << injected_ << " over " << ids_.size() << " matches; by kind:";
        for (std::size_t kind = 0; kind < kFaults.size(); ++kind)
            std::cout << ' ' << kFaultNames[kind] << ' ' << byKind_[kind] << ';';
        std::cout << '\n';
    }

private:
    int Draw(int below) { return std::uniform_int_distribution(0, below - 1)(numbers_); }
    bool Chance(double share) { return std::bernoulli_distribution(share)(numbers_); }

    void PlayMatch()
    {
        SCOPED_TRACE(QString("match %1").arg(ids_.size() + 1).toStdString());
        // The devices' clocks pass only while the test waits, and the server's does not wait: the profile orders its
        // completed matches by times from both.
        for (Side* side : {&white_, &black_})
            side->player.device.SetDate(QDateTime::currentDateTimeUtc());
        white_.player.StartRandomMatch("classicButton");
        PlayFirstMove();
        id_ = MatchIdOf(white_);
        ids_ << id_;
        std::cout << "Match " << id_.toStdString() << std::endl;
        black_.player.StartRandomMatch("classicButton");
        const int length = 4 + Draw(14);
        bool raced = false;
        record_.clear();
        const auto ending = static_cast<Ending>(Draw(3));
        for (int ply = 1;; ++ply) {
            Side& mover = AwaitMover();
            if (mover.player.device.Board().moves.isEmpty()) {
                std::cout << "  the board ended it" << std::endl;
                break; // mate, or a stalemate
            }
            if ((ply >= length && ending == Ending::Resign) || ply >= kLongest) {
                std::cout << "  " << mover.player.name.toStdString() << " resigns" << std::endl;
                Resign(mover);
                break;
            }
            const bool offersDraw = ply >= length && ending == Ending::Draw;
            if (offersDraw && AcceptsDraw(mover)) {
                std::cout << "  " << mover.player.name.toStdString() << " accepts the draw" << std::endl;
                break;
            }
            const Turn turn = PlayRandomMove(mover, offersDraw);
            raced = turn == Turn::Resigned;
            if (raced)
                break;
            if (turn == Turn::MovedOn)
                --ply; // a write that a kill had left under way landed meanwhile: the turn is looked for again
            if (turn == Turn::GameOver)
                break; // the board ended the game as a draw
        }
        if (raced) {
            // The resignation was made offline: it goes out once the resigner's link is back, which can take a while
            // after a long outage.
            TestDevice& resigner = (crossing_.whiteResigned ? white_ : black_).player.device;
            resigner.WaitUntil("the resignation to reach the server", [&] { return RecordNow().isEmpty(); });
        }
        NoteRecord();
        outcomes_.push_back(
            {id_, Settle(white_), Settle(black_), raced ? std::optional(crossing_) : std::nullopt, record_});
    }

    void PlayFirstMove()
    {
        const QStringList move = RandomMove(white_);
        white_.player.Play(move.value(0), move.value(1));
    }

    QString MatchIdOf(Side& side)
    {
        const Standing standing = side.player.Read();
        for (const auto& [id, match] : standing.matches)
            if (!match.complete && !ids_.contains(id))
                return id;
        ADD_FAILURE() << "The new match is not stored";
        return {};
    }

    QStringList RandomMove(Side& side)
    {
        const QStringList moves = side.player.device.Board().moves;
        return moves.value(Draw(static_cast<int>(moves.size()))).split(' ');
    }

    /// The side whose turn it is, once both are on the match, at rest, and agree on the position.
    Side& AwaitMover()
    {
        Side* mover = nullptr;
        try {
            white_.player.device.WaitUntil("a side to move", [&] {
                for (Side* side : {&white_, &black_})
                    Reopen(*side);
                const QString position = Settled(white_);
                if (position.isEmpty() || position != Settled(black_))
                    return false;
                // A failed write takes the loading panel away a moment before its alert and the panel that offers
                // the move again come in, and meanwhile the move that waits looks played: both must stay at rest.
                for (Side* side : {&white_, &black_})
                    side->player.device.Advance(kSettling);
                if (Settled(white_) != position || Settled(black_) != position)
                    return false;
                mover = position.section(' ', 1, 1) == "w" ? &white_ : &black_;
                settled_ = position;
                NoteRecord();
                return true;
            });
        } catch (const std::exception&) {
            Describe(white_);
            Describe(black_);
            std::cout << "The server's output ends:\n" << server_.Output().right(4000).toStdString() << std::endl;
            throw;
        }
        return *mover;
    }

    /// What the server's database holds under the match's id now, when it changed since last noted.
    void NoteRecord()
    {
        QString now = RecordNow();
        if (now.isEmpty())
            now = "(none)";
        if (record_.isEmpty() || record_.last() != now)
            record_ << now;
    }

    /// What the server's database holds under the match's id; empty once the match is removed.
    QString RecordNow() const
    {
        const QString connection = QUuid::createUuid().toString();
        QString now;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
            database.setDatabaseName(server_.DataFolder() + "/krevelon.db");
            database.setConnectOptions("QSQLITE_OPEN_READONLY");
            QSqlQuery query(database);
            if (database.open() && query.exec("SELECT path, value FROM records WHERE path LIKE '%" + id_ + "%'"))
                while (query.next())
                    now += query.value(0).toString() + " = " + query.value(1).toString() + "; ";
        }
        QSqlDatabase::removeDatabase(connection);
        return now;
    }

    /// What a side shows and said last, for a stall that is hard to reproduce.
    static void Describe(Side& side)
    {
        TestDevice& device = side.player.device;
        std::cout << "--- " << side.player.name.toStdString() << (device.IsRunning() ? "" : " (not running)") << '\n';
        if (device.IsRunning()) {
            const TestDevice::BoardState board = device.Board();
            std::cout << "board " << board.position.toStdString() << (board.isAtRest ? " at rest" : " moving")
                      << " mismatches " << board.mismatches.join(',').toStdString() << " submit "
                      << device.IsVisible("submitButton") << " loading " << device.IsVisible("loadingPanel") << '\n'
                      << device.Text().toStdString() << '\n';
            side.player.Shoot("fault-stall-" + side.player.name.toLower());
        }
        const QStringList log = device.Log();
        std::cout << log.mid(std::max<qsizetype>(0, log.size() - 80)).join('\n').toStdString() << std::endl;
    }

    /// On the match again, whatever happened to the game.
    void Reopen(Side& side)
    {
        TestDevice& device = side.player.device;
        if (!device.IsRunning()) {
            device.Start();
            device.WaitFor("MenuScene");
            device.Advance(500ms);
        }
        DismissAlerts(device);
        if (device.IsVisible("OnlineGameplayScene"))
            return;
        side.player.OpenTab("multiTab");
        side.player.OpenMatch(id_);
        side.player.device.WaitUntilBoardAtRest();
    }

    /// The position on the board when nothing is under way there; else none.
    static QString Settled(Side& side)
    {
        TestDevice& device = side.player.device;
        if (device.IsVisible("submitButton")) {
            // A move that did not go out: send it again.
            Submit(side);
            return {};
        }
        const TestDevice::BoardState board = device.Board();
        return board.isAtRest && !device.IsVisible("loadingPanel") ? board.position : QString();
    }

    static void DismissAlerts(TestDevice& device)
    {
        // The result panel too, which covers the back button once the end has been shown.
        for (const char* button : {"alert/okSingleButton", "alert/okButton", "result/resultButton"})
            if (device.CanTap(button)) {
                device.Tap(button);
                device.Advance(600ms);
            }
    }

    enum class Turn { Played, GameOver, MovedOn, Resigned };

    /// GameOver when the pieces are locked; MovedOn when the board is no longer where both sides had settled.
    Turn PlayRandomMove(Side& mover, bool offersDraw)
    {
        const QStringList move = RandomMove(mover);
        TestDevice& device = mover.player.device;
        if (offersDraw) {
            device.Tap("menuButton");
            device.Tap("menu/drawButton");
        }
        device.Tap(move.value(0));
        if (device.SelectedTargets().isEmpty()) {
            if (device.IsVisible("result"))
                return Turn::GameOver;
            if (device.Board().position != settled_) {
                std::cout << "  the board moved on from " << settled_.toStdString() << std::endl;
                return Turn::MovedOn;
            }
            ADD_FAILURE() << mover.player.name.toStdString() << " can't move " << move.join(' ').toStdString() << " on "
                          << device.Board().position.toStdString();
            return Turn::GameOver;
        }
        device.Tap(move.value(1));
        device.WaitFor("submitButton");
        played_ = move.value(0) + ' ' + move.value(1);
        std::cout << "  " << mover.player.name.toStdString() << ' ' << move.join(' ').toStdString()
                  << (offersDraw ? " offering a draw" : "");
        const bool resigned = Chance(0.4) ? Inject(mover) : (Submit(mover), false);
        std::cout << std::endl;
        return resigned ? Turn::Resigned : Turn::Played;
    }

    static void Submit(Side& side)
    {
        TestDevice& device = side.player.device;
        if (!device.IsRunning() || !device.CanTap("submitButton"))
            return;
        try {
            device.Tap("submitButton");
        } catch (const std::exception&) {
            // The panel leaves by itself when the move that the server holds gives way to the one waiting.
            if (device.IsVisible("submitButton"))
                throw;
            return;
        }
        device.WaitUntil("the write to end", [&] {
            return device.CanTap("alert/okSingleButton") || device.CanTap("alert/okButton") ||
                   (!device.IsVisible("loadingPanel") && !device.IsVisible("submitButton"));
        });
        DismissAlerts(device);
    }

    /// Whether the other side resigned meanwhile.
    bool Inject(Side& mover)
    {
        Side& other = &mover == &white_ ? black_ : white_;
        const auto kind = static_cast<std::size_t>(Draw(static_cast<int>(kFaults.size())));
        ++injected_;
        ++byKind_[kind];
        std::cout << ", " << kFaultNames[kind];
        switch (kFaults[kind]) {
        case Fault::KillMover:
            mover.player.device.Tap("submitButton");
            mover.player.device.Advance(std::chrono::milliseconds(Draw(300)));
            mover.player.device.Kill();
            break;
        case Fault::KillOther:
            other.player.device.Kill();
            Submit(mover);
            break;
        case Fault::KillServer:
            mover.player.device.Tap("submitButton");
            mover.player.device.Advance(std::chrono::milliseconds(Draw(100)));
            server_.Kill();
            mover.player.device.Advance(std::chrono::milliseconds(300 + Draw(1500)));
            server_.Start();
            break;
        case Fault::CutBeforeRequest:
        case Fault::CutAfterAnswer:
            mover.link.CutNext(kFaults[kind] == Fault::CutBeforeRequest ? FaultyLink::Cut::BeforeRequest
                                                                        : FaultyLink::Cut::AfterAnswer);
            Submit(mover);
            break;
        case Fault::OtherOffline:
            other.link.Sever();
            Submit(mover);
            other.player.device.Advance(std::chrono::milliseconds(500 + Draw(2000)));
            other.link.Restore();
            break;
        case Fault::ReplaceAfterTimeout:
            ReplaceAfterTimeout(mover);
            break;
        case Fault::SubmitAgainAtOnce:
            // The answer is lost; the player sends the move again as soon as the panel is back.
            mover.link.CutNext(Chance(0.5) ? FaultyLink::Cut::BeforeRequest : FaultyLink::Cut::AfterAnswer);
            Submit(mover);
            Submit(mover);
            break;
        case Fault::OpenOffline:
            OpenOffline(mover);
            break;
        case Fault::ResignWhileReplyInFlight:
            return ResignWhileReplyInFlight(mover, other);
        }
        return false;
    }

    /// The move lands with its answer lost and the mover offline, so that its board still shows its turn; it resigns,
    /// while the other side replies to the move. Whether it resigned.
    bool ResignWhileReplyInFlight(Side& mover, Side& other)
    {
        TestDevice& device = mover.player.device;
        mover.link.CutNext(FaultyLink::Cut::AfterAnswer);
        device.Tap("submitButton");
        device.Advance(100ms);
        device.WaitUntil("the answer cut off",
                         [&] { return !mover.link.IsArmed() || !device.IsVisible("loadingPanel"); });
        if (mover.link.IsArmed()) {
            // Nothing went out, the link being down: the cut waits for a later write, as another fault.
            DismissAlerts(device);
            return false;
        }
        mover.link.Sever();
        // Offline, the device cannot tell that the move landed, and the panel offers it again; unless it came back
        // and heard the move before the link was severed.
        device.WaitUntil("the write to end", [&] {
            return device.CanTap("alert/okSingleButton") ||
                   (!device.IsVisible("loadingPanel") && !device.IsVisible("submitButton"));
        });
        // The alert comes in a moment after the loading panel goes.
        device.Advance(kSettling);
        if (!device.CanTap("alert/okSingleButton")) {
            mover.link.Restore();
            return false;
        }
        DismissAlerts(device);
        // The panel that offers the move again covers the menu: the player takes the move back first.
        if (device.CanTap("cancelButton")) {
            device.Tap("cancelButton");
            device.WaitUntilBoardAtRest();
        }
        device.Tap("menuButton");
        device.Advance(300ms);
        const bool resigns = device.CanTap("menu/resignButton");
        if (resigns) {
            device.Tap("menu/resignButton");
            mover.player.Answer("okButton");
            std::cout << ", " << mover.player.name.toStdString() << " resigns";
            crossing_ = {.whiteResigned = mover.player.isWhite, .moves = {played_}};
        } else {
            device.Tap("menu/closeButton");
        }
        // The reply, made before the other side hears of the resignation.
        Reopen(other);
        TestDevice& replier = other.player.device;
        replier.WaitUntil("the other's turn", [&] {
            const TestDevice::BoardState board = replier.Board();
            return board.isAtRest && board.position.section(' ', 1, 1) == (other.player.isWhite ? "w" : "b");
        });
        const QStringList reply = RandomMove(other);
        if (!reply.isEmpty() && !reply.value(0).isEmpty()) {
            replier.Tap(reply.value(0));
            if (!replier.SelectedTargets().isEmpty()) {
                replier.Tap(reply.value(1));
                replier.WaitFor("submitButton");
                Submit(other);
                std::cout << ", " << other.player.name.toStdString() << " replies " << reply.join(' ').toStdString();
                crossing_.moves << reply.value(0) + ' ' + reply.value(1);
            }
        }
        device.Advance(std::chrono::milliseconds(Draw(1000)));
        mover.link.Restore();
        return resigns;
    }

    /// The write is not answered in time; the player takes the move back and sends another, or the same again, while
    /// the server still holds the first request.
    void ReplaceAfterTimeout(Side& mover)
    {
        TestDevice& device = mover.player.device;
        server_.Pause();
        device.Tap("submitButton");
        device.WaitUntil("the write to time out", [&] { return device.CanTap("alert/okSingleButton"); });
        DismissAlerts(device);
        if (device.CanTap("cancelButton")) {
            device.Tap("cancelButton");
            device.WaitUntilBoardAtRest();
            const QStringList move = RandomMove(mover);
            device.Tap(move.value(0));
            if (!device.SelectedTargets().isEmpty()) {
                device.Tap(move.value(1));
                device.WaitFor("submitButton");
                std::cout << ", then " << move.join(' ').toStdString();
            }
        }
        if (device.IsVisible("submitButton"))
            device.Tap("submitButton");
        device.Advance(std::chrono::milliseconds(Draw(600)));
        server_.Resume();
        device.WaitUntil("the write to end", [&] {
            return device.CanTap("alert/okSingleButton") || device.CanTap("alert/okButton") ||
                   !device.IsVisible("loadingPanel");
        });
        DismissAlerts(device);
    }

    /// The game starts with its link down, and the player opens the match and sends the move before it comes up.
    void OpenOffline(Side& mover)
    {
        TestDevice& device = mover.player.device;
        device.Tap("submitButton");
        device.Advance(std::chrono::milliseconds(Draw(300)));
        device.Kill();
        mover.link.Sever();
        device.Start();
        device.WaitFor("MenuScene");
        mover.player.OpenTab("multiTab");
        mover.player.OpenMatch(id_);
        device.WaitUntilBoardAtRest();
        device.Advance(std::chrono::milliseconds(Draw(1000)));
        mover.link.Restore();
    }

    static void Resign(Side& mover)
    {
        TestDevice& device = mover.player.device;
        device.Tap("menuButton");
        device.Tap("menu/resignButton");
        mover.player.Answer("okButton");
    }

    /// Whether the mover accepted a draw that the other offered with its last move. An acceptance that fails
    /// brings the answer back, and the player answers again.
    static bool AcceptsDraw(Side& mover)
    {
        TestDevice& device = mover.player.device;
        if (!device.CanTap("offerDraw/acceptButton"))
            return false;
        device.WaitUntil("the draw accepted", [&] {
            if (device.CanTap("offerDraw/acceptButton"))
                device.Tap("offerDraw/acceptButton");
            device.WaitUntil("the answer's write to end", [&] {
                return device.IsVisible("xpNotification/xpCard") || device.CanTap("alert/okSingleButton") ||
                       device.CanTap("offerDraw/acceptButton");
            });
            DismissAlerts(device);
            return device.IsVisible("xpNotification/xpCard");
        });
        return true;
    }

    /// Until the match has been counted on this side, opening it again if the game was not there to see its end;
    /// the match as this side has it then.
    std::optional<Standing::Match> Settle(Side& side)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Standing standing = side.player.Read();
            const auto match = standing.matches.find(id_);
            if (match == standing.matches.end()) {
                ADD_FAILURE() << side.player.name.toStdString() << " lost match " << id_.toStdString();
                return std::nullopt;
            }
            if (match->second.complete)
                return match->second;
            // The other side's clock runs too: a resignation that it made offline goes out once its link is back.
            if (Side& other = &side == &white_ ? black_ : white_; other.player.device.IsRunning())
                other.player.device.Advance(3s);
            Reopen(side);
            // An accepted draw whose write was cut off asks again.
            AcceptsDraw(side);
            side.player.device.Advance(3s);
            DismissAlerts(side.player.device);
            side.player.LeaveMatch();
        }
        ADD_FAILURE() << side.player.name.toStdString() << " never counted match " << id_.toStdString();
        return std::nullopt;
    }

    /// Each match as both sides had it when it was over, since a profile keeps only its latest completed ones; and the
    /// counts of those that each side counted.
    void Check()
    {
        int whitePoints = 0;
        int blackPoints = 0;
        std::map<GameMatch::Result, int> whiteResults;
        std::map<GameMatch::Result, int> blackResults;
        const auto count = [](const Standing::Match& match, bool isWhite, int& points,
                              std::map<GameMatch::Result, int>& results) {
            points += PointsFor(match, isWhite);
            if (match.state != GameMatch::State::Resign)
                ++results[match.result];
        };
        for (const auto& [id, w, b, crossing, record] : outcomes_) {
            SCOPED_TRACE(id.toStdString());
            if (w)
                count(*w, true, whitePoints, whiteResults);
            if (b)
                count(*b, false, blackPoints, blackResults);
            if (!w || !b)
                continue;
            if (crossing) {
                EXPECT_TRUE(CrossedRightly(crossing->whiteResigned ? w->moves : b->moves,
                                           crossing->whiteResigned ? b->moves : w->moves, crossing->moves))
                    << (crossing->whiteResigned ? "White" : "Black") << " resigned across "
                    << crossing->moves.join(", ").toStdString() << "; " << Diverging(w->moves, b->moves, record);
            } else {
                EXPECT_TRUE(w->moves == b->moves) << Diverging(w->moves, b->moves, record);
            }
            EXPECT_EQ(w->result, b->result);
            EXPECT_EQ(w->state == GameMatch::State::Resign, b->state == GameMatch::State::Resign);
        }
        const auto counted = [&](auto side) {
            return static_cast<int>(
                std::ranges::count_if(outcomes_, [&](const Outcome& o) { return (o.*side).has_value(); }));
        };
        const Standing white = white_.player.Read();
        const Standing black = black_.player.Read();
        EXPECT_EQ(white.games, counted(&Outcome::white));
        EXPECT_EQ(black.games, counted(&Outcome::black));
        EXPECT_EQ(std::pair(white.wins, white.losses),
                  std::pair(whiteResults[GameMatch::Result::WhiteWin], whiteResults[GameMatch::Result::BlackWin]));
        EXPECT_EQ(std::pair(black.wins, black.losses),
                  std::pair(blackResults[GameMatch::Result::BlackWin], blackResults[GameMatch::Result::WhiteWin]));
        EXPECT_EQ(white.levelXP - whiteStart_, whitePoints);
        EXPECT_EQ(black.levelXP - blackStart_, blackPoints);
    }

    /// A resignation that crossed the other side's reply: who resigned, its move that landed with its answer lost, and
    /// the reply when one was sent.
    struct Crossing {
        bool whiteResigned = false;
        QStringList moves;
    };

    /// The side that resigned had its move land unbeknown to it, took it back and resigned offline, so it may lack
    /// that move and never sees the reply; the other side has the move, and the reply when that landed. Nothing else
    /// may differ.
    static bool CrossedRightly(const QStringList& resigner, const QStringList& other, const QStringList& crossing)
    {
        for (qsizetype landed = crossing.size(); landed >= 1; --landed) {
            const qsizetype before = other.size() - landed;
            if (before < 0 || other.mid(before) != crossing.mid(0, landed))
                continue;
            return resigner == other.mid(0, before) || resigner == other.mid(0, before + 1);
        }
        return false;
    }

    struct Outcome {
        QString id;
        std::optional<Standing::Match> white; ///< none when that side never counted it
        std::optional<Standing::Match> black;
        std::optional<Crossing> crossing;
        /// What the server held of it each time both sides came to rest, and at its end.
        QStringList record;
    };

    int faults_;
    std::mt19937 numbers_;
    ServerProcess server_;
    bool isServerUp_ = (server_.Start(), true);
    Side white_{server_, "Annika", 0, true};
    Side black_{server_, "Bertrand", 1, false};
    int whiteStart_ = white_.player.Read().levelXP;
    int blackStart_ = black_.player.Read().levelXP;
    QString id_;
    /// The position on which both sides last came to rest.
    QString settled_;
    QStringList record_;
    /// The last turn's move, and then the resignation that it crossed.
    QString played_;
    Crossing crossing_;
    QStringList ids_;
    std::vector<Outcome> outcomes_;
    int injected_ = 0;
    std::array<int, kFaults.size()> byKind_{};
};

} // namespace

TEST(OnlineFaults, WholeMatchesThroughKillsOutagesAndCutLinksEndTheSameOnBothSidesAndCountOnce)
{
    const int faults = FromEnvironment("KREVELON_FAULTS", 6);
    const auto seed = static_cast<unsigned>(FromEnvironment("KREVELON_SEED", 1));
    std::cout << "KREVELON_FAULTS=" << faults << " KREVELON_SEED=" << seed << '\n';
    QElapsedTimer clock;
    clock.start();
    FaultyMatches(faults, seed).Run();
    std::cout << "Took " << clock.elapsed() / 1000 << " s\n";
}
