/*
 * Stores search results by position and gives them back as a score or as a move to try first. Each
 * access starts at a home slot and looks through a few slots below it, by a test that the caller
 * supplies. Scores are given back only if searched deeply enough, for the same colour and usable
 * in the current window; a best move is accepted from any depth.
 */
#include "ChessCore/AI/HashTable.h"

#include "ChessCore/Board.h"

namespace {

bool Holds(const TranspositionEntry& entry, std::uint64_t hashCodeA, std::uint64_t hashCodeB)
{
    return entry.HashCodeA == hashCodeA && entry.HashCodeB == hashCodeB;
}

} // namespace

// From home slot 100 with a depth of 3 it tests 100, 99 and 98, and returns 97 untested if none
// fits, so a reader must test the result again. Near the start of the table the walk ends at slot
// 0.
template <typename Predicate>
int HashTable::Choose(std::uint64_t hashCodeA, Predicate qualifies)
{
    int index = Home(hashCodeA);
    const int fallback = std::max(0, index - HashTableSlotDepth);
    while (index > fallback && !qualifies(Read(index)))
        --index;
    return index;
}

void HashTable::RecordHash(std::uint64_t hashCodeA, std::uint64_t hashCodeB, int depth, int val, HashTypeNames type,
                           const Move* bestMove, PlayerColourNames colour)
{
    // Takes the first slot that is empty or no deeper than the new result. If there is none, the
    // last slot is overwritten even if it holds a deeper one.
    HashEntry& entry =
        Write(Choose(hashCodeA, [&](const HashEntry& e) { return e.HashCodeA == 0 || e.Depth <= depth; }));
    if (entry.HashCodeA != 0) {
        ++Stats.Collisions;
        // The same position keeps its moves, so the other colour's survives; a different position
        // must not inherit them.
        if (!Holds(entry, hashCodeA, hashCodeB)) {
            ++Stats.Overwrites;
            entry.BestMoves = {};
        }
    }

    entry.HashCodeA = hashCodeA;
    entry.HashCodeB = hashCodeB;
    entry.Result = val;
    entry.Depth = static_cast<std::int8_t>(depth);
    entry.Type = type;
    entry.Colour = colour;
    // Without a best move, the one already stored for this position and colour stays.
    if (bestMove) {
        entry.BestMoves[Row(colour)] = {static_cast<std::int8_t>(bestMove->From->Ordinal),
                                        static_cast<std::int8_t>(bestMove->To->Ordinal), bestMove->Name};
    }
}

int HashTable::ProbeForScore(std::uint64_t hashCodeA, std::uint64_t hashCodeB, int depth, int alpha, int beta,
                             PlayerColourNames colour)
{
    if (!GameSettings::EnableTranspositionTable)
        return NotFoundInHashTable;
    ++Stats.Probes;

    const auto isDeepEnough = [&](const HashEntry& e) { return Holds(e, hashCodeA, hashCodeB) && e.Depth >= depth; };
    const HashEntry& entry = Read(Choose(hashCodeA, isDeepEnough));
    // Choose may have returned its untested last slot, so the test is repeated.
    if (!isDeepEnough(entry) || entry.Colour != colour)
        return NotFoundInHashTable;

    int score = NotFoundInHashTable;
    // A stored limit helps only if it settles the window: an Alpha result of 30 means at most 30,
    // which answers alpha 50 but not alpha 20. Beta works the other way round.
    if (entry.Type == HashTypeNames::Exact)
        score = entry.Result;
    else if (entry.Type == HashTypeNames::Alpha && entry.Result <= alpha)
        score = alpha;
    else if (entry.Type == HashTypeNames::Beta && entry.Result >= beta)
        score = beta;

    if (score != NotFoundInHashTable)
        ++Stats.Hits;
    return score;
}

std::optional<Move> HashTable::ProbeForBestMove(std::uint64_t hashCodeA, std::uint64_t hashCodeB,
                                                PlayerColourNames colour)
{
    if (!GameSettings::EnableTranspositionTable)
        return std::nullopt;

    // Depth doesn't matter here, since the move only helps the ordering.
    const auto isThisPosition = [&](const HashEntry& e) { return Holds(e, hashCodeA, hashCodeB); };
    const HashEntry& entry = Read(Choose(hashCodeA, isThisPosition));
    const HashEntry::BestMove& best = entry.BestMoves[Row(colour)];
    Piece* const piece = isThisPosition(entry) ? Board::GetPiece(best.From) : nullptr;
    if (!piece)
        return std::nullopt;

    // The piece and whatever it captures are read from the board as it stands, since the table
    // keeps only squares and the move's name.
    Move move(best.Name, *piece, *Board::GetSquare(best.To), Board::GetPiece(best.To));
    move.Score = entry.Result;
    return move;
}
