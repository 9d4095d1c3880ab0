/*
 * Resumes the stored game against the computer, or starts a new one if there is none or it can't
 * be loaded. After the player's move, ChangeTurn commits it and StartComputer sets the brain
 * thinking.
 */
#include "Match/Computer/ComputerGameManager.h"

#include "ChessCore/AI/Brain.h"
#include "PlayerInfo/PlayerInfoController.h"

namespace {

constexpr auto kComputerName = "KUVO";

} // namespace

void ComputerGameManager::StartGameMatch(bool isWhite)
{
    StartStoredGame(
        isWhite, PlayerInfoController::Controller->GetComputerMatch(),
        [](const std::string& fault) { PlayerInfoController::Controller->KeepComputerMatchAside(fault); },
        [this] { NewGame(); });
}

void ComputerGameManager::NewGame()
{
    Game::New();
    TakeSides(true);
    gameMatch = GameMatch::Offline(kComputerName);
    PlayerInfoController::Controller->SetComputerMatch(StoredCopy(gameMatch));
}

void ComputerGameManager::ChangeTurn()
{
    if (!isPlaying || HasStopped() || !IsGameFree())
        return;
    // The commit comes first, because StartComputer reads the record's current colour and whether
    // it is completed.
    GameManager::ChangeTurn();
    StartComputer();
    gameMatch->message = MovePack::kNoMessage;
}

void ComputerGameManager::StartComputer()
{
    if (HasStopped() || !isPlaying || !IsGameFree() || !player || !gameMatch)
        return;
    const Player& side = Game::PlayerToPlay();
    const bool isComputersTurn = side.Colour != player->Colour && gameMatch->currentColor == side.Colour;
    if (!isComputersTurn || gameMatch->IsCompleted() || CheckForFinish() != Result::None)
        return;
    // A new game brings a new brain, so its events are subscribed to before it starts; otherwise
    // the news of its first thinking would be missed.
    ManageDelegates();
    Game::PlayerToPlay().Brain().StartThinking();
}
