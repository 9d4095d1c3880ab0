#pragma once

#include "Learn/BoardEditor/EditorGameManager.h"
#include "Puzzles/Play/PuzzlePlayController.h"
#include "Shell/Effects/LoadingInfoPanel.h"

/// The editor's position played as White against the computer, over the editor. Only a checkmate of the computer
/// can be submitted as a new level, with the player's moves as its target; any other end offers retry alone.
class EditorGameplayController : public PuzzlePlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzlePlayController::PuzzlePlayController;

    Q_INVOKABLE void SelectSubmit();
    void SelectBack() override;
    void SelectRetry() override;
    /// The bar's end-game button is submit here.
    void SelectNext() override { SelectSubmit(); }
    /// Nothing to share: a won position goes to everyone as a level instead.
    void SelectShare() override {}

    SCENE_REF(LoadingInfoPanel, loadingPanel);

protected:
    void InitialSetup() override;
    void HandleUserDidReset() override;
    QString EnemyName() const override;
    std::optional<int> BestMoves() const override { return std::nullopt; }
    /// Nothing is stored: the game lives as long as the screen.
    void StoreGame(const GameMatchPtr& /*match*/, const QString& /*fen*/) override {}
    void CountResult(GameMatch& match, bool isSolved) override;
    void ShowEndButtons(bool isSolved) override;
    void ShowResult(GameManager::Result result, bool isStalemate) override;
    void ManageMenu() override;

private:
    EditorGameManager& Manager() const { return static_cast<EditorGameManager&>(*gameManager); }
    /// Only a checkmate counts: a stalemated computer is a draw here.
    bool IsWon() const { return gameManager->GameResult() == GameManager::Result::Win; }
    void Restart();
    void Leave();
};
