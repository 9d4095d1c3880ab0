// Making and unmaking a move, side by side because each must mirror the other exactly.

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/ThinkingThread.h"

namespace {

struct RookPath {
    const Square& corner;
    const Square& besideKing;
};

// Derives the rook's two squares from the king's target, so making and undoing agree without
// storing them. With the target on rank 0, king side gives files 7 and 5, queen side 0 and 3.
RookPath CastlingRookPath(const Move& castling)
{
    const bool kingSide = castling.Name == MoveNames::CastleKingSide;
    const int rank = castling.To->Rank;
    return {*Board::GetSquare(kingSide ? 7 : 0, rank), *Board::GetSquare(kingSide ? 5 : 3, rank)};
}

void StampKeys(Move& move)
{
    move.HashCodeA = Board::HashCodeA();
    move.HashCodeB = Board::HashCodeB();
}

/// Notes on the newest record what only the position after it can tell.
void DescribeOutcome(Move& move, const Player& mover)
{
    move.IsInCheck = mover.IsInCheck();
    move.IsEnemyInCheck = mover.OpposingPlayer().IsInCheck();
    StampKeys(move);
    if (Player::CanClaimThreeMoveRepetitionDraw()) {
        Board::ToggleRepetitionMark();
        // The keys are stamped again so that the record holds those with the mark on.
        StampKeys(move);
        move.IsThreeMoveRepetition = true;
    }
}

} // namespace

Move Piece::Move(MoveNames moveName, const ::Square& square)
{
    assert(ThinkingThread::CallerOwnsGame());
    // An en passant victim stands one step behind the target square. The lookup, like the record
    // built from it, must come before MoveTo, while the mover is still on its old square.
    const int victimOrdinal = square.Ordinal - (moveName == MoveNames::EnPassent ? player_.PawnForwardOffset : 0);
    ::Move& move = Game::MoveHistory.Add(moveName, *this, square, Board::GetPiece(victimOrdinal));

    // The victims leave the board before the mover arrives, so the target square is empty when it
    // lands.
    if (move.PiecesCaptured)
        move.PiecesCaptured->Capture();
    MoveTo(square);
    // If TurnNo was 10, the record keeps 10 and the piece gets 11, equal to the new Game::TurnNo.
    // En passant relies on that equality during the reply.
    LastMoveTurnNo = ++Game::TurnNo;
    ++NoOfMoves;

    if (IsCastling(moveName)) {
        const RookPath path = CastlingRookPath(move);
        Piece& rook = *path.corner.Piece;
        rook.MoveTo(path.besideKing);
        rook.LastMoveTurnNo = Game::TurnNo;
        ++rook.NoOfMoves;
        player_.HasCastled = true;
    } else if (IsPromotion(moveName)) {
        Promote(PieceNames::Queen);
    }

    // This waits until the rook has moved or the pawn has changed kind, since both affect the
    // checks and the keys.
    DescribeOutcome(move, player_);
    assert(Board::IsConsistent());
    return move;
}

void Move::Undo(const Move& move)
{
    assert(ThinkingThread::CallerOwnsGame());
    assert(MovesMatch(&move, Game::MoveHistory.Last()));
    ::Piece& mover = *move.Piece;

    // The mark was set after the pieces had moved, so it comes off before they go back.
    if (move.IsThreeMoveRepetition)
        Board::ToggleRepetitionMark();

    if (IsCastling(move.Name)) {
        const RookPath path = CastlingRookPath(move);
        ::Piece& rook = *path.besideKing.Piece;
        rook.MoveTo(path.corner);
        --rook.NoOfMoves;
        mover.Player().HasCastled = false;
    } else if (IsPromotion(move.Name)) {
        mover.Demote();
    }

    --mover.NoOfMoves;
    mover.LastMoveTurnNo = move.LastMoveTurnNo;
    --Game::TurnNo;
    // The mover leaves first, because an ordinary victim returns to the very square the mover is
    // standing on.
    mover.MoveTo(*move.From);
    if (move.PiecesCaptured)
        move.PiecesCaptured->UnCaptureHash();

    // Last, because the argument may be this very entry.
    Game::MoveHistory.RemoveLast();
    assert(Board::IsConsistent());
}
