/*
 * Drives MatchDecision through a model of a device, two links, a server and an opponent, first in
 * an exhaustive search and then in three scenarios written out by hand. World holds the whole
 * situation by value: Take applies one step, Decide feeds the matching event to the decision, and
 * Carry turns the returned actions into queued requests or into the stored game. Search copies the
 * World for each step that is enabled, so branches share nothing. After each step Check compares
 * the boards as they stand, and CheckSettled empties the queues on a further copy. A broken rule
 * is kept as text in the World, so that the search can report the steps that led to it.
 */
#include "Online/Multiplayer/MatchDecision.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

using Decision = MatchDecision;
using Side = Decision::Side;
using Move = Decision::Move;

std::vector<std::string> MovesOf(const std::string& game)
{
    std::vector<std::string> moves;
    std::istringstream words(game);
    for (std::string move; words >> move;)
        moves.push_back(move);
    return moves;
}

std::string GameOf(const std::vector<std::string>& moves)
{
    std::string game;
    for (const std::string& move : moves)
        game += (game.empty() ? "" : " ") + move;
    return game;
}

/// The device under test plays White against an opponent whose link is sound, on a server that keeps the record's
/// whole history, which the real one doesn't: the invariant needs it. Requests and answers travel in order, and any of
/// them can be lost.
struct World {
    enum class Step {
        SubmitA,
        SubmitB,
        DeliverRequest,
        LoseRequest,
        Deliver,
        OldNews,
        LoseAnswer,
        Restart,
        Sweep,
        Resign,
        OpponentMoves,
        OpponentResigns,
    };
    // Take and Enabled switch on these values, and Search prints a step by using its enum value as
    // an index into kNames, so the enum and kNames must keep the same order.
    static constexpr std::array kSteps{Step::SubmitA, Step::SubmitB, Step::DeliverRequest, Step::LoseRequest,
                                       Step::Deliver, Step::OldNews, Step::LoseAnswer,     Step::Restart,
                                       Step::Sweep,   Step::Resign,  Step::OpponentMoves,  Step::OpponentResigns};
    static constexpr std::array kNames{"submit a",     "submit b", "request arrives", "request lost",
                                       "news arrives", "old news", "answer lost",     "restart",
                                       "sweep",        "resign",   "opponent moves",  "opponent resigns"};

    struct Request {
        enum class Kind { Write, Read, Remove } kind = Kind::Write;
        Move move{};
        // The run of the device that sent the request. A restart raises World::run, and what is
        // still under way from an earlier run then gets no answer, since nobody waits for it any
        // more.
        int run = 0;
    };
    /// What comes back from the server, answers and listeners' news alike, on one link and in order.
    struct News {
        bool isAnswer = false;
        Request request{};
        // For an answer, false means that the device heard nothing back; the write may have landed
        // all the same, as after LoseAnswer.
        bool reached = false;
        bool written = false;
        // The record's last move, or empty when the record is gone. Listener news and answers to a
        // read fill it; for a write it stays empty and written carries the outcome.
        std::optional<Move> current{};
        /// News of a record whose last move is older than the sweep's limit.
        bool stale = false;
    };

    // The server.
    std::vector<Move> record{{"w1", Side::White}, {"b1", Side::Black}};
    bool removed = false;
    /// The last move is older than the sweep's limit until a new one is written.
    bool stale = true;
    // The device.
    Decision::State held{.last = Move{"b1", Side::Black}, .game = "w1 b1"};
    std::deque<Request> toServer;
    std::deque<News> toDevice;
    // A write or read is out. No further move is submitted until its answer, or the loss of it,
    // has been received.
    bool awaiting = false;
    // Allows one sweep per run; a restart allows the next.
    bool swept = false;
    /// The device's last news was of a move older than the sweep's limit.
    bool heardStale = true;
    int run = 0;
    // The opponent, who hears at once.
    std::vector<std::string> opponentBoard{"w1", "b1"};

    // The first broken rule in words; empty as long as all of them hold.
    std::string failure;

    // The device plays White, so it is its turn when the last move it holds is Black's, whatever
    // the server has meanwhile.
    bool IsDeviceTurn() const { return held.last && held.last->mover == Side::Black; }

