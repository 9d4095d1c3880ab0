/*
 * Stands between the static Game and the scene: it turns taps into moves, reports finished ones
 * and tracks what the board has yet to show. A tap passes from UserSelectSquare to SelectPiece,
 * and a second one to TryMovePieceToSquare and RunMove; ChangeTurn later commits the move by
 * raising GameDidFinishMove. Game data may be read only while no brain is thinking, which
 * IsGameFree tells. The player, the selection and the moves point into the game, so they end with
 * it.
 */
#include "Match/Gameplay/GameManager.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/Board.h"
#include "ChessCore/ThinkingThread.h"
#include "Match/Gameplay/UIBoard.h"
#include "Shell/Base/GameController.h"

#include <cassert>

void GameManager::Setup(const Theme& theme, PlayerColourNames playerColor)
{
    // Subscribing comes before the game is built, so that a position change raised on the way is
    // heard.
    SetupGameDelegates(playerColor == PlayerColourNames::White);
    ResetSetup(theme, playerColor);
}

void GameManager::ResetSetup(const Theme& theme, PlayerColourNames playerColor)
{
    const bool isWhite = playerColor == PlayerColourNames::White;
    ResetValues();
    // The board is built afresh: nothing that it animated is still to arrive.
    isAnimatingPiece = false;
    pendingArrivals_ = 0;
    awaitsUndoEnd_ = false;
    awaitsMoveEnd_ = false;
    StartGameMatch(isWhite);
    board->Create(theme, isWhite);
    HighlightLastMove();
}

void GameManager::SetupGameDelegates(bool /*isWhite*/)
{
    boardChanged_ =
        Game::BoardPositionChanged.Subscribe([this, post = Posting([this] { HandleBoardPositionChanged(); })] {
            // The count rises at once, on whichever thread raises the event, while the handler is
            // posted for later. A tap in between finds the count above 0 and is refused.
            ++unhandledChanges_;
            post();
        });
    brainHandlers_.clear();
    // With no brain remembered, ManageDelegates can't take the early return and must subscribe
    // afresh.
    subscribedBrain_ = nullptr;
    ManageDelegates();
}

void GameManager::ResetValues()
{
    highlightedSquares.clear();
    indexMoveCurrentFen = 0;
    lastMove.reset();
    pendingMove.reset();
    isGameFinished = false;
    shouldAnimMove = true;
    isStartMove = true;
    isPlaying = true;
    hasStopped_ = false;
    awaitsLastMove_ = false;
    selectedPiece = nullptr;
}

void GameManager::ManageDelegates()
{
    // The computer always plays Black. Its brain is new after every reset of the game.
    Brain& brain = Game::PlayerBlack().Brain();
    // StartComputer calls this before each thinking, so a known brain is left alone: a second
    // subscription would raise every event twice.
    if (subscribedBrain_ == &brain)
        return;
    brainHandlers_.clear();
    brainHandlers_.push_back(brain.MoveConsideredEvent.Subscribe([] {}));
    brainHandlers_.push_back(brain.ThinkingBeginningEvent.Subscribe([this] { BrainStartThinking.Raise(); }));
    brainHandlers_.push_back(brain.ReadyToMakeMoveEvent.Subscribe([this] { BrainStopThinking.Raise(); }));
    subscribedBrain_ = &brain;
}

void GameManager::StartGameMatch(bool isWhite)
{
    Game::New();
    TakeSides(isWhite);
}

// A plain refusal and an exception both end as false with a text in fault, so callers have one
// failure to handle. They must then set up a game themselves, as StartStoredGame does through
// newGame.
bool GameManager::LoadGame(const std::string& xmlGame, std::string& fault)
{
    Game::New();
    try {
        if (Game::LoadGameBackup(xmlGame))
            return true;
        fault = "it is no saved game";
    } catch (const std::exception& error) {
        fault = error.what();
    }
    return false;
}

GameMatchPtr GameManager::RestoreGame(GameMatchPtr stored,
                                      const std::function<void(const std::string& fault)>& keepAside)
{
    // Having no stored game is normal, so it gives null without an alert.
    if (!stored)
        return nullptr;
    std::string fault;
    if (LoadGame(stored->xmlGame, fault))
        return stored;
    keepAside(fault);
    GameController::Controller->ShowDefaultErrorAlert();
    return nullptr;
}

void GameManager::StartStoredGame(bool isWhite, const GameMatchPtr& stored,
                                  const std::function<void(const std::string& fault)>& keepAside,
                                  const std::function<void()>& newGame)
{
    gameMatch = RestoreGame(StoredCopy(stored), keepAside);
    // The callback must fill gameMatch, which is read just below.
    if (!gameMatch)
        newGame();
    // Sides are taken after the load or the new game, so that player refers to the game now in
    // place.
    TakeSides(isWhite);
    whiteInfo = gameMatch->whiteInfo;
    blackInfo = gameMatch->blackInfo;
}

std::vector<PieceNames> GameManager::CapturedBy(const Player& player)
{
    assert(IsGameFree());
    std::vector<PieceNames> kinds;
    for (const Piece* piece : player.CapturedEnemyPieces)
        kinds.push_back(piece->Name());
    return kinds;
}

void GameManager::TakeSides(bool isWhite)
{
    player = isWhite ? &Game::PlayerWhite() : &Game::PlayerBlack();
    // Even the computer's side is marked as human, because ComputerGameManager starts its brain
    // itself.
    Game::PlayerWhite().Intellegence = PlayerIntellegenceNames::Human;
    Game::PlayerBlack().Intellegence = PlayerIntellegenceNames::Human;
}

