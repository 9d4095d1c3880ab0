/*
 * Connects the game manager's events and the panels' taps to what a turn-by-turn match screen
 * shows. InitialSetup starts the manager first, then derives the panels from the match record, and
 * StartShow has the last move played after a delay. A finished move reaches
 * HandlePlayerDidFinishMove, which opens the submit step or shows whose turn it is; SelectSubmit
 * commits the move through the manager and SelectUndo takes it back. The flags isAnalyzing and
 * isHistorying steer the handlers, so they change before anything is redrawn. Hooks such as
 * CompleteMatch and ResetGameMatch do nothing here and are left to the game modes.
 */
#include "Match/Gameplay/GameplayController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

#include <cassert>

namespace {

// Time between the start of the hide animations and the unloading of the scene in Leave.
constexpr Seconds kLeaveTime = 500ms;
// Lets the entrance begin before the last move is replayed; browsing stays off until then.
constexpr Seconds kReplayDelay = 500ms;

const Theme& CurrentTheme()
{
    return PlayerInfoController::Controller->GetTheme();
}

} // namespace

void GameplayController::OnEnable()
{
    Listen(gameManager->PlayerDidFinishMove, [this](const Move& move) { HandlePlayerDidFinishMove(move); });
    Listen(gameManager->PlayerDidUndoMove, [this](const Move& move) { HandlePlayerDidUndoMove(move); });
    Listen(gameManager->GameDidFinish, [this](GameManager::Result result) { Handle_GameDidFinish(result); });
    Listen(gameManager->GameDidFinishMove,
           [this](const Move& move, const GameMatchPtr& match) { Handle_GameDidFinishMove(move, match); });
    Listen(gameManager->DidSelectPiece, [this] { Play(selectPieceClip); });
    Listen(gameManager->DidFinishAnimPiece, [this] { Play(movePieceClip); });
    Listen(analyzePanel->UserStartAnalyzing, [this] { HandleUserStartAnalyzing(); });
    Listen(analyzePanel->UserStopAnalyzing, [this] { HandleUserStopAnalyzing(); });
    Listen(historyPanel->UserStartHistory, [this] { HandleUserStartHistory(); });
    Listen(historyPanel->UserStopHistory, [this] { HandleUserStopHistory(); });
    Listen(messageSelectionPanel->UserDidSelectMessage,
           [this](int message, const QString& image) { HandleUserDidSelectMessage(message, image); });
    Listen(offerDrawPanel->UserDidAnswerOfferDraw, [this](bool accept) { HandleUserDidAnswerOfferDraw(accept); });
    // The submit panel keeps the offer, and SelectMenu passes its offerDraw back to the menu, so
    // the menu opens next time knowing what was chosen.
    Listen(menuPanel->UserDidOfferDraw, [this] {
        menuPanel->Hide();
        submitPanel->ManageOfferDraw(true);
    });
    Listen(menuPanel->UserDidCancelOfferDraw, [this] {
        menuPanel->Hide();
        submitPanel->ManageOfferDraw(false);
    });
    Listen(menuPanel->UserDidResign, [this] { HandleUserDidResign(); });
    Listen(menuPanel->UserDidDelete, [this] { HandleUserDidDelete(); });
    Listen(menuPanel->UserDidReset, [this] { HandleUserDidReset(); });
}

void GameplayController::OnFrame()
{
    // The history and the analysis may start only from the game itself: not while a brain thinks on it, and not
    // before a reopened game has played its last move again.
    const bool canBrowse = hasReplayed_ && GameManager::IsGameFree() && !gameManager->HasStopped();
    // canBrowse_ starts true and hasReplayed_ false, so the first frame already switches both
    // start buttons off. After that the panels are told only when the value changes, not on each
    // frame.
    if (canBrowse != canBrowse_) {
        canBrowse_ = canBrowse;
        historyPanel->ManageStartButton(canBrowse);
        analyzePanel->ManageStartButton(canBrowse);
    }
}

