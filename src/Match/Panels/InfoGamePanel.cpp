/*
 * Colours a speech bubble and switches between two of them, so that at most one is asked to show.
 */
#include "Match/Panels/InfoGamePanel.h"

#include "Shell/Utils/Contrast.h"

void InfoGamePanel::Setup(const QColor& bkgColor, const QColor& textColor)
{
    containerImage->SetColor(bkgColor);
    // The tail is optional, so a scene may leave it out.
    if (tailImage)
        tailImage->SetColor(bkgColor);
    textLabel->SetColor(ReadableOn(bkgColor, textColor));
}

void InfoGamePanel::ShowOneOf(InfoGamePanel& shown, InfoGamePanel& other, const QString& text)
{
    other.PlayHideAnim();
    if (text.isEmpty()) {
        shown.PlayHideAnim();
        return;
    }
    shown.SetInfo(text);
    shown.PlayShowAnim();
}
