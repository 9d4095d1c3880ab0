/*
 * Scores each move by a ladder of rules and sorts the list by the result. The first rule that
 * settles a score ends the climb: hash move, exchange on the target square, victim against
 * attacker, killers, history, and last the values of the squares. A promotion's score doesn't end
 * it but is carried into the rules below. The exchange is worked out from sets of attackers,
 * without making a move on the board.
 */
#include "ChessCore/AI/MoveOrdering.h"

#include "ChessCore/AI/Comment.h"
#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/Board.h"
#include "ChessCore/Player.h"

#include <cmath>

namespace MoveOrdering {
namespace {

constexpr int kHashMoveScore = 10'000'000;
constexpr int kExchangeWeight = 100'000;
constexpr int kVictimWeight = 100;
constexpr int kKillerABonus = 90'000;
constexpr int kKillerBBonus = 70'000;
constexpr int kHistoryWeight = 100;

int PromotionScore(MoveNames name)
{
    switch (name) {
    case MoveNames::PawnPromotionQueen:
        return 999'999;
    case MoveNames::PawnPromotionRook:
        return 999'998;
    case MoveNames::PawnPromotionBishop:
        return 999'997;
    case MoveNames::PawnPromotionKnight:
        return 999'996;
    default:
        return 0;
    }
}

/// Takes the cheapest piece out of a set that is not empty, and gives its basic value.
int TakeCheapest(Squares& attackers)
{
    // The kinds are listed in order of value.
    const auto* top = std::ranges::find_if(
        kPieceTops, [&](const PieceTop& kind) { return (attackers & Board::SquaresOf(kind.Name)).Any(); });
    attackers.Remove((attackers & Board::SquaresOf(top->Name)).First());
    return top->BasicValue;
}

/// Gives the tag of the rule that settled the score.
const char* ApplyOrderRules(Move& move, const Hints& hints)
{
    if (Move::MovesMatch(&move, hints.moveHash)) {
        move.Score = kHashMoveScore;
        return "O-HASH:";
    }

    move.Score = PromotionScore(move.Name);
    if (move.Score != 0)
        Comment(&move, "O-PROM:", move.Score, ' ');

    const PlayerColourNames colour = move.Piece->Colour();
    if (move.PiecesCaptured) {
        move.Score += SEE(move) * kExchangeWeight;
        if (move.Score != 0)
            return "O-SEE:";
        // Only an even exchange without promotion gets here, since a multiple of 100,000 can't
        // cancel a promotion's score. Overwriting the score therefore loses nothing.
        move.Score = move.PiecesCaptured->Value(colour) * kVictimWeight - move.Piece->Value();
        if (move.Score != 0)
            return "O-MVV:";
    }

    if (Move::MovesMatch(&move, hints.moveKillerA)) {
        move.Score += kKillerABonus;
        return "O-KILLA:";
    }
    if (Move::MovesMatch(&move, hints.moveKillerB)) {
        move.Score += kKillerBBonus;
        return "O-KILLB:";
    }

    const int history = HistoryHeuristic::Retrieve(colour, move.From->Ordinal, move.To->Ordinal);
    // The root flattens large counters: 10,000 adds 10,000, while 810,000 adds 90,000, as much as
    // the first killer.
    move.Score += static_cast<int>(std::sqrt(history)) * kHistoryWeight;
    if (move.Score != 0)
        return "O-HIST:";
    move.Score = move.To->Value() - move.From->Value();
    return "O-SV:";
}

} // namespace

void SortBestMoves(Moves& movesToSort, const Hints& hints)
{
    for (Move& move : movesToSort)
        AssignMoveOrderScore(move, hints);
    movesToSort.SortByScore();
}

void AssignMoveOrderScore(Move& move, const Hints& hints)
{
    const char* tag = ApplyOrderRules(move, hints);
    Comment(&move, tag, move.Score, ' ');
}

int SEE(const Move& capture)
{
    const Player& mover = capture.Piece->Player();
    // The capturing piece counts as standing on the target already, so it must not be there to
    // take back a second time.
    Squares own = capture.To->Attackers(mover) - Squares::Only(capture.From->Ordinal);
    Squares opposing = capture.To->Attackers(mover.OpposingPlayer());

    int gain = capture.PiecesCaptured->BasicValue(mover.Colour);
    int atStake = capture.Piece->BasicValue();
    // At the top of each round atStake is the value of the mover's piece on the square. If a
    // knight worth 3 takes a pawn worth 1 and a pawn takes back, the balance is 1 - 3 = -2 when
    // the mover has no other attacker, and -1 when it has one to retake that pawn.
    while (opposing.Any()) {
        gain -= atStake;
        if (own.IsEmpty())
            break;
        gain += TakeCheapest(opposing);
        atStake = TakeCheapest(own);
    }
    return gain;
}

} // namespace MoveOrdering