    bool Enabled(Step step) const
    {
        switch (step) {
        case Step::SubmitA:
        case Step::SubmitB:
            return !awaiting && held.standing == Decision::Standing::InPlay && IsDeviceTurn();
        case Step::DeliverRequest:
        case Step::LoseRequest:
            return !toServer.empty();
        case Step::Deliver:
            return !toDevice.empty();
        case Step::OldNews:
            // The record starts with two moves that the device already holds; from the third on
            // there is an earlier state that a listener could still tell.
            return !removed && record.size() >= 3;
        case Step::LoseAnswer:
            // Only an answer can be lost. Listener news stays in the queue, because a listener
            // brings the state again and the settled check relies on that.
            return !toDevice.empty() && toDevice.front().isAnswer;
        case Step::Restart:
            return true;
        case Step::Sweep:
            return !swept;
        case Step::Resign:
            return held.standing == Decision::Standing::InPlay;
        case Step::OpponentMoves:
        case Step::OpponentResigns:
            // White moves first, so an odd number of moves on the opponent's board means that
            // Black is to move.
            return !removed && opponentBoard.size() % 2 == 1;
        }
        return false;
    }

    void Take(const Step step)
    {
        switch (step) {
        case Step::SubmitA:
        case Step::SubmitB: {
            // The number in the move's name follows from the stored game: "w1 b1" has 2 words, 2 /
            // 2 + 1 = 2, which gives "w2a" or "w2b". The two letters stand for different moves in
            // the same turn.
            const int ply = static_cast<int>(MovesOf(held.game).size()) / 2 + 1;
            const Move move{"w" + std::to_string(ply) + (step == Step::SubmitA ? "a" : "b"), Side::White};
            std::vector<std::string> game = MovesOf(held.game);
            game.push_back(move.text);
            // The event carries the game with the new move added, while held.game changes only
            // through the decision or when a move is taken.
            Carry(Decide(Decision::Submitted{move, GameOf(game)}), move);
            break;
        }
        case Step::DeliverRequest:
            Serve(Pop(toServer));
            break;
        case Step::LoseRequest: {
            // A lost write or read becomes an answer that didn't reach the device, so that
            // awaiting ends. One from an earlier run simply vanishes.
            const Request lost = Pop(toServer);
            if (lost.kind == Request::Kind::Remove)
                toServer.push_back(lost); // owed, and sent again once the link is back
            else if (lost.run == run)
                toDevice.push_back({true, lost, false, false, std::nullopt});
            break;
        }
        case Step::Deliver:
            Receive(Pop(toDevice));
            break;
        case Step::OldNews: {
            // A listener attached again may first tell what it had before the news that came meanwhile.
            News old;
            // The last move but one: with the record at w1 b1 w2a, the listener tells b1 again. It
            // is received at once, ahead of whatever waits in the queue.
            old.current = record[record.size() - 2];
            old.reached = true;
            Receive(old);
            break;
        }
        case Step::LoseAnswer: {
            // Unlike a lost request, this one has already been served: the server's record may
            // hold the move, and the device learns only that no answer came.
            News lost = Pop(toDevice);
            lost.reached = false;
            Receive(lost);
            break;
        }
        case Step::Restart:
            // The run is raised before anything else, so requests left in toServer can still
            // change the record while Serve drops their answers. The held state lives on, as
            // stored data does, apart from what the Restarted event changes in it.
            ++run;
            toDevice.clear();
            awaiting = false;
            swept = false;
            Decide(Decision::Restarted{});
            // A listener attached tells the record as it is.
            Tell();
            break;
        case Step::Sweep: {
            swept = true;
            // The sweep judges by what the device last heard, not by the server's own flag, which
            // the device can't see.
            const Decision::Actions actions = Decide(Decision::Swept{heardStale});
            if (actions.sweep && !actions.tell)
                Fail("the sweep ended the match without telling the screen");
            Carry(actions, {});
            break;
        }
        case Step::Resign:
            Carry(Decide(Decision::Resigned{}), {});
            break;
        case Step::OpponentMoves: {
            // With w1 b1 w2a on the board, 3 / 2 + 1 = 2 gives "b2".
            const Move move{"b" + std::to_string(opponentBoard.size() / 2 + 1), Side::Black};
            Write(move);
            break;
        }
        case Step::OpponentResigns:
            Remove();
            break;
        }
    }

