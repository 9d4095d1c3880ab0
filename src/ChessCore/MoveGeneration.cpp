// The order in which moves are appended is the order in which the search tries equal moves, so it shapes the play.

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/PieceKing.h"
#include "ChessCore/Reach.h"
#include "ChessCore/ThinkingThread.h"

namespace {

/// Appends one piece's moves to a list.
class Generator {
public:
    // The square and the prey are snapshots, so a generator is good only while the board stays
    // unchanged.
    Generator(Moves& moves, Piece& piece, MoveListNames movesType)
        : moves_(moves), piece_(piece), player_(piece.Player()), from_(piece.Square().Ordinal),
          wantsQuietMoves_(movesType == MoveListNames::All),
          prey_(Board::SquaresOf(Opposite(piece.Colour())) - Board::SquaresOf(PieceNames::King))
    {}

    void AppendAll()
    {
        if (piece_.Name() == PieceNames::Pawn) {
            AppendPawnMoves();
            return;
        }
        // A shortcut for capture lists: Reach knows only the kind and the square, not what stands
        // between. An empty overlap rules out a capture, but a hit still needs the walk below to
        // find blockers.
        if (!wantsQuietMoves_ && (Reach::Of(piece_.Name(), from_) & prey_).IsEmpty())
            return;
        for (const int step : piece_.Top().moveVectors)
            AppendPiecePath(step);
        if (piece_.Name() == PieceNames::King && wantsQuietMoves_)
            AppendCastling();
    }

private:
    void AppendPiecePath(int step)
    {
        for (int to = from_ + step; IsOnBoard(to); to += step) {
            // Any piece ends the path. AppendCapture adds a move only if it is prey, so an own
            // piece or a king just blocks.
            if (Board::GetPiece(to)) {
                AppendCapture(MoveNames::Standard, to);
                return;
            }
            if (wantsQuietMoves_)
                Append(MoveNames::Standard, to);
            // Kinds that don't slide, such as the knight and king, stop after one step in each
            // direction.
            if (!piece_.Top().slides)
                return;
        }
    }

    void AppendCastling()
    {
        // Only the king's two-square step is recorded; Piece::Move works out the rook's part from
        // the move's name.
        if (PieceKing::CanCastleKingSide(piece_))
            Append(MoveNames::CastleKingSide, from_ + 2);
        if (PieceKing::CanCastleQueenSide(piece_))
            Append(MoveNames::CastleQueenSide, from_ - 2);
    }

    void AppendPawnMoves()
    {
        // Ranks count from 0 on the player's own side, so a pawn on 6 is one step from promoting.
        const int rank = player_.RelativeRank(piece_.Square());
        if (rank == 6) {
            AppendPawnSteps(MoveNames::PawnPromotionQueen);
            AppendPawnSteps(MoveNames::PawnPromotionKnight);
        } else {
            AppendPawnSteps(MoveNames::Standard);
        }

        const int forward = player_.PawnForwardOffset;
        // Both squares must be free, since a pawn can't jump. IsFree also rejects squares off the
        // board.
        if (wantsQuietMoves_ && !piece_.HasMoved() && IsFree(from_ + forward) && IsFree(from_ + 2 * forward))
            Append(MoveNames::Standard, from_ + 2 * forward);

        // An enemy pawn that steps from its own rank 1 to 3 lands on this player's rank 4, because
        // 7 - 3 = 4.
        if (rank == 4) {
            AppendEnPassant(from_ - 1);
            AppendEnPassant(from_ + 1);
        }
    }

    void AppendPawnSteps(MoveNames name)
    {
        AppendCapture(name, from_ + player_.PawnAttackRightOffset);
        AppendCapture(name, from_ + player_.PawnAttackLeftOffset);
        const int ahead = from_ + player_.PawnForwardOffset;
        // A promotion by a plain step belongs in the capture list too, so it passes even when
        // quiet moves are not wanted.
        if ((wantsQuietMoves_ || IsPromotion(name)) && IsFree(ahead))
            Append(name, ahead);
    }

    void AppendEnPassant(int beside)
    {
        Piece* const neighbour = Board::GetPiece(beside);
        // HoldsPrey comes first because it proves that neighbour is not null. A double step that
        // made TurnNo 11 left 11 in the pawn's LastMoveTurnNo. Once any reply raises TurnNo to 12
        // the two differ, and the right to capture has lapsed.
        const bool justSteppedTwice = HoldsPrey(beside) && neighbour->Name() == PieceNames::Pawn &&
                                      neighbour->NoOfMoves == 1 && neighbour->LastMoveTurnNo == Game::TurnNo;
        // A set-up position can have a piece on the square that the pawn is said to have crossed.
        const int to = beside + player_.PawnForwardOffset;
        if (justSteppedTwice && IsFree(to))
            Append(MoveNames::EnPassent, to, neighbour);
    }

    void AppendCapture(MoveNames name, int to)
    {
        if (HoldsPrey(to))
            Append(name, to, Board::GetPiece(to));
    }

    // A capture must pass its victim: without one, the record has no capture list and the move
    // counts as quiet.
    void Append(MoveNames name, int to, Piece* victim = nullptr)
    {
        moves_.Add(name, piece_, *Board::GetSquare(to), victim);
    }

    // The range test guards the set lookup, so callers may pass a square beyond the edge, as a
    // pawn on an outer file does.
    bool HoldsPrey(int ordinal) const { return IsOnBoard(ordinal) && prey_.Contains(ordinal); }
    static bool IsFree(int ordinal) { return IsOnBoard(ordinal) && !Board::GetPiece(ordinal); }

    Moves& moves_;
    Piece& piece_;
    const Player& player_;
    const int from_;
    const bool wantsQuietMoves_;
    /// Kings are never captured: check is found by the attack tests.
    const Squares prey_;
};

} // namespace

void Piece::GenerateLazyMoves(Moves& moves, MoveListNames movesType)
{
    // The pattern tests read the shared board and Game::TurnNo, so the calling thread must own the
    // game.
    assert(ThinkingThread::CallerOwnsGame());
    // A captured piece still remembers its last square, and would otherwise generate moves from
    // there.
    if (isInPlay_)
        Generator(moves, *this, movesType).AppendAll();
}

void Piece::GenerateLegalMoves(Moves& moves)
{
    // Only the moves appended here are tested, so a caller can gather several pieces' moves in one
    // list without testing the earlier ones again.
    const int first = moves.Count();
    GenerateLazyMoves(moves, MoveListNames::All);
    moves.RemoveIllegal(first);
}
