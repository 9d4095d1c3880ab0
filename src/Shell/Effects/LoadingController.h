/*
 * Colours the loading burst once, on first start: the theme's enemy colour for the flash, the
 * player's for the fragments and the text colour for the word.
 */
#pragma once

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Effects/Explode.h"

/// The loading screen: a burst in the theme's colours.
class LoadingController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

private:
    void OnFirstStart() override
    {
        const Theme& theme = PlayerInfoController::Controller->GetTheme();
        loadingExplode->Setup(theme.enemyColor, theme.playerColor, theme.textColor);
    }

    SCENE_REF(LoadingExplode, loadingExplode);
};
