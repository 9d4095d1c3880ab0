/*
 * Drives the screen of one online match and keeps the board, the match record and the server in
 * step. A player's move waits on the board until SelectSubmit sends it; once it is written,
 * HandleUserSendMove ends the turn and Handle_GameDidFinishMove records the move. What the service
 * reports goes through PlayArrivedMove, which plays it, puts it off or has the board set up again.
 * The committed move count and side to move tell these paths what is waiting and what is new,
 * while isSending_ keeps them from overlapping a write. InitialSetup has to take a match before
 * the rest can work.
 */
#include "Online/Multiplayer/OnlineGameplayController.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Online/Multiplayer/MultiplayerController.h"
#include "Online/User/PlayersController.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/EmojiManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/LevelXP/LevelProgress.h"

#include <cassert>

namespace {

constexpr Seconds kUnloadDelay = 200ms;
// How long a replayed or taken-back move is left to be seen before the board goes on.
constexpr Seconds kReplayShown = 1s;
// 48 hours in milliseconds, 172,800,000; ManageDelete compares a match's age with it.
constexpr qint64 kDeleteAfter = 48LL * 60 * 60 * 1000;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

// Needs a living game controller. TakeMatch, which can do without one, tests the pointer before it
// calls this.
GameController& Blackboard()
{
    return *GameController::Controller;
}

// False for a draw and for None, which CompleteMatch therefore doesn't hold back until the board
// is settled.
bool IsWin(GameMatch::Result result)
{
    return result == GameMatch::Result::WhiteWin || result == GameMatch::Result::BlackWin;
}

} // namespace

void OnlineGameplayController::OnEnable()
{
    // Catching up relies on ExpectCaughtUp, IsCatchingUp and MissingLastMove, which belong to this
    // manager type and not to its base.
    assert(qobject_cast<OnlineGameManager*>(gameManager.data()));
    GameplayController::OnEnable();
    Listen(MultiplayerController::DidUpdateGameMatch,
           [this](const GameMatchPtr& match) { Handle_DidUpdateGameMatch(match); });
    Listen(PlayerInfoController::DidSaveUserToken, [this](const QString& token) { Handle_DidSaveUserToken(token); });
    // The new match gave way to an older one of another player's, which the player joined: that one is shown instead.
    Listen(MultiplayerController::DidReplaceGameMatch, [this](const QString& givenUp, const GameMatchPtr& joined) {
        if (!gameManager->gameMatch || !joined || Match().matchId != givenUp)
            return;
        // The new scene's TakeMatch reads these two fields, so they are set before the scene is
        // replaced.
        Blackboard().currentGameMatch = joined;
        Blackboard().currentGameMatchType = joined->type;
        SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
    });
}

QString OnlineGameplayController::OwnId()
{
    return Profile().GetUserAuthId();
}

bool OnlineGameplayController::IsPlayerWhite() const
{
    // The sides follow from ids, not names: whoever creates a match is entered as White in
    // TakeMatch, and anyone else on this screen plays Black.
    return Match().whiteInfo.userAuthId == OwnId();
}

// Set-up.

void OnlineGameplayController::InitialSetup()
{
    const Theme& theme = Profile().GetTheme();
    SetBackground(theme.squareLightColor);
    xpNotification->SetupColor(theme.textColor, theme.playerColor, theme.squareDarkColor, theme.squareDarkColor);
    // Nearly everything below reads Match(), the player's side included, so the match is taken
    // before the board is set up.
    TakeMatch();
    const PlayerColourNames color = IsPlayerWhite() ? PlayerColourNames::White : PlayerColourNames::Black;
    gameManager->Setup(theme, color);
    // The save and the move count are noted before a missing last move is queued. That move then
    // counts as new when it finishes and is recorded like an arrival.
    setUpFrom_ = Match().xmlGame;
    NoteCommitted();
    PlayMissingLastMove();
    // An offer is put to the player only when it is the player's turn; with the opponent to move,
    // the same flag is the player's own offer.
    ManageOfferDraw(Match().offerDraw && Match().currentColor == PlayerColor());
    ManageMessage(Match().currentColor != PlayerColor());
    FirstSetup(theme);
    loadingPanel->Setup(theme.playerColor, theme.squareLightColor);
    ManageFinishedGame();
    ManageLock();
    StartShow();
}

