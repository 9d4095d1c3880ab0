/*
 * Colours the page through one method, run at start and again by the theme event, whereas the
 * older panel takes the theme of the moment just before it is shown.
 */
#include "journeys/Samples/SettingsSampler.h"

#include "PlayerInfo/PlayerInfoController.h"

void SettingsSampler::OnEnable()
{
    Listen(PlayerInfoController::DidChangeTheme, &SettingsSampler::Paint);
    if (page)
        Listen(page->ShouldHide, [this] { report->SetText("menu hidden"); });
}

void SettingsSampler::Paint()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    bkgImage->SetColor(theme.squareLightColor);
    report->SetColor(theme.textColor);
    if (page)
        page->SetupColors(theme);
}

void SettingsSampler::SelectShowPanel()
{
    panel->Setup(PlayerInfoController::Controller->GetTheme());
    panel->Show();
}