void GameManager::HandlePlayerDidFinishMove(const Move& move)
{
    // The player's own move is not reported yet: it waits for ChangeTurn. A move of the other side
    // goes on at once.
    if (IsPlayerColor(move.Piece->Colour()))
        return;
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}

void GameManager::ChangeTurn()
{
    // Neither a browsed position nor an analysed move is ever committed.
    if (!isPlaying || hasStopped_ || !IsGameFree() || !GetPlayerMove())
        return;
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}

bool GameManager::CanSelectSquare(int /*file*/, int /*rank*/)
{
    return true;
}

void GameManager::UserSelectSquare(int file, int rank)
{
    if (hasStopped_ || awaitsLastMove_ || !CanSelectSquare(file, rank) || isGameFinished || !canMovePieces ||
        isAnimatingPiece || !player)
        return;
    // A change that is not shown yet would be drawn over by the next one, and a thinking brain owns the game.
    if (unhandledChanges_ > 0 || !IsGameFree())
        return;
    const Square& square = *Board::GetSquare(file, rank);
    const PlayerColourNames side = Game::PlayerToPlay().Colour;
    const bool isOfSideToMove = square.Piece && square.Piece->Colour() == side;
    // With a piece selected, its own square drops the selection, another piece of the side to move
    // takes it over, and any other square is tried as the move's target.
    if (selectedPiece) {
        if (selectedPiece->Square().File == file && selectedPiece->Square().Rank == rank)
            UnselectPiece();
        else if (!isOfSideToMove)
            TryMovePieceToSquare(square);
        else
            SelectPiece(square);
        return;
    }
    // A first tap must hit a piece of the side to move, and that side must be the player's unless
    // canMoveEnemyPieces is set.
    if (!isOfSideToMove || (!canMoveEnemyPieces && player->Colour != side))
        return;
    SelectPiece(square);
}

void GameManager::SelectPiece(const Square& square)
{
    DidSelectPiece.Raise();
    selectedPiece = square.Piece;
    // Starts an empty list, so no moves of an earlier selection are left in it.
    selectedPieceMoves.emplace();
    selectedPiece->GenerateLegalMoves(*selectedPieceMoves);
    HideCells();
    ShowCells(*selectedPieceMoves, square.File, square.Rank, selectedPiece->Colour());
}

void GameManager::UnselectPiece()
{
    selectedPiece = nullptr;
    selectedPieceMoves.reset();
    HideCells();
}

void GameManager::TryMovePieceToSquare(const Square& square)
{
    std::optional<Move> chosen;
    // Should several moves lead to one square, as the choices of a promotion would, the first in
    // the list is taken.
    for (const Move& move : *selectedPieceMoves)
        if (move.To->File == square.File && move.To->Rank == square.Rank) {
            chosen = move;
            break;
        }
    if (!chosen) {
        UnselectPiece();
        return;
    }
    // The chosen move is a copy and outlives the list dropped here. The selection is cleared
    // first, so that nothing set off by the move still finds it.
    selectedPiece = nullptr;
    selectedPieceMoves.reset();
    RunMove(*chosen);
}

void GameManager::RunMove(const Move& move)
{
    Game::MakeAMove(move.Name, *move.Piece, *move.To);
}

const Move* GameManager::GetPlayerMove() const
{
    assert(IsGameFree());
    // The pointer leads into the game's history, so it must not be kept past a reset.
    return Game::MoveHistory.Last();
}

void GameManager::ClearAllRedos()
{
    assert(IsGameFree());
    Game::MoveRedoList.Clear();
}

int GameManager::NumPlayerMoves() const
{
    assert(IsGameFree());
    // Rounds up, so a move pair counts from its first half: 3 moves give (3 + 1) / 2 = 2, and 4
    // give 2 as well.
    return (Game::MoveHistory.Count() + 1) / 2;
}

void GameManager::Stop()
{
    // Set before the brains are aborted, so that whatever the abort sets off already finds the
    // manager stopped.
    hasStopped_ = true;
    canMovePieces = false;
    Brain::AbortAll();
    unhandledChanges_ = 0;
}

bool GameManager::IsGameFree()
{
    return ThinkingThread::CallerOwnsGame();
}

QStringList GameManager::BoardMismatches() const
{
    // A thinking brain or a running animation would show differences that are no mismatch, so each
    // is reported as the reason instead.
    if (!IsGameFree())
        return {"a brain is thinking"};
    if (!IsBoardAtRest())
        return {"the board is not at rest"};
    return board->Mismatches();
}

bool GameManager::IsBoardAtRest() const
{
    return unhandledChanges_ == 0 && !isAnimatingPiece && board->IsAtRest();
}

void GameManager::OnDisable()
{
    // The subscriptions go before the reset, so that a position change it raises no longer reaches
    // this manager.
    boardChanged_.Cancel();
    brainHandlers_.clear();
    subscribedBrain_ = nullptr;
    unhandledChanges_ = 0;
    Game::Reset();
    // The moves and pieces that these point at are gone with the reset.
    player = nullptr;
    selectedPiece = nullptr;
    selectedPieceMoves.reset();
    lastMove.reset();
    pendingMove.reset();
    highlightedSquares = {};
}
