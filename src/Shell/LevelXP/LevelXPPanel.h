#pragma once

#include "Shell/LevelXP/FullBar.h"
#include "Shell/LevelXP/LevelProgress.h"
#include "Shell/LevelXP/ValueAnimLabel.h"

/// The player's level, rank and progress; it can play a gain of points, and the level-up that may come of it.
class LevelXPPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> UserDidTouch;

    using Component::Component;

    void SetupColor(const QColor& bkgColor, const QColor& barBkgColor, const QColor& playerColor,
                    const QColor& textColor);

    void SetLevel(const LevelProgress& progress);
    void SetStaticLevel(const LevelProgress& progress);

    /// Starts from what SetLevel showed. It takes 2.5 s, and 3.8 s with a level-up.
    void AnimXP(int xpToAdd, const LevelProgress& before, const LevelProgress& after,
                std::function<void()> completion = {});

    void ShowLevelBar();
    void HiddenLevelBar() { FadeOutLevelBar(0s); }
    void FadeInLevelBar(Seconds duration) { FadeLevelBar(1, duration); }
    void FadeOutLevelBar(Seconds duration) { FadeLevelBar(0, duration); }
    void ShowLevelUp();

    Q_INVOKABLE void SelectPanel() { UserDidTouch.Raise(); }

private:
    Routine Gain(LevelProgress before, LevelProgress after, std::function<void()> completion);
    Routine LevelUp(LevelProgress before, LevelProgress after);
    void Count(int fromXP, int toXP, int totalLevelXP, int barValue);
    void FadeLevelBar(qreal alpha, Seconds duration);
    void ShowXPLabel(const QString& text, Seconds duration);
    void GiveWayToLevelBar(Seconds duration);

    SCENE_OPTIONAL_REF(Picture, bkgImage);
    SCENE_OPTIONAL_REF(Picture, rankImage);
    SCENE_REF(Label, expInfoLabel);
    SCENE_REF(ValueAnimLabel, expInfoCounter);
    SCENE_REF(Label, levelLabel);
    SCENE_REF(FullBar, levelBar);
    SCENE_OPTIONAL_REF(Label, xpLabel);
};
