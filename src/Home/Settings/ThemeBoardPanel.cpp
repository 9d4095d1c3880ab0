/*
 * Shows a theme on a small board: the squares and pieces are collected once at the first start,
 * then recoloured by each Setup call.
 */
#include "Home/Settings/ThemeBoardPanel.h"

#include "Home/Settings/MiniBoard.h"

void ThemeBoardPanel::OnFirstStart()
{
    // Setup loops over these lists, so before this has run it colours nothing but the background.
    playerBasicPieces = ItemsIn<BasicPiece>(playerPiecesPanel);
    enemyBasicPieces = ItemsIn<BasicPiece>(enemyPiecesPanel);
    squaresLight = ItemsIn<Picture>(squaresLightPanel);
    squaresDark = ItemsIn<Picture>(squaresDarkPanel);
}

void ThemeBoardPanel::Setup(const QColor& squareLightColor, const QColor& squareDarkColor, const QColor& playerColor,
                            const QColor& enemyColor)
{
    // The background takes the dark squares' colour, so the two blend.
    bkgImage->SetColor(squareDarkColor);
    for (Picture* square : squaresLight)
        square->SetColor(squareLightColor);
    for (Picture* square : squaresDark)
        square->SetColor(squareDarkColor);
    // The light squares' colour rings every piece, as on the board.
    for (BasicPiece* piece : playerBasicPieces)
        piece->Setup(playerColor, squareLightColor);
    for (BasicPiece* piece : enemyBasicPieces)
        piece->Setup(enemyColor, squareLightColor);
}