void OnlineGameplayController::TakeMatch()
{
    GameMatchPtr match = GameController::Controller ? Blackboard().currentGameMatch : nullptr;
    // A stored match has an id even when its creator had no name yet.
    if (match && (!match->whiteInfo.name.isEmpty() || !match->matchId.isEmpty())) {
        // The service's own copy, so that what it hears is what this screen shows.
        if (const GameMatchPtr stored = Profile().GetOnlineMatch(match->matchId); stored && !match->matchId.isEmpty())
            match = stored;
        gameManager->gameMatch = match;
        return;
    }
    // Nothing usable was handed over, so a match is begun with the player as White. It has no id
    // until its first move is sent.
    auto created = std::make_shared<GameMatch>();
    created->type = GameController::Controller ? Blackboard().currentGameMatchType : GameMatch::Type::Classic;
    created->whiteInfo = Profile().GetPlayerInfo();
    if (GameController::Controller && Blackboard().friendInfo) {
        created->blackInfo = *Blackboard().friendInfo;
        created->isPrivate = true;
        // The friend is used up here; left in place, the next new match would be private with the
        // same opponent.
        Blackboard().friendInfo.reset();
    }
    gameManager->gameMatch = created;
}

// Marks the board as it stands as agreed with the match. With 12 moves committed, a history of 13
// means that one move waits to be sent, and a match whose side to move differs from
// committedToMove_ holds something new.
void OnlineGameplayController::NoteCommitted()
{
    committedMoves_ = Game::MoveHistory.Count();
    committedToMove_ = Game::PlayerToPlay().Colour;
    Log::Debug(QString("Committed %1 moves of match %2, whose last is %3")
                   .arg(committedMoves_)
                   .arg(Match().matchId, Match().currentMove)
                   .toStdString());
}

void OnlineGameplayController::ManageLock()
{
    const GameMatch& match = Match();
    // Pieces stay put once the match is over, while an offer awaits the player's answer, and while
    // history is being viewed. Call this again after changing any of the three.
    gameManager->canMovePieces =
        !match.IsCompleted() && !(match.offerDraw && match.currentColor == PlayerColor()) && !isHistorying;
}

void OnlineGameplayController::ResetGameMatch()
{
    Profile().ResetOnlineMatch(Match().matchId);
}

void OnlineGameplayController::OnLastMoveReplayed()
{
    // Whatever arrived during the opening is played once the replayed move has been shown.
    After(kReplayShown, [this] {
        // The arrived move goes first because CompleteMatch judges a win on the board; if that
        // move is still under way, completion stays put off until it is recorded.
        PlayArrivedMove();
        if (completesWhenSettled_)
            CompleteMatch();
    });
}

// Submitting.

void OnlineGameplayController::SelectSubmit()
{
    messageSelectionPanel->Hide();
    // A match that ended under the open screen sends nothing more.
    if (isSending_ || !submitPanel->IsShown() || !GameManager::IsGameFree() || Match().IsCompleted())
        return;
    if (!GameController::IsConnected()) {
        GameController::Controller->ShowNoInternetAlert();
        return;
    }
    // The last move may be missing or the opponent's, and then there is nothing of the player's to
    // send.
    const Move* last = gameManager->GetPlayerMove();
    if (!last || last->Piece->Colour() != PlayerColor())
        return;
    if (IsBehindMatch()) {
        // The board lacks moves that the match has: the move would answer one that is no longer the last.
        HideSubmit();
        return PlayArrivedMove();
    }
    const Move move = *last;
    submitPanel->PlayHideAnim();
    ShowLoading();
    Match().message = submitPanel->message;
    // No move in the match yet means that the server has no node for it, so this first move
    // creates the node instead of updating it.
    if (Match().currentMove.isEmpty()) {
        CreateMatch(move, Match().message);
        return;
    }
    // The result is judged on the board, where the waiting move has already been made, so a
    // finishing move is sent together with its outcome.
    UpdateMatch(Match(), move, submitPanel->offerDraw, Match().message, Match().ResultFrom(gameManager->GameResult()));
    ++Blackboard().movesToRate;
    Blackboard().ShowRateMyApp();
}

::DatabaseReference OnlineGameplayController::MatchNode() const
{
    // Private matches are kept under the invited player's id and the others under their type.
    // CreateMatch makes its key by the same test, and the two have to agree or later moves would
    // go to another place.
    const GameMatch& match = Match();
    return match.isPrivate && match.blackInfo
               ? MultiplayerController::DatabasePrivateReference(match.blackInfo->userAuthId)
               : MultiplayerController::DatabaseReference(match.type);
}

