/*
 * Colours the spinner's two pictures and picks their piece; one draw serves both body and outline,
 * so that they match.
 */
#include "Shell/Effects/SpinnerPiece.h"

#include "Platform/Device/Random.h"
#include "Shell/Art/PieceArt.h"

void SpinnerPiece::Setup(const QColor& color, const QColor& outlineColor)
{
    image->SetColor(color);
    outlineImage->SetColor(outlineColor);
}

void SpinnerPiece::RandomPiece()
{
    const auto name = static_cast<PieceNames>(Random::Int(0, kPieceNameCount));
    image->SetSource(PieceArt::Body(name));
    outlineImage->SetSource(PieceArt::Outline(name));
}
