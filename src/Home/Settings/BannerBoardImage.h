#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// The banner of the maker's other app: a small board with its pieces, a title and a subtitle, in the theme's colours.
class BannerBoardImage : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetupColors(const QColor& squareLightColor, const QColor& squareDarkColor, const QColor& playerColor,
                     const QColor& enemyColor, const QColor& textColor);

private:
    void OnFirstStart() override;

    SCENE_REF(QQuickItem, lSquaresPanel);
    SCENE_REF(QQuickItem, dSquaresPanel);
    SCENE_REF(QQuickItem, playerPiecesPanel);
    SCENE_REF(QQuickItem, enemyPiecesPanel);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Label, subtitleLabel);
    /// The frame.
    SCENE_REF(Picture, outlineImage);

    QList<Picture*> lSquares;
    QList<Picture*> dSquares;
    QList<Picture*> playerPieces;
    QList<Picture*> enemyPieces;
};
