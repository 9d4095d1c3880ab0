#pragma once

#include "ChessCore/Names.h"

#include <QString>

#include <cstdint>
#include <vector>

/// What one square of the editor holds. The numbers are the order of the palettes and of the piece pictures.
enum class PieceSquare : std::int32_t {
    Empty,
    WhiteKing,
    WhiteQueen,
    WhiteRook,
    WhiteBishop,
    WhiteKnight,
    WhitePawn,
    BlackKing,
    BlackQueen,
    BlackRook,
    BlackBishop,
    BlackKnight,
    BlackPawn,
};

namespace PieceSquares {

bool IsWhite(PieceSquare piece);
bool IsBlack(PieceSquare piece);
/// The kind of a piece that is not `Empty`.
PieceNames Kind(PieceSquare piece);

} // namespace PieceSquares

/// Rows from rank 8 down to rank 1, each from file a.
using EditorRows = std::vector<std::vector<PieceSquare>>;

/// Between the editor's grid and FEN. It knows only the placement: it writes White to move with every castling right,
/// and reads up to the first blank, without checking what it reads.
namespace FENGenerator {

inline constexpr auto kFENTail = " w KQkq -";

QString FENFromArray(const EditorRows& rows);
QString StringFromPieceSquare(PieceSquare piece);
EditorRows BoardFromFEN(const QString& fen);
PieceSquare PieceSquareFromString(const QString& letter);

} // namespace FENGenerator
