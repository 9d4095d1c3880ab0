#include "ChessCore/AI/Brain.h"
#include "ChessCore/Board.h"
#include "Foundation/Log.h"
#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UIBoard.h"

#include <cassert>

namespace {

constexpr Seconds kPromotionDelay = 500ms;

/// The computer's move is told of on its own thread, which may still be running the other handlers.
void WaitForBrains()
{
    for (const Player* side : {&Game::PlayerWhite(), &Game::PlayerBlack()})
        if (side->Brain().IsThinking())
            side->Brain().WaitUntilIdle();
}

std::optional<Move> LastOf(const Moves& moves)
{
    const Move* last = moves.Last();
    return last ? std::optional(*last) : std::nullopt;
}

} // namespace

void GameManager::HandleBoardPositionChanged()
{
    // Every change so far is shown at once: the handling reads the history as it is now.
    if (unhandledChanges_.exchange(0) == 0 || !player || hasStopped_)
        return;
    WaitForBrains();
    assert(IsGameFree());
    if (std::exchange(isStartMove, false)) {
        if (const std::optional<Move> move = std::exchange(pendingMove, std::nullopt))
            RunMove(*move);
        else
            ResetLastMove();
        return;
    }
    const std::optional<Move> move = LastOf(Game::MoveHistory);
    if (!move)
        return;
    if (Move::MovesMatch(lastMove ? &*lastMove : nullptr, &*move)) {
        PlayerDidUndoMove.Raise(*move);
        return;
    }
    SettleBoard();
    HideCells();
    ShowMovementCells(*move);
    lastMove = move;
    StartMove(*move);
    // While browsing, a move is only looked at: nothing commits it.
    if (isPlaying)
        HandlePlayerDidFinishMove(*move);
    PlayerDidFinishMove.Raise(*move);
}

void GameManager::CatchUp()
{
    if (unhandledChanges_ > 0)
        HandleBoardPositionChanged();
}

void GameManager::ResetLastMove()
{
    const std::optional<Move> move = LastOf(Game::MoveHistory);
    if (!move)
        return;
    Log::Debug("The last move is taken back, to be shown again");
    Game::UndoMove();
    awaitsLastMove_ = true;
    TakeBackOnBoard(*move, false, true, false);
    lastMove = LastOf(Game::MoveHistory);
    HighlightLastMove();
}

void GameManager::StartLastMove()
{
    Replay(true);
}

void GameManager::StartMove(const Move& move)
{
    const bool hasView = board->GetPiece(move.From->File, move.From->Rank) != nullptr;
    AnimMove(move);
    if (hasView)
        ManageMove(move, true);
}

void GameManager::AnimMove(const Move& move)
{
    ShowMoveOnBoard(move, true);
    ManageGameStatus(&move);
}

void GameManager::ShowMoveOnBoard(const Move& move, bool explodes)
{
    isAnimatingPiece = true;
    // Before the mover arrives, while the destination's top view is still the captured piece.
    if (move.PiecesCaptured)
        for (const Piece* piece : *move.PiecesCaptured) {
            if (&piece->Square() == move.To || !explodes)
                board->CapturePiece(*piece);
            else
                board->ExplodePiece(*piece, piece->Square(), move.Piece->Colour());
        }
    UISquare* origin = board->GetSquare(*move.From);
    UISquare* destination = board->GetSquare(*move.To);
    UIPiece* view = origin->piece();
    if (!view) {
        isAnimatingPiece = pendingArrivals_ > 0;
        return;
    }
    origin->RemovePiece();
    destination->AddPiece(view);
    view->SetSquare(destination);
    ExpectArrival(false);
    board->MovePiece(view, origin, destination);
}

void GameManager::ManageMove(const Move& move, bool anim)
{
    if (IsCastling(move.Name))
        MoveRook(move, false, anim);
    else if (IsPromotion(move.Name))
        board->PromoteLater(board->GetSquare(*move.To), PieceNames::Queen, kPromotionDelay);
}

