/*
 * Shows one basic level at a time out of GameController's levelFENs, with the progress kept in the
 * profile. playerLevel is the zero-based index that the position and panel methods work from, so
 * it has to be up to date before they run. OnStart paints and fills the screen, and signals from
 * play, from closing scenes and from the reward video redraw it later.
 */
#include "Puzzles/Levels/LevelsBasicController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/AlertManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr Seconds kLeaveTime = 500ms;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void LevelsBasicController::OnEnable()
{
    // The switch changes only the preview. SelectPlay hands on CurrentPosition() whichever side is
    // showing.
    Listen(stateSwitcherButton->DidSelectLeft, [this] { board->SetupPieces(StartPosition()); });
    Listen(stateSwitcherButton->DidSelectRight, [this] { board->SetupPieces(CurrentPosition()); });
    Listen(Scenes::Unloaded, [this](const Scene&) { HandleSceneUnloaded(); });
    const auto refresh = [this] {
        // The play screen's next has moved the profile on.
        playerLevel = Profile().GetPlayerLevel();
        ManageLevel();
        ShowCurrentState(false);
    };
    Listen(GameController::Controller->UserDidMoveToNextLevel, refresh);
    Listen(GameController::Controller->UserDidRetryLevel, refresh);
    // A rewarded video takes the same path as the next button, so the check for a last level
    // applies to it too.
    Listen(GameController::Controller->DidCompleteVideoUndos, [this](bool hasReward) {
        if (hasReward)
            SelectNext();
    });
}

void LevelsBasicController::OnStart()
{
    Paint();
    stateSwitcherButton->SetTitles(Localized("levels_original"), Localized("levels_current"));
    board->Create(Profile().GetTheme());
    playerLevel = Profile().GetPlayerLevel();
    if (!Profile().GetLevelFEN(playerLevel)) {
        // A stored level past the last position shows nothing.
        if (playerLevel < 0 || playerLevel >= GameController::Controller->levelFENs.size())
            return;
        Profile().SetLevelFEN(StartPosition(), playerLevel);
    }
    ShowLevel();
}

void LevelsBasicController::Paint()
{
    const Theme& theme = Profile().GetTheme();
    levelsBottomPanel->Setup(theme.squareLightColor, theme.squareDarkColor, theme.playerColor, theme.enemyColor);
    levelsTopPanel->Setup(StrengthenedOn(theme.squareLightColor, theme.enemyColor),
                          StrengthenedOn(theme.squareLightColor, theme.playerColor), theme.textColor);
    topBkg->SetColor(theme.squareLightColor);
    bottomBkg->SetColor(theme.squareLightColor);
    loadingText->SetColor(theme.textColor);
    stateSwitcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
}

QString LevelsBasicController::StartPosition() const
{
    // An index outside the list gives an empty string here, not an error.
    return GameController::Controller->levelFENs.value(playerLevel);
}

QString LevelsBasicController::CurrentPosition() const
{
    return Profile().GetLevelFEN(playerLevel).value_or(StartPosition());
}

void LevelsBasicController::ShowLevel()
{
    ManageLevel();
    ShowCurrentState(true);
    Show();
}

void LevelsBasicController::ManageLevel()
{
    const int best = Profile().GetLevelBestMoves(playerLevel);
    // Levels below the profile's current one count as done: with 5 as the current level, 4 offers
    // next and 5 offers skip.
    levelsBottomPanel->Manage(playerLevel < Profile().GetCurrentLevel());
    // Index 0 is shown as level 1. This overload puts the count in the player's own label and
    // shows the laurels when it is above zero.
    levelsTopPanel->ManageLevel(playerLevel + 1, best);
}

void LevelsBasicController::ShowCurrentState(bool slides)
{
    const QString current = CurrentPosition();
    board->SetupPieces(current);
    // The positions are compared as text, so any differing character makes them differ, move
    // counters included.
    stateSwitcherButton->ShowRightWhen(current != StartPosition(), slides);
}

void LevelsBasicController::HandleSceneUnloaded()
{
    // Any scene that unloads raises this signal, so it is ignored unless this screen is now the
    // current one.
    if (!SceneController::Controller->IsCurrentScene(Scenes::Of(this)))
        return;
    ManageLevel();
    ShowCurrentState(false);
    Show();
}

void LevelsBasicController::SelectPlay()
{
    // Set before the scene is loaded, since this is how the position is passed to it.
    GameController::Controller->currentFENString = CurrentPosition();
    QuickHide();
    SceneController::Controller->LoadScene(SceneType::LevelBasicGameplay, 0s);
}

void LevelsBasicController::SelectNext()
{
    if (!Profile().HasNextLevel(playerLevel)) {
        AlertManager::Controller->ShowAlert(canvas, Localized("levelbasics_alert"), Localized("Ok"), [] {});
        return;
    }
    Profile().SetPlayerLevel(playerLevel + 1);
    // Updated before StartPosition() is used below. With the old index, that line would reset the
    // level just left instead of preparing the new one.
    playerLevel = Profile().GetPlayerLevel();
    Profile().SetLevelFEN(StartPosition(), playerLevel);
    ShowLevel();
}

void LevelsBasicController::SelectSkip()
{
    if (!GameController::IsConnected()) {
        GameController::Controller->ShowNoInternetAlert();
        return;
    }
    // Accepting only starts the video. The level changes later, in the DidCompleteVideoUndos
    // listener, and only with a reward.
    AlertManager::Controller->ShowAlert(canvas, Localized("levels_skipvideotitle"), Localized("Ok"),
                                        Localized("Cancel"), [] { GameController::Controller->ShowRewardedAd(); });
}

void LevelsBasicController::SelectBack()
{
    Hide();
    SceneController::Controller->UnloadScene(Scenes::Of(this), kLeaveTime);
}
