/*
 * Plays one puzzle level, records a solved game and leads on to the levels list, the same level or
 * the next. A hint runs as a cycle driven by animation signals: SelectHint starts the strong
 * computer, the end of its move's animation starts the undo, and the end of the undo's animation
 * restores the usual computer and the buttons. While isHint is set, back, retry, reset and next
 * return at once, so the cycle is not cut off halfway. Those ways out all go through Leave, which
 * stops play before the scene is replaced.
 */
#include "Puzzles/Play/LevelGameplayController.h"

#include "ChessCore/AI/Brain.h"
#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void LevelGameplayController::OnEnable()
{
    PuzzlePlayController::OnEnable();
    // Ordinary moves end their animation here as well; only during a hint does that start the
    // undo.
    Listen(gameManager->DidFinishAnimPiece, [this] {
        if (isHint)
            TakeBackHint();
    });
    // Both flags are needed: together they mark the end of the hint's own undo, and an undo made
    // by the player passes by.
    Listen(gameManager->DidFinishAnimUndoPiece, [this] {
        if (isHint && isTakingBackHint_)
            EndHint();
    });
    Listen(gameManager->PlayerDidFinishMove, [this](const Move&) { ManageHintButton(); });
}

void LevelGameplayController::InitialSetup()
{
    // Opened without a level on the blackboard, it goes on with the player's current one.
    GameController& blackboard = *GameController::Controller;
    const std::optional<LevelOnline> level =
        blackboard.levelOnline ? blackboard.levelOnline : Profile().GetLevelOnline();
    // Returns before the base setup, so no game is set up without a position to start from.
    if (!level || level->FENString.isEmpty()) {
        Log::Error("The level screen was opened without a level.");
        GameController::Controller->ShowDefaultErrorAlert();
        SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
        return;
    }
    if (blackboard.currentFENString.isEmpty())
        blackboard.currentFENString = Profile().GetLevelOnlineFENMatch().value_or(level->FENString);
    // The level goes into the manager before the base setup, because the names, the best count and
    // Reset all read it from there.
    Manager().level = *level;
    PuzzlePlayController::InitialSetup();
    isFavoriteLevel = Profile().IsLevelFavorite(Level().levelId);
    PaintFavorite();
    ManageHintButton();
}

QString LevelGameplayController::EnemyName() const
{
    return Level().username.isEmpty() ? QStringLiteral("KREVELON") : Level().username;
}

std::optional<int> LevelGameplayController::BestMoves() const
{
    const int own = Profile().GetLevelMoves(Level().levelId);
    // An own count of 0 means none is kept. With a level best of 5, an own 4 gives 4, while an own
    // 7 or 0 gives 5.
    return own != 0 && own < Level().bestMoves ? own : Level().bestMoves;
}

void LevelGameplayController::StoreGame(const GameMatchPtr& match, const QString& fen)
{
    Profile().SaveLevelOnlineMatch(match, fen);
}

void LevelGameplayController::CountResult(GameMatch& /*match*/, bool isSolved)
{
    if (!isSolved)
        return;
    const int moves = gameManager->NumPlayerMoves();
    Profile().SetLevelMoves(Level().levelId, moves);
    Profile().SetLevelOnlineBestMoves(moves);
    Profile().IncreaseRateCount();
    // The profile is moved on at the solve, not at the tap on next: solving level 12 passes 13
    // even if the player then goes back.
    Profile().SetLevelId(Level().levelId + 1);
}

void LevelGameplayController::ShowEndButtons(bool isSolved)
{
    if (isSolved)
        levelBottomPanel->ShowNext();
    else
        levelBottomPanel->ShowRetry();
    favoriteButton->SetActive(isSolved);
    shareButton->setVisible(isSolved);
}

void LevelGameplayController::ShowResult(GameManager::Result result, bool isStalemate)
{
    resultPanel->Show(result, isStalemate, ResultColors());
    if (result == GameManager::Result::Win || isStalemate) {
        GameController::Controller->ShowRateMe();
        GameController::Controller->ShowRateMyAppLevel();
    }
}

// The hint: the strongest computer plays one move for the player, which is then taken back.

void LevelGameplayController::ManageHintButton()
{
    levelBottomPanel->ManageHintButton(IsPlayerTurn() && !HasEnded());
}