void GameManager::MoveRook(const Move& move, bool isTakeBack, bool anim)
{
    const bool isKingSide = move.Name == MoveNames::CastleKingSide;
    const int rank = move.Piece->Player().HomeRank();
    const int corner = isKingSide ? 7 : 0;
    const int besideKing = isKingSide ? 5 : 3;
    UISquare* from = board->GetSquare(isTakeBack ? besideKing : corner, rank);
    UISquare* to = board->GetSquare(isTakeBack ? corner : besideKing, rank);
    UIPiece* rook = from->piece();
    if (!rook)
        return;
    from->RemovePiece();
    to->AddPiece(rook);
    if (!anim) {
        rook->Place(to);
        return;
    }
    rook->SetSquare(to);
    // The rook ends its way as a move of its own, take-back or not: its arrival sounds.
    ExpectArrival(false);
    board->MovePiece(rook, from, to);
}

void GameManager::TakeBackOnBoard(const Move& move, bool animatesMover, bool fadesIn, bool slidesRook)
{
    UISquare* origin = board->GetSquare(*move.From);
    UISquare* destination = board->GetSquare(*move.To);
    UIPiece* view = destination->piece();
    destination->RemovePiece();
    if (move.PiecesCaptured)
        for (const Piece* piece : *move.PiecesCaptured)
            fadesIn ? board->UnCapturePiece(*piece) : board->BasicUnCapturePiece(*piece);
    if (view) {
        origin->AddPiece(view);
        if (animatesMover) {
            view->SetSquare(origin);
            ExpectArrival(true);
            board->MovePiece(view, destination, origin);
        } else {
            view->Place(origin);
        }
    }
    if (IsCastling(move.Name))
        MoveRook(move, true, slidesRook);
    else if (IsPromotion(move.Name) && origin->piece())
        origin->piece()->UnPromote();
}

void GameManager::UndoMove()
{
    if (!IsGameFree())
        return;
    CatchUp();
    const std::optional<Move> move = LastOf(Game::MoveHistory);
    if (!move)
        return;
    Log::Debug("A move is taken back");
    SettleBoard();
    Game::UndoMove();
    TakeBackOnBoard(*move, true, true, true);
    lastMove = LastOf(Game::MoveHistory);
    HighlightLastMove();
}

void GameManager::RedoMove()
{
    Replay(false);
}

void GameManager::Replay(bool explodes)
{
    if (!IsGameFree())
        return;
    CatchUp();
    awaitsLastMove_ = false;
    const std::optional<Move> move = LastOf(Game::MoveRedoList);
    if (!move)
        return;
    SettleBoard();
    Game::RedoMove();
    ShowMoveOnBoard(*move, explodes);
    ManageMove(*move, true);
    lastMove = LastOf(Game::MoveHistory);
    HighlightLastMove();
}

void GameManager::SaveCurrentStateBoard()
{
    if (!IsGameFree())
        return;
    Log::Debug("-- START ANALYZE/HISTORY --");
    isPlaying = false;
    HighlightLastMove();
    indexMoveCurrentFen = Game::MoveHistory.Count() - 1;
}

void GameManager::LoadCurrentStateBoard()
{
    // Once per browsing: a second return would count the game's moves from nothing and step them back.
    if (isPlaying || !IsGameFree())
        return;
    Log::Debug("-- STOP ANALYZE/HISTORY --");
    CatchUp();
    HideCells();
    const int last = Game::MoveHistory.Count() - 1;
    if (indexMoveCurrentFen < last) {
        for (int step = 0; step < last - indexMoveCurrentFen; ++step)
            BasicUndoMove();
    } else {
        while (!Game::MoveRedoList.IsEmpty())
            BasicRedoMove();
    }
    indexMoveCurrentFen = 0;
    Game::MoveRedoList.Clear();
    if (const Move* move = Game::MoveHistory.Last()) {
        ShowMovementCells(*move);
        ManageGameStatus(move);
    }
    // Only now: the steps back to the game end animations of browsed positions, which must not be judged.
    isPlaying = true;
    isAnimatingPiece = pendingArrivals_ > 0;
}

