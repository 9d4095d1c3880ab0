/*
 * Checks how a thought starts, ends and is interrupted, and what it leaves on the board. The
 * search runs on a thread of its own, while the tests call from the game's thread, so they record
 * which thread raised each event. Tests that interrupt a thought usually wait until it has a move,
 * then stop it and compare the history, the events or a snapshot. The long time limit of the
 * fixture means that a thought ends because of the stop under test and not by itself.
 */
#include "ChessCore/AI/Brain.h"
#include "ChessCore/EngineTest.h"
#include "Foundation/Log.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

/// White's brain, with time enough that a stop which got lost would hang the test.
class Thinking : public EngineTest {
protected:
    Thinking() { Game::ClockFixedTimePerMove = 24h; }

    /// Returns once the search has a move to offer.
    static void StartAndLetFindAMove(Brain& thinker)
    {
        // A stop that comes before the first move is found plays nothing, so tests that expect a
        // move must wait for one here.
        thinker.StartThinking();
        while (thinker.PrincipalVariation().IsEmpty())
            std::this_thread::yield();
    }

    /// Notes a letter for the event, in capitals when it comes on another thread, and once for a run of the same.
    void Note(Event<>& event, char letter)
    {
        // The initializer runs while subscribing, so `gameThread` is the thread that called Note,
        // and the handler compares it with the thread that raises the event.
        subscriptions_.push_back(event.Subscribe([this, letter, gameThread = std::this_thread::get_id()] {
            const char noted =
                std::this_thread::get_id() == gameThread ? letter : static_cast<char>(std::toupper(letter));
            // The number of moves considered varies from run to run. Folding repeats makes "CCCPR"
            // into "CPR", which a test can compare. The string has no lock, so it is read once the
            // thought is over.
            if (!events.ends_with(noted))
                events += noted;
        }));
    }

    Brain& brain = Game::PlayerWhite().Brain();
    std::string events;

private:
    // Declared after `events`, so the subscriptions are destroyed before the string that their
    // handlers write to.
    std::vector<Subscription> subscriptions_;
};

TEST_F(Thinking, AThoughtEndsInItsTimeWithTheMovePlayedOnItsOwnThread)
{
    Game::SetupBeginnerIA();
    Note(brain.ThinkingBeginningEvent, 'b');
    Note(brain.MoveConsideredEvent, 'c');
    Note(brain.ReadyToMakeMoveEvent, 'r');
    Note(Game::BoardPositionChanged, 'p');
    const Subscription stillThinking = brain.ReadyToMakeMoveEvent.Subscribe([&] { EXPECT_TRUE(brain.IsThinking()); });

    brain.StartThinking();
    brain.WaitUntilIdle();

    // The beginning is announced on the caller's thread; the moves considered, the new position
    // and the end come from the search's thread.
    EXPECT_EQ(events, "bCPR");
    EXPECT_FALSE(brain.IsThinking());
    // One path such as "e2e4" takes four characters, so this compares the move played with the
    // first of the line found.
    EXPECT_EQ(Paths(Game::MoveHistory), Paths(brain.PrincipalVariation()).substr(0, 4));
    EXPECT_EQ(std::pair(brain.ThinkingTimeAllotted(), brain.ThinkingTimeMaxAllowed()), std::pair(100ms, 90ms));
}