void OnlineGameplayController::CreateMatch(const Move& move, int message)
{
    MultiplayerController* service = MultiplayerController::Controller;
    GameMatch& match = Match();
    const bool isPrivate = match.isPrivate && match.blackInfo;
    const QString joinerId = isPrivate ? match.blackInfo->userAuthId : QString();
    const QString matchId = !service    ? QString()
                            : isPrivate ? service->GetMatchKey(joinerId)
                                        : service->GetMatchKey(match.type);
    // A missing service and a refused key both end here, before the match has been given an id, so
    // the next submit tries to create it again.
    if (matchId.isEmpty())
        return HandleSendFailed();
    match.matchId = matchId;
    GameMatchData data = match.GetGameMatchData();
    // The move goes into separate data, not into the match. The match changes only when the move
    // is recorded after a successful write, so a failure leaves its last move as it was.
    data.SetCurrentMove(move, false, message, GameMatch::Result::None);
    if (isPrivate)
        data.state = GameMatch::State::Joined;
    // Kept for the answer, so that the stored match carries the same time as the move that was
    // sent.
    const qint64 moveTime = data.currentMove.timestamp;
    isSending_ = true;
    // The answer may come after the screen is gone; the guarded pointer is then null and the
    // callback does nothing.
    const QPointer<OnlineGameplayController> self(this);
    service->CreateMatch(
        MatchNode(), matchId, joinerId, data, isPrivate, match.type,
        [self, moveTime, isPrivate](bool written) {
            if (!self)
                return;
            self->isSending_ = false;
            self->HideLoading();
            if (!written) {
                // The id was set ahead of the write and is withdrawn, so that the match counts as
                // not stored and a new try asks for a new key.
                self->Match().matchId.clear();
                return self->HandleSendFailed();
            }
            self->HandleUserSendMove();
            self->Match().timestamp = moveTime;
            Profile().SaveOnlineMatch(self->gameManager->gameMatch, self->Match().xmlGame, isPrivate);
        },
        Game::GameBackup());
}

void OnlineGameplayController::UpdateMatch(const GameMatch& gameMatch, const Move& move, bool offerDraw, int message,
                                           GameMatch::Result result)
{
    MultiplayerController* service = MultiplayerController::Controller;
    if (!service)
        return HandleSendFailed();
    GameMatchData data = gameMatch.GetGameMatchData();
    // As in CreateMatch, the move is put into separate data, and the match keeps its last recorded
    // move until the write succeeds.
    data.SetCurrentMove(move, offerDraw, message, result);
    isSending_ = true;
    const QPointer<OnlineGameplayController> self(this);
    service->UploadMove(
        MatchNode(), gameMatch.matchId, data.currentMove,
        [self](bool written) {
            if (!self)
                return;
            // Cleared before the outcome is handled: PlayArrivedMove and CommitsWaitingMove both
            // give up at once while a send is marked as running.
            self->isSending_ = false;
            self->HideLoading();
            // A refused write is read in this order: the match has ended meanwhile; the server
            // holds something newer, which is played; or nothing has changed, and it is a plain
            // failure that gives the move back to the player. Testing for failure first would
            // offer to resend a move that the match can no longer take.
            if (written)
                self->HandleUserSendMove();
            else if (self->Match().IsCompleted())
                self->EndQuietly();
            else if (self->Match().currentColor != self->committedToMove_ || self->IsBehindMatch())
                self->PlayArrivedMove(); // what the server holds instead is played
            else
                self->HandleSendFailed();
        },
        gameMatch.isPrivate, Game::GameBackup());
}

// Ends the player's turn once the server holds the move, whether the write was confirmed or
// CommitsWaitingMove found the move there.
void OnlineGameplayController::HandleUserSendMove()
{
    // A move in place of an answer declines the opponent's offer, as the move sent says.
    if (Match().offerDraw && Match().currentColor == PlayerColor())
        Match().offerDraw = false;
    FinishPlayerTurn();
    // The next line resets the panel's offer, yet Handle_GameDidFinishMove still has to record it.
    // This flag carries the offer across the change of turn and is dropped right after, so that it
    // can't stick to a later move.
    sentOfferDraw_ = submitPanel->offerDraw;
    submitPanel->ManageOfferDraw(false);
    gameManager->ChangeTurn();
    sentOfferDraw_ = false;
    gameManager->ManageCheckForFinish();
}

