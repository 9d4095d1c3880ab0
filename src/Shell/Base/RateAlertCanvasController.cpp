/*
 * Paints the rating dialog, writes its texts and ties each of the three answers to an action of
 * the caller's. A button's slot goes through the popup's Answer, which hides the dialog and then
 * raises that button's event. ShowRateMe must therefore have filled the events before the player
 * can choose.
 */
#include "Shell/Base/RateAlertCanvasController.h"

#include "Localization/LocalizationManager.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

namespace {

constexpr Seconds kHiding = 600ms;

} // namespace

RateAlertCanvasController::RateAlertCanvasController(QQuickItem* parent) : Popup("AlertCanvas", kHiding, parent) {}

void RateAlertCanvasController::SetupColors()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    alertBox->SetColor(theme.squareDarkColor);
    messageLabel->SetColor(theme.textColor);
    // One accent serves both the star and the marked part of the message, made to stand out on the
    // box they share.
    const QColor accent = StrengthenedOn(theme.squareDarkColor, theme.playerColor);
    if (starImage)
        starImage->SetColor(accent);
    messageLabel->SetMarkedText(
        Localized("rate_message", Zel_Utils::HexColor(accent), QString(GameController::GameName)));
    rateNowButton->Setup(theme.playerColor, theme.squareDarkColor);
    rateLaterButton->Setup(theme.enemyColor, theme.squareDarkColor);
    // An outlined button on the box.
    noRateButton->Setup(theme.squareDarkColor, theme.enemyColor);
    noRateOutline->SetOutlineColor(theme.textColor);
}

void RateAlertCanvasController::ShowRateMe(const Action& onRate, const Action& onRateLater, const Action& onNoRate)
{
    // The old subscriptions are dropped before the events they belong to are replaced.
    answers_.clear();
    for (auto [event, action] :
         {std::pair{&OnSelectRateNow, onRate}, {&OnSelectRateLater, onRateLater}, {&OnSelectNoRate, onNoRate}}) {
        *event = std::make_unique<Event<>>();
        // An empty action gets no subscription, so its button just hides the dialog.
        if (action)
            answers_.push_back((*event)->Subscribe(action));
    }
    Show();
}

void RateAlertCanvasController::OnStart()
{
    rateNowButton->SetTitle(Localized("rate_ratenow"));
    rateLaterButton->SetTitle(Localized("rate_ratelater"));
    noRateButton->SetTitle(Localized("rate_norate"));
}