TEST_F(Thinking, WithoutAFixedTimeTheClockSetsTheLimit)
{
    Game::ClockFixedTimePerMove = 0s;
    for (const auto& [onTheClock, limit] : {std::pair{60'000ms, 20ms}, {15ms, 5ms}}) {
        Game::ClockTime = onTheClock;
        // The first round plays White's move, so the second asks Black's brain. That makes the two
        // moves counted at the end.
        Brain& thinker = Game::PlayerToPlay().Brain();
        thinker.StartThinking();
        thinker.WaitUntilIdle();
        EXPECT_EQ(std::pair(thinker.ThinkingTimeAllotted(), thinker.ThinkingTimeMaxAllowed()), std::pair(10ms, limit));
    }
    EXPECT_EQ(Game::MoveHistory.Count(), 2);
}

TEST_F(Thinking, TimeCountsFromTheThoughtNotFromTheTurn)
{
    Play("e2e4 e7e5");
    // Puts the start of the turn further back than the 24 hours allowed. If time counted from
    // there, the thought would be over before it reached depth 4.
    Game::PlayerWhite().Clock.TurnStartTime -= 48h;
    const Subscription stopAtDepthFour = brain.MoveConsideredEvent.Subscribe([&] {
        if (brain.Search.SearchDepth == 4)
            brain.ForceImmediateMove();
    });

    brain.StartThinking();
    brain.WaitUntilIdle();

    EXPECT_EQ(brain.Search.SearchDepth, 4);
    EXPECT_EQ(Game::MoveHistory.Count(), 3);
}

TEST_F(Thinking, APlayerWithoutAMoveStartsNoThought)
{
    // White is stalemated: the king on h1 is not in check, but the queen on f2 covers g1, g2 and
    // h2.
    Lab::SetUp("8/8/8/8/8/8/5q2/k6K");
    Note(brain.ThinkingBeginningEvent, 'b');
    brain.StartThinking();
    EXPECT_FALSE(brain.IsThinking());
    EXPECT_EQ(events, "");
}

TEST_F(Thinking, AForcedMoveIsOnTheBoardWhenTheCallReturns)
{
    // Keeps the search's thread busy after the move is chosen, so that a call which returned
    // without waiting for it would be caught.
    const Subscription slowHandler = brain.ReadyToMakeMoveEvent.Subscribe([] { std::this_thread::sleep_for(20ms); });
    Note(brain.ReadyToMakeMoveEvent, 'r');
    StartAndLetFindAMove(brain);

    brain.ForceImmediateMove();

    EXPECT_EQ(events, "R");
    EXPECT_EQ(Game::MoveHistory.Count(), 1);
}

TEST_F(Thinking, AStopBeforeTheSearchBeginsPlaysNothingAndSaysSo)
{
    std::string log;
    const Subscription reading = Log::Listen([&](Log::Level, std::string_view line) { log.append(line).append("\n"); });
    // Stops the thought from within its first event, before the search can have found a move.
    const Subscription stopAtOnce = brain.ThinkingBeginningEvent.Subscribe([&] { brain.ForceImmediateMove(); });

    brain.StartThinking();
    brain.WaitUntilIdle();

    EXPECT_TRUE(Game::MoveHistory.IsEmpty());
    const std::string thread = "Thread " + std::to_string(Game::ThreadCounter);
    // With no line found, the end of the turn writes a message instead of playing a move.
    EXPECT_EQ(log, thread + " is thinking\nForceImmediateMoveException\n" + thread +
                       " is ending thinking\nPlayer_ReadToMakeMove: Principal Variation is empty.\n");
}

TEST_F(Thinking, AThoughtCanBeStoppedAtAnyMomentAndLeavesTheGameAsItWas)
{
    Play("e2e4 d7d5");
    Game::EnableFeatures();
    const std::string before = Snapshot();
    // Reading the position or saving the game must end a running thought too, as the search tries
    // its moves on the same board. The last entry starts a thought while one is already running.
    const std::function<void()> stops[] = {
        [&] { brain.AbortThinking(); },
        [] { Fen::GetBoardPosition(); },
        [] { Game::GameBackup(); },
        [&] { brain.StartThinking(), brain.AbortThinking(); },
    };
    for (int round = 0; round < 200; ++round) {
        brain.StartThinking();
        // The whole-number division gives the four stops the same delay in turn, from 0 up to 1960
        // microseconds, so they hit the search at different stages.
        std::this_thread::sleep_for(round / 4 * 40us);
        stops[round % 4]();
        ASSERT_FALSE(brain.IsThinking());
        ASSERT_EQ(Snapshot(), before) << round;
    }
}

TEST_F(Thinking, AnAbortRaisesNothingMore)
{
    Note(brain.ReadyToMakeMoveEvent, 'r');
    Note(Game::BoardPositionChanged, 'p');
    StartAndLetFindAMove(brain);
    brain.AbortThinking();
    EXPECT_EQ(events, "");
}

TEST_F(Thinking, TakingBackDuringAThoughtCancelsTheComputersMoveFirst)
{
    Play("e2e4");
    Note(Game::BoardPositionChanged, 'p');
    StartAndLetFindAMove(Game::PlayerBlack().Brain());

    Game::UndoMove();

    // Black's move is first played on the search's thread, the capital P. Then it and e2e4 are
    // taken back on the game's thread, which leaves one p however often it is announced, and two
    // moves to redo.
    EXPECT_EQ(events, "Pp");
    EXPECT_TRUE(Game::MoveHistory.IsEmpty());
    EXPECT_EQ(Game::MoveRedoList.Count(), 2);
}

TEST_F(Thinking, AMoveThatHasBeenAnnouncedIsNotCancelledBySavingTheGame)
{
    Game::SetupBeginnerIA();
    std::atomic<bool> announced = false;
    // Holds the search's thread inside the announcement, so that saving falls between the move
    // being made and the turn being over. The backup must wait and count the move.
    const Subscription lingers = Game::BoardPositionChanged.Subscribe([&] {
        announced = true;
        std::this_thread::sleep_for(30ms);
    });
    brain.StartThinking();
    while (!announced)
        std::this_thread::yield();

    EXPECT_THAT(Game::GameBackup(), testing::HasSubstr(R"(TurnNo="1")"));
}

TEST_F(Thinking, TheWrongSidesThoughtDoesNotReplayAnOldLine)
{
    StartAndLetFindAMove(brain);
    brain.ForceImmediateMove();
    Play("a7a6");
    const std::string before = Snapshot();

    // After a7a6 it is White's turn, so Black's brain thinks out of turn and its forced end must
    // leave the game unchanged.
    StartAndLetFindAMove(Game::PlayerBlack().Brain());
    Game::PlayerBlack().Brain().ForceImmediateMove();

    EXPECT_EQ(Snapshot(), before);
}

TEST_F(Thinking, AResetEndsTheThoughtWithoutAMove)
{
    Note(Game::BoardPositionChanged, 'p');
    StartAndLetFindAMove(brain);
    Game::Reset();
    EXPECT_EQ(events, "");
    // Asks the game for the brain again, as `brain` was bound before the reset.
    EXPECT_FALSE(Game::PlayerWhite().Brain().IsThinking());
    // The standard position has 20 moves for each side, so 20 times 20 lines of two moves show
    // that the board is whole again.
    EXPECT_EQ(Lab::Perft(2), 400);
}

TEST_F(Thinking, SoDoesTheProgramsExit)
{
    // This style runs the test program afresh for the child process; a plain fork would carry over
    // only the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The program exits with the search still running, and must end with code 0 rather than hang
    // or crash.
    EXPECT_EXIT((StartAndLetFindAMove(brain), std::exit(0)), testing::ExitedWithCode(0), "");
}

TEST_F(Thinking, AnalyseModeHasNoTimeLimit)
{
    // A limit this short would be expected to end the search before depth 4, so reaching it shows
    // that the limit is ignored.
    Game::ClockFixedTimePerMove = 1ms;
    Game::IsInAnalyseMode = true;
    const Subscription stopAtDepthFour = brain.MoveConsideredEvent.Subscribe([&] {
        if (brain.Search.SearchDepth == 4)
            brain.AbortThinking();
    });
    brain.StartThinking();
    brain.WaitUntilIdle();
    EXPECT_EQ(brain.Search.SearchDepth, 4);
}

TEST_F(Thinking, AfterTheComputersMoveThePersonsSidePondersAndPlaysNothing)
{
    Game::PlayerWhite().Intellegence = PlayerIntellegenceNames::Computer;
    Game::EnablePondering = true;
    Brain& person = Game::PlayerBlack().Brain();
    Note(person.ReadyToMakeMoveEvent, 'r');
    // Lingers before it reads the history, so that pondering which began before this turn was over
    // would have time to disturb the count.
    const Subscription readsTheGame = brain.ReadyToMakeMoveEvent.Subscribe([] {
        std::this_thread::sleep_for(10ms);
        EXPECT_EQ(Game::MoveHistory.Count(), 1);
    });

    StartAndLetFindAMove(brain);
    brain.ForceImmediateMove();
    EXPECT_TRUE(person.IsPondering());

    Game::SuspendPondering();
    EXPECT_FALSE(person.IsThinking());
    // Pondering that is suspended must neither announce a move nor play one, so the computer's
    // move remains the only one.
    EXPECT_EQ(events, "");
    EXPECT_EQ(Game::MoveHistory.Count(), 1);

    Game::ResumePondering();
    EXPECT_TRUE(person.IsPondering());
    Game::UndoMove();

    // A cancelled turn must stop the pondering that it hands over to as well.
    StartAndLetFindAMove(brain);
    Game::SuspendPondering();
    EXPECT_FALSE(person.IsThinking());
    EXPECT_TRUE(Game::MoveHistory.IsEmpty());
}

} // namespace
