#pragma once

#include "Puzzles/Play/ChallengeGameManager.h"
#include "Puzzles/Play/ChallengePanels.h"
#include "Puzzles/Play/PuzzlePlayController.h"

/// The daily or the weekly challenge: a few attempts for the period, each game that ends uses one, and a solved game
/// that beats the player's best for the period goes to the period's leaderboard.
class ChallengeGameplayController : public PuzzlePlayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PuzzlePlayController::PuzzlePlayController;

    void SelectBack() override;
    void SelectRetry() override;
    void SelectNext() override;
    void SelectShare() override;

    /// Offered once the challenge is solved.
    SCENE_REF(QQuickItem, shareButton);

    ChallengeTimeType challengeType = ChallengeTimeType::Daily;
    QString challengeKey;

protected:
    void InitialSetup() override;
    void HandleUserDidReset() override;
    QString EnemyName() const override { return Manager().OpponentName(); }
    std::optional<int> BestMoves() const override;
    void StoreGame(const GameMatchPtr& match, const QString& fen) override;
    void CountResult(GameMatch& match, bool isSolved) override;
    void ShowEndButtons(bool isSolved) override;
    void ShowResult(GameManager::Result result, bool isStalemate) override;
    void ManageMenu() override { Menu().Manage(CanRetry()); }

private:
    /// Retry would start a fresh game: one with an attempt of its own.
    bool CanRetry() const;
    ChallengeGameManager& Manager() const { return static_cast<ChallengeGameManager&>(*gameManager); }
    ChallengeMenuPanel& Menu() const { return static_cast<ChallengeMenuPanel&>(*menuPanel); }
    ChallengeBottomPanel& Bar() const { return static_cast<ChallengeBottomPanel&>(*levelBottomPanel); }
};
