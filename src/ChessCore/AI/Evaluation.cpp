// A side's points. Evaluating changes nothing but the pawn table.

#include "ChessCore/AI/HashTablePawn.h"
#include "ChessCore/AI/PositionalPoints.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"

namespace {

constexpr int kBishopPair = 500;
constexpr int kRookPair = 100;
constexpr int kCastled = 117;
constexpr int kKingMovedWithoutCastling = -247;
constexpr int kCastlingRookGone = -107;
constexpr int kCheckmated = -999'999'999;
constexpr int kRepetition = 1'000'000'000;

int SumPositionalPoints(Squares pieces)
{
    const GameProgress progress = GameProgress::Now();
    int points = 0;
    for (const int ordinal : pieces)
        points += PositionalPoints(*Board::GetPiece(ordinal), progress);
    return points;
}

int PairPoints(PlayerColourNames colour)
{
    return (Board::SquaresOf(colour, PieceNames::Bishop).HasSeveral() ? kBishopPair : 0) +
           (Board::SquaresOf(colour, PieceNames::Rook).HasSeveral() ? kRookPair : 0);
}

/// Makes a computer that plays a person shun repetition. Between two people the terms cancel.
int RepetitionPoints(const Player& player)
{
    const Move* last = Game::MoveHistory.Last();
    const bool applies = last && last->IsThreeMoveRepetition && player.Intellegence == PlayerIntellegenceNames::Human;
    return applies ? kRepetition : 0;
}

int CastlingPoints(const Player& player)
{
    if (player.HasCastled)
        return kCastled;
    if (player.King().HasMoved())
        return kKingMovedWithoutCastling;
    return (player.HasUnmovedRook(7) ? 0 : kCastlingRookGone) + (player.HasUnmovedRook(0) ? 0 : kCastlingRookGone);
}

} // namespace

int Player::TotalPieceValue() const
{
    int value = 0;
    for (const Piece* piece : Pieces)
        value += piece->Value();
    return value;
}

int Player::PositionPoints() const
{
    return PositionPointsJustPawns() +
           SumPositionalPoints(Board::SquaresOf(Colour) - Board::SquaresOf(PieceNames::Pawn)) + PairPoints(Colour) +
           RepetitionPoints(*this) + CastlingPoints(*this) + (IsInCheckMate() ? kCheckmated : 0);
}

int Player::PositionPointsJustPawns() const
{
    int points = HashTablePawn::ProbeHash(Board::HashCodeA(), Board::HashCodeB(), Colour);
    if (points == HashTablePawn::NotFoundInHashTable)
        points = SumPositionalPoints(Board::SquaresOf(Colour, PieceNames::Pawn));
    HashTablePawn::RecordHash(Board::HashCodeA(), Board::HashCodeB(), points, Colour);
    return points;
}
