/*
 * Caches a side's pawn total in a slot chosen by a key that joins the position hash with the side.
 * A probe hits when both stored keys match; a write replaces whatever the slot held.
 */
#pragma once

#include "ChessCore/AI/PositionTable.h"
#include "ChessCore/Names.h"

struct PawnEntry {
    std::uint64_t HashCodeA = 0;
    std::uint64_t HashCodeB = 0;
    int Points = std::numeric_limits<int>::min();
};

/// Remembers a side's summed pawn points in a pawn structure.
class HashTablePawn : public PositionTable<PawnEntry, 3000> {
public:
    using HashEntry = PawnEntry;

    /// The points, or NotFoundInHashTable.
    static int ProbeHash(std::uint64_t hashCodeA, std::uint64_t hashCodeB, PlayerColourNames colour)
    {
        ++Stats.Probes;
        const HashEntry& entry = Read(Home(Key(hashCodeA, colour)));
        if (entry.HashCodeA != Key(hashCodeA, colour) || entry.HashCodeB != Key(hashCodeB, colour))
            return NotFoundInHashTable;
        ++Stats.Hits;
        return entry.Points;
    }

    static void RecordHash(std::uint64_t hashCodeA, std::uint64_t hashCodeB, int val, PlayerColourNames colour)
    {
        Write(Home(Key(hashCodeA, colour))) = {Key(hashCodeA, colour), Key(hashCodeB, colour), val};
    }

private:
    // Puts the side's row in bit 0, so one structure gets a key for each side: hash 13 becomes 12
    // or 13. Probing and recording must build keys alike to meet.
    static std::uint64_t Key(std::uint64_t hashCode, PlayerColourNames colour)
    {
        return (hashCode & ~std::uint64_t{1}) | Row(colour);
    }
};
