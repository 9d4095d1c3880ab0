/*
 * Plays the panel's count and the pop-up's entrance together, then leaves by a timer or a tap,
 * whichever comes first; both ways out meet in Hide.
 */
#include "Shell/LevelXP/PlayerXPNotification.h"

namespace {

constexpr Seconds kShowingTime = 2500ms;

} // namespace

void PlayerXPNotification::SetupColor(const QColor& bkgColor, const QColor& barBkgColor, const QColor& levelColor,
                                      const QColor& textColor)
{
    levelPanel->SetupColor(bkgColor, barBkgColor, levelColor, textColor);
}

void PlayerXPNotification::Show(int xpToAdd, const LevelProgress& before, const LevelProgress& after)
{
    SetLingers(after.level > before.level);
    levelPanel->AnimXP(xpToAdd, before, after);
    animator->Play("PlayerXPNotification_Show");
    After(kShowingTime, [this] { Hide(); });
}

void PlayerXPNotification::Hide()
{
    // The timer still fires after a tap has begun the exit, so the flag keeps the animation from
    // starting over.
    if (!std::exchange(isHiding_, true))
        animator->Play("PlayerXPNotification_Hide");
}

void PlayerXPNotification::SelectNotification()
{
    // A tap doesn't wait for the level-up, even when the pause has begun.
    if (lingers_) {
        SetLingers(false);
        // Cleared so that Hide plays the exit again, now without its pause.
        isHiding_ = false;
    }
    Hide();
}

void PlayerXPNotification::SetLingers(bool lingers)
{
    if (lingers != std::exchange(lingers_, lingers))
        Q_EMIT lingersChanged();
}