void LevelGameplayController::SelectHint()
{
    // Only on the player's turn, with the board at rest and the game free, and one at a time.
    if (isHint || gameManager->HasStopped() || !GameManager::IsGameFree() || !gameManager->IsBoardAtRest())
        return;
    if (gameManager->AwaitsLastMove() || !IsPlayerTurn() || HasEnded())
        return;
    // Raised before the computer starts thinking, so that the end of its move's animation is taken
    // as the hint's and not as an ordinary move's.
    isHint = true;
    levelBottomPanel->DisableHintButton();
    levelBottomPanel->DisableUndoButton();
    gameManager->canMovePieces = false;
    // The strong computer has to be in place before the player's Brain is asked to think. EndHint
    // calls SetupIA to put the usual one back.
    Game::SetupValtorIA();
    enemyTopPanel->StartRobotAnim(CurrentTheme().playerColor);
    Game::PlayerToPlay().Brain().StartThinking();
}

void LevelGameplayController::TakeBackHint()
{
    // The first call sets the flag and goes on. A further animation end within the same hint finds
    // it set and stops here, so only one move is undone.
    if (std::exchange(isTakingBackHint_, true))
        return;
    gameManager->UndoMove();
    // Neither a redo nor a later move brings it back.
    if (!Game::MoveRedoList.IsEmpty())
        Game::RemoveLastMove();
}

void LevelGameplayController::EndHint()
{
    enemyTopPanel->StopRobotAnim();
    Game::SetupIA();
    // Both flags are down before ManageFinishedGame runs, so IsHinting answers false from here on.
    isHint = false;
    isTakingBackHint_ = false;
    ManageFinishedGame();
    levelBottomPanel->EnableHintButton();
    levelBottomPanel->EnableUndoButton();
    // The general enabling above is narrowed to the position: undo is passed true only on the
    // player's turn with at least one player move made, so a hint taken before the first move
    // passes false.
    levelBottomPanel->ManageUndoButton(IsPlayerTurn() && gameManager->NumPlayerMoves() > 0);
    ManageHintButton();
}

void LevelGameplayController::SelectFavorite()
{
    if (isFavoriteLevel)
        Profile().RemoveLevelFavorite(Level().levelId);
    else
        Profile().SaveLevelFavorite(Level().levelId);
    // The flag is flipped here rather than read back from the profile, and PaintFavorite then
    // draws from it.
    isFavoriteLevel = !isFavoriteLevel;
    PaintFavorite();
}

void LevelGameplayController::PaintFavorite()
{
    const Theme& theme = CurrentTheme();
    favButton->Setup(isFavoriteLevel);
    if (isFavoriteLevel)
        favoriteButton->Setup(theme.squareDarkColor, theme.playerColor);
    else
        favoriteButton->Setup(theme.playerColor, theme.squareLightColor);
}

// Leaving.

void LevelGameplayController::Leave(SceneType scene)
{
    StopPlay();
    Hide();
    SceneController::Controller->ReplaceScene(scene, Scenes::Of(this));
}

void LevelGameplayController::SelectBack()
{
    if (isHint)
        return;
    Leave(SceneType::Levels);
}

void LevelGameplayController::SelectRetry()
{
    if (isHint)
        return;
    // Set before leaving, as the loading scene replaces this one; SearchNextLevel leaves for the
    // same scene with NextLevel instead.
    GameController::Controller->nextLevelType = GameController::NextType::SameLevel;
    GameController::Controller->levelOnline = Level();
    Leave(SceneType::LoadingLevel);
}

void LevelGameplayController::HandleUserDidReset()
{
    if (isHint)
        return;
    // Play stops before the reset swaps the game; Leave will stop it once more. A plain
    // SelectRetry does not reset the manager itself.
    StopPlay();
    Manager().Reset();
    GameController::Controller->RetryLevel();
    SelectRetry();
}

void LevelGameplayController::SelectNext()
{
    if (isHint)
        return;
    SearchNextLevel(Level().levelId + 1);
}

void LevelGameplayController::SearchNextLevel(int levelId)
{
    Hide();
    Profile().SetLevelId(levelId);
    // Without a levels controller this counts as having no more levels, and the alert below is
    // shown.
    if (LevelsOnlineController::Controller && LevelsOnlineController::Controller->HasMoreLevels(levelId)) {
        GameController::Controller->nextLevelType = GameController::NextType::NextLevel;
        // This is still the level just played. What points onward is the NextLevel type and the id
        // stored in the profile above.
        GameController::Controller->levelOnline = Level();
        Leave(SceneType::LoadingLevel);
        return;
    }
    // The alert can be answered after this screen is gone; the QPointer is null by then and the
    // callback does nothing.
    const QPointer<LevelGameplayController> self(this);
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("levels_morecoming"),
                                          Localized("Ok"), [self] {
                                              if (self)
                                                  self->SelectBack();
                                          });
}

void LevelGameplayController::SelectShare()
{
    GameController::Controller->ShareLevel(Level().username, gameManager->NumPlayerMoves());
}
