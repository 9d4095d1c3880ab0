#include "Online/Multiplayer/LinkNotice.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

void LinkNotice::OnStart()
{
    if (PlayerInfoController::Controller) {
        // The page's own colours swapped, so that it reads as well as the page does.
        const Theme& theme = PlayerInfoController::Controller->GetTheme();
        surface->SetColor(theme.textColor);
        label->SetColor(theme.squareLightColor);
    }
    OnFrame();
}

void LinkNotice::OnFrame()
{
    surface->setVisible(!GameController::IsConnected());
}
