/*
 * Keeps move counts, favorites, games and positions of the puzzle and basic levels. Most of these
 * lists are indexed by level: EntryFor reads them without growing them, and PlaceFor grows them
 * for a write. The length of a list of counts has a meaning of its own, as GetCurrentLevel and
 * HasLevelMoves go by it.
 */
#include "PlayerInfo/PlayerInfoController.h"

namespace {

/// None, for a level that the list doesn't reach.
template <typename T>
T EntryFor(const std::vector<T>& byLevel, int level)
{
    return level >= 0 && level < std::ssize(byLevel) ? byLevel[level] : T();
}

/// Levels can be skipped, so the list is padded with "none" up to this one.
template <typename T>
T& PlaceFor(std::vector<T>& byLevel, int level)
{
    if (level >= std::ssize(byLevel))
        byLevel.resize(static_cast<std::size_t>(level) + 1);
    // A negative level skips the resize and makes at() throw std::out_of_range.
    return byLevel.at(level);
}

} // namespace

void PlayerInfoController::KeepBestCount(int& best, int moves)
{
    store_->Set(best, IsBetterCount(moves, best) ? moves : best);
}

void PlayerInfoController::KeepBestCount(std::vector<int>& bestByLevel, int level, int moves)
{
    // Leaves before PlaceFor can grow the list, or an unsolved level would pass for solved. A
    // count for level 2 in an empty list makes it three long, so GetCurrentLevel gives 3.
    if (moves == 0)
        return;
    if (int& best = PlaceFor(bestByLevel, level); IsBetterCount(moves, best))
        best = moves;
    store_->Save(bestByLevel);
}

int PlayerInfoController::GetLevelMoves(int level) const
{
    return EntryFor(matches_.levelMoves, level);
}

bool PlayerInfoController::IsLevelFavorite(int level) const
{
    return std::ranges::count(matches_.levelFavorites, level) > 0;
}

void PlayerInfoController::SaveLevelFavorite(int level)
{
    // Each call adds an entry, even for a level already listed, and RemoveLevelFavorite takes out
    // one entry per call.
    matches_.levelFavorites.push_back(level);
    store_->Save(matches_.levelFavorites);
}

void PlayerInfoController::RemoveLevelFavorite(int level)
{
    if (const auto found = std::ranges::find(matches_.levelFavorites, level); found != matches_.levelFavorites.end())
        matches_.levelFavorites.erase(found);
    store_->Save(matches_.levelFavorites);
}

void PlayerInfoController::SaveLevelOnlineMatch(GameMatchPtr gameMatch, const QString& fenString)
{
    matches_.levelOnlineMatch = std::move(gameMatch);
    matches_.levelOnlineFENMatch = fenString;
    // One save for both, so that the stored game and its position can't come from different
    // moments.
    store_->Save(matches_.levelOnlineMatch, matches_.levelOnlineFENMatch);
}

int PlayerInfoController::GetLevelBestMoves(int level) const
{
    return EntryFor(matches_.levelBestMoves, level);
}

GameMatchPtr PlayerInfoController::GetLevelMatch(int level) const
{
    return EntryFor(matches_.levelMatches, level);
}

void PlayerInfoController::SaveLevelMatch(int level, GameMatchPtr gameMatch, const QString& fenString)
{
    // A negative level throws here, before either list has changed.
    PlaceFor(matches_.levelMatches, level) = std::move(gameMatch);
    PlaceFor(matches_.levelFENMatches, level) = fenString;
    store_->Save(matches_.levelMatches, matches_.levelFENMatches);
}

std::optional<QString> PlayerInfoController::GetLevelFEN(int level) const
{
    return UnlessEmpty(EntryFor(matches_.levelFENMatches, level));
}

void PlayerInfoController::SetLevelFEN(const QString& fenString, int level)
{
    // May make this list longer than levelMatches; GetLevelMatch then gives null for the levels
    // beyond that one's end.
    PlaceFor(matches_.levelFENMatches, level) = fenString;
    store_->Save(matches_.levelFENMatches);
}
