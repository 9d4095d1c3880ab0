/*
 * Resumes the stored game of two players on one device or starts and stores a new one, and passes
 * each shown move straight on through GameDidFinishMove.
 */
#include "Match/Local/LocalGameManager.h"

#include "Localization/LocalizationManager.h"
#include "PlayerInfo/PlayerInfoController.h"

void LocalGameManager::StartGameMatch(bool isWhite)
{
    StartStoredGame(
        isWhite, PlayerInfoController::Controller->GetLocalMatch(),
        [](const std::string& fault) { PlayerInfoController::Controller->KeepLocalMatchAside(fault); },
        [this] { NewGame(); });
}

void LocalGameManager::NewGame()
{
    Game::New();
    // The isWhite of StartGameMatch is not handed on, so a new game takes the same sides whatever
    // was asked.
    TakeSides(true);
    gameMatch = GameMatch::Offline(Localized("default_guest"));
    PlayerInfoController::Controller->SetLocalMatch(StoredCopy(gameMatch));
}

void LocalGameManager::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}
