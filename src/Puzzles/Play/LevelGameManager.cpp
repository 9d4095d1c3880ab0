/*
 * Keeps the puzzle game in the profile's single place for an online level. No call passes a level
 * id, so whichever level is being played uses that same place.
 */
#include "Puzzles/Play/LevelGameManager.h"

#include "PlayerInfo/PlayerInfoController.h"

GameMatchPtr LevelGameManager::StoredMatch() const
{
    return PlayerInfoController::Controller->GetLevelOnlineMatch();
}

void LevelGameManager::KeepStoredMatchAside(const std::string& fault)
{
    PlayerInfoController::Controller->KeepLevelOnlineMatchAside(fault);
}

void LevelGameManager::ForgetStoredMatch()
{
    PlayerInfoController::Controller->ResetLevelOnlineMatch();
}

void LevelGameManager::StoreStartPosition(const QString& fenString)
{
    PlayerInfoController::Controller->SetLevelOnlineFENMatch(fenString);
}
