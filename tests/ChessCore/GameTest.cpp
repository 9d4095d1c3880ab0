/*
 * Exercises a game as a whole: undo and redo, change announcements, clocks, the game stage and the
 * strength settings. The state belongs to Game and is shared by everything that calls it, so the
 * tests drive it through moves and then read the histories, players and switches directly.
 */
#include "ChessCore/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using GameInPlay = EngineTest;

TEST_F(GameInPlay, MovesTakenBackCanBeReplayedUntilANewOneIsMade)
{
    Play("e2e4 e7e5 g1f3");
    Game::UndoMove();
    Game::UndoMove();
    // The redo list grows in the order of undoing, so its last entry, e7e5, is the next to be
    // replayed.
    EXPECT_EQ(Paths(Game::MoveRedoList), "g1f3 e7e5");
    EXPECT_EQ(&Game::PlayerToPlay(), &Game::PlayerBlack());

    Game::RedoMove();
    EXPECT_EQ(Paths(Game::MoveHistory), "e2e4 e7e5");
    Play("d2d4");
    EXPECT_TRUE(Game::MoveRedoList.IsEmpty());

    // The undo puts d2d4 on the redo list. The removals must strike it from there and leave the
    // history alone, so the redo then finds nothing to replay.
    Game::UndoMove();
    Game::RemoveLastMove();
    Game::RemoveLastMove();
    Game::RedoMove();
    EXPECT_EQ(Paths(Game::MoveHistory), "e2e4 e7e5");
}

TEST_F(GameInPlay, EveryOperationIsAnnouncedOnceEvenAfterAReset)
{
    // Declared before the subscription, and therefore destroyed after it, because the callback
    // holds a reference to it.
    int announced = 0;
    const Subscription listening = Game::BoardPositionChanged.Subscribe([&] { ++announced; });
    Game::Reset();
    Game::New();
    Game::UndoMove();
    Game::RedoMove();
    Play("e2e4");
    EXPECT_EQ(announced, 4);

    Game::TestMode = true;
    Play("e7e5");
    EXPECT_EQ(announced, 4);
}

TEST_F(GameInPlay, ClocksFollowTheMovesBackAndForth)
{
    PlayerClock& white = Game::PlayerWhite().Clock;
    EXPECT_TRUE(Game::IsPaused());
    Play("e2e4 e7e5");
    // Moving the start of the turn back one hour simulates an hour's thought without waiting.
    white.TurnStartTime -= 1h;
    Play("g1f3 g8f6");
    white.TurnStartTime -= 1h;
    Play("b1c3");
    const auto twoTurns = white.TimeElapsed;
    // Rounded down, because the real time spent running the test is added to the two hours.
    EXPECT_EQ(std::chrono::floor<std::chrono::hours>(twoTurns), 2h);
    EXPECT_FALSE(Game::IsPaused());

    Game::UndoMove();
    EXPECT_EQ(std::chrono::floor<std::chrono::hours>(white.TimeElapsed), 1h);
    EXPECT_TRUE(Game::IsPaused());
    Game::RedoMove();
    EXPECT_EQ(white.TimeElapsed, twoTurns);

    Game::ClockTime = 3h;
    Game::ClockMaxMoves = 2;
    Game::ClockIncrementPerMove = 5s;
    // White has made three moves at two per period, so it is in its second: 2 x 3h, plus two
    // increments of 5s, less the time used.
    EXPECT_EQ(white.TimeRemaining(), 6h + 10s - twoTurns);
}

// Pawns do not count: the last case has all eight white pawns and is still an ending, because
// White has just a rook, knight and bishop beside its king. One missing black rook is enough to
// leave the opening.
TEST_F(GameInPlay, TheStageFollowsThePoorerSide)
{
    const std::pair<const char*, GameStageNames> cases[] = {
        {"rnbqkbnr/8/8/8/8/8/8/RNBQKBNR", GameStageNames::Opening},
        {"rnbqkbn1/8/8/8/8/8/8/RNBQKBNR", GameStageNames::Middle},
        {"rnbqkbnr/8/8/8/8/8/8/RNBQK3", GameStageNames::Middle},
        {"rnbqkbnr/8/8/8/8/8/PPPPPPPP/RNB1K3", GameStageNames::End},
    };
    for (const auto& [fen, stage] : cases) {
        Game::New(fen);
        EXPECT_EQ(Game::Stage(), stage) << fen;
    }
}

// Choices outside the range, here 5 and -1, must give the same settings as 2.
TEST_F(GameInPlay, ANewGameAppliesTheChosenStrength)
{
    const struct {
        int chosen;
        bool extends, prunes;
        std::chrono::milliseconds time;
    } cases[] = {
        {4, true, true, 5s},  {0, false, false, 100ms}, {1, false, false, 1s}, {3, true, true, 2s},
        {2, true, false, 1s}, {5, true, false, 1s},     {-1, true, false, 1s},
    };
    for (const auto& c : cases) {
        Game::ChosenStrength = [&] { return c.chosen; };
        Game::New();
        EXPECT_EQ(std::tie(Game::EnableExtensions, Game::EnableQuiescense, Game::ClockFixedTimePerMove),
                  std::tie(c.extends, c.prunes, c.time))
            << c.chosen;
    }
    Game::Reset();
    // The last case left this switch off, so the reset itself must have turned it on.
    EXPECT_TRUE(Game::EnableQuiescense);
}

} // namespace