void OnlineGameplayController::EndQuietly()
{
    // The move that waited is not the match's: the board shows the match as it ended.
    const bool waits = submitPanel->IsShown();
    // The panel's state is read before it is hidden, since it tells whether a move of the player's
    // was waiting.
    HideSubmit();
    offerDrawPanel->PlayHideAnim();
    // Exactly one move above the committed count is the waiting one: 13 on the board against 12
    // committed. At 12 there is nothing to take back, and undoing would remove a move of the
    // match.
    if (waits && Game::MoveHistory.Count() == committedMoves_ + 1 && GameManager::IsGameFree()) {
        gameManager->UndoMove();
        // Otherwise the move taken back could still be redone on a match that is over.
        gameManager->ClearAllRedos();
    }
    ManageFinishedGame();
    ManageLock();
}

void OnlineGameplayController::HandleSendFailed()
{
    GameController::Controller->ShowDefaultErrorAlert();
    // The move stays on the board and waits in the panel, with the emoji that was chosen for it.
    const int message = submitPanel->message;
    // The emoji's number is read before the panel is shown again and put back afterwards; a
    // negative number means that none was chosen.
    ShowSubmit();
    if (message >= 0)
        submitPanel->SetupMessage(EmojiManager::GetEmojiSprite(message), message);
}

// Recognises a waiting move that the server took although its answer never came. True means that
// the turn has been ended here and the caller has nothing left to play.
bool OnlineGameplayController::CommitsWaitingMove()
{
    if (isSending_ || !GameManager::IsGameFree() || Game::MoveHistory.Count() != committedMoves_ + 1)
        return false;
    const Move* waiting = gameManager->GetPlayerMove();
    const GameMatch& match = Match();
    // Both signs are needed: the match has passed the turn to the opponent, and the first word of
    // its last move is the waiting move. A different move there is left to PlayArrivedMove, which
    // lets the waiting one give way.
    if (!waiting || waiting->Piece->Colour() != PlayerColor() || match.currentColor == PlayerColor() ||
        match.currentMove.section(' ', 0, 1) != GameMatch::StringFromMove(*waiting, MovePack::kNoMessage))
        return false;
    Log::Info("A move whose answer was lost is on the server: it is committed");
    HandleUserSendMove();
    return true;
}

// Recording.

GameMatch::Result OnlineGameplayController::BorneOutResult() const
{
    const GameMatch& match = Match();
    if (match.state == GameMatch::State::Resign)
        return match.result;
    const GameMatch::Result onBoard = match.ResultFrom(gameManager->GameResult());
    if (onBoard != GameMatch::Result::None)
        return onBoard;
    return match.state == GameMatch::State::Finish && match.result == GameMatch::Result::Draw ? GameMatch::Result::Draw
                                                                                              : GameMatch::Result::None;
}

void OnlineGameplayController::Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& /*gameMatch*/)
{
    // Moves made while analysing or looking through history are not moves of the match, and a
    // stopped screen records nothing more.
    if (isAnalyzing || isHistorying || gameManager->HasStopped())
        return;
    shouldShowInfo = true;
    GameMatch& match = Match();
    // The player's own move caught up with while the opponent's reply came: the match keeps the reply, played next.
    const bool isOvertaken = Manager().IsCatchingUp() && match.currentColor == move.Piece->Colour();
    if (isOvertaken)
        Log::Info("The reply came while the player's own move was caught up with: it is played next");
    // The offer may stand in the match, in the panel, or in sentOfferDraw_ when the panel has just
    // been reset by the send.
    const bool offerDraw = match.offerDraw || submitPanel->offerDraw || sentOfferDraw_;
    if (!isOvertaken)
        match.SetCurrentMove(move, offerDraw, BorneOutResult());
    // The board is saved even when the reply has overtaken the move: the saved game then holds the
    // player's move while the match's last move is the reply.
    match.SaveGame();
    Profile().SaveOnlineMatch(gameManager->gameMatch, match.xmlGame, match.isPrivate);
    if (const GameMatchPtr stored = Profile().GetOnlineMatch(match.matchId); stored && stored != gameManager->gameMatch)
        gameManager->gameMatch = stored;
    // From here on the move is part of the committed board. The checks below compare the match
    // with this new count and side.
    NoteCommitted();
    // Match() is asked again because the stored copy may just have taken the manager's place; the
    // reference named match still means the earlier object.
    const bool isPlayersTurn = Match().currentColor == PlayerColor();
    ManageOfferDraw(Match().offerDraw && isPlayersTurn);
    ManageInfo(!isPlayersTurn);
    ManageMessage(!isPlayersTurn);
    ManageLock();
    // Something that arrived while this move was on its way is played next.
    if (Match().currentColor != committedToMove_)
        After(kReplayShown, [this] { PlayArrivedMove(); });
    // Tried after NoteCommitted, since IsSettled wants the board's move count to equal the
    // committed one.
    if (completesWhenSettled_)
        CompleteMatch();
}

