/*
 * Declares a component whose invokable methods each set off one kind of effect on items that the
 * scene provides; only the bursts are made in code, from explodeTemplate.
 */
#pragma once

#include "Platform/Scene/ObjectPool.h"
#include "Shell/Art/AvatarUI.h"
#include "Shell/Effects/LoadingInfoPanel.h"
#include "Shell/Effects/LoadingPanel.h"
#include "Shell/LevelXP/PlayerXPNotification.h"

/// Sets off the bursts, the loading overlays and the gain of points as the screens do.
class EffectSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SelectCapture();
    Q_INVOKABLE void SelectWait();
    Q_INVOKABLE void SelectLoad(bool succeeds);
    // The points go into the player's profile, so repeated calls add up.
    Q_INVOKABLE void SelectGain(int points);

private:
    void OnStart() override;
    Routine Burst(QPoint square, QColor shapeColor);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(QQuickItem, board);
    SCENE_REF(QQmlComponent, explodeTemplate);
    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(LevelXPPanel, levelPanel);
    SCENE_REF(PlayerXPNotification, notification);
    SCENE_REF(LoadingPanel, loadingPanel);
    SCENE_REF(LoadingInfoPanel, infoPanel);
    // Burst returns what it takes, so later captures can reuse finished bursts.
    ObjectPool pool_;
};
