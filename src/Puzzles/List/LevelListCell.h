#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// One row of the level list: the star of a favourite, the level, the player's best count and an arrow.
class LevelListCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<int> DidSelectCell;

    void SetupColors(const QColor& bkgColor, const QColor& textColor, const QColor& scoreColor, const QColor& starColor,
                     const QColor& arrowColor);
    /// `score` 0 is none.
    void Fill(bool isFavorite, int levelNumber, int score);
    /// The row's own button calls it.
    Q_INVOKABLE void SelectCell() { DidSelectCell.Raise(level); }

    int level = 0;

private:
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, starImage);
    SCENE_REF(Label, levelLabel);
    SCENE_REF(Label, scoreLabel);
    SCENE_REF(Picture, arrowImage);
};
