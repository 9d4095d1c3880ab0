/*
 * Draws one preview piece from stacked pictures: body, outline and, where the scene has them,
 * inside and cuts. Setup with a piece name picks the artwork and goes on to the shorter Setup,
 * which shows the piece and colours it. Reset hides it again until the next Setup.
 */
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
    if (cutsImage)
        cutsImage->SetSource(PieceArt::Cuts(pieceName));
    Setup(spriteColor, outlineColor);
}

void BasicPiece::Setup(const QColor& spriteColor, const QColor& outlineColor)
{
    // Shown before the colours are set, because SetInside and SetCuts hand the body's visibility
    // on to their own layers.
    pieceImage->setVisible(true);
    outlineImage->setVisible(true);
    SetupColors(spriteColor, outlineColor);
}

void BasicPiece::SetCuts(const QColor& cutsColor)
{
    cutsColor_ = cutsColor;
    PieceArt::PaintLayer(cutsImage, cutsColor_, pieceImage->isVisible());
}

void BasicPiece::SetInside(const QColor& insideColor)
{
    insideColor_ = insideColor;
    PieceArt::PaintLayer(insideImage, insideColor_, pieceImage->isVisible());
}

void BasicPiece::SetupColors(const QColor& spriteColor, const QColor& outlineColor)
{
    pieceImage->SetColor(spriteColor);
    outlineImage->SetColor(outlineColor);
    // Paints both layers again from the kept colours, so a caller sets those first.
    SetInside(insideColor_);
    SetCuts(cutsColor_);
}

void BasicPiece::Reset()
{
    pieceImage->setVisible(false);
    outlineImage->setVisible(false);
    if (insideImage)
        insideImage->setVisible(false);
    if (cutsImage)
        cutsImage->setVisible(false);
}
