#pragma once

#include "Match/Menu/LevelMenuPanel.h"
#include "Puzzles/Play/LevelBasicGameManager.h"
#include "Puzzles/Play/PuzzlePlayController.h"

/// One basic level of the course, played over the basic-levels screen: a win keeps its best count, and retry, next
/// and back come back to that screen's level.
class LevelBasicGameplayController : public PuzzlePlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzlePlayController::PuzzlePlayController;

    void SelectBack() override;
    void SelectRetry() override;
    void SelectNext() override;
    void SelectShare() override;

    /// Offered once the level is won.
    SCENE_REF(QQuickItem, shareButton);

    int playerLevel = 0;

protected:
    void InitialSetup() override;
    void HandleUserDidReset() override;
    QString EnemyName() const override;
    std::optional<int> BestMoves() const override { return std::nullopt; }
    void StoreGame(const GameMatchPtr& match, const QString& fen) override;
    void CountResult(GameMatch& match, bool isSolved) override;
    void ShowEndButtons(bool isSolved) override;
    void ShowResult(GameManager::Result result, bool isStalemate) override;
    void ManageMenu() override { static_cast<LevelMenuPanel&>(*menuPanel).Manage(); }

private:
    LevelBasicGameManager& Manager() const { return static_cast<LevelBasicGameManager&>(*gameManager); }
    /// The same scene again, on the basic-levels screen's level.
    void Reload();
};