    template <class T>
    static T Pop(std::deque<T>& queue)
    {
        // Copied out before the pop, which destroys the element.
        T front = queue.front();
        queue.pop_front();
        return front;
    }

    std::optional<Move> Current() const { return removed ? std::nullopt : std::optional(record.back()); }

    Decision::Actions Decide(const Decision::Event& event)
    {
        // Read before the event, so that the event which ends the match may still return actions;
        // the rule binds only those that come later.
        const bool wasInPlay = held.standing == Decision::Standing::InPlay;
        // A new decision is built from the held state each time and read back afterwards, so
        // anything it needs later has to be part of that state.
        Decision decision(held);
        const Decision::Actions actions = decision.On(event);
        held = decision.Now();
        // A removal or a word to the screen may still follow the end; uploading, reading, failing
        // or committing a move may not.
        if (!wasInPlay && (actions.upload || actions.read || actions.fail || actions.commit))
            Fail("a match that ended here went on");
        return actions;
    }

    /// What the service and the screen do with the actions.
    void Carry(const Decision::Actions& actions, const Move& submitted)
    {
        if (actions.read) {
            toServer.push_back({Request::Kind::Read, submitted, run});
            awaiting = true;
        }
        if (actions.upload) {
            // The move noted as sent takes precedence over the one passed in: after a read, the
            // move that goes out is the one that had been waiting, not the one the read was about.
            toServer.push_back({Request::Kind::Write, held.sent ? held.sent->move : submitted, run});
            awaiting = true;
        }
        if (actions.remove)
            toServer.push_back({Request::Kind::Remove, {}, run});
        // The screen plays a taken move that its game lacks, and stores the game with it.
        if ((actions.takeHeard || actions.takeSent) && held.last) {
            std::vector<std::string> game = MovesOf(held.game);
            // A game that already ends with the move is left alone, so nothing is added twice.
            // With "w1 b1 w2a" stored and b2 as the last move, it becomes "w1 b1 w2a b2".
            if (game.empty() || game.back() != held.last->text) {
                game.push_back(held.last->text);
                held.game = GameOf(game);
            }
        }
    }

    void Serve(const Request& request)
    {
        News answer{true, request, true, false, std::nullopt};
        switch (request.kind) {
        case Request::Kind::Write:
            // Write tells the listener before the answer is queued, so the device hears of its own
            // move first and gets the answer to it afterwards.
            answer.written = Write(request.move);
            break;
        case Request::Kind::Read:
            answer.current = Current();
            break;
        case Request::Kind::Remove:
            // A removal gets no answer; the device learns of it from the listener's news.
            Remove();
            return;
        }
        // By now the write has taken effect; only the answer depends on the run.
        if (request.run == run)
            toDevice.push_back(answer);
    }

    /// The server's rule: only the side to move writes the current move.
    bool Write(const Move& move)
    {
        // This is what decides between two moves for one turn: once w2a is the last move, w2b is
        // refused because White moved last.
        if (removed || record.back().mover == move.mover)
            return false;
        record.push_back(move);
        // Cleared before Tell, so that the news of this move already counts as fresh.
        stale = false;
        Tell();
        opponentBoard.push_back(move.text);
        return true;
    }

    void Remove()
    {
        // Either side may resign after the other; the second removal changes nothing and brings no
        // second news.
        if (removed)
            return;
        removed = true;
        Tell();
    }

    /// The listener's news of the record as it is now.
    void Tell()
    {
        News news;
        news.current = Current();
        news.reached = true;
        news.stale = stale;
        toDevice.push_back(news);
    }

    void Receive(const News& answer)
    {
        if (!answer.isAnswer) {
            heardStale = answer.stale;
            Carry(Decide(Decision::Heard{answer.current, answer.stale}), {});
            return;
        }
        // Cleared before the actions are carried out, because they may send the next request and
        // set it again.
        awaiting = false;
        const Move& move = answer.request.move;
        if (answer.request.kind == Request::Kind::Read) {
            Carry(Decide(Decision::Read{answer.reached, answer.current}), held.waiting ? held.waiting->move : move);
            return;
        }
        // No answer leaves open whether the move was written, so it is a different event from a
        // refusal.
        if (!answer.reached)
            Carry(Decide(Decision::Unanswered{move}), move);
        else
            Carry(Decide(Decision::Answered{move, answer.written}), move);
    }

