/*
 * Keeps a piece's square, kind and in-play state in step with the board and the two players'
 * lists. Changes to a piece in play follow one pattern: lift it from the board, alter it, place it
 * again. Capture and the two ways back move it between its owner's Pieces and the opponent's
 * CapturedEnemyPieces.
 */
#include "ChessCore/Piece.h"

#include "ChessCore/Board.h"
#include "ChessCore/PieceHashCodes.h"
#include "ChessCore/Player.h"

#include <stdexcept>

Piece::Piece(PieceNames name, ::Player& player, int file, int rank, PieceIdentifierCodes identifier)
    : player_(player), startLocation_(*Board::GetSquare(file, rank)), square_(&startLocation_), colour_(player.Colour),
      identifierCode_(identifier), startName_(name), name_(name)
{
    Board::Place(*this);
}

std::uint64_t Piece::HashCodeAForSquareOrdinal(int ordinal) const
{
    // Each identity has its own run of SquareCount entries, so identifier 8 starts at 8 *
    // SquareCount. The second term separates a piece that has changed kind from the original on
    // the same square.
    return PieceHashCodes::MasterHashCodesA[Row(identifierCode_) * Board::SquareCount + ordinal] +
           (HasChangedKind() ? PieceHashCodes::PromotionHashCodesA[Row(name_)] : 0);
}

std::uint64_t Piece::HashCodeBForSquareOrdinal(int ordinal) const
{
    return PieceHashCodes::MasterHashCodesB[Row(identifierCode_) * Board::SquareCount + ordinal] +
           (HasChangedKind() ? PieceHashCodes::PromotionHashCodesB[Row(name_)] : 0);
}

void Piece::Capture()
{
    player_.OpposingPlayer().CapturedEnemyPieces.Add(this);
    player_.Pieces.Remove(this);
    // Lifting leaves square_ alone, so UnCapture can put the piece back without being told where.
    Board::Lift(*this);
    isInPlay_ = false;
}

void Piece::UnCapture()
{
    player_.Pieces.Add(this);
    EnterPlay();
}

void Piece::Uncapture(const ::Square& square, PieceNames name)
{
    // The square and kind are set before EnterPlay, which places the piece by them.
    square_ = &square;
    name_ = name;
    player_.Pieces.Insert(0, this);
    EnterPlay();
}

void Piece::EnterPlay()
{
    player_.OpposingPlayer().CapturedEnemyPieces.Remove(this);
    Board::Place(*this);
    isInPlay_ = true;
}

void Piece::RestoreStartState()
{
    // On a piece in play, these assignments would leave the board holding it under its old square
    // and kind.
    assert(!isInPlay_);
    square_ = &startLocation_;
    name_ = startName_;
    hasBeenPromoted_ = false;
    NoOfMoves = 0;
    LastMoveTurnNo = -1;
}

void Piece::Promote(PieceNames name)
{
    if (hasBeenPromoted_)
        return;
    if (name == PieceNames::King)
        throw std::logic_error("Can only promote pawn to either Bishop, Knight, Rook or Queen");
    ChangeKind(name, true);
}

void Piece::Demote()
{
    if (!hasBeenPromoted_)
        throw std::logic_error("Cannot demote a piece that hasn't yet been promoted!");
    // The kind goes back to Pawn, not startName_: in a set-up position, a piece created as another
    // kind may be playing as a pawn.
    ChangeKind(PieceNames::Pawn, false);
}

void Piece::ChangeKind(PieceNames name, bool promoted)
{
    // The piece's keys depend on its kind and promotion flag, so it is lifted under the old values
    // and placed under the new.
    Board::Lift(*this);
    name_ = name;
    hasBeenPromoted_ = promoted;
    Board::Place(*this);
}

void Piece::MoveTo(const ::Square& square)
{
    // Lifted while square_ still names the old square, so that the right one is vacated.
    Board::Lift(*this);
    square_ = &square;
    Board::Place(*this);
}
