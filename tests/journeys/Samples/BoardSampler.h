#pragma once

#include "Match/Gameplay/GameManager.h"
#include "Platform/Controls/Label.h"
#include "Puzzles/List/FENBoard.h"

/// A game on one device from a chosen position, each move committed the moment it is shown.
class SampleGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    void StartGameMatch(bool isWhite) override;
    void HandlePlayerDidFinishMove(const Move& move) override;

    std::string fen;
    /// A saved game to go on with, in place of the position.
    std::string backup;
};

/// Two players on one device, on positions that show the multi-capture, castling, en passant, promotion and check.
/// It says whose turn it is, and whether the board, once at rest, shows exactly the engine's position.
class BoardSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static const std::vector<std::string>& Positions();

    Q_INVOKABLE void SelectPosition(int index);
    Q_INVOKABLE void SelectUndo() { manager->UndoMove(); }
    Q_INVOKABLE void SelectRedo() { manager->RedoMove(); }
    /// The next theme, for the board and the preview; the position starts again.
    Q_INVOKABLE void SelectNextTheme();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void ShowStatus();

    SCENE_REF(SampleGameManager, manager);
    SCENE_REF(Label, statusLabel);
    SCENE_REF(Label, restLabel);
    SCENE_REF(FENBoard, preview);
    std::optional<GameManager::Result> result_;
};
