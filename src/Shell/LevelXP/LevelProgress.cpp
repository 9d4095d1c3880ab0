/*
 * Takes a snapshot of the player's standing from the profile. The level is read once, so that the
 * bar's value and its total belong to the same level.
 */
#include "Shell/LevelXP/LevelProgress.h"

#include "PlayerInfo/PlayerInfoController.h"

LevelProgress LevelProgress::OfPlayer()
{
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    const int level = profile.GetLevel();
    return {.level = level,
            .currentBarValue = profile.GetCurrentPlayerXP(level),
            .currentBarTotal = PlayerInfoController::LevelXP(level),
            .totalPlayerXP = profile.GetTotalPlayerXP(),
            .totalLevelXP = profile.TotalLevelXP()};
}
