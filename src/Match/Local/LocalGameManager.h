#pragma once

#include "Match/Gameplay/GameManager.h"

/// The game of two players on one device. There is one such game at a time, stored in the profile: every move is
/// committed and saved the moment it is shown, whichever side made it.
class LocalGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    /// Goes on with the stored game, or starts a new one that is stored at once.
    void StartGameMatch(bool isWhite) override;
    void HandlePlayerDidFinishMove(const Move& move) override;

private:
    void NewGame();
};
