#pragma once

#include "Home/Settings/BannerBoardImage.h"
#include "Home/Settings/ThemeBoardPanel.h"
#include "Shell/Base/ScrollMenuPanel.h"
#include "Shell/Utils/ThemedButtons.h"

/// The menu's settings page: the sound and vibration switches, the theme with its preview, the course again, the
/// support and social links, and the banner of the maker's other app.
class SettingsScreenController : public ScrollMenuPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollMenuPanel::ScrollMenuPanel;

    void SetupColors(const Theme& theme) override;

    Q_INVOKABLE void OnClickSound();
    Q_INVOKABLE void OnClickVibration();
    Q_INVOKABLE void OnClickTheme();
    Q_INVOKABLE void OnClickFollow();
    Q_INVOKABLE void OnClickSupport();
    Q_INVOKABLE void OnClickTutorial();
    Q_INVOKABLE void OnClickBanner();
    Q_INVOKABLE void OnClickAbout();

private:
    void OnStart() override;
    void OnEnable() override;
    void Handle_DidChangeSettings();
    void ManageSound();
    void ManageVibration();
    void ManageSwitch(ButtonText& button, Picture& outline, const QString& nameKey, bool isOn);

    SCENE_REF(ButtonText, soundBtn);
    SCENE_REF(ButtonText, vibrationBtn);
    SCENE_REF(ButtonText, themeBtn);
    SCENE_REF(ButtonText, followBtn);
    SCENE_REF(ButtonText, supportBtn);
    SCENE_REF(ButtonText, tutorialBtn);
    SCENE_REF(BannerBoardImage, bannerBoard);
    SCENE_LIST(Picture, separators);
    SCENE_REF(ThemeBoardPanel, themeBoardPanel);
    SCENE_REF(Label, aboutLabel);
    SCENE_REF(ButtonText, aboutButton);
    /// The rings of the six rows, in the order above; the first two take their switch's state colour.
    SCENE_LIST(Picture, rowOutlines);
    SCENE_REF(Label, titleLabel);

    // Until the menu first paints the page, the first theme's.
    QColor _onColor = Theme().playerColor;
    QColor _offColor = Theme().enemyColor;
    QColor _bkgColor = Theme().squareLightColor;
};
