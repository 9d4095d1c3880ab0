#pragma once

#include "ChessCore/Squares.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

class Piece;
class Player;

/// Ordinals are file | rank << 4, so that one mask tells whether any step has left the board.
constexpr bool IsOnBoard(int ordinal)
{
    return (ordinal & 0x88) == 0;
}

/// A value for each ordinal.
using SquareTable = std::array<int, 128>;

/// A table whose value depends only on the distance from the edge: the outer ring first, the centre last.
constexpr SquareTable RingTable(const std::array<int, 4>& rings)
{
    SquareTable table{};
    for (int rank = 0; rank < 8; ++rank)
        for (int file = 0; file < 8; ++file)
            table[file | rank << 4] = rings[std::min({file, 7 - file, rank, 7 - rank})];
    return table;
}

/// One cell of the board. The board hands out only const squares, since it alone may change what stands on them.
class Square {
public:
    enum class ColourNames : std::uint8_t { White, Black };

    static constexpr SquareTable SquareValues = RingTable({1, 10, 25, 50});

    constexpr explicit Square(int ordinal)
        : Ordinal(ordinal), File(ordinal % 16), Rank(ordinal / 16),
          Colour(File % 2 == Rank % 2 ? ColourNames::Black : ColourNames::White)
    {}
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;

    std::string FileName() const { return {static_cast<char>('a' + File)}; }
    std::string RankName() const { return {static_cast<char>('1' + Rank)}; }
    std::string Name() const { return FileName() + RankName(); }
    int Value() const { return SquareValues[Ordinal]; }

    /// Where the player's pieces that attack this square stand.
    Squares Attackers(const Player& player) const;
    bool PlayerCanAttackSquare(const Player& player) const { return Attackers(player).Any(); }

    const int Ordinal;
    const int File;
    const int Rank;
    const ColourNames Colour;
    ::Piece* Piece = nullptr;
};
