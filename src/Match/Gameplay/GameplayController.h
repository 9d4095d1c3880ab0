#pragma once

#include "Match/Gameplay/GameManager.h"
#include "Match/Menu/MenuPanel.h"
#include "Match/Menu/ResultPanel.h"
#include "Match/Panels/BrowsingPanel.h"
#include "Match/Panels/EnemyTopPanel.h"
#include "Match/Panels/InfoGamePanel.h"
#include "Match/Panels/MessagePanel.h"
#include "Match/Panels/MessageSelectionPanel.h"
#include "Match/Panels/OfferDrawPanel.h"
#include "Match/Panels/SubmitPanel.h"
#include "Match/Panels/TurnsPanel.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Device/SoundSource.h"
#include "Platform/Scene/Animator.h"

/// The base of the screens on which a whole game is played turn by turn with a submit step: the player moves,
/// confirms the move (with an emoji, if they like), and the mode's manager hands the turn over. It shows the state of
/// the match record, switches between the history and the analysis, and closes, resigns or restarts the match.
///
/// Nothing here reads the game while a brain thinks: what the menu shows then is what was true before the thought.
class GameplayController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    // The buttons, bound in the scene.
    Q_INVOKABLE virtual void SelectBack();
    Q_INVOKABLE virtual void SelectMenu();
    Q_INVOKABLE virtual void SelectSubmit();
    Q_INVOKABLE virtual void SelectReset() {}
    Q_INVOKABLE void SelectUndo();
    Q_INVOKABLE void SelectRedo();
    Q_INVOKABLE void SelectMessage();

    Player* player() const { return gameManager->player; }

    SCENE_REF(GameManager, gameManager);
    SCENE_REF(Animator, animator);
    SCENE_REF(Picture, bkgTop);
    SCENE_REF(Picture, bkgBottom);
    /// The whole screen behind the board, in the app's background colour: the screens below must not show through.
    SCENE_REF(Picture, backdrop);
    SCENE_REF(MessageSelectionPanel, messageSelectionPanel);
    SCENE_REF(EnemyTopPanel, enemyTopPanel);
    SCENE_REF(SubmitPanel, submitPanel);
    SCENE_REF(MessagePanel, messagePanel);
    SCENE_REF(AnalyzePanel, analyzePanel);
    SCENE_REF(HistoryPanel, historyPanel);
    SCENE_REF(OfferDrawPanel, offerDrawPanel);
    SCENE_REF(InfoGamePanel, infoPlayerPanel);
    SCENE_REF(InfoGamePanel, infoEnemyPanel);
    SCENE_REF(TurnsPanel, turnsPanel);
    SCENE_REF(ResultPanel, resultPanel);
    SCENE_REF(MenuPanel, menuPanel);
    SCENE_REF(SoundSource, audioSource);
    SCENE_VALUE(QString, movePieceClip) = "move";
    SCENE_VALUE(QString, selectPieceClip) = "select";

    bool shouldShowInfo = false;
    bool isAnalyzing = false;
    bool isHistorying = false;

protected:
    void OnEnable() override;
    void OnDisable() override {}
    void OnStart() override { InitialSetup(); }
    void OnFrame() override;

    virtual void InitialSetup();
    virtual void Show() { animator->Play("Gameplay_Show"); }
    virtual void Hide() { animator->Play("Gameplay_Hide"); }
    virtual void HideAll();
    virtual void ResetGameMatch() {}
    virtual void HandleUserDidResign();
    virtual void HandleUserDidDelete();
    virtual void HandleUserDidReset();
    virtual void CompleteMatch() {}
    virtual void Handle_GameDidFinish(GameManager::Result result);
    virtual void Handle_GameDidFinishMove(const Move& /*move*/, const GameMatchPtr& /*gameMatch*/) {}
    virtual void HandleUserDidSelectMessage(int message, const QString& image);
    virtual void HandleUserDidAnswerOfferDraw(bool /*acceptDraw*/) {}
    /// The opening's replay of the stored game's last move has started.
    virtual void OnLastMoveReplayed() {}

    void ManageOfferDraw(bool hasOfferDraw);
    void ManageMessage(bool fromPlayer);
    void FirstSetup(const Theme& theme);
    /// Brings the screen in and, half a second later, plays the stored game's last move again.
    void StartShow();
    void ManageFinishedGame();
    void ManageInfo(bool isPlayerInfo);
    void FillCapturedPieces();
    void ShowFirstTurn();
    void ShowSubmit();
    void HideSubmit();
    void ShowPlayerTurn();
    void FinishPlayerTurn();
    void ShowResult(GameManager::Result result);
    void Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor, const QColor& textColor,
               const QString& enemyName);

    bool IsPlayerColor(PlayerColourNames color) const { return player() && player()->Colour == color; }
    PlayerColourNames PlayerColor() const { return player() ? player()->Colour : PlayerColourNames::White; }
    GameMatch& Match() const { return *gameManager->gameMatch; }
    /// Behind the board, and behind the screens.
    void SetBackground(const QColor& color);
    /// Ends play here and takes the screen away, then unloads it after the screens' half second.
    void Leave();
    /// The same, but the scene is loaded afresh: a new game.
    void Restart();

private:
    void HandlePlayerDidFinishMove(const Move& move);
    void HandlePlayerDidUndoMove(const Move& move);
    void HandleUserStartAnalyzing();
    void HandleUserStopAnalyzing();
    void HandleUserStartHistory();
    void HandleUserStopHistory();
    void ManageInfoForLastMove();
    /// What the menu shows of the game, kept while the game is free to read.
    void NoteGame();
    void Play(const QString& clip) { audioSource->Play(clip); }

    std::vector<PieceNames> capturedByPlayer_;
    std::vector<PieceNames> capturedByEnemy_;
    int numPlayerMoves_ = 0;
    /// The last move of the stored game has been played again.
    bool hasReplayed_ = false;
    bool canBrowse_ = true;
};