void GameplayController::InitialSetup()
{
    const Theme& theme = CurrentTheme();
    // What shows around the board, and turns dark while the history or the analysis is on.
    SetBackground(theme.squareLightColor);
    // Comes before everything that asks for Match() or PlayerColor(): the first dereferences
    // gameMatch, and the second falls back to White while there is no player.
    gameManager->Setup(theme, PlayerColourNames::White);
    // A stored draw offer is put to the player only when they are to move: a White player sees it
    // with White to move, but not with Black to move.
    ManageOfferDraw(Match().offerDraw && Match().currentColor == PlayerColor());
    // The stored message belongs to the side that is not to move. If Black is to move and the
    // player is White, it is the player's own.
    ManageMessage(Match().currentColor != PlayerColor());
    FirstSetup(theme);
    ManageFinishedGame();
    StartShow();
}

void GameplayController::StartShow()
{
    // Fills the menu's figures before the replay starts, so that a menu opened early has something
    // to show.
    NoteGame();
    Show();
    enemyTopPanel->PlayShowAnim();
    analyzePanel->PlayShowAnim();
    historyPanel->PlayShowAnim();
    // hasReplayed_ is set once the replay has been started, not when the piece arrives; OnFrame
    // then allows browsing as soon as the game is free.
    After(kReplayDelay, [this] {
        gameManager->StartLastMove();
        hasReplayed_ = true;
        OnLastMoveReplayed();
    });
}

void GameplayController::FirstSetup(const Theme& theme)
{
    const PlayerInfo* enemy = Match().GetEnemyInfo(PlayerInfoController::Controller->GetUserAuthId());
    // A missing opponent record and an empty name both end in the localized default.
    const QString name = enemy && !enemy->name.isEmpty() ? enemy->name : Localized("default_opponent");
    Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.textColor, name);
    ShowFirstTurn();
}

void GameplayController::Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor,
                               const QColor& textColor, const QString& enemyName)
{
    bkgTop->SetColor(bkgColor);
    bkgBottom->SetColor(bkgColor);
    enemyTopPanel->Setup(enemyColor, bkgColor, textColor);
    analyzePanel->Setup(playerColor, bkgColor);
    historyPanel->Setup(playerColor, bkgColor);
    submitPanel->Setup(playerColor, bkgColor);
    turnsPanel->Setup(enemyColor, playerColor);
    messagePanel->messageIcon->Setup(playerColor, bkgColor);
    messageSelectionPanel->Setup(playerColor, bkgColor);
    infoPlayerPanel->Setup(playerColor, bkgColor);
    infoEnemyPanel->Setup(enemyColor, bkgColor);
    offerDrawPanel->Setup(bkgColor, playerColor, enemyColor);
    enemyTopPanel->SetName(enemyName);
    menuPanel->Setup(playerColor, enemyColor, bkgColor, textColor);
}

void GameplayController::ManageOfferDraw(bool hasOfferDraw)
{
    if (!Match().IsCompleted() && gameManager->GameResult() == GameManager::Result::None && hasOfferDraw)
        offerDrawPanel->PlayShowAnim();
}

void GameplayController::ManageMessage(bool fromPlayer)
{
    // A negative message means that there is none. In each case the other side's message is
    // hidden, so the two sides never show one together.
    const int message = Match().message;
    if (message < 0) {
        messagePanel->PlayHideAnim();
        enemyTopPanel->HideMessage();
    } else if (fromPlayer) {
        messagePanel->ShowMessage(message);
        enemyTopPanel->HideMessage();
    } else {
        enemyTopPanel->ShowMessage(message);
        messagePanel->PlayHideAnim();
    }
}

void GameplayController::ManageFinishedGame()
{
    if (!Match().IsCompleted()) {
        // A pending draw offer locks the pieces even though the game is still running.
        gameManager->canMovePieces = !Match().offerDraw;
        return;
    }
    gameManager->canMovePieces = false;
    turnsPanel->SetActive(false);
    // A match that has ended but is not yet marked complete is completed now, for example when it
    // is reopened; one already marked is not completed again.
    if (!Match().complete)
        CompleteMatch();
}

