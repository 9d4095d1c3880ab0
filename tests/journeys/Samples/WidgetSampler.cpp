/*
 * Gives each widget its colours from the player's theme at start, and lists the switcher's
 * selections in a label. Colours are set once, in OnStart, so a later change of theme does not
 * reach the widgets.
 */
#include "journeys/Samples/WidgetSampler.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/ButtonHelper.h"

void WidgetSampler::Report(const QString& what)
{
    report->SetText((reported_ << what).join(", "));
}

void WidgetSampler::OnEnable()
{
    Listen(switcher->DidSelectLeft, [this] { Report("left"); });
    // The badge is looked at when the event comes, not when the handler is connected, so the
    // report tells whether it was still showing at that moment.
    Listen(switcher->DidSelectRight, [this] { Report(switcher->HasVisibleBadges() ? "right with news" : "right"); });
}

void WidgetSampler::OnStart()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    bkgImage->SetColor(theme.squareLightColor);
    report->SetColor(theme.textColor);
    for (ThemedButton* button : playerButtons)
        button->Setup(theme.playerColor, theme.squareLightColor);
    for (ThemedButton* button : enemyButtons)
        button->Setup(theme.enemyColor, theme.squareLightColor);
    for (SimplyButton* button : bareButtons)
        button->SetupColors(theme.textColor);
    ButtonHelper::SetColor(plainButton, theme.playerColor);

    switcher->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    switcher->SetTitles("Friends", "Requests");
    switcher->SetBadgeColor(Qt::red, theme.squareLightColor);
    // Without this badge the right side could only report "right", never "right with news".
    switcher->ShowRightBadge();
}
