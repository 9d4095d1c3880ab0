/*
 * Runs the screen on which a position is played against the computer. InitialSetup paints the
 * panels and StartShow replays the last move; from then on each shown move reaches
 * Handle_GameDidFinishMove, which writes it into the record, stores it and, when the record gives
 * the turn to the computer, starts StartBrain. After a delay StartComputer sets off the search,
 * but only if the state at that moment still allows it. The record in Match() and the board in
 * Game are separate sources for whose turn it is, and a hint makes the move handlers return early.
 */
#include "Puzzles/Play/PuzzlePlayController.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/Fen.h"
#include "Localization/LocalizationManager.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

// StartShow waits this long twice, so a game opened on the computer's turn starts its search about
// 1 s after the show begins.
constexpr Seconds kReplayDelay = 500ms;
constexpr Seconds kComputerDelay = 750ms;
constexpr Seconds kUndoLock = 500ms;

} // namespace

void PuzzlePlayController::OnEnable()
{
    Listen(gameManager->PlayerDidFinishMove, [this](const Move& move) { HandlePlayerDidFinishMove(move); });
    Listen(gameManager->GameDidFinishMove,
           [this](const Move& move, const GameMatchPtr& match) { Handle_GameDidFinishMove(move, match); });
    Listen(gameManager->GameDidFinish, [this](GameManager::Result result) { Handle_GameDidFinish(result); });
    Listen(gameManager->DidSelectPiece, [this] { Play(selectPieceClip); });
    Listen(gameManager->DidFinishAnimPiece, [this] { Play(movePieceClip); });
    // The spinner is changed in the next frame, on the main thread, whichever thread the news came from.
    ListenPosted(gameManager->BrainStartThinking, [this] { enemyTopPanel->StartRobotAnim(); });
    ListenPosted(gameManager->BrainStopThinking, [this] { enemyTopPanel->StopRobotAnim(); });
    Listen(menuPanel->UserDidReset, [this] { HandleUserDidReset(); });
}

const Theme& PuzzlePlayController::CurrentTheme() const
{
    return PlayerInfoController::Controller->GetTheme();
}

bool PuzzlePlayController::IsPlayerTurn() const
{
    return Match().IsPlayerTurn(PlayerInfoController::Controller->GetUserAuthId());
}

bool PuzzlePlayController::IsSolved() const
{
    // A stalemate is reported as Draw, so a test for Win alone would leave it unsolved.
    return gameManager->GameResult() == GameManager::Result::Win || gameManager->IsStalemate();
}

bool PuzzlePlayController::HasEnded() const
{
    return gameManager->GameResult() != GameManager::Result::None || gameManager->IsStalemate();
}

ResultPanel::Colors PuzzlePlayController::ResultColors() const
{
    const Theme& theme = CurrentTheme();
    return {theme.playerColor, theme.enemyColor, theme.textColor, theme.squareDarkColor};
}

void PuzzlePlayController::SetBackground(const QColor& color)
{
    if (SceneController::Controller)
        SceneController::Controller->SetBkgColor(color);
}

// Opening.

void PuzzlePlayController::InitialSetup()
{
    GameController::Controller->isEditing = false;
    gameManager->Setup(CurrentTheme(), PlayerColourNames::White);
    // While the computer is to move, taps select nothing, so nothing touches the game while it searches.
    gameManager->canMoveEnemyPieces = false;
    Paint();
    ShowTurnPanel(Game::PlayerToPlay().Colour == gameManager->player->Colour);
    ManageUndoButton();
    levelBottomPanel->ManageButtons(Match().IsFinished());
    // Runs after ManageUndoButton and ManageButtons, so that for an ended game its end buttons and
    // disabled undo have the last word.
    ManageFinishedGame();
    StartRoutine(StartShow());
}

