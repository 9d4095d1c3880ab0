/*
 * Keeps one game and one position per basic level in the player's profile, with playerLevel
 * choosing which. Reset reads that index from the profile again, so a caller that wants another
 * level has to store its index there before calling it.
 */
#include "Puzzles/Play/LevelBasicGameManager.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

void LevelBasicGameManager::Reset()
{
    playerLevel = PlayerInfoController::Controller->GetPlayerLevel();
    const QStringList& positions = GameController::Controller->levelFENs;
    // An index outside the list gives an empty position here rather than a failed access.
    PuzzleGameManager::Reset(positions.value(playerLevel));
}

GameMatchPtr LevelBasicGameManager::StoredMatch() const
{
    return PlayerInfoController::Controller->GetLevelMatch(playerLevel);
}

void LevelBasicGameManager::KeepStoredMatchAside(const std::string& fault)
{
    PlayerInfoController::Controller->KeepLevelMatchesAside(fault);
}

// Writes over the level's entry instead of emptying it, using the match and the blackboard
// position as they stand at the call.
void LevelBasicGameManager::ForgetStoredMatch()
{
    // The fresh game is the level's game from now on, at its start position.
    PlayerInfoController::Controller->SaveLevelMatch(playerLevel, gameMatch,
                                                     GameController::Controller->currentFENString);
}

void LevelBasicGameManager::StoreStartPosition(const QString& fenString)
{
    PlayerInfoController::Controller->SetLevelFEN(fenString, playerLevel);
}
