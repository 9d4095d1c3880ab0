/*
 * Runs a game from the editor's position and decides what its end offers. A win records the
 * player's move count and shows the button that submits the position as an online level; another
 * result shows retry. Retrying and leaving both stop play and reset the game first, then one
 * replaces the scene with itself and the other unloads it. The alert and the upload finish later,
 * so their callbacks check that the screen still exists.
 */
#include "Learn/BoardEditor/EditorGameplayController.h"

#include "ChessCore/Game.h"
#include "Localization/LocalizationManager.h"
#include "Match/Menu/LevelMenuPanel.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kUnloadDelay = 500ms;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void EditorGameplayController::InitialSetup()
{
    levelBottomPanel->RemoveHint();
    PuzzlePlayController::InitialSetup();
    GameController::Controller->isEditing = true;
}

QString EditorGameplayController::EnemyName() const
{
    // The guest name covers both a missing enemy record and one with an empty name.
    const PlayerInfo* enemy = Match().GetEnemyInfo(Profile().GetUserAuthId());
    return enemy && !enemy->name.isEmpty() ? enemy->name : Localized("default_guest");
}

void EditorGameplayController::CountResult(GameMatch& /*match*/, bool /*isSolved*/)
{
    // The game's result decides, not the flag passed in, so a draw or a loss leaves the stored
    // best untouched.
    if (IsWon())
        Profile().SetEditorLevelBestMoves(gameManager->NumPlayerMoves());
}

void EditorGameplayController::ShowEndButtons(bool /*isSolved*/)
{
    if (IsWon())
        levelBottomPanel->ShowNext();
    else
        levelBottomPanel->ShowRetry();
}

void EditorGameplayController::ShowResult(GameManager::Result result, bool /*isStalemate*/)
{
    resultPanel->Show(result, ResultColors());
}

void EditorGameplayController::ManageMenu()
{
    // The cast is unchecked: the scene must supply a `LevelMenuPanel` as its `menuPanel`.
    static_cast<LevelMenuPanel&>(*menuPanel).Manage();
}

// Leaving and playing again: the game is never stored, so each opening starts it from the editor's position.

void EditorGameplayController::Restart()
{
    // Play stops before the game beneath it is replaced.
    StopPlay();
    Manager().Reset();
    HideCanvas();
    SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
}

void EditorGameplayController::SelectRetry()
{
    Restart();
}

void EditorGameplayController::HandleUserDidReset()
{
    SetBackground(CurrentTheme().squareLightColor);
    Restart();
}

void EditorGameplayController::Leave()
{
    StopPlay();
    Manager().Reset();
    HideAll();
    // The half-second delay lets the screen stay loaded for a while after `HideAll`. The editor
    // listens for the unload and shows itself again when it is the current scene.
    SceneController::Controller->UnloadScene(Scenes::Of(this), kUnloadDelay);
}

void EditorGameplayController::SelectBack()
{
    // Both sides have moved: there is a game to lose.
    if (Match().IsFinished() || Game::MoveNo() == 0) {
        // With the game over or the move number still 0, the player leaves without being asked.
        Leave();
        return;
    }
    const QPointer<EditorGameplayController> self(this);
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm,
                                          Localized("You'll lose your progress if you back, Do you want back?"),
                                          Localized("Ok"), Localized("Cancel"), [self] {
                                              if (self)
                                                  self->Leave();
                                          });
}

void EditorGameplayController::SelectSubmit()
{
    if (!GameController::IsConnected()) {
        GameController::Controller->ShowNoInternetAlert();
        return;
    }
    loadingPanel->Show(CurrentTheme().playerColor, Localized("editorgameplay_uploading"));
    const PlayerInfo player = Profile().GetPlayerInfo();
    // The level carries the position the game began from, not the one on the board now, and the
    // winning move count as the number to match.
    const LevelOnline level{.FENString = GameController::Controller->currentEditorLevelFENString,
                            .userId = player.userAuthId,
                            .username = player.name,
                            .bestMoves = gameManager->NumPlayerMoves()};
    const QPointer<EditorGameplayController> self(this);
    LevelsOnlineController::Controller->UploadOnlineLevel(level, [self](bool success) {
        if (!self)
            return;
        if (success) {
            // The bar goes with its submit button: a game is submitted once.
            self->loadingPanel->HideDone();
            self->levelBottomPanel->PlayHideAnim();
            return;
        }
        // A failed upload leaves the bar in place, so the player can submit again.
        self->loadingPanel->Hide();
        GameController::Controller->ShowNoInternetAlert();
    });
}
