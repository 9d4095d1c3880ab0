/*
 * Scores one pawn by its file, its own side's pawns around it, its rank and whether it is passed.
 * The caller's material count sets both the stage and the weight of advancing, so the same pawn
 * can score differently as pieces come off.
 */
#include "ChessCore/AI/PositionalPoints.h"

#include "ChessCore/Game.h"
#include "ChessCore/Reach.h"

namespace PositionalPoints {
namespace {

using enum PieceNames;
using enum GameStageNames;

constexpr std::array kFileBonus{0, 6, 16, 32, 32, 16, 6, 0};
constexpr std::array kMissingNeighbourPenalty{10, 30, 40, 50, 50, 40, 30, 10};
constexpr std::array kAdvancementBonus{0, 0, 0, 45, 75, 120, 240, 999};

int PawnStructurePoints(const Piece& pawn)
{
    const Square& square = pawn.Square();
    const Squares others = OwnPawns(pawn) - Squares::Only(square.Ordinal);
    const Squares left = others & Squares::OfFile(square.File - 1);
    const Squares right = others & Squares::OfFile(square.File + 1);

    int points = 0;
    // On file 3, a pawn with no neighbours and no other pawn on its file loses 50 twice, then 100
    // for standing alone and 30 for lack of support, 230 in all.
    for (const Squares neighbours : {left, right})
        points -= neighbours.IsEmpty() ? kMissingNeighbourPenalty[square.File] : 0;

    if ((others & Squares::OfFile(square.File)).Any())
        points -= 75;
    else if ((left | right).IsEmpty())
        points -= 100;

    // Support means a pawn of the same side on a next file, level with this one or one rank
    // behind.
    const Squares besideOrBehind = Reach::Of(King, square.Ordinal) - Ahead(pawn);
    if (((left | right) & besideOrBehind).IsEmpty())
        points -= 30;
    return points;
}

} // namespace

int OfPawn(const Piece& pawn, int lowestMaterialCount)
{
    const GameStageNames stage = Game::StageAt(lowestMaterialCount);
    const int file = pawn.Square().File;
    const int rank = pawn.Player().RelativeRank(pawn.Square());
    int points = PawnStructurePoints(pawn) + kFileBonus[file];

    const bool isCentral = file == 3 || file == 4;
    if (isCentral && rank == 1 && stage != End)
        points -= 200;
    if (isCentral && rank == 3 && stage == Opening)
        points += 150;

    const Squares nearFiles = Squares::OfFile(file - 1) | Squares::OfFile(file) | Squares::OfFile(file + 1);
    const bool isPassed = (EnemyPawns(pawn) & nearFiles & Ahead(pawn)).IsEmpty();
    if (isPassed)
        points += 80;

    // Advancing counts for more as the board empties.
    const int advancement = kAdvancementBonus[rank] * (isPassed ? 2 : 1);
    // Multiplying first keeps the fraction. A passed pawn on rank 5 has an advancement of 240: at
    // the full material count it earns 0, at half 240 and at none 480.
    return points + advancement * (Game::MaxMaterialCount - lowestMaterialCount) * 2 / Game::MaxMaterialCount;
}

} // namespace PositionalPoints