    /// The device's board, committed: its stored game, which the screen keeps up with every taken move.
    std::vector<std::string> Board() const { return MovesOf(held.game); }

    std::vector<std::string> History() const
    {
        std::vector<std::string> history;
        for (const Move& move : record)
            history.push_back(move.text);
        return history;
    }

    void Fail(const std::string& what)
    {
        // Keeps the first failure, since later ones may only follow from it.
        if (failure.empty())
            failure = what;
    }

    /// No board that the server's record does not follow from.
    void Check()
    {
        const std::vector<std::string> board = Board();
        const std::vector<std::string> history = History();
        // The device may lag behind but not differ: "w1 b1" passes against "w1 b1 w2a", while "w1
        // b1 w2b" fails. The size is compared first because std::equal reads as many moves from
        // the history as the board has.
        if (board.size() > history.size() || !std::equal(board.begin(), board.end(), history.begin()))
            Fail("the device's board " + GameOf(board) + " is not the server's " + GameOf(history));
    }

    /// Once everything under way has arrived, the device holds what the server does.
    void CheckSettled() const
    {
        World settled = *this;
        // Requests are delivered before news, and an answer may cause another request; the limit
        // of 50 keeps a decision that asks again and again from looping for ever.
        for (int steps = 0; steps < 50 && settled.failure.empty(); ++steps) {
            if (!settled.toServer.empty())
                settled.Take(Step::DeliverRequest);
            else if (!settled.toDevice.empty())
                settled.Take(Step::Deliver);
            else
                break;
            settled.Check();
        }
        // The result goes to this world, where Search looks for it, and not to the copy. The cast
        // relies on the object itself being non-const, as it is in Walk. Boards must be equal only
        // while the match is in play here; after a resignation the device may stay behind.
        if (!settled.failure.empty())
            const_cast<World*>(this)->Fail("settling: " + settled.failure);
        else if (!settled.removed && settled.held.standing == Decision::Standing::InPlay &&
                 settled.Board() != settled.History())
            const_cast<World*>(this)->Fail("settled on " + GameOf(settled.Board()) + " while the server has " +
                                           GameOf(settled.History()));
        else if (settled.removed && settled.held.standing == Decision::Standing::InPlay)
            const_cast<World*>(this)->Fail("the record is gone and the match is still in play here");
    }
};

// Searches depth first and stops at the first counterexample. The path is shared by all levels of
// the recursion, while each level has its own World.
struct Search {
    int depth;
    long long checked = 0;
    std::vector<World::Step> path{};
    std::string counterexample{};

    void Walk(const World& world)
    {
        if (!counterexample.empty() || static_cast<int>(path.size()) == depth)
            return;
        for (const World::Step step : World::kSteps) {
            if (!world.Enabled(step))
                continue;
            // Working on a copy means that only the path has to be undone before the next step is
            // tried.
            World next = world;
            path.push_back(step);
            next.Take(step);
            next.Check();
            next.CheckSettled();
            ++checked;
            if (!next.failure.empty()) {
                for (const World::Step taken : path)
                    counterexample += std::string(World::kNames[static_cast<std::size_t>(taken)]) + ", ";
                counterexample += "then " + next.failure;
                return;
            }
            Walk(next);
            // Leaves without popping the path: once there is a counterexample, every level above
            // returns as well.
            if (!counterexample.empty())
                return;
            path.pop_back();
        }
    }
};

} // namespace

TEST(MatchDecision, EveryOrderOfUpToEightEventsKeepsTheDeviceOnTheServersMoves)
{
    const auto started = std::chrono::steady_clock::now();
    Search search{.depth = 8};
    search.Walk(World{});
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    std::cout << "Interleavings checked: " << search.checked << " in " << took.count() << " ms\n";
    // Comparing with an empty text makes a failure print the steps and the broken rule.
    EXPECT_EQ(search.counterexample, "");
}

