/*
 * Paints the menu's settings page and carries out its taps. SetupColors stores the fill and the
 * two state colours, paints the page, and ends with the switches, which need those stored colours.
 * Switch taps save to the profile and then repaint from it, and SettingsDidChange leads to the
 * same repaint for changes made elsewhere. The remaining taps change the theme, open links or
 * leave for the course.
 */
#include "Home/Settings/SettingsScreenController.h"

#include "Home/Settings/SettingsLinks.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Text/MarkedText.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

namespace {

/// So long does the menu take to hide before the course replaces it.
constexpr Seconds kTutorialDelay = 450ms;

// Indexes into rowOutlines: Sound is 0 and Vibration is 1, so the scene must list those two rings
// first.
enum Row { Sound, Vibration };

/// A button's title shows as plain text; its marks, such as a colour, go on its label, and its accessible name
/// is the text without them.
void SetMarkedTitle(ButtonText& button, const QString& marked)
{
    // The plain title goes in first and the marked text second, so that the label ends up with its
    // marks.
    button.SetTitle(MarkedText::Parse(marked).plain);
    button.textLabel->SetMarkedText(marked);
}

} // namespace

void SettingsScreenController::OnStart()
{
    supportBtn->SetTitle(Localized("settings_support"));
    tutorialBtn->SetTitle(Localized("settings_r_tutorial"));
    // The switches may be painted here before a theme has arrived; the colour members start with a
    // default theme's values for that case.
    ManageVibration();
    ManageSound();
}

void SettingsScreenController::OnEnable()
{
    Listen(PlayerInfoController::SettingsDidChange, &SettingsScreenController::Handle_DidChangeSettings);
}

void SettingsScreenController::Handle_DidChangeSettings()
{
    ManageSound();
    ManageVibration();
}

void SettingsScreenController::SetupColors(const Theme& theme)
{
    // The rows stand on filled surfaces of the page's family, without strokes, their labels in the role colours.
    _bkgColor = SurfaceOn(GroundFor(theme.squareLightColor, theme.textColor), theme.textColor);
    _onColor = theme.playerColor;
    _offColor = theme.enemyColor;
    for (Picture* separator : separators)
        separator->SetColor(theme.enemyColor);
    for (ButtonText* button : {soundBtn, vibrationBtn, themeBtn, followBtn, supportBtn, tutorialBtn})
        button->Setup(_bkgColor, theme.playerColor);
    // This gives the switches' rings the player's colour too; ManageSound and ManageVibration
    // below replace it with the state colour, so they have to come later.
    for (Picture* outline : rowOutlines)
        outline->SetOutlineColor(theme.playerColor);
    themeBoardPanel->Setup(theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor);
    // The colour is written into the text itself as hex, so the title has to be built again for
    // each theme, not just recoloured.
    SetMarkedTitle(*followBtn, Localized("follow_twitter", Zel_Utils::HexColor(theme.textColor)));
    titleLabel->SetColor(theme.textColor);
    aboutLabel->SetColor(theme.textColor);
    // The accent is first adjusted against the page's light square colour, then put into the text
    // as hex.
    aboutLabel->SetMarkedText(
        Localized("game_by", Zel_Utils::HexColor(StrengthenedOn(theme.squareLightColor, theme.playerColor))));
    aboutButton->Setup(theme.playerColor, theme.squareLightColor);
    bannerBoard->SetupColors(theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor,
                             theme.textColor);
    ManageSound();
    ManageVibration();
}

void SettingsScreenController::ManageSwitch(ButtonText& button, Picture& outline, const QString& nameKey, bool isOn)
{
    // Off uses the enemy's colour, on the player's. Label and ring share it, while the fill stays
    // the same in both states.
    const QColor& stateColor = isOn ? _onColor : _offColor;
    button.SetTitle(SettingsLinks::SwitchTitle(nameKey, isOn));
    button.Setup(_bkgColor, stateColor);
    outline.SetOutlineColor(stateColor);
}

void SettingsScreenController::ManageSound()
{
    ManageSwitch(*soundBtn, *rowOutlines.at(Sound), "settings_sound", PlayerInfoController::Controller->HasSFX());
}

void SettingsScreenController::ManageVibration()
{
    ManageSwitch(*vibrationBtn, *rowOutlines.at(Vibration), "settings_vibration",
                 PlayerInfoController::Controller->HasVibration());
}

void SettingsScreenController::OnClickSound()
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    // There is no local flag to keep in step: the new value is the negation of the stored one.
    profile.SaveSoundFXActive(!profile.HasSFX());
    ManageSound();
}

void SettingsScreenController::OnClickVibration()
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    profile.SaveVibrationActive(!profile.HasVibration());
    ManageVibration();
}

void SettingsScreenController::OnClickTheme()
{
    PlayerInfoController::Controller->RandomTheme();
}

void SettingsScreenController::OnClickFollow()
{
    SettingsLinks::OpenStudioProfile();
}

void SettingsScreenController::OnClickSupport()
{
    SettingsLinks::OpenSupport();
}

void SettingsScreenController::OnClickTutorial()
{
    // Hiding starts before the scene change is requested, and the 450 ms delay leaves it time to
    // finish.
    HideMenu();
    SceneController::Controller->ReplaceScene(SceneType::ChessBasics, Scenes::Of(this), kTutorialDelay);
}

void SettingsScreenController::OnClickBanner()
{
    SettingsLinks::OpenOtherApp();
}

void SettingsScreenController::OnClickAbout()
{
    SettingsLinks::OpenDeveloperPage();
}
