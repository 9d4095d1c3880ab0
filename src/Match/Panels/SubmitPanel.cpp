/*
 * Holds the message number and the draw-offer flag for the move being confirmed, and updates the
 * buttons that show them.
 */
#include "Match/Panels/SubmitPanel.h"

#include "Localization/LocalizationManager.h"

void SubmitPanel::Setup(const QColor& color, const QColor& invertColor)
{
    cancelButton->SetupColors(color);
    messageButton->Setup(color, invertColor);
    submitBtnText->Setup(color, invertColor);
}

void SubmitPanel::ResetMessage()
{
    message = kNoMessage;
    // The empty source makes the button swap its picture for the no-message icon.
    messageButton->SetupMessage({});
}

void SubmitPanel::SetupMessage(const QString& image, int chosen)
{
    messageButton->SetupMessage(image);
    message = chosen;
}

void SubmitPanel::ManageOfferDraw(bool offersDraw)
{
    offerDraw = offersDraw;
    submitBtnText->SetTitle(Localized(offersDraw ? "gameplay_draw" : "gameplay_submit"));
}