void GameplayController::ManageInfo(bool isPlayerInfo)
{
    const GameMatch& match = Match();
    const char* key = nullptr;
    bool onPlayerSide = isPlayerInfo;
    if (match.state == GameMatch::State::Resign) {
        // Named by who gave up, not by whose move was last or whether the end has been counted yet: either may be
        // the winner's as well as the loser's.
        onPlayerSide = match.playerResigned;
        key = onPlayerSide ? "gameInfo_myresigned" : "gameInfo_resigned";
    } else if (match.state == GameMatch::State::Finish && !isAnalyzing && !isHistorying) {
        // While browsing, the position on the board need not be the final one, so the result is
        // left out and the draw offer or the check text takes its place.
        key = GameManager::ResultInfoKey(gameManager->GameResult());
    } else if (match.offerDraw) {
        key = "gameInfo_offerDraw";
    } else {
        key = gameManager->CheckInfoKey();
    }
    // With no key an empty text is still passed on instead of returning early, so the panels also
    // hear when there is nothing to say.
    InfoGamePanel::ShowOneOf(onPlayerSide ? *infoPlayerPanel : *infoEnemyPanel,
                             onPlayerSide ? *infoEnemyPanel : *infoPlayerPanel, key ? Localized(key) : QString());
}

void GameplayController::ShowFirstTurn()
{
    // The engine's side to move is used rather than the record's currentColor, which still names
    // the mover while a move waits for its submit.
    turnsPanel->ShowTurnLine(Game::PlayerToPlay().Colour == PlayerColor());
}

// The turn cycle.

void GameplayController::HandlePlayerDidFinishMove(const Move& move)
{
    NoteGame();
    const PlayerColourNames moved = move.Piece->Colour();
    // Updated in every mode, before the early returns for history and analysis.
    ManageInfo(IsPlayerColor(moved));
    if (isHistorying)
        return;
    if (isAnalyzing) {
        turnsPanel->ShowTurnLine(Game::PlayerToPlay().Colour == PlayerColor());
        return;
    }
    // currentColor names the mover until the move is committed, which tells three cases apart. If
    // it is White, a White move is uncommitted and needs the submit step. If it is White and so is
    // the player, a Black move was the opponent's, and the player is next.
    if (moved == Match().currentColor)
        ShowSubmit();
    else if (Match().currentColor == PlayerColor())
        ShowPlayerTurn();
    else
        // The player's own move, committed before the screen was last left, played again: the opponent is to move.
        turnsPanel->ShowTurnLine(false);
}

void GameplayController::HandlePlayerDidUndoMove(const Move& move)
{
    NoteGame();
    // A false flag skips the info for a single undo: it is set here, so the next undo shows it.
    if (shouldShowInfo)
        ManageInfo(IsPlayerColor(move.Piece->Colour()));
    else
        shouldShowInfo = true;
    // Outside analysis the turn line is left to the caller, as in SelectUndo, which sets it
    // through ShowPlayerTurn.
    if (isAnalyzing)
        turnsPanel->ShowTurnLine(Game::PlayerToPlay().Colour == PlayerColor());
}

void GameplayController::ShowSubmit()
{
    submitPanel->PlayShowAnim();
    // Each move starts without a message, so one chosen for a withdrawn move does not go out with
    // the next.
    submitPanel->ResetMessage();
    // Browsing is put away while a move waits for its submit; HideSubmit brings it back.
    analyzePanel->PlayHideAnim();
    historyPanel->PlayHideAnim();
    messagePanel->PlayHideAnim();
}

void GameplayController::HideSubmit()
{
    messageSelectionPanel->Hide();
    submitPanel->PlayHideAnim();
    analyzePanel->PlayShowAnim();
    historyPanel->PlayShowAnim();
}

void GameplayController::FinishPlayerTurn()
{
    HideSubmit();
    turnsPanel->ShowTurnLine(false);
}

void GameplayController::ShowPlayerTurn()
{
    turnsPanel->ShowTurnLine(true);
    analyzePanel->PlayShowAnim();
    historyPanel->PlayShowAnim();
}

