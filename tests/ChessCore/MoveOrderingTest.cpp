/*
 * Checks the scores that decide which move the search tries first, and the parts they draw on.
 * Captures and promotions are scored from the exchange, quiet moves from history, killer moves and
 * the hash move. Sorting and the replacement of killers are tested with hand-made scores, so their
 * order can be followed exactly.
 */
#include "ChessCore/AI/MoveOrdering.h"
#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/AI/KillerMoves.h"
#include "ChessCore/EngineTest.h"

namespace {

class Ordering : public EngineTest {
protected:
    Ordering() { Game::EnableFeatures(); }

    // Scores a copy of the move found on the current board, so the position must be set up before
    // the call.
    static int ScoreOf(std::string_view path, const MoveOrdering::Hints& hints = {})
    {
        Move move = FindMove(path);
        MoveOrdering::AssignMoveOrderScore(move, hints);
        return move.Score;
    }

    static Move Scored(std::string_view path, int score)
    {
        Move move = FindMove(path);
        move.Score = score;
        return move;
    }
};

// Three of the figures fit 100'000 a point at the usual piece values: 3 - 1 for pawn takes knight,
// 1 - 9 for queen takes pawn, and 3 + 1 - 5 where the blast takes a knight and a pawn but also
// White's own rook.
TEST_F(Ordering, CapturesAndPromotionsAreScoredByTheExchange)
{
    const struct {
        const char *what, *fen, *path;
        int score;
    } cases[] = {
        {"pawn takes a defended knight", "7k/8/2p5/3n4/4P3/8/8/K7", "e4d5", 200'000},
        {"an even trade goes by victim and attacker", "7k/8/2p5/3n4/8/4N3/8/K7", "e3d5", 321'750},
        {"queen takes a defended pawn", "7k/8/2p5/3p4/8/8/8/K2Q4", "d1d5", -800'000},
        {"own pieces lost in the blast count against it", "7k/8/8/R2n3p/4P3/8/8/K7", "e4d5", -100'000},
        {"neither side may stop taking back", "3q3k/8/8/3p4/2P1P3/8/8/K7", "e4d5", 1'800'000},
        {"a promotion", "7k/P7/8/8/8/8/8/K7", "a7a8", 999'999},
    };
    for (const auto& c : cases) {
        Lab::SetUp(c.fen);
        EXPECT_EQ(ScoreOf(c.path), c.score) << c.what;
    }
}

TEST_F(Ordering, QuietMovesAreScoredByWhatTheSearchHasLearnt)
{
    const Move move = FindMove("b1c3");
    EXPECT_EQ(ScoreOf("b1c3"), 24);
    HistoryHeuristic::Record(PlayerColourNames::White, move.From->Ordinal, move.To->Ordinal, 50);
    EXPECT_EQ(ScoreOf("b1c3"), 700);
    // From here the hints replace the history score of 700 instead of adding to it, and with two
    // hints for one move the hash move outranks the killer.
    EXPECT_EQ(ScoreOf("b1c3", {.moveKillerB = &move}), 70'000);
    EXPECT_EQ(ScoreOf("b1c3", {.moveKillerA = &move}), 90'000);
    EXPECT_EQ(ScoreOf("b1c3", {.moveHash = &move, .moveKillerA = &move}), 10'000'000);
}

TEST_F(Ordering, TheSortLeavesEqualScoresInItsOwnOrder)
{
    Moves moves;
    for (const auto& [path, score] : {std::pair{"a2a3", 5}, {"b2b3", 9}, {"c2c3", 5}, {"d2d3", 1}, {"e2e3", 5}})
        moves.Add(Scored(path, score));
    moves.SortByScore();
    // A stable sort would put a2a3 before c2c3 and e2e3. The exact order of equals matters, since
    // it decides which move is searched first.
    EXPECT_EQ(Paths(moves), "b2b3 c2c3 e2e3 a2a3 d2d3");
}

// A killer that returns updates its own score and is not stored twice. After c2c3 returns with 30,
// a2a3 with 25 stays second, which it would not if c2c3 still had its first score of 20. With 40
// it takes the lead.
TEST_F(Ordering, TheTwoBestKillersOfAPlyAreKept)
{
    const struct {
        const char* path;
        int score;
        const char* killers;
    } steps[] = {
        {"b2b3", 5, "a2a3 b2b3"},  {"c2c3", 20, "c2c3 a2a3"}, {"d2d3", 1, "c2c3 a2a3"},
        {"c2c3", 30, "c2c3 a2a3"}, {"a2a3", 25, "c2c3 a2a3"}, {"a2a3", 40, "a2a3 c2c3"},
    };
    KillerMoves::RecordPossibleKillerMove(3, Scored("a2a3", 10));
    for (const auto& step : steps) {
        KillerMoves::RecordPossibleKillerMove(3, Scored(step.path, step.score));
        EXPECT_EQ(Lab::PathText(*KillerMoves::RetrieveA(3)) + ' ' + Lab::PathText(*KillerMoves::RetrieveB(3)),
                  step.killers)
            << step.path << ' ' << step.score;
    }

    // Plies outside the table are dropped without effect, and reading them gives null.
    for (const int plyOutOfRange : {-33, 32}) {
        KillerMoves::RecordPossibleKillerMove(plyOutOfRange, Scored("a2a3", 10));
        EXPECT_EQ(KillerMoves::RetrieveA(plyOutOfRange), nullptr);
    }
}

} // namespace
