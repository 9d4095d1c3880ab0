/*
 * Gathers the banner's squares and pieces from their panels at the first start and recolours those
 * lists whenever a theme is applied.
 */
#include "Home/Settings/BannerBoardImage.h"

#include "Home/Settings/MiniBoard.h"
#include "Localization/LocalizationManager.h"

void BannerBoardImage::OnFirstStart()
{
    // ItemsIn takes direct children of the matching type, once. Until this has run the lists are
    // empty, and SetupColors reaches just the labels and the outline.
    lSquares = ItemsIn<Picture>(lSquaresPanel);
    dSquares = ItemsIn<Picture>(dSquaresPanel);
    playerPieces = ItemsIn<Picture>(playerPiecesPanel);
    enemyPieces = ItemsIn<Picture>(enemyPiecesPanel);
    subtitleLabel->SetMarkedText(Localized("tovrick_subtitle"));
}

void BannerBoardImage::SetupColors(const QColor& squareLightColor, const QColor& squareDarkColor,
                                   const QColor& playerColor, const QColor& enemyColor, const QColor& textColor)
{
    const auto paint = [](const QList<Picture*>& pictures, const QColor& color) {
        for (Picture* picture : pictures)
            picture->SetColor(color);
    };
    paint(lSquares, squareLightColor);
    paint(dSquares, squareDarkColor);
    paint(playerPieces, playerColor);
    paint(enemyPieces, enemyColor);
    titleLabel->SetColor(textColor);
    subtitleLabel->SetColor(textColor);
    outlineImage->SetOutlineColor(playerColor);
}
