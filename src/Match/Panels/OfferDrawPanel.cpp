/*
 * Colours the draw offer's panel and raises the player's answer before hiding it.
 */
#include "Match/Panels/OfferDrawPanel.h"

#include "Shell/Utils/Contrast.h"

void OfferDrawPanel::Setup(const QColor& bkgColor, const QColor& acceptColor, const QColor& declineColor)
{
    bkgImage->SetColor(bkgColor);
    // Each answer's colour fills its button.
    acceptBtnText->Setup(acceptColor, bkgColor);
    declineBtnText->Setup(declineColor, bkgColor);
    // The title is an optional reference, so a scene may leave it out.
    if (titleLabel)
        titleLabel->SetColor(ReadableOn(bkgColor, acceptColor));
}

void OfferDrawPanel::Answer(bool accepted)
{
    UserDidAnswerOfferDraw.Raise(accepted);
    PlayHideAnim();
}
