#pragma once

#include "ChessCore/Names.h"

#include <array>
#include <span>
#include <string_view>

/// What all pieces of one kind share. A piece changes its top when it is promoted.
struct PieceTop {
    PieceNames Name;
    std::string_view Abbreviation;
    int BasicValue;
    int Value;
    bool IsCapturable;
    /// The black picture's place in a set of twelve; the white one follows it.
    int ImageIndex;
    bool slides;
    /// Ordinal steps, in the order in which moves are generated. A pawn's depend on its side.
    std::span<const int> moveVectors;
};

inline constexpr std::array kBishopVectors{17, -17, 15, -15};
inline constexpr std::array kKnightVectors{33, 18, -14, -31, -33, -18, 14, 31};
inline constexpr std::array kRookVectors{1, -1, 16, -16};
inline constexpr std::array kQueenVectors{17, -17, 15, -15, 1, -1, 16, -16};
inline constexpr std::array kKingVectors{1, 15, 16, 17, -1, -15, -16, -17};

inline constexpr std::array<PieceTop, kPieceNameCount> kPieceTops{{
    {PieceNames::Pawn, "P", 1, 1000, true, 8, false, {}},
    {PieceNames::Bishop, "B", 3, 3250, true, 0, true, kBishopVectors},
    {PieceNames::Knight, "N", 3, 3250, true, 6, false, kKnightVectors},
    {PieceNames::Rook, "R", 5, 5000, true, 2, true, kRookVectors},
    {PieceNames::Queen, "Q", 9, 9750, true, 10, true, kQueenVectors},
    {PieceNames::King, "K", 15, 15000, false, 4, false, kKingVectors},
}};

constexpr const PieceTop& TopOf(PieceNames name)
{
    return kPieceTops[Row(name)];
}
