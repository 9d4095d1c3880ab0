/*
 * Paints the older settings panel and passes its buttons on to the profile and the links. A theme
 * change repaints the whole panel, while a settings change repaints just the two switches. Both
 * paths end in ManageSwitch, which takes the state from the profile and the colours from the last
 * theme set up, so the panel keeps no on or off state of its own.
 */
#include "Home/Settings/SettingsPanelController.h"

#include "Home/Settings/SettingsLinks.h"
#include "PlayerInfo/PlayerInfoController.h"

void SettingsPanelController::OnEnable()
{
    Listen(PlayerInfoController::DidChangeTheme, &SettingsPanelController::Handle_DidChangeTheme);
    Listen(PlayerInfoController::SettingsDidChange, &SettingsPanelController::Handle_DidChangeSettings);
}

void SettingsPanelController::Handle_DidChangeTheme()
{
    Setup(PlayerInfoController::Controller->GetTheme());
}

void SettingsPanelController::Handle_DidChangeSettings()
{
    ManageSFX();
    ManageVibration();
}

void SettingsPanelController::Setup(const Theme& theme)
{
    // The theme goes first because it stores the three colours with which the switches are then
    // painted.
    SetupTheme(theme);
    ManageSFX();
    ManageVibration();
}

void SettingsPanelController::SetupTheme(const Theme& theme)
{
    bkgColor = theme.squareLightColor;
    onColor = theme.playerColor;
    offColor = theme.enemyColor;
    // The list type is spelled out because the buttons are of different classes, which a plain
    // braced list could not deduce. The two switches are left out, as their fill depends on their
    // state.
    for (ThemedButton* button :
         std::initializer_list<ThemedButton*>{aboutBtn, twitterBtn, mailBtn, themeBtn, tutorialBtn})
        button->Setup(theme.playerColor, theme.squareLightColor);
    closeBtn->Setup(theme.enemyColor, theme.squareLightColor);
    themeBoardPanel->Setup(theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor);
    bkgImage->SetColor(theme.squareLightColor);
    aboutPanel->Setup(theme.squareLightColor, theme.enemyColor, theme.playerColor, theme.textColor);
}

void SettingsPanelController::ManageSwitch(ButtonText& button, const QString& nameKey, bool isOn)
{
    button.SetTitle(SettingsLinks::SwitchTitle(nameKey, isOn));
    // The state colour is the fill here; the settings page keeps the fill constant and colours the
    // label and ring instead.
    button.Setup(isOn ? onColor : offColor, bkgColor);
}

void SettingsPanelController::ManageSFX()
{
    ManageSwitch(*soundBtn, "settings_sound", PlayerInfoController::Controller->HasSFX());
}

void SettingsPanelController::ManageVibration()
{
    ManageSwitch(*vibrationBtn, "settings_vibration", PlayerInfoController::Controller->HasVibration());
}

void SettingsPanelController::SelectSFX()
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    // Saves the opposite of the stored value, then repaints from what the profile reports.
    profile.SaveSoundFXActive(!profile.HasSFX());
    ManageSFX();
}

void SettingsPanelController::SelectVibration()
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    profile.SaveVibrationActive(!profile.HasVibration());
    ManageVibration();
}

void SettingsPanelController::SelectTheme()
{
    // Nothing is repainted here; the panel takes its new colours in Handle_DidChangeTheme.
    PlayerInfoController::Controller->RandomTheme();
}

void SettingsPanelController::SelectMail()
{
    SettingsLinks::OpenSupport();
}

void SettingsPanelController::SelectTwitter()
{
    SettingsLinks::OpenProductProfile();
}
