/*
 * Totals the worth of a list of pieces and passes capture and its undoing on to each of them.
 */
#include "ChessCore/Pieces.h"

#include "ChessCore/Piece.h"

namespace {

// With White asking, a black piece worth 5 and a white one worth 1 give 5 - 1 = 4. An empty list
// gives 0.
int Gain(const Pieces& pieces, PlayerColourNames colour, int (Piece::*valueOf)() const)
{
    int gain = 0;
    for (const Piece* piece : pieces)
        gain += piece->Colour() == colour ? -(piece->*valueOf)() : (piece->*valueOf)();
    return gain;
}

} // namespace

int Pieces::Value(PlayerColourNames colour) const
{
    return Gain(*this, colour, &Piece::Value);
}

int Pieces::BasicValue(PlayerColourNames colour) const
{
    return Gain(*this, colour, &Piece::BasicValue);
}

void Pieces::Capture() const
{
    for (Piece* piece : *this)
        piece->Capture();
}

void Pieces::UnCaptureHash() const
{
    for (Piece* piece : *this)
        piece->UnCapture();
}
