#pragma once

#include "Match/Menu/InGameMenu.h"
#include "Match/Menu/ResultPanel.h"
#include "Match/Panels/ComputerTopPanel.h"
#include "Match/Panels/InfoGamePanel.h"
#include "Match/Panels/LevelBottomPanel.h"
#include "Match/Panels/TurnsPanel.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Device/SoundSource.h"
#include "Platform/Scene/Animator.h"
#include "Puzzles/Play/PuzzleGameManager.h"

/// What the screens on which a position is solved against the computer share: the level, the basic level and the
/// challenge. The player has White and moves; 0.75 s after each of the player's moves the computer replies, on its
/// own thread, while taps select nothing. Every move is stored as it is shown, take-backs are unlimited, and the
/// score is the count of the player's moves.
///
/// A mode says what it stores, what its opponent is called, what a solved game counts for and where its buttons go.
class PuzzlePlayController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    // The buttons, bound in the scene.
    Q_INVOKABLE void SelectUndo();
    Q_INVOKABLE void SelectMenu();
    Q_INVOKABLE virtual void SelectBack() = 0;
    Q_INVOKABLE virtual void SelectRetry() = 0;
    Q_INVOKABLE virtual void SelectNext() = 0;
    Q_INVOKABLE virtual void SelectShare() = 0;
    Q_INVOKABLE void HideCanvas() { mainCanvas->setVisible(false); }

    SCENE_REF(Animator, animator);
    SCENE_REF(PuzzleGameManager, gameManager);
    SCENE_REF(ComputerTopPanel, enemyTopPanel);
    SCENE_REF(TurnsPanel, turnsPanel);
    SCENE_REF(InGameMenu, menuPanel);
    SCENE_REF(InfoGamePanel, infoPlayerPanel);
    SCENE_REF(InfoGamePanel, infoEnemyPanel);
    SCENE_REF(ResultPanel, resultPanel);
    SCENE_REF(Picture, bkgTop);
    SCENE_REF(Picture, bkgBottom);
    SCENE_REF(LevelBottomPanel, levelBottomPanel);
    SCENE_REF(QQuickItem, mainCanvas);
    SCENE_REF(SoundSource, audioSource);
    SCENE_VALUE(QString, movePieceClip) = "move";
    SCENE_VALUE(QString, selectPieceClip) = "select";

protected:
    void OnStart() override { InitialSetup(); }
    void OnEnable() override;

    virtual void InitialSetup();
    virtual void HandleUserDidReset() = 0;
    virtual void Show() { animator->Play("Gameplay_Show"); }
    virtual void Hide() { animator->Play("Gameplay_Hide"); }
    virtual void HideAll();

    // What each mode adds.

    /// The opponent's name on the header.
    virtual QString EnemyName() const = 0;
    /// The count to beat, beside the player's, if the mode has one.
    virtual std::optional<int> BestMoves() const = 0;
    /// Keeps the game of the mode and its current position.
    virtual void StoreGame(const GameMatchPtr& match, const QString& fen) = 0;
    /// Once, at the move that gave the game its result, before it is stored: what a solved or lost game counts for,
    /// so that it counts even if the screen is left before the move has been shown.
    virtual void CountResult(GameMatch& /*match*/, bool /*isSolved*/) {}
    /// The buttons for a game with a result: solved (checkmate or stalemate of the computer) or not.
    virtual void ShowEndButtons(bool isSolved) = 0;
    /// The result panel, shown when the last move of the game has been shown.
    virtual void ShowResult(GameManager::Result result, bool isStalemate) = 0;
    virtual void ManageMenu() = 0;
    /// Each move of the hint or of a take-back leaves the stored game alone while this is true.
    virtual bool IsHinting() const { return false; }

    // For the modes.

    GameMatch& Match() const { return *gameManager->gameMatch; }
    const Theme& CurrentTheme() const;
    /// The record says that the player is to move.
    bool IsPlayerTurn() const;
    /// Solved: the computer is checkmated or stalemated.
    bool IsSolved() const;
    /// The game has a result, or the computer is stalemated.
    bool HasEnded() const;
    void ManageInfo(bool isPlayerInfo);
    void ShowTurnPanel(bool isPlayer) { turnsPanel->ShowTurnLine(isPlayer); }
    void ManageFinishedGame();
    /// Ends play here at once: a thought stops without a move and nothing later is shown or stored.
    void StopPlay() { gameManager->Stop(); }
    void Play(const QString& clip) { audioSource->Play(clip); }
    void SetBackground(const QColor& color);
    ResultPanel::Colors ResultColors() const;
    /// The computer's turn, 0.75 s from now, if then it is still its turn and the game has no result.
    void ManageBrainTurn(bool isPlayerTurn);

private:
    void Paint();
    void HandlePlayerDidFinishMove(const Move& move);
    void Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& match);
    void Handle_GameDidFinish(GameManager::Result result);
    void ManageUndoButton();
    Routine StartShow();
    Routine StartBrain();
    void StartComputer();
    Routine UndoLock();
};
