/*
 * Scores a king from its square, its shelter and, in the end stage, its freedom to move. Shelter
 * counts after the opening for as long as the opponent has a queen, and gathers penalties for open
 * lines, missing pawns and moves made. The square's value counts against the king until the end
 * stage and for it from then on.
 */
#include "ChessCore/AI/PositionalPoints.h"

#include "ChessCore/PieceKing.h"
#include "ChessCore/Reach.h"

namespace PositionalPoints {
namespace {

using enum PieceNames;
using enum GameStageNames;

/// Up to three squares count, until a pawn or rook of the king's own closes the line.
int OpenLinePenalty(const Piece& king, int directionOffset)
{
    const Squares shields = OwnPawns(king) | Board::SquaresOf(king.Colour(), Rook);
    const Squares open = Reach::Ray(king.Square().Ordinal, directionOffset, shields) - shields;
    return 75 * std::min(open.Count(), 3);
}

int Openness(const Piece& king)
{
    int openness = 0;
    for (const int direction : kKingVectors) {
        openness += OpenLinePenalty(king, direction);
        // One direction costs at most 225, so the sum can't pass 1125, and once above 900 it
        // depends on the order of the directions.
        if (openness > 900)
            break;
    }
    return openness;
}

int ShelterPenalty(const Piece& king)
{
    const Square& square = king.Square();
    const Squares inFront = Squares::Only(square.Ordinal).Advanced(king.Colour());
    int penalty = Openness(king);

    // A pawn right in front costs nothing, one a square further on costs 75, and none on either
    // costs 225.
    if ((OwnPawns(king) & inFront).IsEmpty())
        penalty += (OwnPawns(king) & inFront.Advanced(king.Colour())).Any() ? 75 : 225;
    // A king that has castled is allowed one more move before the charge.
    if (king.NoOfMoves >= (king.Player().HasCastled ? 2 : 1))
        penalty += 200;

    const Squares cover = OwnPawns(king) & (Ahead(king) | Squares::OfRank(square.Rank));
    for (const int file : {square.File - 1, square.File, square.File + 1})
        penalty += (cover & Squares::OfFile(file)).IsEmpty() ? 200 : 0;
    return penalty;
}

} // namespace

int OfKing(const Piece& king, GameStageNames stage)
{
    const bool needsShelter = stage != Opening && king.Player().OpposingPlayer().HasPieceName(Queen);
    const int shelter = needsShelter ? -ShelterPenalty(king) : 0;
    const int centrality = kLeaperSquareValues[king.Square().Ordinal];
    if (stage != End)
        return shelter - centrality;

    const int lazyMoves = (Reach::Of(King, king.Square().Ordinal) - Barred(king)).Count() +
                          PieceKing::CanCastleKingSide(king) + PieceKing::CanCastleQueenSide(king);
    return shelter + 10 * lazyMoves + centrality;
}

} // namespace PositionalPoints
