/*
 * Sets up one side's army and answers questions about its moves, check and draws. The army owns
 * the pieces, while the list of those in play only points into it. Counts read the board's square
 * sets, move generation walks the piece list, and the repetition test reads the game's history.
 * The check and draw tests assert that the calling thread owns the game.
 */
#include "ChessCore/Player.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/Army.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/PieceKing.h"
#include "ChessCore/ThinkingThread.h"

#include <cassert>

using enum PieceNames;

// The brain is handed this player before the constructor body has placed the army, so at that
// point there are no pieces and the king pointer is null.
Player::Player(PlayerColourNames colour, Player* opponent)
    : Colour(colour), PawnForwardOffset(colour == PlayerColourNames::White ? Board::MatrixWidth : -Board::MatrixWidth),
      Intellegence(colour == PlayerColourNames::White ? PlayerIntellegenceNames::Human
                                                      : PlayerIntellegenceNames::Computer),
      opponent_(opponent), brain_(std::make_unique<::Brain>(*this))
{
    SetPiecesAtStartingPositions();
}

Player::~Player() = default;

void Player::SetPiecesAtStartingPositions()
{
    // A deque keeps its elements in place as it grows at the end, so the pointers put in the list
    // stay valid.
    for (const ArmyPlace& place : kArmy)
        Pieces.Add(&army_.emplace_back(place.name, *this, place.file, place.Rank(Colour), place.Identifier(Colour)));
    // Relies on kArmy listing the king first.
    king_ = &army_.front();
}

void Player::CaptureAllPieces()
{
    // Ends only because capturing a piece takes it out of this list; the next one then becomes
    // item 0.
    while (!Pieces.IsEmpty())
        Pieces.Item(0)->Capture();

    // List them afresh, in an order that does not depend on the game before.
    ::Pieces& captured = OpposingPlayer().CapturedEnemyPieces;
    captured.Clear();
    for (Piece& piece : army_) {
        piece.RestoreStartState();
        captured.Insert(0, &piece);
    }
    HasCastled = false;
}

int Player::MaterialCount() const
{
    return Board::OfficersOf(Colour).Count();
}

int Player::PawnCountInPlay() const
{
    return Board::SquaresOf(Colour, Pawn).Count();
}

bool Player::HasPieceName(PieceNames pieceName) const
{
    return Board::SquaresOf(Colour, pieceName).Any();
}

bool Player::HasUnmovedRook(int homeRankFile) const
{
    const Piece* piece = Board::GetPiece(Board::OrdinalFromFileRank(homeRankFile, HomeRank()));
    return piece && piece->Name() == Rook && piece->Colour() == Colour && !piece->HasMoved();
}

FixedList<PieceNames, kPieceNameCount> Player::PieceTypes() const
{
    FixedList<PieceNames, kPieceNameCount> types;
    std::array<bool, kPieceNameCount> listed{};
    for (const Piece* piece : Pieces) {
        if (!std::exchange(listed[Row(piece->Name())], true))
            types.Add(piece->Name());
    }
    return types;
}

void Player::GenerateLazyMoves(Moves& moves, MoveListNames movesType) const
{
    for (Piece* piece : Pieces)
        piece->GenerateLazyMoves(moves, movesType);
}

void Player::GenerateLegalMoves(Moves& moves) const
{
    for (Piece* piece : Pieces)
        piece->GenerateLegalMoves(moves);
}

bool Player::IsInCheck() const
{
    assert(ThinkingThread::CallerOwnsGame());
    return PieceKing::DetermineCheckStatus(King());
}

bool Player::CanMove() const
{
    return std::ranges::any_of(Pieces, [this](Piece* piece) {
        // The scratch list is shared by all calls on this player, so two threads must not be in
        // here at once.
        scratchMoves_.Clear();
        piece->GenerateLegalMoves(scratchMoves_);
        return !scratchMoves_.IsEmpty();
    });
}

PlayerStatusNames Player::Status() const
{
    using enum ::PlayerStatusNames;
    if (CanMove())
        return IsInCheck() ? InCheck : Normal;
    return IsInCheck() ? InCheckMate : InStalemate;
}

bool Player::CanClaimFiftyMoveDraw()
{
    assert(ThinkingThread::CallerOwnsGame());
    return Game::FiftyMoveDrawCounter() >= Move::FiftyMoveDrawPlies;
}

bool Player::CanClaimInsufficientMaterialDraw()
{
    assert(ThinkingThread::CallerOwnsGame());
    const Squares others = Board::Occupied() - Board::SquaresOf(PieceNames::King);
    // Bare kings pass, and so does a single bishop or knight on either side; two minor pieces do
    // not.
    return !others.HasSeveral() && (others - Board::SquaresOf(Bishop) - Board::SquaresOf(Knight)).IsEmpty();
}

bool Player::CanClaimMoveRepetitionDraw(int numberOfMoves)
{
    assert(ThinkingThread::CallerOwnsGame());
    // No position from before the last capture or pawn move can come back.
    const Moves& history = Game::MoveHistory;
    const int newest = history.Count() - 1;
    const int oldest = std::max(0, newest - Game::FiftyMoveDrawCounter());

    int matches = 0;
    // The sides alternate in the history, so every second entry has the same side to move. With 20
    // moves and a counter of 6, entries 19, 17, 15 and 13 are compared; an empty history gives
    // none.
    for (int index = newest; index >= oldest; index -= 2) {
        const Move& move = history.Item(index);
        if (move.HashCodeA == Board::HashCodeA() && move.HashCodeB == Board::HashCodeB() && ++matches > numberOfMoves)
            return true;
    }
    return false;
}
