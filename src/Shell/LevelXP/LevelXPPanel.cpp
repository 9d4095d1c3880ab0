/*
 * Shows a player's level, points and bar, either still or as a timed sequence after a gain. AnimXP
 * shows the gained points first and starts Gain, which fades over to the bar, counts up, passes
 * through LevelUp if the level rose, and calls the completion last. The routines only start tweens
 * and then wait, so the waits have to match the tweens' lengths. The points label, background and
 * rank image are optional; without the label the sequence keeps its timing.
 */
#include "Shell/LevelXP/LevelXPPanel.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Tween.h"
#include "Shell/Art/RankImageManager.h"

namespace {

constexpr Seconds kBeat = 500ms;
constexpr Seconds kQuickBeat = 300ms;
constexpr qreal kBarBkgAlpha = 0.4;

/// With "{0}" left for the player's points.
QString PointsFormat(int totalLevelXP)
{
    // The doubled braces come out single: 500 gives "{0} / 500 XP", which SetLevel or the counter
    // then fills in.
    return Format("{{0}} / {0} XP", totalLevelXP);
}

} // namespace

void LevelXPPanel::SetupColor(const QColor& bkgColor, const QColor& barBkgColor, const QColor& playerColor,
                              const QColor& textColor)
{
    if (bkgImage)
        bkgImage->SetColor(bkgColor);
    if (xpLabel)
        xpLabel->SetColor(textColor);
    levelLabel->SetColor(textColor);
    expInfoLabel->SetColor(textColor);
    levelBar->Setup(barBkgColor, playerColor);
}

void LevelXPPanel::SetLevel(const LevelProgress& progress)
{
    levelLabel->SetText(Localized("default_level_format", progress.level + 1));
    // The total goes in first, because SetValue divides by it at once.
    levelBar->totalValue = progress.currentBarTotal;
    levelBar->SetValue(progress.currentBarValue);
    expInfoLabel->SetText(Format(PointsFormat(progress.totalLevelXP), progress.totalPlayerXP));
    if (rankImage)
        rankImage->SetSource(RankImageManager::Manager->RankImageForLevel(progress.level));
}

void LevelXPPanel::SetStaticLevel(const LevelProgress& progress)
{
    SetLevel(progress);
    ShowLevelBar();
}

void LevelXPPanel::AnimXP(int xpToAdd, const LevelProgress& before, const LevelProgress& after,
                          std::function<void()> completion)
{
    // Nothing here puts the state before the gain on the panel, so it must already show it:
    // without a new level, the bar fills against the total it has.
    HiddenLevelBar();
    ShowXPLabel(Format("+ {0} XP", xpToAdd), 0s);
    StartRoutine(Gain(before, after, std::move(completion)));
}

void LevelXPPanel::ShowLevelBar()
{
    GiveWayToLevelBar(0s);
}

void LevelXPPanel::ShowLevelUp()
{
    FadeOutLevelBar(kQuickBeat);
    ShowXPLabel(Localized("default_levelup"), kQuickBeat);
    if (xpLabel)
        Tween::Punch(xpLabel, 0.15, kQuickBeat, 0, 1);
}

// The progress and completion are taken by value, since the routine goes on after its caller has
// returned and references could dangle.
Routine LevelXPPanel::Gain(LevelProgress before, LevelProgress after, std::function<void()> completion)
{
    co_await Wait(1s);
    GiveWayToLevelBar(kBeat);
    co_await Wait(kBeat);

    if (after.level > before.level)
        co_await LevelUp(before, after);
    else
        Count(before.totalPlayerXP, after.totalPlayerXP, before.totalLevelXP, after.currentBarValue);

    // Count is not waited for, so this second covers its 0.5 s run and leaves another 0.5 s to
    // read the result.
    co_await Wait(1s);
    if (completion)
        completion();
}

Routine LevelXPPanel::LevelUp(LevelProgress before, LevelProgress after)
{
    // Finishes the old level: with 180 points and a level that ends at 200, the label counts from
    // 180 to 200 while the bar runs full. However many levels were gained, this plays once and
    // then goes straight to the last one.
    Count(before.totalPlayerXP, before.totalLevelXP, before.totalLevelXP, before.currentBarTotal);
    co_await Wait(kBeat);
    ShowLevelUp();
    co_await Wait(kBeat);

    SetLevel(after);
    // SetLevel has just put the bar at its final value; it has to start empty for the count below.
    levelBar->SetValue(0);
    GiveWayToLevelBar(kQuickBeat);
    co_await Wait(kQuickBeat);
    Count(0, after.totalPlayerXP, after.totalLevelXP, after.currentBarValue);
}

void LevelXPPanel::Count(int fromXP, int toXP, int totalLevelXP, int barValue)
{
    expInfoCounter->AnimTo(fromXP, toXP, PointsFormat(totalLevelXP), kBeat);
    levelBar->AnimToValue(barValue, kBeat);
}

void LevelXPPanel::FadeLevelBar(qreal alpha, Seconds duration)
{
    // The bar's background keeps to 0.4 of the given alpha, so 1 shows it at 0.4 and 0.5 at 0.2;
    // this replaces the alpha that Setup gave it.
    levelBar->Fade(kBarBkgAlpha * alpha, alpha, duration);
    Tween::Alpha(expInfoLabel, alpha, duration);
    Tween::Alpha(levelLabel, alpha, duration);
}

void LevelXPPanel::ShowXPLabel(const QString& text, Seconds duration)
{
    if (!xpLabel)
        return;
    xpLabel->SetText(text);
    Tween::Alpha(xpLabel, 1, duration);
}

void LevelXPPanel::GiveWayToLevelBar(Seconds duration)
{
    if (xpLabel)
        Tween::Alpha(xpLabel, 0, duration);
    FadeInLevelBar(duration);
}