void PuzzlePlayController::Paint()
{
    const Theme& theme = CurrentTheme();
    bkgTop->SetColor(theme.squareLightColor);
    bkgBottom->SetColor(theme.squareLightColor);
    enemyTopPanel->Setup(theme.enemyColor, theme.squareLightColor, theme.textColor);
    enemyTopPanel->SetName(EnemyName());
    levelBottomPanel->Setup(theme.playerColor, theme.squareLightColor, theme.enemyColor);
    levelBottomPanel->SetMoves(gameManager->NumPlayerMoves());
    // A mode without a count to beat returns nothing, and the field is hidden rather than shown as
    // 0.
    if (const std::optional<int> best = BestMoves())
        levelBottomPanel->SetBestMoves(*best);
    else
        levelBottomPanel->HideBestMoves();
    turnsPanel->Setup(theme.enemyColor, theme.playerColor);
    infoPlayerPanel->Setup(theme.playerColor, theme.squareLightColor);
    infoEnemyPanel->Setup(theme.enemyColor, theme.squareLightColor);
    menuPanel->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.textColor);
}

void PuzzlePlayController::ManageUndoButton()
{
    // A take-back removes the computer's reply and the player's move before it, so it is offered
    // only on the player's turn and once the player has moved.
    levelBottomPanel->ManageUndoButton(IsPlayerTurn() && gameManager->NumPlayerMoves() > 0 && !Match().IsFinished());
}

void PuzzlePlayController::ManageFinishedGame()
{
    // A game that ended before opens with its end buttons, and its result is not shown again.
    const bool hasEnded = HasEnded();
    // Any one of these locks the pieces: a completed record, a draw offer, or a result on the
    // board even if the record isn't marked complete.
    gameManager->canMovePieces = !Match().IsCompleted() && !Match().offerDraw && !hasEnded;
    if (!hasEnded)
        return;
    ShowEndButtons(IsSolved());
    levelBottomPanel->DisableUndoButton();
}

Routine PuzzlePlayController::StartShow()
{
    // Read before the first wait, so that what happens during the two waits doesn't change this
    // choice. StartComputer still checks the turn as it stands then.
    const bool wasPlayerTurn = IsPlayerTurn();
    Show();
    enemyTopPanel->PlayShowAnim();
    levelBottomPanel->PlayShowAnim();
    co_await Wait(kReplayDelay);
    gameManager->StartLastMove();
    // The side not to move made the last move, so if the computer is to move, the information goes
    // to the player's panel.
    ManageInfo(Game::PlayerToPlay().Colour != gameManager->player->Colour);
    co_await Wait(kReplayDelay);
    if (!wasPlayerTurn)
        StartComputer();
}

// The moves.

void PuzzlePlayController::HandlePlayerDidFinishMove(const Move& move)
{
    if (IsHinting())
        return;
    const bool isPlayerToMove = Game::PlayerToPlay().Colour == gameManager->player->Colour;
    ShowTurnPanel(isPlayerToMove);
    // The turn line follows the side to move, the information the side that has just moved. After
    // the player's move the line points to the computer while the text appears on the player's
    // panel.
    ManageInfo(move.Piece->Colour() == gameManager->player->Colour);
}

void PuzzlePlayController::Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& match)
{
    // A hint's move is looked at and taken back; the stored game stays as it was before it.
    if (IsHinting() || gameManager->HasStopped())
        return;
    // The move goes into the record before anything else here, because the turn, the result and
    // the stored game are all read from it below.
    match->SetCurrentMove(move, false, match->ResultFrom(gameManager->GameResult()));
    match->SaveGame();
    const bool hasEnded = HasEnded();
    // The flag is set before counting, so one record counts its result only once, even if a
    // further move event arrives for it.
    if (hasEnded && !match->complete) {
        match->complete = true;
        CountResult(*match, IsSolved());
    }
    StoreGame(match, QString::fromStdString(Fen::GetBoardPosition()));
    // The button is released first, then ManageUndoButton decides by turn and move count; for an
    // ended game the disabling below comes last and wins.
    levelBottomPanel->EnableUndoButton();
    ManageUndoButton();
    levelBottomPanel->SetMoves(gameManager->NumPlayerMoves());
    if (hasEnded) {
        ShowEndButtons(IsSolved());
        levelBottomPanel->DisableUndoButton();
    }
    // Reached for an ended game too. If the turn is then the computer's, StartComputer finds the
    // result after the delay and returns without a search.
    ManageBrainTurn(IsPlayerTurn());
}

void PuzzlePlayController::ManageBrainTurn(bool isPlayerTurn)
{
    if (!isPlayerTurn)
        StartRoutine(StartBrain());
}

