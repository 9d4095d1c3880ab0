#pragma once

#include "Home/Settings/AboutBoxPanel.h"
#include "Home/Settings/ThemeBoardPanel.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Utils/ThemedButtons.h"

/// The older settings panel: the two switches, the theme, the links and the about box. No code of the game shows it;
/// the scene that holds it does. It has no start hook, so it is painted by Setup, by the profile's events while it is
/// enabled, and by its own switches.
class SettingsPanelController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const Theme& theme);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Q_INVOKABLE void SelectSFX();
    Q_INVOKABLE void SelectVibration();
    Q_INVOKABLE void SelectTheme();
    Q_INVOKABLE void SelectMail();
    Q_INVOKABLE void SelectTwitter();
    Q_INVOKABLE void SelectAbout() { aboutPanel->Show(); }
    Q_INVOKABLE void SelectClose() { Hide(); }

private:
    void OnEnable() override;
    void Handle_DidChangeTheme();
    void Handle_DidChangeSettings();
    void SetupTheme(const Theme& theme);
    void ManageSFX();
    void ManageVibration();
    void ManageSwitch(ButtonText& button, const QString& nameKey, bool isOn);

    SCENE_REF(ButtonText, aboutBtn);
    SCENE_REF(ButtonImage, twitterBtn);
    SCENE_REF(ButtonText, mailBtn);
    SCENE_REF(ButtonText, themeBtn);
    SCENE_REF(ButtonText, soundBtn);
    SCENE_REF(ButtonText, vibrationBtn);
    /// Painted, but with nothing to do here.
    SCENE_REF(ButtonText, tutorialBtn);
    SCENE_REF(ButtonText, closeBtn);
    SCENE_REF(AboutBoxPanel, aboutPanel);
    SCENE_REF(ThemeBoardPanel, themeBoardPanel);
    SCENE_REF(Picture, bkgImage);

    // The state colour fills a switch, lettered in the background colour. The scene gives the first ones.
    SCENE_VALUE(QColor, onColor);
    SCENE_VALUE(QColor, offColor);
    SCENE_VALUE(QColor, bkgColor);
};
