#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Gameplay/GameMatch.h"

/// The result tag of a finished or resigned match cell.
class ResultTag : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& bkgColor, const QColor& textColor);
    /// Changes nothing for a match still in play.
    void ManageText(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                    const QColor& playerColor, const QColor& enemyColor, bool isYourMove);

private:
    void Paint(const QColor& bkgColor);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, textLabel);
    QColor textColor_;
};

/// How a completed match ended for the player.
enum class MatchOutcome { Won, Lost, Even };
MatchOutcome OutcomeFor(GameMatch::Result result, PlayerColourNames playerSide);
