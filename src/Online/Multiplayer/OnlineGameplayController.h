#pragma once

#include "Match/Gameplay/GameplayController.h"
#include "Online/Multiplayer/OnlineGameManager.h"
#include "Platform/Cloud/CloudDatabase.h"
#include "Shell/Effects/LoadingPanel.h"
#include "Shell/LevelXP/PlayerXPNotification.h"

/// The online game: one move at a time against a player on another device. A confirmed move is written to the
/// database first, and only once written is it committed here; the opponent's moves arrive through the service.
class OnlineGameplayController : public GameplayController {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameplayController::GameplayController;

    Q_INVOKABLE void SelectBack() override;
    Q_INVOKABLE void SelectMenu() override;
    Q_INVOKABLE void SelectSubmit() override;

    SCENE_REF(LoadingPanel, loadingPanel);
    SCENE_REF(PlayerXPNotification, xpNotification);

    /// The points that a completed match earns the player; `numMoves` is the game's full moves.
    static int GetMatchPoints(bool isPlayerWhite, GameMatch::Result result, int numMoves);

protected:
    void OnEnable() override;
    void InitialSetup() override;
    void ResetGameMatch() override;
    void HandleUserDidResign() override;
    void HandleUserDidDelete() override;
    void CompleteMatch() override;
    void Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& gameMatch) override;
    void HandleUserDidAnswerOfferDraw(bool acceptDraw) override;
    void OnLastMoveReplayed() override;

private:
    OnlineGameManager& Manager() const { return *qobject_cast<OnlineGameManager*>(gameManager.data()); }
    static QString OwnId();
    bool IsPlayerWhite() const;

    /// Takes the match to show from the blackboard, or makes a new one.
    void TakeMatch();
    void CreateMatch(const Move& move, int message);
    void UpdateMatch(const GameMatch& gameMatch, const Move& move, bool offerDraw, int message,
                     GameMatch::Result result);
    void HandleUserSendMove();
    /// The match ended under the screen, while a move or an answer was on its way: nothing is offered again.
    void EndQuietly();
    /// The write has failed: the move is still on the board, to be sent again or taken back.
    void HandleSendFailed();
    ::DatabaseReference MatchNode() const;

    void Handle_DidUpdateGameMatch(const GameMatchPtr& gameMatch);
    void Handle_DidSaveUserToken(const QString& userToken);
    /// Plays the match's last move when the committed board lacks it.
    void PlayArrivedMove();
    /// The player's waiting move, when the server already holds it: its answer was lost.
    bool CommitsWaitingMove();
    /// The match names the side to move that the committed board does, after a move that the board lacks: the
    /// player's own move, whose answer was lost, came back with the reply, in a stored game that has it.
    bool IsBehindMatch() const;
    /// The board set up again from the stored game, and its last move played.
    void SetUpAgain();
    /// The match's last move, when the board set up lacks it, is played as the board's first.
    void PlayMissingLastMove();
    /// The board has caught up with the match, so that a result can be judged on it.
    bool IsSettled() const;
    /// The match's result as far as the board bears it out; an agreed draw is not on the board, and a resignation
    /// keeps the result it had.
    GameMatch::Result BorneOutResult() const;
    /// Pieces move only on a match in play without a draw offer to answer.
    void ManageLock();
    void NoteCommitted();
    int GetMatchPoints(bool isPlayerWhite, GameMatch::Result result) const;
    void ManageDelete();
    void ManageXP(int xp) const;
    void ShowLoading() const;
    void HideLoading() const;

    /// The moves of the engine's history that the match has recorded, and the side to move after them.
    int committedMoves_ = 0;
    PlayerColourNames committedToMove_ = PlayerColourNames::White;
    /// The draw offer that went out with the move being committed.
    bool sentOfferDraw_ = false;
    /// A write is under way: no second submit, draw answer or arrived move meanwhile.
    bool isSending_ = false;
    /// The end of the match waits for the board to catch up before it is counted.
    bool completesWhenSettled_ = false;
    /// The stored game that the board was last set up from, which setting it up again would not change.
    std::string setUpFrom_;
};
