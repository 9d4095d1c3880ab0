#pragma once

#include "ChessCore/AI/PositionTable.h"
#include "ChessCore/Player.h"

struct CheckEntry {
    std::uint64_t HashCodeA = 0;
    std::uint64_t HashCodeB = 0;
    bool IsInCheck = false;
};

/// Sized and cleared with the other tables, but never consulted: testing for check is quicker than looking it up.
class HashTableCheck : public PositionTable<CheckEntry, 4000> {
public:
    using HashEntry = CheckEntry;

    static bool QueryandCachePlayerInCheckStatusForPosition(std::uint64_t /*hashCodeA*/, std::uint64_t /*hashCodeB*/,
                                                            const Player& player)
    {
        return player.IsInCheck();
    }
};
