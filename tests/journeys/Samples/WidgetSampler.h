#pragma once

#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/SwitcherButtonBadge.h"
#include "Shell/Utils/ThemedButtons.h"

/// Paints one of each widget as the screens do, and reports what they raise.
class WidgetSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Report(const QString& what);

private:
    void OnEnable() override;
    void OnStart() override;

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, report);
    SCENE_LIST(ThemedButton, playerButtons);
    SCENE_LIST(ThemedButton, enemyButtons);
    SCENE_LIST(SimplyButton, bareButtons);
    SCENE_REF(Button, plainButton);
    SCENE_REF(SwitcherButtonBadge, switcher);
    QStringList reported_;
};