Routine PuzzlePlayController::StartBrain()
{
    // Nothing is decided before the wait: within these 750 ms play may stop or a hint may begin,
    // so all the checks are in StartComputer.
    co_await Wait(kComputerDelay);
    StartComputer();
}

void PuzzlePlayController::StartComputer()
{
    // Only on the computer's turn in a game without a result, and never over a thought or a hint.
    if (gameManager->HasStopped() || IsHinting() || !GameManager::IsGameFree() || IsPlayerTurn())
        return;
    // IsPlayerTurn above asks the record, this asks the board; the search starts only when both
    // give the turn to the computer.
    if (Game::PlayerToPlay().Colour == gameManager->player->Colour || HasEnded() || Match().IsCompleted())
        return;
    gameManager->ManageDelegates();
    Game::PlayerToPlay().Brain().StartThinking();
    Match().message = MovePack::kNoMessage;
}

void PuzzlePlayController::Handle_GameDidFinish(GameManager::Result result)
{
    if (IsHinting())
        return;
    // Only a draw by stalemate counts as solved; any other draw gets the buttons of an unsolved
    // game.
    const bool isStalemate = result == GameManager::Result::Draw && gameManager->IsStalemate();
    levelBottomPanel->DisableUndoButton();
    ShowEndButtons(result == GameManager::Result::Win || isStalemate);
    ShowResult(result, isStalemate);
}

void PuzzlePlayController::ManageInfo(bool isPlayerInfo)
{
    if (IsHinting())
        return;
    const char* key = gameManager->MatchInfoKey(Match(), true);
    // The key may be null, when there is nothing to tell; the panel then gets an empty text.
    InfoGamePanel::ShowOneOf(isPlayerInfo ? *infoPlayerPanel : *infoEnemyPanel,
                             isPlayerInfo ? *infoEnemyPanel : *infoPlayerPanel, key ? Localized(key) : QString());
}

// Take-back, without limit.

void PuzzlePlayController::SelectUndo()
{
    if (!IsPlayerTurn() || IsHinting() || !GameManager::IsGameFree() || gameManager->HasStopped())
        return;
    // Two moves are taken back in a row below, so a piece still moving or a last move yet to be
    // replayed makes the tap do nothing.
    if (!gameManager->IsBoardAtRest() || gameManager->AwaitsLastMove() || gameManager->NumPlayerMoves() == 0)
        return;
    levelBottomPanel->DisableUndoButton();
    StartRoutine(UndoLock());
    levelBottomPanel->ManageButtons(Match().IsFinished());
    // Twice, for the computer's reply and then the player's own move, so that the player is to
    // move again. With two moves by each side played, one of each remains and the score drops from
    // 2 to 1.
    gameManager->UndoMove();
    gameManager->UndoMove();
    if (Game::MoveNo() == 0)
        Game::MoveRedoList.Clear();
    levelBottomPanel->SetMoves(gameManager->NumPlayerMoves());
    ManageInfo(true);
    Match().SaveGame();
    // The position is read after both take-backs, so the stored FEN and the record saved just
    // above describe the same moment.
    StoreGame(gameManager->gameMatch, QString::fromStdString(Fen::GetBoardPosition()));
}

Routine PuzzlePlayController::UndoLock()
{
    co_await Wait(kUndoLock);
    levelBottomPanel->EnableUndoButton();
    // The count is read again after the lock, since the take-back may have removed the player's
    // only move; the button then has nothing left to undo.
    levelBottomPanel->ManageUndoButton(gameManager->NumPlayerMoves() > 0 && !Match().IsFinished());
}

void PuzzlePlayController::SelectMenu()
{
    if (!GameManager::IsGameFree())
        return;
    // Filled at each opening, because captures and take-backs since the last one change both
    // lists.
    menuPanel->FillCapturedPieces(GameManager::CapturedBy(*gameManager->player),
                                  GameManager::CapturedBy(gameManager->player->OpposingPlayer()));
    ManageMenu();
    menuPanel->Show();
}

void PuzzlePlayController::HideAll()
{
    enemyTopPanel->PlayHideAnim();
    levelBottomPanel->PlayHideAnim();
    infoPlayerPanel->PlayHideAnim();
    infoEnemyPanel->PlayHideAnim();
    menuPanel->Hide();
    Hide();
}
