// A side's points. Evaluating changes nothing but the pawn table.

#include "ChessCore/AI/HashTablePawn.h"
#include "ChessCore/AI/PositionalPoints.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/PieceHashCodes.h"

namespace {

constexpr int kBishopPair = 500;
constexpr int kRookPair = 100;
constexpr int kCastled = 117;
constexpr int kKingMovedWithoutCastling = -247;
constexpr int kCastlingRookGone = -107;
// Even the sum of this size and the repetition's, 1,999,999,999, stays below the 2,147,483,647
// that a 32-bit int can hold.
constexpr int kCheckmated = -999'999'999;
constexpr int kRepetition = 1'000'000'000;

/// Keys for all that the pawns' points depend on. The position's own keys would serve too, but would seldom recur.
std::pair<std::uint64_t, std::uint64_t> PawnStructureKeys(int lowestMaterialCount)
{
    using PieceHashCodes::Scramble;
    const std::uint64_t white = Scramble(Board::SquaresOf(PlayerColourNames::White, PieceNames::Pawn).Bits());
    const std::uint64_t black = Board::SquaresOf(PlayerColourNames::Black, PieceNames::Pawn).Bits();
    // Only White's pawns are scrambled before the sum; otherwise swapping the two sides' pawns
    // would give the same key. The material count is mixed in because the pawns' points depend on
    // it.
    const std::uint64_t hashCodeA = Scramble(Scramble(white + black) + lowestMaterialCount + 1);
    return {hashCodeA, white};
}

int PairPoints(PlayerColourNames colour)
{
    return (Board::SquaresOf(colour, PieceNames::Bishop).HasSeveral() ? kBishopPair : 0) +
           (Board::SquaresOf(colour, PieceNames::Rook).HasSeveral() ? kRookPair : 0);
}

/// Makes a computer that plays a person shun repetition. Between two people the terms cancel.
int RepetitionPoints(const Player& player)
{
    // Null before the first move of a game, when no repetition applies.
    const Move* last = Game::MoveHistory.Last();
    const bool applies = last && last->IsThreeMoveRepetition && player.Intellegence == PlayerIntellegenceNames::Human;
    return applies ? kRepetition : 0;
}

// The cases exclude one another, and castling comes first because a castled king has moved too. A
// king still at home loses 107 for each rook no longer available, so at worst -214, which is still
// better than the -247 for having moved.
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
    return Board::ValueOf(Colour);
}

// One side's points only. The mate term is far beyond the others, which takes the score past the
// band that the search treats as mate.
int Player::PositionPoints() const
{
    const GameStageNames stage = Game::Stage();
    return PositionPointsJustPawns() + PositionalPoints::OfOfficers(*this, stage) +
           PositionalPoints::OfKing(King(), stage) + PairPoints(Colour) + RepetitionPoints(*this) +
           CastlingPoints(*this) + (IsInCheckMate() ? kCheckmated : 0);
}

// The points come from the pawn table if this structure was scored before for this colour, and are
// otherwise added up pawn by pawn and stored.
int Player::PositionPointsJustPawns() const
{
    const int lowestMaterialCount = Game::LowestMaterialCount();
    const auto [hashCodeA, hashCodeB] = PawnStructureKeys(lowestMaterialCount);
    int points = HashTablePawn::ProbeHash(hashCodeA, hashCodeB, Colour);
    if (points == HashTablePawn::NotFoundInHashTable) {
        // points holds the not-found marker here and has to be cleared before anything is added.
        points = 0;
        for (const int ordinal : Board::SquaresOf(Colour, PieceNames::Pawn))
            points += PositionalPoints::OfPawn(*Board::GetPiece(ordinal), lowestMaterialCount);
        HashTablePawn::RecordHash(hashCodeA, hashCodeB, points, Colour);
    }
    return points;
}
