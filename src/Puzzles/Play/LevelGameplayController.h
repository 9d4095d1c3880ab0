/*
 * Adds a hint, a favourite mark and online-level records to the shared puzzle screen, mostly by
 * overriding the base's steps. The level itself lives in the game manager and is read through
 * Level(), so its data means nothing until InitialSetup has stored it there. Two flags follow a
 * hint from the tap to the end of its undo.
 */
#pragma once

#include "Match/Menu/LevelMenuPanel.h"
#include "Puzzles/Levels/FavoriteButton.h"
#include "Puzzles/Play/LevelGameManager.h"
#include "Puzzles/Play/PuzzlePlayController.h"
#include "Shell/Base/SceneType.h"
#include "Shell/Utils/ThemedButtons.h"

/// A puzzle level, solved in as few moves as can be against the computer, with a hint, the next level, sharing and
/// the favourite star.
class LevelGameplayController : public PuzzlePlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzlePlayController::PuzzlePlayController;

    Q_INVOKABLE void SelectHint();
    Q_INVOKABLE void SelectFavorite();
    void SelectBack() override;
    void SelectRetry() override;
    void SelectNext() override;
    void SelectShare() override;

    SCENE_REF(ButtonImage, favoriteButton);
    SCENE_REF(FavoriteButton, favButton);
    /// Offered once the level is solved.
    SCENE_REF(QQuickItem, shareButton);

    // Read from the profile at setup and flipped by SelectFavorite after that.
    bool isFavoriteLevel = false;
    // True from the tap on hint until the undo's animation has ended.
    bool isHint = false;

protected:
    void OnEnable() override;
    void InitialSetup() override;
    void HandleUserDidReset() override;
    QString EnemyName() const override;
    std::optional<int> BestMoves() const override;
    void StoreGame(const GameMatchPtr& match, const QString& fen) override;
    void CountResult(GameMatch& match, bool isSolved) override;
    void ShowEndButtons(bool isSolved) override;
    void ShowResult(GameManager::Result result, bool isStalemate) override;
    void ManageMenu() override { static_cast<LevelMenuPanel&>(*menuPanel).Manage(); }
    bool IsHinting() const override { return isHint; }

private:
    // The cast is unchecked, so the scene has to supply a LevelGameManager.
    LevelGameManager& Manager() const { return static_cast<LevelGameManager&>(*gameManager); }
    const LevelOnline& Level() const { return Manager().level; }
    void PaintFavorite();
    void ManageHintButton();
    void TakeBackHint();
    void EndHint();
    // Takes the id to go on to, one above the level just played.
    void SearchNextLevel(int levelId);
    void Leave(SceneType scene);

    // True from the start of the hint's undo to the end of its animation, and so only within a
    // hint.
    bool isTakingBackHint_ = false;
};
