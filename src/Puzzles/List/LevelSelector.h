#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/SimplyButton.h"

/// A level number between a previous and a next button, with the player's best count; the scene answers the buttons.
class LevelSelector : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& color, const QColor& bkgColor);
    void ManageButtons(bool hasPrevious, bool hasNext);
    /// As the player sees it, from 1.
    void SetLevel(int level);
    /// 0 is none.
    void SetBestMoves(int moves);

private:
    SCENE_REF(SimplyButton, previousBtn);
    SCENE_REF(SimplyButton, nextBtn);
    SCENE_REF(Label, levelText);
    SCENE_REF(Label, bestMovesText);
    SCENE_REF(Picture, topBar);
    SCENE_REF(Picture, bottomBar);
    SCENE_REF(Picture, bkgImage);
};
