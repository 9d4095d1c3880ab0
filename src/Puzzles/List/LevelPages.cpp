/*
 * Works out which levels each page of the list holds, and tidies the stored favourites for
 * listing.
 */
#include "Puzzles/List/LevelPages.h"

#include <algorithm>

LevelPages LevelPages::For(int reachedLevel, int catalogueSize)
{
    // Reached level 120 of 100 gives 99 and last page 1. An empty catalogue gives -1 and page 0,
    // which lists nothing.
    const int currentLevel = std::min(reachedLevel, catalogueSize - 1);
    return {currentLevel, std::max(currentLevel, 0) / LevelsPerPage};
}

std::vector<int> LevelPages::Levels(int page) const
{
    std::vector<int> levels;
    if (page < 0 || page > lastPage)
        return levels;
    const int last = std::min(page * LevelsPerPage + LevelsPerPage - 1, currentLevel);
    for (int level = page * LevelsPerPage; level <= last; ++level)
        levels.push_back(level);
    return levels;
}

namespace LevelFavorites {

std::vector<int> Listed(std::vector<int> favorites)
{
    std::erase_if(favorites, [](int level) { return level < 0; });
    std::ranges::sort(favorites);
    // unique drops only equal neighbours, hence the sort before it.
    favorites.erase(std::unique(favorites.begin(), favorites.end()), favorites.end());
    return favorites;
}

} // namespace LevelFavorites
