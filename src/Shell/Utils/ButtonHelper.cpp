#include "Shell/Utils/ButtonHelper.h"

#include "Platform/Controls/Label.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Button.h"
#include "Shell/Utils/Contrast.h"

void ButtonHelper::SetColor(Button* button, const QColor& color)
{
    const QColor shown = StrengthenedOn(PlayerInfoController::Controller->GetTheme().squareLightColor, color);
    for (Graphic* graphic : std::initializer_list<Graphic*>{button->bkgImage, button->findChild<Label*>()}) {
        if (graphic) {
            graphic->SetColor(shown);
            graphic->SetOutlineColor(shown);
        }
    }
}
