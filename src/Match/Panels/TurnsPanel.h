#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// One side's turn line: a bar with an arrow that points at the board.
class TurnLinePanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& color)
    {
        lineImage->SetColor(color);
        arrowImage->SetColor(color);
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
