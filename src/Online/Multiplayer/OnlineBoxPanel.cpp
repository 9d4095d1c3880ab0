/*
 * Fills and colours the box that offers the three match types, and reports when it is closed.
 */
#include "Online/Multiplayer/OnlineBoxPanel.h"

#include "Localization/LocalizationManager.h"

void OnlineBoxPanel::OnFirstStart()
{
    titleLabel->SetText(Localized("online_newgame"));
    classicBtnText->SetTitle(Localized("online_classic"));
    randomBtnText->SetTitleAndSubtitle(Localized("online_random"), Localized("online_random_subtitle"));
    unfairBtnText->SetTitleAndSubtitle(Localized("online_unfair"), Localized("online_unfair_subtitle"));
}

// Classic alone takes the OK colour as its fill, which sets it apart from the other two; all three
// use the box's background for their letters.
void OnlineBoxPanel::Setup(const QColor& bkgColor, const QColor& okColor, const QColor& buttonColor,
                           const QColor& textColor)
{
    bkgImage->SetColor(bkgColor);
    titleLabel->SetColor(textColor);
    closeButton->Setup(bkgColor, buttonColor);
    // Each a fill and its letters.
    classicBtnText->Setup(okColor, bkgColor);
    randomBtnText->Setup(buttonColor, bkgColor);
    unfairBtnText->Setup(buttonColor, bkgColor);
}

void OnlineBoxPanel::SelectClose()
{
    // Hidden before the event goes out, so a listener that shows the box again is not undone.
    Hide();
    DidClose.Raise();
}