// Arrivals.

void OnlineGameplayController::Handle_DidUpdateGameMatch(const GameMatchPtr& gameMatch)
{
    // Listening starts as the screen is enabled, a frame before its set-up, which reads the stored match as it is then.
    if (!gameManager->gameMatch)
        return;
    const PlayerInfo* enemy = Match().GetEnemyInfo(OwnId());
    // The name is refreshed on every update, even one without a match, as the opponent may join or
    // become known at any time.
    enemyTopPanel->SetName(enemy && !enemy->name.isEmpty() ? enemy->name : Localized("default_opponent"));
    if (!gameMatch)
        return;
    // Ids are compared only when there is one; two matches not yet stored would otherwise pass for
    // the same match.
    const bool isOwn = !Match().matchId.isEmpty() && gameMatch->matchId == Match().matchId;
    // The reported object becomes the shown one, so that later changes to it are seen here without
    // copying.
    if (isOwn && gameMatch != gameManager->gameMatch)
        gameManager->gameMatch = gameMatch;
    // A differing side to move shows one new move; IsBehindMatch finds the case where an even
    // number were missed and the side is the same again.
    if (isOwn && (gameMatch->currentColor != committedToMove_ || IsBehindMatch())) {
        PlayArrivedMove();
    } else if (gameMatch->IsCompleted()) {
        ShowLoading();
        analyzePanel->CancelAnalyzing();
        historyPanel->CancelHistory();
        ManageInfo(gameMatch->currentColor == PlayerColor());
        HideLoading();
    }
    // An end that the other device or the sweep decided shows at once, and is counted here once.
    if (isOwn && Match().IsCompleted() && !isSending_)
        EndQuietly();
}

// True when the board shows just the committed moves and nothing is on its way. A move waiting to
// be sent makes it false, so a win is not judged on a position that the match doesn't have.
bool OnlineGameplayController::IsSettled() const
{
    return GameManager::IsGameFree() && !gameManager->pendingMove && !gameManager->AwaitsLastMove() && !isAnalyzing &&
           !isHistorying && Game::MoveHistory.Count() == committedMoves_;
}

void OnlineGameplayController::PlayArrivedMove()
{
    const GameMatch& match = Match();
    // A match resigned here takes no move; one finished still shows the move that ended it.
    if (match.state == GameMatch::State::Resign)
        return;
    // Only a move that the committed board lacks: the match says its side moved, which is to move there. Mostly the
    // opponent's; the player's own when its write landed and its answer was lost.
    // Until the board has shown its start, a move played now would be taken for the last move, to take back and
    // show again; the replay plays what arrived meanwhile. A move played and not yet shown is not yet committed, and
    // would look like a waiting move to give way: its commit looks again.
    if (isSending_ || (match.currentColor == committedToMove_ && !IsBehindMatch()) || gameManager->isStartMove ||
        gameManager->HasUnshownChange() || gameManager->pendingMove || gameManager->AwaitsLastMove() ||
        !GameManager::IsGameFree() || gameManager->HasStopped()) {
        Log::Debug(QString("Nothing arrived to play on %1 moves (sending %2, pending %3, awaiting %4, free %5): %6")
                       .arg(committedMoves_)
                       .arg(isSending_)
                       .arg(gameManager->pendingMove.has_value())
                       .arg(gameManager->AwaitsLastMove())
                       .arg(GameManager::IsGameFree() && !gameManager->isStartMove && !gameManager->HasUnshownChange())
                       .arg(match.currentMove)
                       .toStdString());
        return;
    }
    // The order matters. A board too far behind is set up again, as one move can't mend it; a
    // waiting move that the server already has is committed; only then is a waiting move taken
    // back as a different one. Undoing first would throw away a move that had in fact been
    // accepted.
    if (IsBehindMatch())
        return SetUpAgain();
    if (CommitsWaitingMove())
        return;
    if (Game::MoveHistory.Count() == committedMoves_ + 1 && !isAnalyzing && !isHistorying) {
        // A waiting move that the server does not hold gives way to the one that it does.
        HideSubmit();
        gameManager->UndoMove();
        gameManager->ClearAllRedos();
        // The arrived move is not played in the same step; this method runs again once the undo
        // has had time to show, and checks everything anew.
        After(kReplayShown, [this] { PlayArrivedMove(); });
        return;
    }
    ShowLoading();
    analyzePanel->CancelAnalyzing();
    historyPanel->CancelHistory();
    // The move fits only the committed position, so the board must be back there once analysis and
    // history are cancelled. If it isn't, nothing is played.
    if (Game::MoveHistory.Count() == committedMoves_ && Game::PlayerToPlay().Colour == committedToMove_) {
        const std::optional<Move> move = GameMatch::MoveFromString(match.currentMove);
        if (move && move->Piece->Colour() == committedToMove_) {
            // The note has to be left before the move runs, because the manager looks for it when
            // the move finishes.
            if (committedToMove_ == PlayerColor())
                Manager().ExpectCaughtUp(*move);
            gameManager->RunMove(*move);
        } else {
            Log::Warning("An arrived move is not played: " + match.currentMove.toStdString());
        }
    }
    HideLoading();
}

