/*
 * Runs the play screen of a daily or weekly challenge. InitialSetup takes the challenge from the
 * blackboard, passes it to the manager, menu and bar, and then lets the base class set up the
 * play. At a game's end CountResult uses an attempt and keeps a better score, and the attempts
 * left decide whether a retry is offered. Leaving, retrying and going on each stop the play before
 * the scene is replaced.
 */
#include "Puzzles/Play/ChallengeGameplayController.h"

#include "Foundation/Log.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeLeaderboard.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

void ChallengeGameplayController::InitialSetup()
{
    TakeChallengeFromProfileIfNone();
    GameController& blackboard = *GameController::Controller;
    challengeType = blackboard.challengeType;
    challengeKey = blackboard.challengeKey;
    // Opened without a level on the blackboard, it goes on with the period's own.
    const std::optional<LevelOnline> level =
        blackboard.levelOnline ? blackboard.levelOnline : ChallengeManager::GetChallengeLevelOnline(challengeType);
    // Returns before the base setup, so no game is set up without a level.
    if (!level || level->FENString.isEmpty()) {
        Log::Error("The challenge screen was opened without a challenge.");
        GameController::Controller->ShowDefaultErrorAlert();
        SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
        return;
    }
    // A position already on the blackboard wins, then the stored game's, and last the level's
    // start.
    if (blackboard.currentFENString.isEmpty())
        blackboard.currentFENString = ChallengeManager::GetChallengeFENMatch(challengeType).value_or(level->FENString);
    // Handed over before the base setup, so that the manager's storage methods already work on
    // this challenge.
    Manager().challengeType = challengeType;
    Manager().challengeKey = challengeKey;
    Manager().level = *level;
    Menu().challengeType = challengeType;
    Bar().challengeType = challengeType;
    levelBottomPanel->RemoveHint();
    PuzzlePlayController::InitialSetup();
    // A game that was already over when the screen opened gets its menu set here, with retry only
    // if attempts allow.
    if (HasEnded())
        Menu().Manage(CanRetry());
}

std::optional<int> ChallengeGameplayController::BestMoves() const
{
    const int kept = ChallengeManager::GetChallengeMoves(challengeType, challengeKey);
    // The lower count wins, and 0 means none kept: with a level best of 15, a kept 12 gives 12,
    // while 0 or 20 gives 15.
    return kept != 0 && kept < Manager().level.bestMoves ? kept : Manager().level.bestMoves;
}

void ChallengeGameplayController::StoreGame(const GameMatchPtr& match, const QString& fen)
{
    ChallengeManager::SaveChallengeMatch(challengeType, match, fen);
}

void ChallengeGameplayController::CountResult(GameMatch& /*match*/, bool isSolved)
{
    // Every end of a game uses an attempt. A solved one that beats the kept best is kept and sent, at once.
    ChallengeManager::RemoveChallengeAttempt(challengeType);
    if (!isSolved)
        return;
    const int score = gameManager->NumPlayerMoves();
    const std::optional<ChallengeScoreData> kept = ChallengeManager::GetChallengeScore(challengeType, challengeKey);
    // Only a strictly lower count replaces the kept one, so solving again in the same number of
    // moves sends nothing.
    if (!kept || score < kept->score) {
        if (ChallengeLeaderboard::Manager)
            ChallengeLeaderboard::Manager->SaveChallengeScore(challengeType, challengeKey,
                                                              PlayerInfoController::Controller->GetUsername(), score);
        ChallengeManager::SaveChallengeMoves(challengeType, challengeKey, score, true);
    }
    // Reached only by solved games, whether or not the score was a new best.
    PlayerInfoController::Controller->IncreaseRateCount();
}

void ChallengeGameplayController::ShowEndButtons(bool isSolved)
{
    Menu().Manage(CanRetry());
    Bar().ShowEndGame(false);
    shareButton->setVisible(isSolved);
}

void ChallengeGameplayController::ShowResult(GameManager::Result result, bool isStalemate)
{
    Menu().Manage(CanRetry());
    Bar().ShowEndGame(false);
    resultPanel->ShowChallengeEnd(result, isStalemate, ResultColors());
    // A stalemate leads to the rating prompts just as a win does.
    if (result == GameManager::Result::Win || isStalemate) {
        GameController::Controller->ShowRateMe();
        GameController::Controller->ShowRateMyAppLevel();
    }
}

void ChallengeGameplayController::SelectRetry()
{
    // Checked here too, because a retry after a finished game does not pass through
    // HandleUserDidReset.
    if (ChallengeManager::GetChallengeAttempts(challengeType) <= 0)
        return;
    StopPlay();
    // The level's start is stored too, so that no later game starts from where this one stood.
    Manager().Reset();
    GameController& blackboard = *GameController::Controller;
    // Tells the loading scene to start this same challenge again, with the level left on the
    // blackboard for it.
    blackboard.nextLevelType = GameController::NextType::SameChallenge;
    blackboard.levelOnline = Manager().level;
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::LoadingLevel, Scenes::Of(this));
}

bool ChallengeGameplayController::CanRetry() const
{
    // An unfinished game uses its attempt as it is given up: on the last one, no fresh game could follow.
    return ChallengeManager::GetChallengeAttempts(challengeType) - (Match().complete ? 0 : 1) > 0;
}

void ChallengeGameplayController::HandleUserDidReset()
{
    if (!CanRetry())
        return;
    // A finished game has already paid in CountResult. With two attempts left, giving up an
    // unfinished one leaves one, enough for SelectRetry to go on; with one left, CanRetry has
    // already refused.
    if (!Match().complete)
        ChallengeManager::RemoveChallengeAttempt(challengeType);
    SelectRetry();
}

void ChallengeGameplayController::SelectBack()
{
    // Going back takes no attempt here, unlike a reset in the middle of a game.
    StopPlay();
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::Challenge, Scenes::Of(this));
}

void ChallengeGameplayController::SelectNext()
{
    StopPlay();
    // The blackboard moves on first, because the scene that replaces this one reads its challenge
    // from there.
    GameController::Controller->NextLevel();
    HideCanvas();
    SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
}

void ChallengeGameplayController::SelectShare()
{
    GameController::Controller->ShareChallenge(challengeType, gameManager->NumPlayerMoves());
}
