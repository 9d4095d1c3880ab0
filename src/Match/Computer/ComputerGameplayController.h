#pragma once

#include "Match/Computer/ComputerGameManager.h"
#include "Match/Gameplay/GameplayController.h"
#include "Match/Panels/ComputerTopPanel.h"

/// The game against the computer: the player has White, the board is never turned, and the header's spinner turns
/// while the computer thinks.
class ComputerGameplayController : public GameplayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameplayController::GameplayController;

protected:
    void OnEnable() override;
    void InitialSetup() override;
    void ResetGameMatch() override;
    void SelectMenu() override;
    void Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& gameMatch) override;

private:
    // The scene gives the base a manager and a header of these kinds.
    ComputerGameManager& Manager() const { return *qobject_cast<ComputerGameManager*>(gameManager.data()); }
    ComputerTopPanel& Header() const { return *qobject_cast<ComputerTopPanel*>(enemyTopPanel.data()); }
    void HandleBrainStartThinking();
    void HandleBrainStopThinking();
    /// Once a browsing mode has ended on a game that waits for the computer's reply.
    void ResumeComputer();
    Routine StartComputerAfterOpening();
};
