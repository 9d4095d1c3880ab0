/*
 * Plays one basic level and writes its game and its result to the profile under the index read at
 * setup. Retry and next share one path: stop play, reset the manager, tell the GameController,
 * then load this same scene again. Next first moves the profile's level on, because both the
 * manager's Reset and the new scene's setup read the level from there.
 */
#include "Puzzles/Play/LevelBasicGameplayController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void LevelBasicGameplayController::InitialSetup()
{
    playerLevel = Profile().GetPlayerLevel();
    // The manager looks up stored games by its own copy of the index, which starts at 0, so it is
    // set before the base setup runs.
    Manager().playerLevel = playerLevel;
    GameController& blackboard = *GameController::Controller;
    // Opened without a position on the blackboard, it goes on with the level's own.
    if (blackboard.currentFENString.isEmpty())
        blackboard.currentFENString =
            Profile().GetLevelFEN(playerLevel).value_or(blackboard.levelFENs.value(playerLevel));
    levelBottomPanel->RemoveHint();
    PuzzlePlayController::InitialSetup();
}

// The name comes from the match's enemy record, not from the manager's OpponentName. A missing
// record or an empty name shows as the localized guest.
QString LevelBasicGameplayController::EnemyName() const
{
    const PlayerInfo* enemy = Match().GetEnemyInfo(Profile().GetUserAuthId());
    return enemy && !enemy->name.isEmpty() ? enemy->name : Localized("default_guest");
}

void LevelBasicGameplayController::StoreGame(const GameMatchPtr& match, const QString& fen)
{
    Profile().SaveLevelMatch(playerLevel, match, fen);
}

void LevelBasicGameplayController::CountResult(GameMatch& /*match*/, bool isSolved)
{
    if (isSolved)
        Profile().SetLevelBestMoves(playerLevel, gameManager->NumPlayerMoves());
}

void LevelBasicGameplayController::ShowEndButtons(bool isSolved)
{
    if (isSolved)
        levelBottomPanel->ShowShare();
    else
        levelBottomPanel->ShowRetry();
    shareButton->setVisible(isSolved);
}

void LevelBasicGameplayController::ShowResult(GameManager::Result result, bool isStalemate)
{
    resultPanel->Show(result, isStalemate, ResultColors());
    // A stalemate leads to the rating prompt too, whatever result comes with it.
    if (result == GameManager::Result::Win || isStalemate)
        GameController::Controller->ShowRateMyAppLevelBasic();
}

void LevelBasicGameplayController::Reload()
{
    StopPlay();
    HideCanvas();
    SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
}

void LevelBasicGameplayController::SelectRetry()
{
    StopPlay();
    // The reset comes before the reload, so the scene that opens next finds the level's fresh game
    // and not the one that has just ended.
    Manager().Reset();
    GameController::Controller->RetryLevel();
    Reload();
}

void LevelBasicGameplayController::HandleUserDidReset()
{
    SetBackground(CurrentTheme().squareLightColor);
    SelectRetry();
}

void LevelBasicGameplayController::SelectNext()
{
    // Next leads on, as the levels screen's does: opening the same level again would only show it won once more.
    if (!Profile().HasNextLevel(playerLevel)) {
        // After the last level only the alert shows: play is not stopped, and the profile's level
        // and game stay as they are.
        GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("levelbasics_alert"),
                                              Localized("Ok"));
        return;
    }
    StopPlay();
    // Has to precede the reset. From index 4 the profile goes to 5 and Reset starts the position
    // at 5; the other way round it would start level 4 again. This object's own playerLevel stays
    // 4 until the reloaded scene reads the profile.
    Profile().SetPlayerLevel(playerLevel + 1);
    Manager().Reset();
    GameController::Controller->NextLevel();
    Reload();
}

void LevelBasicGameplayController::SelectShare()
{
    // The index counts from 0 and the shared number from 1, so index 0 is shared as level 1.
    GameController::Controller->ShareBasicLevel(playerLevel + 1, gameManager->NumPlayerMoves());
}

void LevelBasicGameplayController::SelectBack()
{
    StopPlay();
    SceneController::Controller->UnloadScene(Scenes::Of(this), 0s);
}