void GameplayController::SelectSubmit()
{
    // The message selection closes even when the tap is ignored below.
    messageSelectionPanel->Hide();
    // Once only: the panel takes taps until its slide away has ended.
    if (!submitPanel->IsShown() || !GameManager::IsGameFree() || Game::MoveHistory.IsEmpty())
        return;
    // Written to the record before ChangeTurn hands the turn over, so that the message goes with
    // the move.
    Match().message = submitPanel->message;
    FinishPlayerTurn();
    // Read before ChangeTurn, so that it tells of the submitted piece and not of anything the
    // change sets in motion. If the piece is still on its way, the check at its arrival comes
    // after the commit, and none is needed here.
    const bool hasArrived = !gameManager->isAnimatingPiece;
    // Must come before ChangeTurn: that may start a search, and NoteGame skips a game that is not
    // free.
    NoteGame();
    gameManager->ChangeTurn();
    // The check at the end of the animation ran before the move was committed. A search starts only on a position
    // without a result, so while one runs there is nothing to judge.
    if (hasArrived)
        gameManager->ManageCheckForFinish();
}

void GameplayController::SelectUndo()
{
    if (!submitPanel->IsShown() || !GameManager::IsGameFree())
        return;
    HideSubmit();
    ShowPlayerTurn();
    gameManager->UndoMove();
    // Emptied after the undo, so that SelectRedo cannot bring the withdrawn move back.
    gameManager->ClearAllRedos();
}

void GameplayController::SelectRedo()
{
    if (!GameManager::IsGameFree() || Game::MoveRedoList.IsEmpty())
        return;
    // A redone move is uncommitted again, so the submit step opens for it.
    ShowSubmit();
    gameManager->RedoMove();
}

void GameplayController::SelectMessage()
{
    if (messageSelectionPanel->IsShown())
        messageSelectionPanel->Hide();
    else
        messageSelectionPanel->Show();
}

void GameplayController::HandleUserDidSelectMessage(int message, const QString& image)
{
    submitPanel->SetupMessage(image, message);
}

// Menu, resignation, results.

void GameplayController::NoteGame()
{
    // When the game cannot be read, or the board shows a browsed position, the earlier figures
    // stay. Five captures noted before a search remain five in the menu until the game is noted
    // again.
    if (!GameManager::IsGameFree() || !gameManager->player || isAnalyzing || isHistorying)
        return;
    capturedByPlayer_ = GameManager::CapturedBy(*gameManager->player);
    capturedByEnemy_ = GameManager::CapturedBy(gameManager->player->OpposingPlayer());
    numPlayerMoves_ = gameManager->NumPlayerMoves();
}

void GameplayController::FillCapturedPieces()
{
    NoteGame();
    menuPanel->FillCapturedPieces(capturedByPlayer_, capturedByEnemy_);
}

void GameplayController::SelectMenu()
{
    // Must precede Manage, since it refreshes numPlayerMoves_ as well as the captured pieces.
    FillCapturedPieces();
    menuPanel->Manage(Match().state, submitPanel->offerDraw, Match().currentColor == PlayerColor(), numPlayerMoves_,
                      Match().complete);
    messageSelectionPanel->Hide();
    menuPanel->Show();
}

void GameplayController::HandleUserDidResign()
{
    // The alert may outlive this screen. The QPointer turns null when the controller is deleted,
    // and the answer then does nothing.
    const QPointer<GameplayController> self(this);
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm,
                                          Localized("Do you want resign this game?"), Localized("Ok"),
                                          Localized("Cancel"), [self] {
                                              if (!self)
                                                  return;
                                              // Play stops before the record is reset, so that no
                                              // running turn works on a record that is being
                                              // cleared.
                                              self->gameManager->Stop();
                                              self->ResetGameMatch();
                                              self->Leave();
                                          });
}

void GameplayController::HandleUserDidDelete()
{
    gameManager->Stop();
    ResetGameMatch();
    Leave();
}

void GameplayController::HandleUserDidReset()
{
    gameManager->Stop();
    ResetGameMatch();
    HideAll();
    SetBackground(CurrentTheme().squareLightColor);
    // The scene is loaded again instead of being set up in place, so state such as hasReplayed_
    // starts afresh with a new controller.
    SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
}

