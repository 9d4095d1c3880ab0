/*
 * Changes the theme, sound and vibration settings, and keeps the state of the rate prompt. Each
 * settings change is stored first and announced after, so listeners read the new value.
 */
#include "Platform/Device/Device.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Saturated.h"

#include <QVersionNumber>

namespace {

/// A rated version that can't be read counts as an old one.
bool CoversThisVersion(const QString& ratedVersion)
{
    qsizetype length = 0;
    const QList<int> rated = QVersionNumber::fromString(ratedVersion, &length).segments();
    const QList<int> current = QVersionNumber::fromString(Device::AppVersion()).segments();
    const bool isVersion = length == ratedVersion.size() && rated.size() >= 2 && rated.size() <= 4;
    // Compares number by number: 1.10 covers 1.9, but 1.2 doesn't cover 1.2.0, since a shorter
    // list that matches so far sorts first. Text left over after the numbers makes the version
    // unreadable.
    return isVersion && !std::ranges::lexicographical_compare(rated, current);
}

} // namespace

void PlayerInfoController::ChangeTheme(int newTheme)
{
    playerData_.theme = Theme(newTheme);
    // RandomTheme can pass an index beyond the last theme, so the index is stored only after
    // ValidIndex.
    store_->Set(info_.theme, Theme::ValidIndex(newTheme));
    DidChangeTheme.Raise();
}

void PlayerInfoController::SaveSoundFXActive(bool active)
{
    store_->Set(playerData_.settings.sfx, active);
    SettingsDidChange.Raise();
}

void PlayerInfoController::SaveVibrationActive(bool active)
{
    store_->Set(playerData_.settings.vibration, active);
    SettingsDidChange.Raise();
}

void PlayerInfoController::ManageRateDone()
{
    const bool wasRated = std::exchange(info_.isRateDone, CoversThisVersion(info_.ratedVersion));
    store_->Together([&] {
        store_->Save(info_.isRateDone);
        // Only a rating that has just lapsed restarts the count; a player who never rated keeps
        // theirs.
        if (wasRated && !info_.isRateDone)
            ResetRateCount();
    });
}

void PlayerInfoController::UserRatedGame()
{
    info_.ratedVersion = Device::AppVersion();
    info_.isRateDone = true;
    store_->Save(info_.ratedVersion, info_.isRateDone);
}

void PlayerInfoController::IncreaseRateCount()
{
    // ShouldShowRateMe turns true at the fourth call after a reset.
    store_->Set(info_.rateCount, Saturated(info_.rateCount + 1LL));
}