TEST(MatchDecision, ASecondMoveWaitsForTheRecordToTellWhatBecameOfTheFirst)
{
    Decision decision({.last = Move{"b1", Side::Black}, .game = "w1 b1"});
    const Move first{"w2a", Side::White};
    const Move second{"w2b", Side::White};
    EXPECT_TRUE(decision.On(Decision::Submitted{first, "w1 b1 w2a"}).upload);
    EXPECT_TRUE(decision.On(Decision::Unanswered{first}).fail);
    // The first move's fate is unknown, so the second only causes a read; sending it at once could
    // meet a record that already holds the first.
    EXPECT_EQ(decision.On(Decision::Submitted{second, "w1 b1 w2b"}), Decision::Actions{.read = true});

    // The first landed after all: it is taken with its game, and the second never goes out.
    Decision landed = decision;
    // Both outcomes start from copies of the same state: the read shows either the first move or
    // still b1.
    EXPECT_EQ(landed.On(Decision::Read{true, first}), (Decision::Actions{.takeSent = true, .tell = true}));
    EXPECT_EQ(landed.Now().game, "w1 b1 w2a");
    EXPECT_FALSE(landed.Now().waiting);

    // It didn't: the second goes in its place.
    Decision notLanded = decision;
    EXPECT_TRUE(notLanded.On(Decision::Read{true, Move{"b1", Side::Black}}).upload);
    ASSERT_TRUE(notLanded.Now().sent);
    EXPECT_EQ(notLanded.Now().sent->move, second);
    const Move reply{"b2", Side::Black};
    // Black can reply only to a White move that was written, so the reply alone proves that the
    // second move landed, though no answer to it came.
    EXPECT_TRUE(notLanded.On(Decision::Heard{reply}).takeSent);
    // The decision's game ends with the own move even though last is already b2; adding the reply
    // is left to the screen, as Carry does above.
    EXPECT_EQ(notLanded.Now().game, "w1 b1 w2b");
    EXPECT_EQ(notLanded.Now().last, reply);
}

TEST(MatchDecision, AMatchThatEndedHereTakesNoMoveAndSendsNothing)
{
    struct Case {
        const char* name;
        Decision::Event ending;
        Decision::Standing standing;
    };
    const Move reply{"b2", Side::Black};
    for (const Case& each : {Case{"resigned here", Decision::Resigned{}, Decision::Standing::Resigned},
                             Case{"the opponent resigned", Decision::Heard{std::nullopt}, Decision::Standing::Resigned},
                             Case{"swept", Decision::Swept{true}, Decision::Standing::Resigned}}) {
        SCOPED_TRACE(each.name);
        // With heard set, the sweep acts at once instead of waiting for the listener; otherwise
        // the third case would not end the match.
        Decision decision({.last = Move{"w2", Side::White}, .game = "w1 b1 w2", .heard = true});
        decision.On(each.ending);
        EXPECT_EQ(decision.Now().standing, each.standing);
        EXPECT_EQ(decision.On(Decision::Heard{reply}), Decision::Actions{});
        EXPECT_EQ(decision.Now().last, (Move{"w2", Side::White}));
        const Move late{"w3", Side::White};
        EXPECT_EQ(decision.On(Decision::Submitted{late, "x"}), Decision::Actions{});
        EXPECT_EQ(decision.On(Decision::Answered{late, false}), Decision::Actions{}) << "a refusal ends quietly";
    }
}

TEST(MatchDecision, TheSweepWaitsForTheListenerAndTellsTheOpenScreen)
{
    Decision decision({.last = Move{"b1", Side::Black}, .game = "w1 b1"});
    EXPECT_EQ(decision.On(Decision::Swept{true}), Decision::Actions{}) << "not heard yet";
    // Heard with a new move, the match is judged by that move's time.
    Decision fresh = decision;
    EXPECT_FALSE(fresh.On(Decision::Heard{Move{"b1", Side::Black}, false}).sweep);
    EXPECT_EQ(fresh.Now().standing, Decision::Standing::InPlay);
    // The sweep asked for earlier is remembered: stale news alone now ends the match, without a
    // second Swept event.
    const Decision::Actions swept = decision.On(Decision::Heard{Move{"b1", Side::Black}, true});
    EXPECT_TRUE(swept.sweep);
    EXPECT_TRUE(swept.tell);
    EXPECT_EQ(decision.Now().standing, Decision::Standing::Resigned);
}