void GameplayController::SelectBack()
{
    // No ResetGameMatch here: going back keeps the match record, unlike resigning or deleting.
    gameManager->Stop();
    Leave();
}

void GameplayController::Leave()
{
    HideAll();
    SetBackground(CurrentTheme().squareLightColor);
    // The delay gives the panels time to leave; unloading at once would cut their animations off.
    SceneController::Controller->UnloadScene(Scenes::Of(this), kLeaveTime);
}

void GameplayController::HideAll()
{
    enemyTopPanel->PlayHideAnim();
    analyzePanel->PlayHideAnim();
    historyPanel->PlayHideAnim();
    messagePanel->PlayHideAnim();
    submitPanel->PlayHideAnim();
    messageSelectionPanel->Hide();
    infoPlayerPanel->PlayHideAnim();
    infoEnemyPanel->PlayHideAnim();
    offerDrawPanel->PlayHideAnim();
    menuPanel->Hide();
    Hide();
}

void GameplayController::Handle_GameDidFinish(GameManager::Result result)
{
    // A result reached while browsing is not the match's own, and a completed match does not show
    // its result again. The handlers that stop browsing ask for the check once more after clearing
    // their flag.
    if (isAnalyzing || isHistorying || Match().complete)
        return;
    ShowResult(result);
}

void GameplayController::ShowResult(GameManager::Result result)
{
    const Theme& theme = CurrentTheme();
    resultPanel->Show(result, {theme.playerColor, theme.enemyColor, theme.textColor, theme.squareDarkColor});
    turnsPanel->SetActive(false);
    CompleteMatch();
}

// The history and the analysis.

void GameplayController::ManageInfoForLastMove()
{
    // Before the first move there is no last one, and the info stays as it is.
    if (const Move* last = Game::MoveHistory.Last())
        ManageInfo(IsPlayerColor(last->Piece->Colour()));
}

void GameplayController::SetBackground(const QColor& color)
{
    backdrop->SetColor(color);
    // The scene controller may be absent; the backdrop is coloured all the same.
    if (SceneController::Controller)
        SceneController::Controller->SetBkgColor(color);
}

void GameplayController::HandleUserStartAnalyzing()
{
    // Set before ManageInfoForLastMove, because ManageInfo leaves the final result out while it is
    // on.
    isAnalyzing = true;
    SetBackground(CurrentTheme().squareDarkColor);
    historyPanel->PlayHideAnim();
    messagePanel->PlayHideAnim();
    ManageInfoForLastMove();
}

void GameplayController::HandleUserStopAnalyzing()
{
    // Cleared first, as ManageInfo and Handle_GameDidFinish both read it: a result reported while
    // it was still set would be dropped.
    isAnalyzing = false;
    SetBackground(CurrentTheme().squareLightColor);
    historyPanel->PlayShowAnim();
    ManageMessage(Match().currentColor != PlayerColor());
    // Sets canMovePieces from the record again, whatever browsing made of it.
    ManageFinishedGame();
    ShowFirstTurn();
    ManageInfoForLastMove();
    gameManager->ManageCheckForFinishAtRest();
}

void GameplayController::HandleUserStartHistory()
{
    isHistorying = true;
    SetBackground(CurrentTheme().squareDarkColor);
    analyzePanel->PlayHideAnim();
    messagePanel->PlayHideAnim();
    // HandlePlayerDidFinishMove returns before touching the turn lines in the history, so they are
    // hidden rather than left showing an outdated turn.
    turnsPanel->SetActive(false);
    ManageInfoForLastMove();
}

void GameplayController::HandleUserStopHistory()
{
    isHistorying = false;
    SetBackground(CurrentTheme().squareLightColor);
    analyzePanel->PlayShowAnim();
    ManageMessage(Match().currentColor != PlayerColor());
    ManageFinishedGame();
    // A finished game keeps its turn lines hidden.
    turnsPanel->SetActive(!Match().IsCompleted());
    ManageInfoForLastMove();
    // Comes last, when the flag is cleared and the panels are back, so that a result found now is
    // shown over the restored screen.
    gameManager->ManageCheckForFinishAtRest();
}
