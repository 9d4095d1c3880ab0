#pragma once

#include "ChessCore/GameSettings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

/// What the tables keyed by position share: a fixed array of entries, each empty while its HashCodeA is 0.
template <typename Entry, int EntriesPerMegaByte>
class PositionTable {
public:
    struct Counters {
        std::int64_t Probes = 0;
        std::int64_t Hits = 0;
        std::int64_t Writes = 0;
        std::int64_t Collisions = 0;
        std::int64_t Overwrites = 0;
    };

    static constexpr int Size = EntriesPerMegaByte * GameSettings::AvailableMegaBytes;
    static constexpr int NotFoundInHashTable = std::numeric_limits<int>::min();

    static inline Counters Stats;

    PositionTable() = delete;

    static void Initialise()
    {
        entries_.resize(Size);
        Clear();
    }

    static void Clear()
    {
        ResetStats();
        // Most games are set up only to be shown, and megabytes of untouched entries needn't be wiped for them.
        if (isWritten_)
            std::ranges::fill(entries_, Entry{});
        isWritten_ = false;
    }

    /// Starts fetching a position's entry from memory, ahead of the probe.
    static void Prefetch(std::uint64_t hashCodeA) { __builtin_prefetch(&Read(Home(hashCodeA))); }

    static void ResetStats() { Stats = {}; }

    static int SlotsUsed()
    {
        return static_cast<int>(std::ranges::count_if(entries_, [](const Entry& e) { return e.HashCodeA != 0; }));
    }

protected:
    static int Home(std::uint64_t hashCodeA) { return static_cast<int>(hashCodeA % Size); }
    static const Entry& Read(int index) { return entries_[index]; }

    static Entry& Write(int index)
    {
        ++Stats.Writes;
        isWritten_ = true;
        return entries_[index];
    }

private:
    static inline std::vector<Entry> entries_;
    static inline bool isWritten_ = false;
};
