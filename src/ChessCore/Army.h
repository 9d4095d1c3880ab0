/*
 * Describes both sides' starting positions with a single list of names and files. Rank and
 * identifier are worked out from the colour on request, so the list needs no second copy for the
 * other side.
 */
#pragma once

#include "ChessCore/Names.h"

#include <array>

/// Where one of a side's sixteen pieces starts.
struct ArmyPlace {
    PieceNames name;
    int file;

    // White's pawns start on rank 1 and its other pieces on 0; for Black these mirror to 6 and 7.
    constexpr int Rank(PlayerColourNames colour) const
    {
        const int fromHome = name == PieceNames::Pawn ? 1 : 0;
        return colour == PlayerColourNames::White ? fromHome : 7 - fromHome;
    }

    // Each side has a block of 16 codes, officers by file first and then pawns. In row 1, the pawn
    // of file 3 gets 16 + 8 + 3 = 27. The enum's values must keep to this layout.
    constexpr PieceIdentifierCodes Identifier(PlayerColourNames colour) const
    {
        return static_cast<PieceIdentifierCodes>(Row(colour) * 16 + (name == PieceNames::Pawn ? 8 : 0) + file);
    }
};

/// In the order in which a side's pieces are created.
inline constexpr auto kArmy = [] {
    using enum PieceNames;
    return std::to_array<ArmyPlace>({{King, 4},
                                     {Queen, 3},
                                     {Rook, 0},
                                     {Rook, 7},
                                     {Bishop, 2},
                                     {Bishop, 5},
                                     {Knight, 1},
                                     {Knight, 6},
                                     {Pawn, 0},
                                     {Pawn, 1},
                                     {Pawn, 2},
                                     {Pawn, 3},
                                     {Pawn, 4},
                                     {Pawn, 5},
                                     {Pawn, 6},
                                     {Pawn, 7}});
}();