// Finds a gap that the side to move can't show. With 12 moves committed and 14 in the match, the
// same side is to move in both, but the match's last move is not the board's twelfth. It answers
// false while the board is in motion, since the comparison would mean nothing then.
bool OnlineGameplayController::IsBehindMatch() const
{
    const GameMatch& match = Match();
    // A save that the board was already set up from would only give the same board, so it is not
    // tried again. The tests on the count keep the index below within the history.
    if (match.currentColor != committedToMove_ || match.currentMove.isEmpty() || match.xmlGame == setUpFrom_ ||
        committedMoves_ == 0 || committedMoves_ > Game::MoveHistory.Count() || gameManager->isStartMove ||
        gameManager->HasUnshownChange() || gameManager->pendingMove || gameManager->AwaitsLastMove() || isAnalyzing ||
        isHistorying)
        return false;
    // Index 11 is the last of 12 committed moves; a move waiting on top of them is left out of the
    // comparison.
    return GameMatch::StringFromMove(Game::MoveHistory.Item(committedMoves_ - 1), MovePack::kNoMessage) !=
           match.currentMove.section(' ', 0, 1);
}

// Repeats the board part of InitialSetup in the same order: set up, note the save, commit, queue
// the missing move. Noting the save keeps IsBehindMatch from asking for the same set-up over and
// over.
void OnlineGameplayController::SetUpAgain()
{
    Log::Info("The match is more than a move ahead of the board, which is set up again from the stored game");
    HideSubmit();
    gameManager->ResetSetup(Profile().GetTheme(), PlayerColor());
    setUpFrom_ = Match().xmlGame;
    NoteCommitted();
    PlayMissingLastMove();
    ManageLock();
    After(kReplayShown, [this] {
        gameManager->StartLastMove();
        // Anything that arrived while the board was being set up is picked up here, as after the
        // opening.
        OnLastMoveReplayed();
    });
}

// Queues the move that the saved game lacks instead of playing it, to be shown with the replay.
// Call it after NoteCommitted, or the move would not stand out as new.
void OnlineGameplayController::PlayMissingLastMove()
{
    const std::optional<Move> missing = Manager().MissingLastMove();
    if (!missing)
        return;
    gameManager->pendingMove = *missing;
    if (missing->Piece->Colour() == PlayerColor())
        Manager().ExpectCaughtUp(*missing);
}

// The menu, resignation and deletion.

void OnlineGameplayController::SelectMenu()
{
    FillCapturedPieces();
    // Moves are counted only while the engine is free; until then the menu is given 0.
    const int numMoves = GameManager::IsGameFree() ? gameManager->NumPlayerMoves() : 0;
    // A joiner's copy, and a friendly match's creator's, keep Created though both players are there, which would
    // leave them no draw to offer.
    const GameMatch& match = Match();
    const GameMatch::State state =
        match.state == GameMatch::State::Created && match.HasJoiner() ? GameMatch::State::Joined : match.state;
    menuPanel->Manage(state, submitPanel->offerDraw, match.currentColor == PlayerColor(), numMoves, match.complete);
    ManageDelete();
    messageSelectionPanel->Hide();
    menuPanel->Show();
}

void OnlineGameplayController::ManageDelete()
{
    // The age must exceed the limit: a match last stamped 49 hours ago can be deleted, one of
    // exactly 48 hours can't yet.
    if (DateHelper::Timestamp() - Match().timestamp > kDeleteAfter)
        menuPanel->ShowDelete();
}

