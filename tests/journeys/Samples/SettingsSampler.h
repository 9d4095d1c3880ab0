#pragma once

#include "Home/Settings/SettingsPanelController.h"
#include "Home/Settings/SettingsScreenController.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"

/// Holds the settings page as the menu does, painting it at start and after each change of theme, or the older
/// settings panel, which it shows when asked; and says what the page asked of the menu.
class SettingsSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectShowPanel();

private:
    void OnEnable() override;
    void OnStart() override { Paint(); }
    void Paint();

    SCENE_OPTIONAL_REF(SettingsScreenController, page);
    SCENE_OPTIONAL_REF(SettingsPanelController, panel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, report);
};
