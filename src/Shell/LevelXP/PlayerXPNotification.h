#pragma once

#include "Platform/Scene/Animator.h"
#include "Shell/LevelXP/LevelXPPanel.h"

/// The pop-up with the points that a finished match has earned. It shows once, and hides by itself or on a tap.
class PlayerXPNotification : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether the hiding begins with a pause, so that a level-up is seen to its end.
    Q_PROPERTY(bool lingers MEMBER lingers_ NOTIFY lingersChanged)

public:
    using Component::Component;

    void SetupColor(const QColor& bkgColor, const QColor& barBkgColor, const QColor& levelColor,
                    const QColor& textColor);
    void SetLevel(const LevelProgress& progress) { levelPanel->SetLevel(progress); }

    void Show(int xpToAdd, const LevelProgress& before, const LevelProgress& after);
    void Hide();

Q_SIGNALS:
    void lingersChanged();

private:
    void OnEnable() override { Listen(levelPanel->UserDidTouch, &PlayerXPNotification::SelectNotification); }
    void SelectNotification();
    void SetLingers(bool lingers);

    SCENE_REF(Animator, animator);
    SCENE_REF(LevelXPPanel, levelPanel);
    bool isHiding_ = false;
    bool lingers_ = false;
};
