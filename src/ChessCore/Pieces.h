#pragma once

#include "ChessCore/FixedList.h"
#include "ChessCore/Names.h"

class Piece;

/// A side's pieces, or a move's capture list. Neither outgrows sixteen: a rank and a file share one square.
class Pieces : public FixedList<Piece*, 16> {
public:
    /// Of a capture list, the captured piece proper. Null when the list is empty.
    Piece* MainPiece() const { return IsEmpty() ? nullptr : Item(0); }

    /// The material that a side gains when all of these leave the board; its own pieces count against it.
    int Value(PlayerColourNames colour) const;
    int BasicValue(PlayerColourNames colour) const;

    void Capture() const;
    void UnCaptureHash() const;
};
