#pragma once

#include "ChessCore/AI/PositionTable.h"
#include "ChessCore/Move.h"

#include <array>

/// What a stored score is: the score itself, an upper bound (no move beat alpha) or a lower bound (a cut-off).
enum class HashTypeNames : std::uint8_t { Exact, Alpha, Beta };

struct TranspositionEntry {
    struct BestMove {
        std::int8_t From = -1;
        std::int8_t To = -1;
        MoveNames Name = MoveNames::NullMove;
    };

    std::uint64_t HashCodeA = 0;
    std::uint64_t HashCodeB = 0;
    int Result = std::numeric_limits<int>::min();
    std::int8_t Depth = std::numeric_limits<std::int8_t>::min();
    HashTypeNames Type = HashTypeNames::Exact;
    /// The side to move when the score was stored.
    PlayerColourNames Colour = PlayerColourNames::White;
    /// One for each side, since the keys don't say who is to move.
    std::array<BestMove, 2> BestMoves;
};

/// The transposition table: for each position searched, a bound on its score and the best move found.
class HashTable : public PositionTable<TranspositionEntry, 8000> {
public:
    using HashEntry = TranspositionEntry;
    using HashTypeNames = ::HashTypeNames;

    /// How many entries, from a position's home entry down, are examined before the next is taken regardless.
    static constexpr int HashTableSlotDepth = 3;

    static void RecordHash(std::uint64_t hashCodeA, std::uint64_t hashCodeB, int depth, int val, HashTypeNames type,
                           const Move* bestMove, PlayerColourNames colour);

    /// A score that settles the window at this depth or deeper, or NotFoundInHashTable.
    static int ProbeForScore(std::uint64_t hashCodeA, std::uint64_t hashCodeB, int depth, int alpha, int beta,
                             PlayerColourNames colour);

    /// Good only for comparing with generated moves.
    static std::optional<Move> ProbeForBestMove(std::uint64_t hashCodeA, std::uint64_t hashCodeB,
                                                PlayerColourNames colour);

private:
    template <typename Predicate>
    static int Choose(std::uint64_t hashCodeA, Predicate qualifies);
};
