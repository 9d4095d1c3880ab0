#pragma once

class Piece;

/// The rules that only a king has.
namespace PieceKing {

/// Whether castling is possible right now: not merely allowed later, as a FEN's letters usually mean.
bool CanCastleKingSide(const Piece& king);
bool CanCastleQueenSide(const Piece& king);

bool DetermineCheckStatus(const Piece& king);

} // namespace PieceKing