void OnlineGameplayController::HandleUserDidResign()
{
    const QPointer<OnlineGameplayController> self(this);
    Blackboard().ShowAlert(GameController::AlertType::Confirm, Localized("Do you want resign this game?"),
                           Localized("Ok"), Localized("Cancel"), [self] {
                               // Asked again on confirmation, because the match may have ended
                               // while the alert was open, and that end must stand.
                               if (!self || self->Match().IsCompleted())
                                   return;
                               GameMatch& match = self->Match();
                               match.state = GameMatch::State::Resign;
                               match.playerResigned = true;
                               // The stored copy takes over what the database knows, and this is not of it.
                               if (const GameMatchPtr stored = Profile().GetOnlineMatch(match.matchId)) {
                                   stored->playerResigned = true;
                                   Profile().SaveOnlineMatch(self->gameManager->gameMatch, match.xmlGame,
                                                             match.isPrivate);
                               }
                               self->submitPanel->PlayHideAnim();
                               self->offerDrawPanel->PlayHideAnim();
                               self->ManageFinishedGame();
                               self->menuPanel->Hide();
                               self->ManageInfo(false);
                               if (MultiplayerController::Controller)
                                   MultiplayerController::Controller->DeleteOnlineMatch(match);
                           });
}

void OnlineGameplayController::HandleUserDidDelete()
{
    const QPointer<OnlineGameplayController> self(this);
    Blackboard().ShowAlert(GameController::AlertType::Confirm, Localized("alert_delete_message"),
                           Localized("default_remove"), Localized("Cancel"), [self] {
                               if (!self)
                                   return;
                               // Stopped first, so that a move still finishing is neither recorded
                               // nor followed by another while the match is being removed.
                               self->gameManager->Stop();
                               self->HideAll();
                               // A copy, because the server call below still needs the match after
                               // the profile has been told to drop it.
                               const GameMatch match = self->Match();
                               Profile().ResetOnlineMatch(match.matchId);
                               if (MultiplayerController::Controller)
                                   MultiplayerController::Controller->DeleteOnlineMatch(match);
                               SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(self),
                                                                         kUnloadDelay);
                           });
}

void OnlineGameplayController::SelectBack()
{
    // Once stopped, Handle_GameDidFinishMove and PlayArrivedMove return early, so nothing is
    // recorded or played while the panels slide away.
    gameManager->Stop();
    enemyTopPanel->PlayHideAnim();
    analyzePanel->PlayHideAnim();
    historyPanel->PlayHideAnim();
    messagePanel->PlayHideAnim();
    submitPanel->PlayHideAnim();
    infoPlayerPanel->PlayHideAnim();
    infoEnemyPanel->PlayHideAnim();
    offerDrawPanel->PlayHideAnim();
    messageSelectionPanel->Hide();
    Hide();
    SetBackground(Profile().GetTheme().squareLightColor);
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
}

// Draw offers.

void OnlineGameplayController::HandleUserDidAnswerOfferDraw(bool acceptDraw)
{
    GameMatch& match = Match();
    if (!acceptDraw) {
        // Nothing is sent: the player's next move goes out without an offer.
        match.offerDraw = false;
        if (Profile().HasOnlineMatch(match.matchId))
            Profile().SaveOnlineMatch(gameManager->gameMatch, match.xmlGame, match.isPrivate);
        // With the offer gone the lock is worked out again, which lets the player move if nothing
        // else holds the board.
        ManageLock();
        ManageInfo(match.currentColor != PlayerColor());
        return;
    }
    MultiplayerController* service = MultiplayerController::Controller;
    // Accepting is a write like any other: it needs the service and waits for no other send, so a
    // second tap meanwhile does nothing.
    if (isSending_ || !service)
        return;
    isSending_ = true;
    ShowLoading();
    const QPointer<OnlineGameplayController> self(this);
    service->FinishMatch(MatchNode(), match.matchId, [self](bool written) {
        if (!self)
            return;
        self->isSending_ = false;
        self->HideLoading();
        GameMatch& answered = self->Match();
        // The write may be refused because the match is already over; its own end is then shown
        // instead of an error.
        if (!written && answered.IsCompleted())
            return self->EndQuietly();
        if (!written) {
            // The offer stands again after a failure. The player can answer it once more or simply
            // move, which declines it, so the pieces are freed as well.
            answered.offerDraw = true;
            self->gameManager->canMovePieces = true;
            self->offerDrawPanel->PlayShowAnim();
            GameController::Controller->ShowDefaultErrorAlert();
            return;
        }
        // An update may have ended the match before this answer came; its result is then kept and
        // not overwritten with a draw.
        if (!answered.IsCompleted()) {
            answered.offerDraw = false;
            answered.state = GameMatch::State::Finish;
            answered.result = GameMatch::Result::Draw;
            Profile().SaveOnlineMatch(self->gameManager->gameMatch, answered.xmlGame, answered.isPrivate);
        }
        self->ManageInfo(answered.currentColor != self->PlayerColor());
        self->ManageFinishedGame();
    });
}

