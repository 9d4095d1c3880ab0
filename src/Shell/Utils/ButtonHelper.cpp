/*
 * Fits one accent to the theme's light square colour twice, since the image and the label need
 * different contrast, and paints each result on its graphic.
 */
#include "Shell/Utils/ButtonHelper.h"

#include "Platform/Controls/Label.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Button.h"
#include "Shell/Utils/Contrast.h"

void ButtonHelper::SetColor(Button* button, const QColor& color)
{
    const QColor& ground = PlayerInfoController::Controller->GetTheme().squareLightColor;
    // An icon reads at 3:1, a small title needs 4.5:1.
    const QColor icon = StrengthenedOn(ground, color);
    const QColor title = TextOn(ground, color);
    const auto paint = [](Graphic* graphic, const QColor& shown) {
        // Either may be missing: the image is optional, and findChild gives null for a button
        // without a label.
        if (graphic) {
            graphic->SetColor(shown);
            graphic->SetOutlineColor(shown);
        }
    };
    paint(button->bkgImage, icon);
    paint(button->findChild<Label*>(), title);
}
