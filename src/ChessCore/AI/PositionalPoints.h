#pragma once

#include "ChessCore/Board.h"
#include "ChessCore/Player.h"

/// What a piece's place on the board is worth to its side, beyond its material, in thousandths of a pawn.
namespace PositionalPoints {

/// Depends on nothing but the pawns of both sides and the count given, which is what lets the pawn table keep it.
int OfPawn(const Piece& pawn, int lowestMaterialCount);

/// The side's knights, bishops, rooks and queens together.
int OfOfficers(const Player& player, GameStageNames stage);

int OfKing(const Piece& king, GameStageNames stage);

// What the three share.

inline constexpr SquareTable kLeaperSquareValues = RingTable({1, 7, 18, 27});

inline Squares OwnPawns(const Piece& piece)
{
    return Board::SquaresOf(piece.Colour(), PieceNames::Pawn);
}

inline Squares EnemyPawns(const Piece& piece)
{
    return Board::SquaresOf(Opposite(piece.Colour()), PieceNames::Pawn);
}

/// The ranks in front of the piece, as its side sees them.
inline Squares Ahead(const Piece& piece)
{
    const int rank = piece.Square().Rank;
    return piece.Colour() == PlayerColourNames::White ? Squares::Above(rank) : Squares::Below(rank);
}

/// Where the piece could not go even if it got there: onto its own side, or onto a king.
inline Squares Barred(const Piece& piece)
{
    return Board::SquaresOf(piece.Colour()) | Board::SquaresOf(PieceNames::King);
}

} // namespace PositionalPoints
