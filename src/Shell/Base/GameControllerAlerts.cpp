/*
 * Puts alerts and the rate prompt into alertLayer, each made anew from its template. The ShowAlert
 * forms differ only in which AlertCanvas::Show they reach: each takes a coloured canvas from
 * NewAlert and passes its arguments on. The rate prompt is guarded by shouldShowRate and by the
 * profile, and its answers are written back to both.
 */
#include "Localization/LocalizationManager.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Objects.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/RateAlertCanvasController.h"

// The alerts and the rate prompt, in the player's theme.

AlertCanvas* GameController::NewAlert()
{
    auto* alert = Objects::Create<AlertCanvas>(alertTemplate, alertLayer);
    alert->SetupColors(PlayerInfoController::Controller->GetTheme());
    return alert;
}

void GameController::ShowAlert(AlertType type, const QString& message, const QString& confirmText,
                               const QString& dismissText, const Action& onConfirm)
{
    NewAlert()->Show(type, message, confirmText, dismissText, onConfirm);
}

void GameController::ShowAlert(AlertType type, const QString& message, const QString& confirmText,
                               const QString& dismissText, const Action& onConfirm, const Action& onDismiss)
{
    NewAlert()->Show(type, message, confirmText, dismissText, onConfirm, onDismiss);
}

void GameController::ShowAlert(AlertType type, const QString& message, const QString& dismissText)
{
    NewAlert()->Show(type, message, dismissText);
}

void GameController::ShowAlert(AlertType type, const QString& title, const QString& message, const QString& dismissText)
{
    NewAlert()->Show(type, title, message, dismissText);
}

void GameController::ShowAlert(AlertType type, const QString& message, const QString& dismissText,
                               const Action& onConfirm)
{
    NewAlert()->Show(type, message, dismissText, onConfirm);
}

void GameController::ShowNoInternetAlert()
{
    ShowAlert(AlertType::Default, Localized("default_no_internet"), Localized("default_error_internet"),
              Localized("default_ok"));
}

void GameController::ShowDefaultErrorAlert()
{
    // The lookup keys here are English phrases themselves, so rewording them changes which entry
    // is looked up.
    ShowAlert(AlertType::Confirm, Localized("Something happen, please try again later"), Localized("Ok"));
}

void GameController::ShowPrivacyPolicy()
{
    // The dismiss button carries the terms: it opens the link and calls this method again, which
    // makes a fresh alert in place of the one just hidden. Only the accept button records the
    // acceptance and ends the round.
    NewAlert()->Show(
        AlertType::HighlightLongText, Localized("privacypolicy_title"), Localized("privacypolicy_message"),
        Localized("default_accept"), Localized("privacypolicy_terms"),
        [] { PlayerInfoController::Controller->AcceptPrivacyPolicy(); },
        [this] {
            Device::Current().OpenLink(Device::Current().App().privacyPolicyLink);
            ShowPrivacyPolicy();
        });
}

void GameController::ShowRateMe()
{
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    if (profile.IsRateDone() || !shouldShowRate || !profile.ShouldShowRateMe())
        return;
    // Cleared before the prompt is made, so a second call in this run stops at the test above,
    // whatever the answer.
    shouldShowRate = false;
    ShowCustomRate();
}

void GameController::ShowCustomRate()
{
    auto* prompt = Objects::Create<RateAlertCanvasController>(rateTemplate, alertLayer);
    // Of the three actions, the first opens the store and marks the game as rated, the second only
    // keeps the prompt away for this run, and the third marks it as rated without opening the
    // store.
    prompt->ShowRateMe(
        [] {
            Device::Current().OpenLink(Device::Current().App().storeLink);
            PlayerInfoController::Controller->UserRatedGame();
        },
        [this] { shouldShowRate = false; }, [] { PlayerInfoController::Controller->UserRatedGame(); });
}
