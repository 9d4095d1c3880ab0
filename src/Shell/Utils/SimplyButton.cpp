/*
 * Paints the fill, if there is one, and then the icon or the text in a colour fitted to it.
 */
#include "Shell/Utils/SimplyButton.h"

#include "Shell/Utils/Contrast.h"

void SimplyButton::SetupColors(const QColor& bkgColor, const QColor& contentColor)
{
    if (bkgImage)
        bkgImage->SetColor(bkgColor);
    // Without an image there is no fill to measure against, so the colour passes unchanged.
    SetupColors(bkgImage ? ReadableOn(bkgColor, contentColor) : contentColor);
}

void SimplyButton::SetupColors(const QColor& contentColor)
{
    if (iconImage)
        iconImage->SetColor(contentColor);
    else
        textLabel->SetColor(contentColor);
}
