#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Puzzles/List/BasicPiece.h"

/// The settings' preview of a theme: a few squares and pieces of each side in its colours.
class ThemeBoardPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& squareLightColor, const QColor& squareDarkColor, const QColor& playerColor,
               const QColor& enemyColor);

private:
    void OnFirstStart() override;

    /// Behind the board.
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(QQuickItem, playerPiecesPanel);
    SCENE_REF(QQuickItem, enemyPiecesPanel);
    SCENE_REF(QQuickItem, squaresLightPanel);
    SCENE_REF(QQuickItem, squaresDarkPanel);

    QList<BasicPiece*> playerBasicPieces;
    QList<BasicPiece*> enemyBasicPieces;
    QList<Picture*> squaresLight;
    QList<Picture*> squaresDark;
};
