/*
 * Stores a puzzle level in the profile as the current one, or passes a level to the play screen.
 */
#include "Puzzles/Levels/CurrentLevel.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

namespace CurrentLevel {

void Make(const LevelOnline& level)
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    // All three change together, so no game of the former level stays beside the new one.
    profile.ResetLevelOnlineMatch();
    profile.SaveLevelOnline(level);
    profile.SetLevelOnlineFENMatch(level.FENString);
}

void HandOn(const LevelOnline& level, const QString& fenString)
{
    GameController::Controller->levelOnline = level;
    GameController::Controller->currentFENString = fenString;
}

} // namespace CurrentLevel
