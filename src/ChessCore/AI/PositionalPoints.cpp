/*
 * Scores where one piece stands. The piece goes to the scorer for its kind, and points for its
 * defender are added except for pawns and kings. The stage and the material count come in
 * ready-made, so one GameProgress can serve for many pieces, while the scorers read the rest from
 * the board as it is at the call.
 */
#include "ChessCore/AI/PositionalPoints.h"

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/PieceKing.h"
#include "ChessCore/Reach.h"

namespace {

using enum PieceNames;
using enum GameStageNames;

constexpr SquareTable kLeaperSquareValues = RingTable({1, 7, 18, 27});
constexpr SquareTable kRookSquareValues = RingTable({10, 20, 30, 40});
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

constexpr std::array kFileBonus{0, 6, 16, 32, 32, 16, 6, 0};
constexpr std::array kMissingNeighbourPenalty{10, 30, 40, 50, 50, 40, 30, 10};
constexpr std::array kAdvancementBonus{0, 0, 0, 45, 75, 120, 240, 999};
constexpr std::array<int, kPieceNameCount> kDefenderPoints{60, 45, 45, 30, 20, 20};

Squares OwnPawns(const Piece& piece)
{
    return Board::SquaresOf(piece.Colour(), Pawn);
}

Squares EnemyPawns(const Piece& piece)
{
    return Board::SquaresOf(Opposite(piece.Colour()), Pawn);
}

/// The ranks in front of the piece, as its side sees them.
Squares Ahead(const Piece& piece)
{
    const int rank = piece.Square().Rank;
    return piece.Colour() == PlayerColourNames::White ? Squares::Above(rank) : Squares::Below(rank);
}

// Tests the ordinal before looking in the set, so callers can add offsets that may lead off the
// board and simply get false.
bool Holds(Squares squares, int ordinal)
{
    return IsOnBoard(ordinal) && squares.Contains(ordinal);
}

/// Where the piece could not go even if it got there: onto its own side, or onto a king.
Squares Barred(const Piece& piece)
{
    return Board::SquaresOf(piece.Colour()) | Board::SquaresOf(King);
}

// The cheapest defender alone sets the reward, however many there are; an undefended piece gets 0.
int DefensePoints(const Piece& piece)
{
    const Piece* defender = piece.Square().CheapestPieceDefendingThisSquare(piece.Player());
    return defender ? kDefenderPoints[Row(defender->Name())] : 0;
}

int TaxiCabDistanceToEnemyKingPenalty(const Piece& piece)
{
    const Square& king = piece.Player().OpposingPlayer().King().Square();
    return std::abs(piece.Square().Rank - king.Rank) + std::abs(piece.Square().File - king.File);
}

/// An enemy pawn could attack the piece after one move.
bool CanBeDrivenAwayByPawn(const Piece& piece)
{
    const int forward = piece.Player().PawnForwardOffset;
    return std::ranges::any_of(std::array{-1, +1}, [&](int sideways) {
        // For a white piece on e4 this gives d6 and f6, from where a black pawn steps to d5 or f5
        // and attacks. The squares behind, d7 and f7, need the double step, so a pawn there must
        // not have moved.
        const int oneStepAway = piece.Square().Ordinal + sideways + 2 * forward;
        const int twoStepsAway = oneStepAway + forward;
        // GetPiece is dereferenced only after Holds has found a pawn on that square.
        return Holds(EnemyPawns(piece), oneStepAway) ||
               (Holds(EnemyPawns(piece), twoStepsAway) && !Board::GetPiece(twoStepsAway)->HasMoved());
    });
}

// The ray ends with the first piece it meets. Taking out the barred squares drops that piece if it
// is of the same side or a king, and leaves an enemy piece that could be captured.
Squares LineThreatenedBy(const Piece& piece, int offset)
{
    return Reach::Ray(piece.Square().Ordinal, offset, Board::Occupied()) - Barred(piece);
}

// The piece's own square is in the set from the start, so a piece with no moves still gets a
// quarter of its square's value. The division drops the remainder: 30 + 20 + 40 gives 22.
int Mobility(const Piece& piece, const std::array<int, 4>& offsets, const SquareTable& squareValues)
{
    Squares reached = Squares::Only(piece.Square().Ordinal);
    for (const int offset : offsets)
        reached |= LineThreatenedBy(piece, offset);

    int sum = 0;
    for (const int ordinal : reached)
        sum += squareValues[ordinal];
    return sum / 4;
}

int PawnStructurePoints(const Piece& pawn)
{
    const Square& square = pawn.Square();
    const Squares others = OwnPawns(pawn) - Squares::Only(square.Ordinal);
    const Squares left = others & Squares::OfFile(square.File - 1);
    const Squares right = others & Squares::OfFile(square.File + 1);

    int points = 0;
    for (const Squares neighbours : {left, right})
        points -= neighbours.IsEmpty() ? kMissingNeighbourPenalty[square.File] : 0;

    if ((others & Squares::OfFile(square.File)).Any())
        points -= 75;
    else if ((left | right).IsEmpty())
        points -= 100;

    const Squares besideOrBehind = Reach::Of(King, square.Ordinal) - Ahead(pawn);
    if (((left | right) & besideOrBehind).IsEmpty())
        points -= 30;
    return points;
}

int PawnPoints(const Piece& pawn, const GameProgress& progress)
{
    const int file = pawn.Square().File;
    const int rank = pawn.Player().RelativeRank(pawn.Square());
    int points = PawnStructurePoints(pawn) + kFileBonus[file];

    const bool isCentral = file == 3 || file == 4;
    // In the opening these two rules together make the advance of a centre pawn from rank 1 to
    // rank 3 worth 350: a loss of 200 becomes a gain of 150.
    if (isCentral && rank == 1 && progress.stage != End)
        points -= 200;
    if (isCentral && rank == 3 && progress.stage == Opening)
        points += 150;

    const Squares nearFiles = Squares::OfFile(file - 1) | Squares::OfFile(file) | Squares::OfFile(file + 1);
    // Only enemy pawns ahead on these files count, so two opposing pawns side by side can both be
    // passed.
    const bool isPassed = (EnemyPawns(pawn) & nearFiles & Ahead(pawn)).IsEmpty();
    if (isPassed)
        points += 80;

    // Advancing counts for more as the board empties.
    const int advancement = kAdvancementBonus[rank] * (isPassed ? 2 : 1);
    // Divided first, the ratio would be cut to 0 until no material was left. On rank 4 a pawn that
    // is not passed gets 0 at the full count, 75 at half and 150 at none.
    return points + advancement * (Game::MaxMaterialCount - progress.lowestMaterialCount) * 2 / Game::MaxMaterialCount;
}

int KnightPoints(const Piece& knight, GameStageNames stage)
{
    if (stage == End)
        return -16 * TaxiCabDistanceToEnemyKingPenalty(knight);
    return 8 * kLeaperSquareValues[knight.Square().Ordinal] - (CanBeDrivenAwayByPawn(knight) ? 30 : 0);
}

int BishopPoints(const Piece& bishop, GameStageNames stage)
{
    const int drivenAway = stage != End && CanBeDrivenAwayByPawn(bishop) ? 30 : 0;
    return 2 * kBishopSquareValues[bishop.Square().Ordinal] - drivenAway +
           Mobility(bishop, kBishopVectors, kBishopSquareValues);
}

int RookPoints(const Piece& rook, GameStageNames stage)
{
    int points = Mobility(rook, kRookVectors, kRookSquareValues);
    if (stage != Opening)
        points -= TaxiCabDistanceToEnemyKingPenalty(rook);
    if (stage != End) {
        const Squares file = Squares::OfFile(rook.Square().File);
        points += (file & OwnPawns(rook)).IsEmpty() ? 20 : 0;
        points += (file & EnemyPawns(rook)).IsEmpty() ? 10 : 0;
        // The three bonuses add up, so a rook on its seventh rank (6, counting from 0) and on a
        // file without pawns gets 60.
        points += rook.Player().RelativeRank(rook.Square()) == 6 ? 30 : 0;
    }
    return points;
}

int QueenPoints(const Piece& queen, GameStageNames stage)
{
    if (stage == Opening)
        return -7 * queen.Player().RelativeRank(queen.Square());
    return -TaxiCabDistanceToEnemyKingPenalty(queen);
}

/// Up to three squares count, until a pawn or rook of the king's own closes the line.
int OpenLinePenalty(const Piece& king, int directionOffset)
{
    const Squares shields = OwnPawns(king) | Board::SquaresOf(king.Colour(), Rook);
    // The ray includes the shield that ends it, so the shield is taken out again: a pawn three
    // squares away leaves two open squares and a penalty of 150. Other pieces don't stop the line.
    const Squares open = Reach::Ray(king.Square().Ordinal, directionOffset, shields) - shields;
    return 75 * std::min(open.Count(), 3);
}

int Openness(const Piece& king)
{
    int openness = 0;
    for (const int direction : kKingVectors) {
        openness += OpenLinePenalty(king, direction);
        if (openness > 900)
            break;
    }
    return openness;
}

int ShelterPenalty(const Piece& king)
{
    const Square& square = king.Square();
    const int forward = king.Player().PawnForwardOffset;
    int penalty = Openness(king);

    // With the king on its farthest rank both squares are off the board, and the charge is 225.
    if (!Holds(OwnPawns(king), square.Ordinal + forward))
        penalty += Holds(OwnPawns(king), square.Ordinal + 2 * forward) ? 75 : 225;
    if (king.NoOfMoves >= (king.Player().HasCastled ? 2 : 1))
        penalty += 200;

    const Squares cover = OwnPawns(king) & (Ahead(king) | Squares::OfRank(square.Rank));
    for (const int file : {square.File - 1, square.File, square.File + 1})
        penalty += (cover & Squares::OfFile(file)).IsEmpty() ? 200 : 0;
    return penalty;
}

int KingPoints(const Piece& king, GameStageNames stage)
{
    const bool needsShelter = stage != Opening && king.Player().OpposingPlayer().HasPieceName(Queen);
    const int shelter = needsShelter ? -ShelterPenalty(king) : 0;
    // The same value is subtracted until the end stage and added in it, which reverses the king's
    // preference between squares.
    const int centrality = kLeaperSquareValues[king.Square().Ordinal];
    if (stage != End)
        return shelter - centrality;

    // Each neighbouring square that is not barred counts, attacked or not, and the right to castle
    // adds to the number.
    const int lazyMoves = (Reach::Of(King, king.Square().Ordinal) - Barred(king)).Count() +
                          PieceKing::CanCastleKingSide(king) + PieceKing::CanCastleQueenSide(king);
    return shelter + 10 * lazyMoves + centrality;
}

} // namespace

GameProgress GameProgress::Now()
{
    // Read once, so that the stage and the count in the result belong together.
    const int lowestMaterialCount = Game::LowestMaterialCount();
    return {Game::StageAt(lowestMaterialCount), lowestMaterialCount};
}

int PositionalPoints(const Piece& piece, const GameProgress& progress)
{
    switch (piece.Name()) {
    case Pawn:
        return PawnPoints(piece, progress);
    case Bishop:
        return BishopPoints(piece, progress.stage) + DefensePoints(piece);
    case Knight:
        return KnightPoints(piece, progress.stage) + DefensePoints(piece);
    case Rook:
        return RookPoints(piece, progress.stage) + DefensePoints(piece);
    case Queen:
        return QueenPoints(piece, progress.stage) + DefensePoints(piece);
    case King:
        return KingPoints(piece, progress.stage);
    }
    return 0;
}
