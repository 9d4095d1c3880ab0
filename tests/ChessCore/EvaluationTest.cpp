/*
 * Pins the evaluation to fixed figures. Each test sets up a position, sometimes plays on from it,
 * and reads the score through the players, so a changed term shows up as a number. Besides the
 * totals, the tests cover castling, repetition and the remembered pawn points.
 */
#include "ChessCore/AI/HashTablePawn.h"
#include "ChessCore/EngineTest.h"

namespace {

using Evaluation = EngineTest;

// The scores come from a separate, naive calculation of the same terms.
TEST_F(Evaluation, ScoresAreExact)
{
    const struct {
        const char *what, *fen;
        int whiteScore;
    } cases[] = {
        {"opening", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", 348},
        {"middle game, a rook without its castling letter",
         "r2qk2r/pp1nbppp/2p1pn2/3p1b2/2PP4/1PN1PN2/PB2BPPP/R2QK2R w Kq - 2 9", -18},
        {"kings' shelters, a rook on the seventh", "1k1r3r/1bq3R1/p3pn1p/1p6/3N4/P1N1P2P/1PB1QPP1/3R2K1 b - - 0 22",
         6597},
        {"ending, doubled and passed pawns", "8/1p3pk1/p2r2p1/P6p/P3R2P/2n2KP1/5P2/8 w - - 0 38", -3154},
        {"ending against a queen, castling counted as a king move", "4k3/8/8/3q4/8/8/8/R3K2R w KQ", -1265},
        {"more than an army's officers, back-rank pawns", "P2qk1qn/1qrrbb1n/2n5/8/8/2QQ1B2/1NNNRR2/B3K2p w", -9846},
        {"checkmate", "R5k1/5ppp/8/8/8/8/8/4K3 b", 1'000'001'876},
        {"stalemate adds nothing", "7k/5Q2/8/8/8/8/8/4K3 b", 11500},
    };
    for (const auto& c : cases) {
        Lab::SetUp(c.fen);
        EXPECT_EQ(Game::PlayerWhite().Score(), c.whiteScore) << c.what;
        // White's score must be the exact negative of Black's, whichever side is to move.
        EXPECT_EQ(Game::PlayerBlack().Score(), -c.whiteScore) << c.what;
    }
}

TEST_F(Evaluation, CastlingIsWorthMoreThanWalkingThere)
{
    Lab::SetUp("4k3/8/8/8/8/8/8/5RK1 b");
    const int walked = Game::PlayerWhite().Score();
    Lab::SetUp("4k3/8/8/8/8/8/8/4K2R w K");
    Play("e1g1");
    EXPECT_EQ(Game::PlayerWhite().Score() - walked, 117 + 247);
}

TEST_F(Evaluation, ARepetitionCountsAgainstAComputerThatPlaysAPerson)
{
    // Each round restores the start position, so the g1f3 that follows reaches its position for
    // the fourth time, after plies 1, 5, 9 and 13.
    for (int round = 0; round < 3; ++round)
        Play("g1f3 g8f6 f3g1 f6g8");
    Play("g1f3");
    const int betweenPeople = Game::PlayerWhite().Score();
    EXPECT_LT(std::abs(betweenPeople), 1000);

    Game::PlayerWhite().Intellegence = PlayerIntellegenceNames::Computer;
    EXPECT_EQ(Game::PlayerWhite().Score(), betweenPeople - 1'000'000'000);
}

TEST_F(Evaluation, RememberedPawnPointsFollowTheMaterial)
{
    // The capture on g8 leaves the pawn on a5 alone, so remembered points looked up by pawn
    // placement alone would come back unchanged.
    Lab::SetUp("k5n1/8/8/P7/8/8/8/1K4R1");
    const int before = Game::PlayerWhite().PositionPointsJustPawns();
    Play("g1g8");
    const int after = Game::PlayerWhite().PositionPointsJustPawns();
    EXPECT_GT(after, before);

    Game::UndoMove();
    EXPECT_EQ(Game::PlayerWhite().PositionPointsJustPawns(), before);
    // Of the three queries just the last may be a hit: the second sees other material, the third
    // repeats the first.
    EXPECT_EQ(HashTablePawn::Stats.Hits, 1);
}

} // namespace
