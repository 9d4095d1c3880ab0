/*
 * Finds a square's attackers by asking the board with its present occupancy.
 */
#include "ChessCore/Square.h"

#include "ChessCore/Board.h"
#include "ChessCore/Player.h"

Squares Square::Attackers(const Player& player) const
{
    return Board::Attackers(Ordinal, player.Colour, Board::Occupied());
}
