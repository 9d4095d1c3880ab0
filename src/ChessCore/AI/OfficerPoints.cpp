/*
 * Sums the points of one side's knights, bishops, rooks and queens, then adds points for those
 * that are defended. What each piece covers is worked out once, handed to its scorer and merged
 * into a set for its kind. The defence points read those sets, so they come last, after pawn and
 * king cover has been put in as well.
 */
#include "ChessCore/AI/PositionalPoints.h"

#include "ChessCore/AI/SquareSums.h"
#include "ChessCore/Reach.h"

namespace PositionalPoints {
namespace {

using enum PieceNames;
using enum GameStageNames;

// Overrides eight squares of the ring table: file 1, rank 1 gets 25 and file 1, rank 2 gets 49,
// and so do their mirror images.
constexpr SquareTable kBishopSquareValues = [] {
    SquareTable table = RingTable({10, 20, 30, 40});
    for (const int file : {1, 6}) {
        for (const int rank : {1, 6})
            table[Board::OrdinalFromFileRank(file, rank)] = 25;
        for (const int rank : {2, 5})
            table[Board::OrdinalFromFileRank(file, rank)] = 49;
    }
    return table;
}();

constexpr SquareSums kBishopSums(kBishopSquareValues);
constexpr SquareSums kRookSums(RingTable({10, 20, 30, 40}));

constexpr std::array<int, kPieceNameCount> kDefenderPoints{60, 45, 45, 30, 20, 20};

int TaxiCabDistanceToEnemyKingPenalty(const Piece& piece)
{
    const Square& king = piece.Player().OpposingPlayer().King().Square();
    return std::abs(piece.Square().Rank - king.Rank) + std::abs(piece.Square().File - king.File);
}

/// An enemy pawn could attack the piece after one move.
bool CanBeDrivenAwayByPawn(const Piece& piece)
{
    const Squares pawns = EnemyPawns(piece);
    const Squares attackFrom = Reach::OfPawn(piece.Colour(), piece.Square().Ordinal);
    // For a white piece on e4, pawns attack from d5 and f5, so one step away is d6 and f6. The
    // loop looks a rank further, at d7 and f7, where only a pawn that has not moved can make the
    // double step.
    const Squares oneStepAway = attackFrom.Advanced(piece.Colour());
    for (const int ordinal : pawns& oneStepAway.Advanced(piece.Colour())) {
        if (!Board::GetPiece(ordinal)->HasMoved())
            return true;
    }
    return (pawns & oneStepAway).Any();
}

/// What the piece attacks or defends: each line up to and including the first piece on it.
template <PieceNames Name>
Squares Covered(int from)
{
    static constexpr std::span kSteps = TopOf(Name).moveVectors;
    // Unrolled, so that each direction's table and scan are settled at compile time.
    const auto lines = [from]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        return (Reach::Ray(from, kSteps[Index], Board::Occupied()) | ...);
    };
    if constexpr (TopOf(Name).slides)
        return lines(std::make_index_sequence<kSteps.size()>());
    else
        return Reach::Of(Name, from);
}

int Mobility(const Piece& piece, Squares covered, const SquareSums& squareValues)
{
    // The covered squares include pieces of the same side, which are defended but can't be moved
    // onto, so they come off here. The piece's own square is added, so a hemmed-in piece still
    // earns something. A sum of 130 gives 32.
    return squareValues.Over((covered - Barred(piece)) | Squares::Only(piece.Square().Ordinal)) / 4;
}

// The cover is not needed here, but PointsOfKind calls each scorer with the same three arguments.
int KnightPoints(const Piece& knight, Squares /*covered*/, GameStageNames stage)
{
    if (stage == End)
        return -16 * TaxiCabDistanceToEnemyKingPenalty(knight);
    return 8 * kLeaperSquareValues[knight.Square().Ordinal] - (CanBeDrivenAwayByPawn(knight) ? 30 : 0);
}

int BishopPoints(const Piece& bishop, Squares covered, GameStageNames stage)
{
    const int drivenAway = stage != End && CanBeDrivenAwayByPawn(bishop) ? 30 : 0;
    return 2 * kBishopSquareValues[bishop.Square().Ordinal] - drivenAway + Mobility(bishop, covered, kBishopSums);
}

int RookPoints(const Piece& rook, Squares covered, GameStageNames stage)
{
    int points = Mobility(rook, covered, kRookSums);
    if (stage != Opening)
        points -= TaxiCabDistanceToEnemyKingPenalty(rook);
    if (stage != End) {
        const Squares file = Squares::OfFile(rook.Square().File);
        points += (file & OwnPawns(rook)).IsEmpty() ? 20 : 0;
        points += (file & EnemyPawns(rook)).IsEmpty() ? 10 : 0;
        points += rook.Player().RelativeRank(rook.Square()) == 6 ? 30 : 0;
    }
    return points;
}

int QueenPoints(const Piece& queen, Squares /*covered*/, GameStageNames stage)
{
    if (stage == Opening)
        return -7 * queen.Player().RelativeRank(queen.Square());
    return -TaxiCabDistanceToEnemyKingPenalty(queen);
}

using CoverByKind = std::array<Squares, kPieceNameCount>;

/// The points of the side's pieces of one kind. Notes what they cover, which the defence points need too.
template <PieceNames Name, auto PointsOf>
int PointsOfKind(const Player& player, GameStageNames stage, CoverByKind& cover)
{
    int points = 0;
    for (const int ordinal : Board::SquaresOf(player.Colour, Name)) {
        const Squares covered = Covered<Name>(ordinal);
        cover[Row(Name)] |= covered;
        points += PointsOf(*Board::GetPiece(ordinal), covered, stage);
    }
    return points;
}

/// Each defended piece earns by its defender. Of several, the one that counts is of the kind that comes first in the
/// side's piece list, which need not be the cheapest.
int DefensePoints(const Player& player, const CoverByKind& cover)
{
    Squares unrewarded = Board::OfficersOf(player.Colour);
    int points = 0;
    for (const PieceNames defender : player.PieceTypes()) {
        points += (unrewarded & cover[Row(defender)]).Count() * kDefenderPoints[Row(defender)];
        // What this kind covers is taken out, so a piece is paid for one kind of defender, and
        // once however many of that kind cover it.
        unrewarded = unrewarded - cover[Row(defender)];
    }
    return points;
}

} // namespace

int OfOfficers(const Player& player, GameStageNames stage)
{
    CoverByKind cover{};
    // A white pawn on e4 covers d5 and f5: one rank on, then the files on both sides.
    cover[Row(Pawn)] = Board::SquaresOf(player.Colour, Pawn).Advanced(player.Colour).Beside();
    cover[Row(King)] = Covered<King>(player.King().Square().Ordinal);

    // C++ leaves the order of these calls open, which does no harm as each adds only to its own
    // kind's set. All of them must be done before the defence points are worked out.
    const int points = PointsOfKind<Knight, KnightPoints>(player, stage, cover) +
                       PointsOfKind<Bishop, BishopPoints>(player, stage, cover) +
                       PointsOfKind<Rook, RookPoints>(player, stage, cover) +
                       PointsOfKind<Queen, QueenPoints>(player, stage, cover);
    return points + DefensePoints(player, cover);
}

} // namespace PositionalPoints
