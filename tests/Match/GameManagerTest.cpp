/*
 * Plays whole moves through taps on the fixture's board and checks what the manager allows, marks
 * and announces. A move is made in the engine at once, travels on the board over the next frames,
 * and is committed when it comes to rest; the end of the game is judged after that. Take-backs and
 * replays travel too, but are told through another event and never committed. Moves between
 * SaveCurrentStateBoard and LoadCurrentStateBoard are kept apart from the game in the same way.
 * Heard counts these events, so it must be made after any moves that shouldn't count.
 */
#include "ChessCore/AI/Brain.h"
#include "MatchFixture.h"

#include <thread>

namespace {

using GameManagerTest = MatchFixture;
using Result = GameManager::Result;

// Qb8 checks along the eighth rank and covers g8, while the king on g6 guards g7 and h7.
constexpr auto kMateInOne = "7k/8/6K1/8/8/8/8/1Q6 w - -";

/// Counts what the manager tells its screen.
struct Heard {
    // The handlers capture this, so a Heard must stay where it was made and not be copied or
    // moved.
    explicit Heard(GameManager& manager) : subscriptions{} // NOLINT
    {
        subscriptions.push_back(manager.PlayerDidFinishMove.Subscribe([this](const Move&) { ++shown; }));
        // Despite its name, this event is counted for replays as well as for take-backs.
        subscriptions.push_back(manager.PlayerDidUndoMove.Subscribe([this](const Move&) { ++shownAgain; }));
        subscriptions.push_back(
            manager.GameDidFinishMove.Subscribe([this](const Move&, const GameMatchPtr&) { ++committed; }));
        subscriptions.push_back(manager.GameDidFinish.Subscribe([this](Result result) { results.push_back(result); }));
        subscriptions.push_back(manager.DidFinishAnimPiece.Subscribe([this] { ++arrived; }));
        subscriptions.push_back(manager.BrainStartThinking.Subscribe([this] { ++thinking; }));
        subscriptions.push_back(manager.BrainStopThinking.Subscribe([this] { ++thinking; }));
    }

