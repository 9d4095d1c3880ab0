/*
 * Holds the one board that the game and the search share. The same position is kept in several
 * forms: a piece pointer on each square, square sets by colour and by kind, a value total for each
 * side and a pair of hash keys. Place and Lift change all of them together, and the queries for
 * attackers and captures read whichever form is quickest. IsConsistent works them out again from
 * the players' pieces to show whether they still agree.
 */
#include "ChessCore/Board.h"

#include "ChessCore/Army.h"
#include "ChessCore/Game.h"
#include "ChessCore/Reach.h"
#include "ChessCore/ThinkingThread.h"

#include <cassert>

namespace {

constexpr std::uint64_t kRepetitionMarkA = 0x1f;
constexpr std::uint64_t kRepetitionMarkB = 0x1d;

template <int... Ordinals>
constexpr std::array<Square, sizeof...(Ordinals)> EmptySquares(std::integer_sequence<int, Ordinals...>)
{
    return {Square(Ordinals)...};
}

} // namespace

// Built at compile time, so static initialisers elsewhere can already use the squares.
constinit std::array<Square, Board::SquareCount> Board::squares_ =
    EmptySquares(std::make_integer_sequence<int, SquareCount>());

// Coordinates off the board give null, so callers may step over the edge and test the result.
const Square* Board::GetSquare(int file, int rank)
{
    const bool exists = file >= 0 && file < FileCount && rank >= 0 && rank < RankCount;
    return exists ? &squares_[OrdinalFromFileRank(file, rank)] : nullptr;
}

const Square* Board::GetSquare(std::string_view label)
{
    // "e4" becomes file 4, rank 3. A capital letter gives file -1 and a '9' gives rank 8, so both
    // end as null.
    return label.size() == 2 ? GetSquare(FileFromName(label.substr(0, 1)), label[1] - '1') : nullptr;
}

Piece* Board::GetPiece(int file, int rank)
{
    assert(ThinkingThread::CallerOwnsGame());
    const Square* square = GetSquare(file, rank);
    return square ? square->Piece : nullptr;
}

int Board::FileFromName(std::string_view fileName)
{
    return fileName.size() == 1 && fileName[0] >= 'a' && fileName[0] <= 'h' ? fileName[0] - 'a' : -1;
}

const Square* Board::KingSquare(const Player& player)
{
    assert(ThinkingThread::CallerOwnsGame());
    return player.King().IsInPlay() ? &player.King().Square() : nullptr;
}

const Square* Board::WhiteKingSquare()
{
    return KingSquare(Game::PlayerWhite());
}

const Square* Board::BlackKingSquare()
{
    return KingSquare(Game::PlayerBlack());
}

// Works backwards from the target: White pawns attacking e5 stand on d4 or f4, just where a Black
// pawn on e5 would capture. Only the blocking of sliders follows the occupied set passed in. The
// attackers come from the real board, so a piece left out of that set can still be among them.
Squares Board::Attackers(int ordinal, PlayerColourNames colour, Squares occupied)
{
    using enum PieceNames;
    const Squares side = SquaresOf(colour);
    Squares attackers =
        side & ((Reach::OfPawn(Opposite(colour), ordinal) & SquaresOf(Pawn)) |
                (Reach::Of(Knight, ordinal) & SquaresOf(Knight)) | (Reach::Of(King, ordinal) & SquaresOf(King)));
    const Squares slidersInLine = side & ((Reach::Of(Bishop, ordinal) & (SquaresOf(Bishop) | SquaresOf(Queen))) |
                                          (Reach::Of(Rook, ordinal) & (SquaresOf(Rook) | SquaresOf(Queen))));
    for (const int slider : slidersInLine) {
        if ((Reach::Between(ordinal, slider) & occupied).IsEmpty())
            attackers.Add(slider);
    }
    return attackers;
}

// Gives nullopt when nothing is captured. A capture takes the whole file and rank with it, unless
// the mover is a king or a king of either side stands on those lines; then the captured piece goes
// alone.
std::optional<Pieces> Board::GetCapturedPieces(const Piece& movedPiece, Piece* capturedPiece)
{
    if (!capturedPiece)
        return std::nullopt;
    if (!PieceHasKing(capturedPiece->Square().File, capturedPiece->Square().Rank, movedPiece))
        return GetPiecesForMultiCapture(movedPiece, *capturedPiece);

    Pieces alone;
    alone.Add(capturedPiece);
    return alone;
}

