#include "Puzzles/List/BasicPiece.h"

#include "Shell/Art/PieceArt.h"

void BasicPiece::Setup(PieceNames pieceName, const QColor& spriteColor, const QColor& outlineColor, bool white)
{
    isWhite = white;
    kind_ = pieceName;
    pieceImage->SetSource(PieceArt::Body(pieceName));
    outlineImage->SetSource(PieceArt::Outline(pieceName));
    if (insideImage)
        insideImage->SetSource(PieceArt::Inside(pieceName));
    Setup(spriteColor, outlineColor);
}

void BasicPiece::Setup(const QColor& spriteColor, const QColor& outlineColor)
{
    pieceImage->setVisible(true);
    outlineImage->setVisible(true);
    SetupColors(spriteColor, outlineColor);
}

void BasicPiece::SetInside(const QColor& insideColor)
{
    insideColor_ = insideColor;
    if (!insideImage)
        return;
    insideImage->SetColor(insideColor_);
    insideImage->setVisible(pieceImage->isVisible() && insideColor_.alpha() > 0);
}

void BasicPiece::SetupColors(const QColor& spriteColor, const QColor& outlineColor)
{
    pieceImage->SetColor(spriteColor);
    outlineImage->SetColor(outlineColor);
    SetInside(insideColor_);
}

void BasicPiece::Reset()
{
    pieceImage->setVisible(false);
    outlineImage->setVisible(false);
    if (insideImage)
        insideImage->setVisible(false);
}
