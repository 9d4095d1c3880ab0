#pragma once

#include "Match/Gameplay/GameManager.h"

/// The game against the computer, which always plays Black. The one stored game goes on until the player starts a
/// new one.
class ComputerGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    void StartGameMatch(bool isWhite) override;
    /// Commits the player's move, then lets the computer think, unless the move has ended the game.
    void ChangeTurn() override;
    void NewGame();
    /// The computer's turn, if it is its turn in the game and in the record, and the game has no result.
    void StartComputer();
};