bool Board::PieceHasKing(int file, int rank, const Piece& piece)
{
    const Squares cross = Squares::OfFile(file) | Squares::OfRank(rank);
    return piece.Name() == PieceNames::King || (cross & SquaresOf(PieceNames::King)).Any();
}

Pieces Board::GetPiecesForMultiCapture(const Piece& movedPiece, Piece& capturedPiece)
{
    const Square& centre = capturedPiece.Square();
    // The centre lies on both lines and is already listed, so it is left out to avoid duplicates.
    // The moving piece is spared, but others of its own side are not.
    const Squares bystanders = Occupied() - Squares::Only(centre.Ordinal) - Squares::Only(movedPiece.Square().Ordinal);

    Pieces pieces;
    pieces.Add(&capturedPiece);
    for (const Squares line : {Squares::OfRank(centre.Rank), Squares::OfFile(centre.File)})
        for (const int ordinal : line& bystanders)
            pieces.Add(squares_[ordinal].Piece);
    return pieces;
}

// Computes both keys from the pieces alone, so a repetition mark that was set is lost.
void Board::EstablishHashKey()
{
    hashCodeA_ = 0;
    hashCodeB_ = 0;
    for (const int ordinal : Occupied())
        ToggleHashCodes(*squares_[ordinal].Piece);
}

// Exclusive or undoes itself, so a second call restores the keys. Both must change together, as
// IsConsistent accepts no half-set mark.
void Board::ToggleRepetitionMark()
{
    hashCodeA_ ^= kRepetitionMarkA;
    hashCodeB_ ^= kRepetitionMarkB;
}

void Board::ToggleHashCodes(const Piece& piece)
{
    hashCodeA_ ^= piece.HashCodeA();
    hashCodeB_ ^= piece.HashCodeB();
}

// The piece's own square must already be the destination, and that square must be empty.
void Board::Place(Piece& piece)
{
    const int ordinal = piece.Square().Ordinal;
    assert(!squares_[ordinal].Piece);
    squares_[ordinal].Piece = &piece;
    byColour_[Row(piece.Colour())].Add(ordinal);
    byKind_[Row(piece.Name())].Add(ordinal);
    value_[Row(piece.Colour())] += piece.Value();
    ToggleHashCodes(piece);
}

// Takes out what Place put in by asking the piece again, so its square, name and value must not
// change while it stands on the board. A promotion has to lift the piece first.
void Board::Lift(const Piece& piece)
{
    const int ordinal = piece.Square().Ordinal;
    assert(squares_[ordinal].Piece == &piece);
    squares_[ordinal].Piece = nullptr;
    byColour_[Row(piece.Colour())].Remove(ordinal);
    byKind_[Row(piece.Name())].Remove(ordinal);
    value_[Row(piece.Colour())] -= piece.Value();
    ToggleHashCodes(piece);
}

// Empties the board only; the pieces still hold their old squares and must be placed again.
void Board::Reset()
{
    for (Square& square : squares_)
        square.Piece = nullptr;
    byColour_ = {};
    byKind_ = {};
    value_ = {};
    EstablishHashKey();
}

bool Board::IsConsistent()
{
    decltype(byColour_) byColour{};
    decltype(byKind_) byKind{};
    decltype(value_) value{};
    // Starts from the stored keys and strikes out each piece's codes. What remains must be nothing
    // or exactly the repetition mark.
    std::pair unexplainedKeys{hashCodeA_, hashCodeB_};
    for (const Player* player : {&Game::PlayerWhite(), &Game::PlayerBlack()}) {
        // Pieces in play and pieces taken by the opponent must add up to sixteen, so a multiple
        // capture can't lose one unnoticed.
        if (player->Pieces.Count() + player->OpposingPlayer().CapturedEnemyPieces.Count() != std::ssize(kArmy))
            return false;
        for (const Piece* piece : player->Pieces) {
            if (!piece->IsInPlay() || piece->Square().Piece != piece)
                return false;
            byColour[Row(player->Colour)].Add(piece->Square().Ordinal);
            byKind[Row(piece->Name())].Add(piece->Square().Ordinal);
            value[Row(player->Colour)] += piece->Value();
            unexplainedKeys.first ^= piece->HashCodeA();
            unexplainedKeys.second ^= piece->HashCodeB();
        }
    }
    const bool keysAgree = unexplainedKeys == decltype(unexplainedKeys){} ||
                           unexplainedKeys == std::pair{kRepetitionMarkA, kRepetitionMarkB};
    // Comparing whole sets also catches a square still marked as occupied after its piece has
    // left.
    return keysAgree && byColour == byColour_ && byKind == byKind_ && value == value_;
}