    int shown = 0;
    int shownAgain = 0;
    int committed = 0;
    int arrived = 0;
    // Start and stop both add one, so a single think makes 2. Atomic, as the computer thinks off
    // the test's thread.
    std::atomic<int> thinking = 0;
    std::vector<Result> results;
    // Declared last and so destroyed first, while the counters that the handlers write to still
    // exist.
    std::vector<Subscription> subscriptions;
};

TEST_F(GameManagerTest, OnlyPiecesOfTheSideToMoveArePickedUpAndASecondTapMovesDropsOrSwitches)
{
    Start({}, false);
    Tap("e7");
    EXPECT_EQ(manager->selectedPiece, nullptr);

    Tap("e2");
    EXPECT_EQ(Marked("origin"), QStringList{"e2"});
    EXPECT_EQ(Marked("highlight"), (QStringList{"e3", "e4"}));
    EXPECT_TRUE(SquareView("e4")->IsTarget());
    Tap("e2");
    EXPECT_EQ(Marked("origin") + Marked("highlight"), QStringList());

    Tap("e2");
    Tap("g1");
    EXPECT_EQ(Marked("origin"), QStringList{"g1"});
    // The knight can't reach g5, and the square is empty, so the tap just drops the selection.
    Tap("g5");
    EXPECT_EQ(manager->selectedPiece, nullptr);
    EXPECT_EQ(Marked("highlight"), QStringList());
    EXPECT_EQ(Game::MoveHistory.Count(), 0);

    Play("e2", "e4");
    EXPECT_EQ(Game::MoveHistory.Count(), 1);
    // The engine already counts the move, but the view leaves its square with the next frame.
    EXPECT_EQ(SquareView("e2")->piece()->Kind(), PieceNames::Pawn);
    RunFrames(1);
    EXPECT_EQ(SquareView("e2")->piece(), nullptr);
    EXPECT_TRUE(manager->isAnimatingPiece);
    Rest();

    // Black's turn, and this screen plays White alone.
    Tap("e7");
    EXPECT_EQ(manager->selectedPiece, nullptr);
    manager->canMoveEnemyPieces = true;
    // canMovePieces stands above canMoveEnemyPieces: with the first off, even the side to move
    // can't be picked up.
    manager->canMovePieces = false;
    Tap("e7");
    EXPECT_EQ(manager->selectedPiece, nullptr);
    manager->canMovePieces = true;
    Tap("e7");
    EXPECT_EQ(Marked("origin"), QStringList{"e7"});
}

TEST_F(GameManagerTest, NoTapCountsWhileAMoveIsShown)
{
    Start();
    Play("e2", "e4");
    // One frame is enough for the move to be on its way; from then until rest, taps are dropped.
    RunFrames(1);
    Tap("e7");
    EXPECT_EQ(manager->selectedPiece, nullptr);
    EXPECT_EQ(Marked("origin"), QStringList());
    Rest();
    Tap("e7");
    EXPECT_NE(manager->selectedPiece, nullptr);
}

TEST_F(GameManagerTest, ATargetOnAPieceIsMarkedAsOccupied)
{
    Start("4k3/8/8/3p4/4P3/8/8/4K3 w - -");
    // The pawn has a capture on d5 and a step to e5, so both kinds of target show at once.
    Tap("e4");
    EXPECT_EQ(Marked("highlight"), (QStringList{"d5", "e5"}));
    EXPECT_TRUE(SquareView("d5")->IsOccupied());
    EXPECT_FALSE(SquareView("e5")->IsOccupied());
}

struct MarkCase {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
    // Compared in order, and Marked lists squares by rank from the first up, then by file: a5, b5,
    // c5, f5, and only then a7.
    QStringList path;
    // The squares with the "capture" mark. A king in check carries it too, which is why a move to
    // a8 that takes nothing expects e8 here.
    QStringList captures;
    // How many squares carry a "trace". A full rank and file have 8 + 8 - 1 = 15 squares, the
    // corner of both counted once.
    int lines;
};

class Marks : public MatchFixture, public testing::WithParamInterface<MarkCase> {};

TEST_P(Marks, AMoveMarksItsPathItsRemovedPiecesAndTheirLines)
{
    const MarkCase& each = GetParam();
    Start(each.fen);
    PlayAndRest(each.from, each.to);
    EXPECT_EQ(Marked("highlight"), each.path);
    EXPECT_EQ(Marked("capture"), each.captures);
    EXPECT_EQ(Marked("trace").size(), each.lines);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

// A king on the line calls off the whole clearing: with one on e5, even b5 and c5, which stand
// before it, and a7 on the other line stay. The capture itself still happens and no lines are
// drawn.
INSTANTIATE_TEST_SUITE_P(
    GameManager, Marks,
    testing::Values(
        MarkCase{"ClearsRankAndFile",
                 "7k/P7/8/npp2B2/8/8/8/R3K3 w - -",
                 "a1",
                 "a5",
                 {"a1", "a2", "a3", "a4", "a5"},
                 {"a5", "b5", "c5", "f5", "a7"},
                 15},
        MarkCase{"AKingOnTheRankSparesTheRest",
                 "8/P7/8/npp1kB2/8/8/8/R3K3 w - -",
                 "a1",
                 "a5",
                 {"a1", "a2", "a3", "a4", "a5"},
                 {"a5"},
                 0},
        MarkCase{"AKnightMarksItsEndsOnly", "4k3/8/8/8/8/8/8/4K1N1 w - -", "g1", "f3", {"g1", "f3"}, {}, 0},
        MarkCase{"ADiagonalStepsByRank", "4k3/8/8/8/8/8/8/2B1K3 w - -", "c1", "f4", {"c1", "d2", "e3", "f4"}, {}, 0},
        MarkCase{
            "EnPassantTakesThePawnBesideIt", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", "d6", {"e5", "d6"}, {"d5"}, 15},
        MarkCase{"ACheckMarksTheKing",
                 "4k3/8/8/8/8/8/8/R3K3 w - -",
                 "a1",
                 "a8",
                 {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"},
                 {"e8"},
                 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, CastlingMovesBothPiecesAndEndsTheMoveOnce)
{
    Start("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    // Hands the turn to Black and leaves an earlier move whose marks must return after the
    // take-back. Heard is made later, so it counts the castling alone.
    PlayAndRest("a1", "a2");
    Heard heard(*manager);
    Play("e8", "g8");
    RunFor(300ms);
    EXPECT_NE(SquareView("f8")->piece(), nullptr);
    // The rook belongs to f8 already, while its view is still on the way there.
    EXPECT_NE(SquareView("f8")->piece()->position(), SquareView("f8")->position());
    Rest();
    // Two pieces travel, but the move arrives and is committed once.
    EXPECT_EQ(heard.arrived, 1);
    EXPECT_EQ(heard.committed, 1);
    EXPECT_EQ(Marked("highlight"), (QStringList{"e8", "f8", "g8"}));
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    manager->UndoMove();
    Rest();
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    EXPECT_EQ(Marked("highlight"), (QStringList{"a1", "a2"}));
}

TEST_F(GameManagerTest, ACastlingSteppedThroughInTheHistorySlidesItsRookAndSoundsBothWays)
{
    Start("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    PlayAndRest("e1", "g1");
    Heard heard(*manager);
    // True while the square's piece is a rook that hasn't reached the square yet. Asked 250 ms
    // after each step, it tells a slide from a rook that was set down at once.
    const auto slides = [&](const char* square) {
        const UIPiece* rook = SquareView(square)->piece();
        return rook && rook->Kind() == PieceNames::Rook && rook->position() != SquareView(square)->position();
    };
    // Saved with the castling played, so the return further down has to replay it.
    manager->SaveCurrentStateBoard();
    manager->UndoMove();
    RunFor(250ms);
    EXPECT_TRUE(slides("h1")) << "on its way back";
    Rest();
    EXPECT_EQ(heard.arrived, 1) << "a take-back of a castling sounds as its rook arrives";
    manager->RedoMove();
    RunFor(250ms);
    EXPECT_TRUE(slides("f1"));
    Rest();
    EXPECT_EQ(heard.arrived, 2);

    // Back to the game from before the castling: the king is set down at once, the rook slides.
    manager->UndoMove();
    Rest();
    manager->LoadCurrentStateBoard();
    RunFor(250ms);
    EXPECT_TRUE(slides("f1")) << "back to the game";
    Rest();
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    // And from an analysis castling, taken back on the way.
    manager->SaveCurrentStateBoard();
    // Castled after the save, so loading takes this one back, and the rook's way leads home to a8.
    PlayAndRest("e8", "c8");
    manager->LoadCurrentStateBoard();
    RunFor(250ms);
    EXPECT_TRUE(slides("a8")) << "an analysis castling taken back";
    Rest();
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

TEST_F(GameManagerTest, ATakeBackOrReplayIsToldAsSuchAndNeverCommitted)
{
    Start();
    Heard heard(*manager);
    PlayAndRest("e2", "e4");
    PlayAndRest("e7", "e5");
    EXPECT_EQ(heard.shown, 2);
    EXPECT_EQ(heard.committed, 2);

    manager->UndoMove();
    Rest();
    manager->RedoMove();
    Rest();
    // One take-back and one replay make 2, while the count of committed moves stays at the two
    // played.
    EXPECT_EQ(heard.shownAgain, 2);
    EXPECT_EQ(heard.committed, 2);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

TEST_F(GameManagerTest, AReopenedGameTakesItsLastMoveBackAndPlaysItAgainWithoutCommittingIt)
{
    Start("7k/P7/8/npp2B2/8/8/8/R3K3 w - -");
    PlayAndRest("a1", "a5");
    // The backup has to be taken before the reset, which then opens the game from it.
    manager->backup = Game::GameBackup();
    manager->ResetSetup(Theme(0), PlayerColourNames::White);
    Heard heard(*manager);
    RunFrames(1);
    // The reopened game stands one move earlier: the capture is out of the history and waits for
    // StartLastMove.
    EXPECT_EQ(Game::MoveHistory.Count(), 0);
    Rest();
    EXPECT_EQ(PieceViews(), 8);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    // Another move in its place would drop the one that waits to be played again.
    Play("e1", "d1");
    RunFrames(1);
    EXPECT_EQ(Game::MoveHistory.Count(), 0);

    manager->StartLastMove();
    RunFor(700ms);
    // Unlike a plain RedoMove, which only fades the removed pieces, this replay bursts all four.
    EXPECT_EQ(Bursts(), 4);
    Rest();
    EXPECT_EQ(Game::MoveHistory.Count(), 1);
    EXPECT_EQ(heard.committed, 0);
    EXPECT_EQ(heard.shown, 0);
    // Even with its bursts it is told as a replay, so the screen doesn't take it for a newly
    // played move.
    EXPECT_EQ(heard.shownAgain, 1);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

TEST_F(GameManagerTest, BrowsingOrAnalysingNeverCommitsOrEndsTheGameAndReturnsToItsPosition)
{
    Start(kMateInOne);
    Heard heard(*manager);
    // Both kings step out and back, which gives four moves to browse and ends in the mate-in-one
    // position with White to move.
    for (const auto& [from, to] : {std::pair{"g6", "f6"}, {"h8", "g8"}, {"f6", "g6"}, {"g8", "h8"}})
        PlayAndRest(from, to);

    manager->SaveCurrentStateBoard();
    for (int step = 0; step < 3; ++step) {
        manager->UndoMove();
        Rest();
    }
    // Three of four moves are taken back, so loading has to replay three.
    manager->LoadCurrentStateBoard();
    Rest();
    EXPECT_EQ(Game::MoveHistory.Count(), 4);
    EXPECT_TRUE(Game::MoveRedoList.IsEmpty());
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    manager->SaveCurrentStateBoard();
    PlayAndRest("b1", "b8");
    // Asks for the change of turn outright: even then, a mate on the board during an analysis ends
    // nothing, and the commits stay at 4.
    manager->ChangeTurn();
    EXPECT_EQ(heard.committed, 4);
    EXPECT_TRUE(heard.results.empty());
    EXPECT_FALSE(manager->isGameFinished);
    manager->LoadCurrentStateBoard();
    Rest();
    EXPECT_EQ(Game::MoveHistory.Count(), 4);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    // The same mate, now played in the game, does end it, so the silence before was due to the
    // analysis and not to the position.
    PlayAndRest("b1", "b8");
    EXPECT_EQ(heard.results, std::vector{Result::Win});
    EXPECT_EQ(manager->gameMatch->state, GameMatch::State::Finish);
    Tap("h8");
    EXPECT_EQ(manager->selectedPiece, nullptr);
}

TEST_F(GameManagerTest, AnEndIsJudgedOnlyForTheMoveThatTheBoardShowsCommittedAtRest)
{
    // White's king is shut in by f2, g2 and h2, so after the waiting move b3 the rook mates on a1.
    constexpr auto kBackRankMate = "r6k/8/8/8/8/8/1P3PPP/6K1 w - -";
    // Makes a move in the engine alone, without taps, as the computer does. A failed ASSERT_TRUE
    // leaves just this lambda.
    const auto engineMove = [](const char* text) {
        const std::optional<Move> move = GameMatch::MoveFromString(text);
        ASSERT_TRUE(move) << text;
        Game::MakeAMove(move->Name, *move->Piece, *move->To);
    };

    // The reply that mates is made while the player's own move still travels, as a quick computer's is.
    Start(kBackRankMate);
    Heard heard(*manager);
    // Starts at -1, so that an end that never came can't be mistaken for one with no commits.
    int committedAtTheEnd = -1;
    const Subscription ended = manager->GameDidFinish.Subscribe([&](Result) { committedAtTheEnd = heard.committed; });
    Play("b2", "b3");
    // Five frames leave b2-b3 under way, so the engine is a move ahead of the board when the mate
    // is made.
    RunFrames(5);
    engineMove("a8 a1");
    Rest();
    EXPECT_EQ(heard.results, std::vector{Result::Lose});
    // Both moves must have been committed by the time the result is told.
    EXPECT_EQ(committedAtTheEnd, 2) << "the mate ended the game before it was committed";

    // A mating move of the analysis, still travelling as the player goes back to the game, ends nothing.
    Start(kBackRankMate);
    Heard browsed(*manager);
    manager->SaveCurrentStateBoard();
    PlayAndRest("b2", "b3");
    Play("a8", "a1");
    RunFrames(5);
    // The mating move is still travelling here; its arrival must not be judged as the game's.
    manager->LoadCurrentStateBoard();
    Rest();
    EXPECT_TRUE(browsed.results.empty());
    EXPECT_FALSE(manager->isGameFinished);
    EXPECT_EQ(Game::MoveHistory.Count(), 0);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

struct FinishCase {
    const char* name;
    const char* fen;
    // Moves of both sides in turn, starting with White.
    std::vector<std::pair<const char*, const char*>> moves;
    // Seen from White, the player here: being mated is Lose.
    Result result;
    // Tells the two draws apart, as stalemate and too little material both give Draw.
    bool isStalemate;
};

class Finish : public MatchFixture, public testing::WithParamInterface<FinishCase> {};

TEST_P(Finish, TheGameEndsOnceWhenTheLastAnimationEnds)
{
    Start(GetParam().fen);
    Heard heard(*manager);
    for (const auto& [from, to] : GetParam().moves)
        PlayAndRest(from, to);
    // Comparing the whole list also rules out a second announcement.
    EXPECT_EQ(heard.results, std::vector{GetParam().result});
    EXPECT_EQ(manager->IsStalemate(), GetParam().isStalemate);
    EXPECT_TRUE(manager->isGameFinished);
}

// Qg6 leaves the king on h8 no square and no check. Bxd2 takes the last rook, and a bishop and
// king can't mate a bare king.
INSTANTIATE_TEST_SUITE_P(
    GameManager, Finish,
    testing::Values(
        FinishCase{"MateByThePlayer", kMateInOne, {{"b1", "b8"}}, Result::Win, false},
        FinishCase{
            "MateOfThePlayer", "r6k/8/8/8/8/8/1P3PPP/6K1 w - -", {{"b2", "b3"}, {"a8", "a1"}}, Result::Lose, false},
        FinishCase{"Stalemate", "7k/5K2/8/6Q1/8/8/8/8 w - -", {{"g5", "g6"}}, Result::Draw, true},
        FinishCase{"TooLittleToMate", "4k3/8/8/8/8/8/3r4/2B1K3 w - -", {{"c1", "d2"}}, Result::Draw, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, FullMovesAreCountedFromTheHistory)
{
    Start();
    EXPECT_EQ(manager->NumPlayerMoves(), 0);
    PlayAndRest("e2", "e4");
    EXPECT_EQ(manager->NumPlayerMoves(), 1);
    PlayAndRest("e7", "e5");
    // Black's reply completes the move that White began, so the count goes up with White's moves:
    // 3 half-moves make 2.
    EXPECT_EQ(manager->NumPlayerMoves(), 1);
    PlayAndRest("g1", "f3");
    EXPECT_EQ(manager->NumPlayerMoves(), 2);
}

TEST_F(GameManagerTest, WhileTheComputerThinksTapsAreIgnoredAndItsMoveIsShownOnceItIsDone)
{
    Start();
    Heard heard(*manager);
    PlayAndRest("e2", "e4");
    Brain& brain = Game::PlayerBlack().Brain();
    brain.StartThinking();
    Tap("d2");
    // Ignored like the taps: had it gone through, the history would not reach 2 below.
    manager->UndoMove();
    // No frames run in this loop, so the move is worked out without the board's help and put on
    // the board later, in Rest.
    while (brain.IsThinking()) {
        Tap("e7");
        std::this_thread::sleep_for(5ms);
    }
    // The computer's move is in the engine as soon as the thinking stops, before the board has
    // shown it.
    EXPECT_EQ(Game::MoveHistory.Count(), 2);
    Rest();
    EXPECT_EQ(heard.shown, 2);
    EXPECT_EQ(heard.thinking, 2);
    EXPECT_EQ(Game::MoveHistory.Count(), 2);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
}

} // namespace