void GameManager::BasicUndoMove()
{
    if (!IsGameFree())
        return;
    const std::optional<Move> move = LastOf(Game::MoveHistory);
    if (!move)
        return;
    Log::Debug("A move is stepped back");
    SettleBoard();
    Game::UndoMove();
    isAnimatingPiece = true;
    // The king is set down at once; its rook slides, so that the castling undone can be seen.
    TakeBackOnBoard(*move, false, false, true);
    lastMove = LastOf(Game::MoveHistory);
}

void GameManager::BasicRedoMove()
{
    if (!IsGameFree())
        return;
    const std::optional<Move> move = LastOf(Game::MoveRedoList);
    if (!move)
        return;
    SettleBoard();
    Game::RedoMove();
    isAnimatingPiece = true;
    if (move->PiecesCaptured)
        for (const Piece* piece : *move->PiecesCaptured)
            board->BasicCapturePiece(*piece);
    UISquare* origin = board->GetSquare(*move->From);
    UISquare* destination = board->GetSquare(*move->To);
    if (UIPiece* view = origin->piece()) {
        origin->RemovePiece();
        destination->AddPiece(view);
        view->Place(destination);
    }
    ManageMove(*move, true);
    lastMove = LastOf(Game::MoveHistory);
}

void GameManager::SettleBoard()
{
    board->Settle();
}

void GameManager::ExpectArrival(bool isTakeBack)
{
    isAnimatingPiece = true;
    ++pendingArrivals_;
    (isTakeBack ? awaitsUndoEnd_ : awaitsMoveEnd_) = true;
    board->BoardDidMovePiece.Add([self = QPointer(this), isTakeBack](UIPiece* piece) {
        if (self)
            isTakeBack ? self->Handle_BoardDidUndoMovePiece(piece) : self->Handle_BoardDidMovePiece(piece);
    });
}

void GameManager::Handle_BoardDidMovePiece(UIPiece* piece)
{
    EndAnimation(piece, false);
}

void GameManager::Handle_BoardDidUndoMovePiece(UIPiece* piece)
{
    EndAnimation(piece, true);
}

void GameManager::EndAnimation(UIPiece* piece, bool isTakeBack)
{
    // A castling moves two views; the move has ended once both have arrived.
    if (pendingArrivals_ > 0 && --pendingArrivals_ > 0)
        return;
    bool endsTakeBack = std::exchange(awaitsUndoEnd_, false);
    bool endsMove = std::exchange(awaitsMoveEnd_, false);
    if (!endsTakeBack && !endsMove)
        (isTakeBack ? endsTakeBack : endsMove) = true;
    if (gameMatch && piece->Color() != gameMatch->currentColor && canMovePieces && isPlaying && ShowsLastMove())
        ManageCheckForFinish();
    if (endsTakeBack)
        DidFinishAnimUndoPiece.Raise();
    if (endsMove)
        DidFinishAnimPiece.Raise();
    isAnimatingPiece = false;
}

bool GameManager::ShowsLastMove() const
{
    // A move that the engine made meanwhile is not yet shown, nor committed: it ends the game at its own arrival.
    return IsGameFree() && unhandledChanges_ == 0 &&
           Move::MovesMatch(lastMove ? &*lastMove : nullptr, Game::MoveHistory.Last());
}

void GameManager::ManageCheckForFinishAtRest()
{
    // The end of the last move's animation may have come while the player browsed, when nothing judges. While a
    // view still travels, its arrival judges.
    if (!gameMatch || pendingArrivals_ > 0 || !ShowsLastMove())
        return;
    const Move* last = Game::MoveHistory.Last();
    if (last && last->Piece->Colour() != gameMatch->currentColor && canMovePieces)
        ManageCheckForFinish();
}
