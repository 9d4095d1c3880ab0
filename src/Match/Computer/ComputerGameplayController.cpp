#include "Match/Computer/ComputerGameplayController.h"

#include "PlayerInfo/PlayerInfoController.h"

#include <cassert>

namespace {

/// The last move of a resumed game is replayed at half a second.
constexpr Seconds kComputerStartDelay = 750ms;

} // namespace

void ComputerGameplayController::OnEnable()
{
    assert(qobject_cast<ComputerGameManager*>(gameManager.data()) &&
           qobject_cast<ComputerTopPanel*>(enemyTopPanel.data()));
    GameplayController::OnEnable();
    // The spinner is changed in the next frame, on the main thread, whichever thread the news came from.
    ListenPosted(Manager().BrainStartThinking, [this] { HandleBrainStartThinking(); });
    ListenPosted(Manager().BrainStopThinking, [this] { HandleBrainStopThinking(); });
    Listen(analyzePanel->UserStopAnalyzing, [this] { ResumeComputer(); });
    Listen(historyPanel->UserStopHistory, [this] { ResumeComputer(); });
}

void ComputerGameplayController::InitialSetup()
{
    GameplayController::InitialSetup();
    StartRoutine(StartComputerAfterOpening());
}

Routine ComputerGameplayController::StartComputerAfterOpening()
{
    co_await Wait(kComputerStartDelay);
    if (Match().IsPlayerTurn(PlayerInfoController::Controller->GetUserAuthId()))
        co_return;
    ResumeComputer();
}

void ComputerGameplayController::ResumeComputer()
{
    // Not on a browsed or analysed position: the reply waits until the game itself is back on the board.
    if (isAnalyzing || isHistorying)
        return;
    Manager().StartComputer();
    if (!GameManager::IsGameFree())
        Match().message = MovePack::kNoMessage;
}

void ComputerGameplayController::HandleBrainStartThinking()
{
    Header().StartRobotAnim();
}

void ComputerGameplayController::HandleBrainStopThinking()
{
    Header().StopRobotAnim();
}

void ComputerGameplayController::ResetGameMatch()
{
    PlayerInfoController::Controller->SetComputerMatch(nullptr);
}

void ComputerGameplayController::SelectMenu()
{
    FillCapturedPieces();
    menuPanel->Manage(Match().state);
    messageSelectionPanel->Hide();
    menuPanel->Show();
}

void ComputerGameplayController::Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& gameMatch)
{
    if (isAnalyzing || isHistorying || Manager().HasStopped())
        return;
    shouldShowInfo = true;
    const bool offerDraw = gameMatch->offerDraw || submitPanel->offerDraw;
    gameMatch->SetCurrentMove(move, offerDraw, gameMatch->ResultFrom(Manager().CheckForFinish()));
    gameMatch->SaveGame();
    PlayerInfoController::Controller->SetComputerMatch(GameManager::StoredCopy(gameMatch));
    const bool isPlayersTurn = gameMatch->currentColor == PlayerColor();
    ManageOfferDraw(gameMatch->offerDraw && isPlayersTurn);
    ManageInfo(!isPlayersTurn);
    ManageMessage(!isPlayersTurn);
}
