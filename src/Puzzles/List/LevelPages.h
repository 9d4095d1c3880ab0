#pragma once

#include <vector>

/// Which levels the list shows: those reached, fifty to a page, and never one that the catalogue lacks.
struct LevelPages {
    static constexpr int LevelsPerPage = 50;

    /// The highest level listed: the reached one, but at most the catalogue's last. Below 0 when none is.
    int currentLevel;
    int lastPage;

    static LevelPages For(int reachedLevel, int catalogueSize);

    /// The level numbers of a page, in order; none for a page out of range.
    std::vector<int> Levels(int page) const;
    bool HasPrevious(int page) const { return page > 0; }
    bool HasNext(int page) const { return page < lastPage; }
};

namespace LevelFavorites {

/// Each level number once, in ascending order; a number that can be no level's is left out.
std::vector<int> Listed(std::vector<int> favorites);

} // namespace LevelFavorites
