#pragma once

#include "Match/Gameplay/GameManager.h"

/// The manager of a position to solve against the computer: the level, the basic level and the challenge. The game
/// is the one stored for it, or a new one from `GameController::currentFENString`, and every move of either side is
/// committed as it is shown.
class PuzzleGameManager : public GameManager {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using GameManager::GameManager;

    void StartGameMatch(bool isWhite) override;
    void HandlePlayerDidFinishMove(const Move& move) override;

    /// Sets up the position and a new record for it; nothing is stored. A position that the engine refuses is logged,
    /// the player is told, and the standard position stands in for it.
    void NewGame(const QString& fenString);
    /// The game again from `fenString`, the level's start position, which is stored as the current position, with
    /// the stored game forgotten.
    void Reset(const QString& fenString);
    /// The computer's name on the record.
    virtual QString OpponentName() const = 0;

protected:
    /// What the mode keeps of its game.
    virtual GameMatchPtr StoredMatch() const = 0;
    virtual void KeepStoredMatchAside(const std::string& fault) = 0;
    virtual void ForgetStoredMatch() = 0;
    virtual void StoreStartPosition(const QString& fenString) = 0;
};