// The end.

int OnlineGameplayController::GetMatchPoints(bool isPlayerWhite, GameMatch::Result result, int numMoves)
{
    const bool isWin = isPlayerWhite ? result == GameMatch::Result::WhiteWin : result == GameMatch::Result::BlackWin;
    // Quick wins earn more, in whole steps of four moves: 20 moves give 30 + 30 / 4 = 37, 46 give
    // 31, and 47 or more give 30. Without the test a win in 60 moves would fall to 28.
    if (isWin)
        return 50 - numMoves > 3 ? 30 + (50 - numMoves) / 4 : 30;
    // A loss gives 10, and so does a match without a result.
    return result == GameMatch::Result::Draw ? 15 : 10;
}

int OnlineGameplayController::GetMatchPoints(bool isPlayerWhite, GameMatch::Result result) const
{
    return GetMatchPoints(isPlayerWhite, result, gameManager->NumPlayerMoves());
}

// Counts the end of a match once: XP, the profile's record, then the players' table. Both the
// shown and the stored copy are checked, as either may have been marked complete already, and a
// match that isn't stored is not counted.
void OnlineGameplayController::CompleteMatch()
{
    GameMatch& match = Match();
    const GameMatchPtr stored = Profile().GetOnlineMatch(match.matchId);
    if (match.complete || !stored || stored->complete)
        return;
    // A win or a loss is judged on the board, which must first show the match's last move.
    if (match.state != GameMatch::State::Resign && IsWin(match.result) && !IsSettled()) {
        // Remembered, not dropped: Handle_GameDidFinishMove and OnLastMoveReplayed call again once
        // the board may have caught up.
        completesWhenSettled_ = true;
        return;
    }
    if (!GameManager::IsGameFree())
        return;
    completesWhenSettled_ = false;
    const bool isPlayerWhite = IsPlayerWhite();
    const GameMatch::Result result = BorneOutResult();
    if (result != match.result) {
        Log::Warning("A result that the board does not bear out is not counted");
        // The match takes over the judged result, so the points, the record and the table below
        // all work from the same one.
        match.result = result;
    }
    ManageXP(GetMatchPoints(isPlayerWhite, result));
    Profile().CompleteOnlineMatch(match, result, isPlayerWhite);
    match.complete = true;
    const QString ownId = OwnId();
    // Read after ManageXP and CompleteOnlineMatch, so that what those two book is in the figures
    // sent on.
    const int games = Profile().GetNumGames();
    const int points = Profile().GetTotalPlayerXP();
    if (PlayersController::Controller && IsWin(result)) {
        // Comparing the two truths covers both sides: WhiteWin with the player as Black is a loss,
        // BlackWin with the player as Black a win. A draw sends nothing to the table.
        if ((result == GameMatch::Result::WhiteWin) == isPlayerWhite)
            PlayersController::Controller->UpdatePlayerWin(ownId, Profile().GetWins(), games, points);
        else
            PlayersController::Controller->UpdatePlayerLose(ownId, Profile().GetLoses(), games, points);
    }
    if (MultiplayerController::Controller)
        MultiplayerController::Controller->ManageDeleteGameMatch(match);
}

void OnlineGameplayController::ManageXP(int xp) const
{
    // Taken before the points are added, because the notification runs from the old level to the
    // new one.
    const LevelProgress before = LevelProgress::OfPlayer();
    xpNotification->SetLevel(before);
    Profile().AddLevelXP(xp);
    xpNotification->Show(xp, before, LevelProgress::OfPlayer());
}

void OnlineGameplayController::Handle_DidSaveUserToken(const QString& userToken)
{
    // The token can arrive before set-up has taken a match; there is nowhere to put it then.
    if (!gameManager->gameMatch)
        return;
    GameMatch& match = Match();
    // Black's entry may be absent while nobody has joined, so it is tested before the token is
    // written.
    if (IsPlayerWhite())
        match.whiteInfo.userToken = userToken;
    else if (match.blackInfo)
        match.blackInfo->userToken = userToken;
}

void OnlineGameplayController::ShowLoading() const
{
    loadingPanel->SetActive(true);
    loadingPanel->PrepareToShow();
}

void OnlineGameplayController::HideLoading() const
{
    loadingPanel->SetActive(false);
}
