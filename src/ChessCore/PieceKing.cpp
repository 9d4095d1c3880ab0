/*
 * Answers check and castling from the squares the enemy attacks at this moment, with one shared
 * test serving both castling sides.
 */
#include "ChessCore/PieceKing.h"

#include "ChessCore/Board.h"
#include "ChessCore/Player.h"
#include "ChessCore/Reach.h"

namespace PieceKing {
namespace {

bool CanCastle(const Piece& king, int rookFile, int step)
{
    const Player& player = king.Player();
    if (king.HasMoved() || !player.HasUnmovedRook(rookFile))
        return false;

    const int start = king.Square().Ordinal;
    if ((Reach::Between(start, Board::OrdinalFromFileRank(rookFile, player.HomeRank())) & Board::Occupied()).Any())
        return false;

    // From e1 towards the queen side this tests e1, d1 and c1. An attack on b1 does not matter,
    // though a piece standing there has already failed the test above.
    return std::ranges::none_of(std::array{start, start + step, start + 2 * step}, [&](int ordinal) {
        return Board::GetSquare(ordinal)->PlayerCanAttackSquare(player.OpposingPlayer());
    });
}

} // namespace

bool CanCastleKingSide(const Piece& king)
{
    return CanCastle(king, 7, +1);
}

bool CanCastleQueenSide(const Piece& king)
{
    return CanCastle(king, 0, -1);
}

bool DetermineCheckStatus(const Piece& king)
{
    return king.Square().PlayerCanAttackSquare(king.Player().OpposingPlayer());
}

} // namespace PieceKing
