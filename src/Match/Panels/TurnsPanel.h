#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"

/// One side's turn line: a bar with an arrow that points at the board.
class TurnLinePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The bar stands out on the screen's ground, the light squares' colour; the arrow is cut out of it, in whichever
    /// of a deep ink and white reads on it.
    void Setup(const QColor& color)
    {
        const QColor deep(0x16142B);
        const QColor shown = PlayerInfoController::Controller
                                 ? StrengthenedOn(PlayerInfoController::Controller->GetTheme().squareLightColor, color)
                                 : color;
        lineImage->SetColor(shown);
        arrowImage->SetColor(ContrastRatio(shown, deep) > ContrastRatio(shown, Qt::white) ? deep : QColor(Qt::white));
    }

private:
    SCENE_REF(Picture, lineImage);
    SCENE_REF(Picture, arrowImage);
};

/// Whose turn it is: the line above the board for the opponent, the one below for the player. One of them shows.
class TurnsPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& topColor, const QColor& bottomColor)
    {
        topTurnLinePanel->Setup(topColor);
        bottomTurnLinePanel->Setup(bottomColor);
    }

    void ShowTurnLine(bool isBottomLine)
    {
        bottomTurnLinePanel->SetActive(isBottomLine);
        topTurnLinePanel->SetActive(!isBottomLine);
    }

private:
    SCENE_REF(TurnLinePanel, topTurnLinePanel);
    SCENE_REF(TurnLinePanel, bottomTurnLinePanel);
};
