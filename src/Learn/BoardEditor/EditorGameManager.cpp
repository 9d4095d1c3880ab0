/*
 * Starts and restarts a game from the position held in `GameController`, which must be set before
 * either call.
 */
#include "Learn/BoardEditor/EditorGameManager.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Base/GameController.h"

void EditorGameManager::StartGameMatch(bool isWhite)
{
    NewGame(GameController::Controller->currentEditorLevelFENString);
    TakeSides(isWhite);
    // Read after the two calls above, so both infos come from the new game.
    whiteInfo = gameMatch->whiteInfo;
    blackInfo = gameMatch->blackInfo;
}

void EditorGameManager::Reset()
{
    NewGame(GameController::Controller->currentEditorLevelFENString);
}

QString EditorGameManager::OpponentName() const
{
    return Localized("editorgameplay_title");
}
