#pragma once

#include "Shell/Utils/SwitcherButton.h"

/// A switch that can flag news on either segment, with a dot on a circle. Both start hidden.
class SwitcherButtonBadge : public SwitcherButton {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void ShowLeftBadge() { leftCircleBadge->setVisible(true); }
    void HideLeftBadge() { leftCircleBadge->setVisible(false); }
    Q_INVOKABLE void ShowRightBadge() { SetRightBadgeShown(true); }
    void HideRightBadge() { SetRightBadgeShown(false); }
    Q_INVOKABLE void SetBadgeColor(const QColor& color, const QColor& circleColor);

    /// Only the right badge counts.
    bool HasVisibleBadges() const { return isRightBadgeShown_; }

private:
    void SetRightBadgeShown(bool shown);

    // Each badge lies within its circle, and comes and goes with it.
    SCENE_REF(Picture, rightBadge);
    SCENE_REF(Picture, rightCircleBadge);
    SCENE_REF(Picture, leftBadge);
    SCENE_REF(Picture, leftCircleBadge);
    bool isRightBadgeShown_ = false;
};
