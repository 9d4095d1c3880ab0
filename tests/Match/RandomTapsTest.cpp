#include "MatchFixture.h"

#include <random>

namespace {

class RandomTaps : public MatchFixture {
protected:
    void TapTarget(const Moves& moves, int index)
    {
        const Square& target = *moves.Item(index).To;
        board->GetSquare(target.File, target.Rank)->SelectTouch();
    }

    /// One of the pieces of the side to move, if it has that many.
    void TapPieceToMove(int index)
    {
        const Pieces& pieces = Game::PlayerToPlay().Pieces;
        const Square& square = pieces.Item(index % pieces.Count())->Square();
        board->GetSquare(square.File, square.Rank)->SelectTouch();
    }
};

/// Taps, take-backs and replays at random moments, as fast as a frame apart or faster: whenever the board comes to
/// rest it shows exactly the engine's position.
TEST_F(RandomTaps, TheBoardAtRestAlwaysShowsTheEnginesPosition)
{
    for (const unsigned seed : {1U, 2U, 3U}) {
        std::mt19937 random(seed);
        const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
        Start("r3k2r/pP4pp/8/2pPp3/1n6/2N5/PPP3PP/R3K2R w KQkq c6");
        int rests = 0;
        for (int action = 0; action < 400; ++action) {
            const int kind = below(10);
            if (kind == 0)
                manager->UndoMove();
            else if (kind == 1)
                manager->RedoMove();
            else if (manager->selectedPieceMoves && !manager->selectedPieceMoves->IsEmpty() && below(3) > 0)
                TapTarget(*manager->selectedPieceMoves, below(manager->selectedPieceMoves->Count()));
            else if (below(2) == 0)
                TapPieceToMove(below(16));
            else
                board->GetSquare(below(8), below(8))->SelectTouch();
            // Most often a finger's pace; now and then a second tap in the very same frame.
            RunFrames(below(4) == 0 ? 0 : below(45));
            if (action % 20 == 19) {
                Rest();
                ASSERT_EQ(manager->BoardMismatches(), QStringList()) << "seed " << seed << ", action " << action;
                ++rests;
            }
            if (manager->isGameFinished)
                Start();
        }
        EXPECT_EQ(rests, 20);
    }
}

} // namespace
