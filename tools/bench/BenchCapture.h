#pragma once

#include "Match/Gameplay/GameManager.h"

/// Starts from a position in which one capture clears ten pieces off a rank and a file.
class BenchGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    void StartGameMatch(bool isWhite) override;
};

/// Plays that capture on the game's own board and takes it back, over and over, so that something always moves.
class BenchCapture : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void Start() { StartRoutine(CaptureAgain()); }

private:
    void OnStart() override;
    Routine CaptureAgain();

    SCENE_REF(BenchGameManager, manager);
};
