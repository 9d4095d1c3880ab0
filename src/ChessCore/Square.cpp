#include "ChessCore/Square.h"

#include "ChessCore/Board.h"
#include "ChessCore/Player.h"

Squares Square::Attackers(const Player& player) const
{
    return Board::Attackers(Ordinal, player.Colour, Board::Occupied());
}

const Piece* Square::CheapestPieceDefendingThisSquare(const Player& player) const
{
    const Squares defenders = Attackers(player);
    if (!defenders.HasSeveral())
        return defenders.Any() ? Board::GetPiece(defenders.First()) : nullptr;

    for (const PieceNames name : player.PieceTypes()) {
        if (const Squares ofKind = defenders & Board::SquaresOf(name); ofKind.Any())
            return Board::GetPiece(ofKind.First());
    }
    return nullptr;
}
