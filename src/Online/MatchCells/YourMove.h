#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// The turn tag of a match cell: the player's turn in the player's colours, the opponent's with the two swapped.
class YourMove : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Repaints for the turn shown last, and keeps its text.
    void Setup(const QColor& bkgColor, const QColor& textColor);
    void SetTurn(bool isPlayerTurn);

private:
    void Paint();

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, textLabel);
    QColor _bkgColor;
    QColor _textColor;
    bool _isTurn = false;
};
