/*
 * Bridges two games: it picks the level to play and then replaces itself with the play scene.
 * OnStart takes the kind of game and the level from GameController and branches to a retry, a
 * search or a challenge. A path that has a level hands its start position to CurrentLevel before
 * calling Play. Without one, a retry turns into a search, while a failed search or a missing
 * challenge ends in unloading this scene.
 */
#include "Puzzles/Levels/LoadingLevelController.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Puzzles/Levels/CurrentLevel.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/AlertManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kLeaveTime = 500ms;

} // namespace

void LoadingLevelController::OnStart()
{
    bkgImage->SetColor(PlayerInfoController::Controller->GetTheme().squareLightColor);
    GameController& blackboard = *GameController::Controller;
    // The level held by GameController takes precedence, and the profile's is used only when there
    // is none.
    levelOnline = blackboard.levelOnline ? blackboard.levelOnline : PlayerInfoController::Controller->GetLevelOnline();
    switch (blackboard.nextLevelType) {
    case GameController::NextType::SameLevel:
        ShowRetryLevelOnline();
        break;
    case GameController::NextType::NextLevel:
        // After level 11 this searches for 12. With no level to count from, the profile's id is
        // used as it is, without adding 1.
        SearchLevelOnline(levelOnline ? levelOnline->levelId + 1 : PlayerInfoController::Controller->GetLevelId());
        break;
    case GameController::NextType::SameChallenge:
        ShowChallenge();
        break;
    }
}

void LoadingLevelController::ShowRetryLevelOnline()
{
    if (!levelOnline) {
        SearchLevelOnline(PlayerInfoController::Controller->GetLevelId());
        return;
    }
    CurrentLevel::Make(*levelOnline);
    // Hands on the level's start and not a saved position, so a retry begins afresh.
    CurrentLevel::HandOn(*levelOnline, levelOnline->FENString);
    Play(SceneType::LevelGameplay);
}

void LoadingLevelController::SearchLevelOnline(int levelId)
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    loadingPanel->Show(theme.playerColor, Localized("levels_search").toUpper());
    LevelsOnlineController::Controller->GetOnlineLevel(
        levelId, [self = QPointer(this)](bool found, const std::optional<LevelOnline>& level) {
            // The answer can arrive after this scene has gone, which leaves the QPointer null.
            if (!self)
                return;
            if (!found) {
                AlertManager::Controller->ShowAlert(
                    self->canvas, Localized("levels_morecoming"), Localized("Ok"), [self] {
                        // Tested again, since the scene may also go while the alert is open.
                        if (self)
                            SceneController::Controller->UnloadScene(Scenes::Of(self), kLeaveTime);
                    });
                return;
            }
            self->loadingPanel->Hide();
            self->levelOnline = level;
            // A found level always comes with its record, so it can be dereferenced here.
            CurrentLevel::Make(*level);
            CurrentLevel::HandOn(*level, level->FENString);
            self->Play(SceneType::LevelGameplay);
        });
}

void LoadingLevelController::Play(SceneType scene)
{
    // Replacing, not loading on top, keeps this scene from lying under the game and reappearing
    // when that closes.
    SceneController::Controller->ReplaceScene(scene, Scenes::Of(this));
}

void LoadingLevelController::ShowChallenge()
{
    GameController& blackboard = *GameController::Controller;
    const ChallengeTimeType type = blackboard.challengeType;
    const std::optional<LevelOnline> level =
        blackboard.levelOnline ? blackboard.levelOnline : ChallengeManager::GetChallengeLevelOnline(type);
    // Checked before anything is reset, so a missing level leaves the challenge's stored progress
    // untouched.
    if (!level) {
        Log::Error("There is no challenge to start again.");
        SceneController::Controller->UnloadScene(Scenes::Of(this), kLeaveTime);
        return;
    }
    levelOnline = level;
    // The reset comes before the two saves, so that what they write is what remains for the new
    // game.
    ChallengeManager::ResetChallenge(type, blackboard.challengeKey);
    ChallengeManager::SaveChallengeLevel(type, *level);
    // A new game always starts from the level's start, even if the last one was left half-played.
    ChallengeManager::SaveChallengeFEN(type, level->FENString);
    CurrentLevel::HandOn(*level, level->FENString);
    Play(SceneType::ChallengeGameplay);
}
