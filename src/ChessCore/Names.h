#pragma once

#include <cstddef>
#include <cstdint>

// The engine's classes refer to each other's enumerations, so these stand on their own. Each class aliases the ones
// it owns, as in Piece::PieceNames. The numbers are stored in saved games and must not change.

enum class PlayerColourNames : std::uint8_t { White, Black };

enum class PlayerIntellegenceNames : std::uint8_t { Human, Computer };

enum class PlayerStatusNames : std::uint8_t { Normal, InCheck, InStalemate, InCheckMate };

enum class PieceNames : std::uint8_t { Pawn, Bishop, Knight, Rook, Queen, King };

/// Which of the 32 starting pieces a piece is, whatever kind it plays as.
// clang-format off
enum class PieceIdentifierCodes : std::uint8_t {
    WhiteQueensRook, WhiteQueensKnight, WhiteQueensBishop, WhiteQueen,
    WhiteKing, WhiteKingsBishop, WhiteKingsKnight, WhiteKingsRook,
    WhitePawn1, WhitePawn2, WhitePawn3, WhitePawn4, WhitePawn5, WhitePawn6, WhitePawn7, WhitePawn8,
    BlackQueensRook, BlackQueensKnight, BlackQueensBishop, BlackQueen,
    BlackKing, BlackKingsBishop, BlackKingsKnight, BlackKingsRook,
    BlackPawn1, BlackPawn2, BlackPawn3, BlackPawn4, BlackPawn5, BlackPawn6, BlackPawn7, BlackPawn8,
};
// clang-format on

/// Every promotion name makes a queen.
enum class MoveNames : std::uint8_t {
    Standard,
    CastleQueenSide,
    CastleKingSide,
    PawnPromotionQueen,
    PawnPromotionRook,
    PawnPromotionKnight,
    PawnPromotionBishop,
    EnPassent,
    NullMove,
};

/// Which moves a generator is asked for. Only All and CapturesPromotions are ever requested.
enum class MoveListNames : std::uint8_t { All, Recaptures, CapturesPromotions, CapturesChecksPromotions };

enum class GameStageNames : std::uint8_t { Opening, Middle, End };

constexpr std::size_t kPieceNameCount = 6;

/// An enumerator's place in a table that has one row for each.
template <typename Enum>
constexpr std::size_t Row(Enum value)
{
    return static_cast<std::size_t>(value);
}

constexpr PlayerColourNames Opposite(PlayerColourNames colour)
{
    return colour == PlayerColourNames::White ? PlayerColourNames::Black : PlayerColourNames::White;
}

constexpr bool IsPromotion(MoveNames name)
{
    return name >= MoveNames::PawnPromotionQueen && name <= MoveNames::PawnPromotionBishop;
}

constexpr bool IsCastling(MoveNames name)
{
    return name == MoveNames::CastleQueenSide || name == MoveNames::CastleKingSide;
}
