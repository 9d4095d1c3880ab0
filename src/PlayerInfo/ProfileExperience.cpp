/*
 * Turns the player's total of points into levels and counts online results. Only the total is
 * stored; the level and the points inside it are worked out from EndOfLevel on each call.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Saturated.h"

namespace {

constexpr std::int64_t kFirstLevelXP = 75;
constexpr std::int64_t kMorePerLevel = 15;

/// No 32-bit total reaches this level.
constexpr int kUnreachableLevel = 20'000;

// Level n takes 75 + 15n points, so this is the sum of a series: 75 for level 0, 75 + 90 = 165 for
// level 1, and 0 for level -1.
std::int64_t EndOfLevel(int level)
{
    const std::int64_t levels = std::clamp(level, -1, kUnreachableLevel) + 1;
    return kFirstLevelXP * levels + kMorePerLevel * levels * (levels - 1) / 2;
}

} // namespace

int PlayerInfoController::LevelXP(int level)
{
    return Saturated(kFirstLevelXP + kMorePerLevel * level);
}

int PlayerInfoController::TotalLevelXP(int level)
{
    return Saturated(EndOfLevel(level));
}

int PlayerInfoController::GetLevel(int xp)
{
    int level = 0;
    // With 100 points, 100 >= 75 moves on to level 1, and 100 < 165 stops there.
    while (xp >= EndOfLevel(level))
        ++level;
    return level;
}

int PlayerInfoController::GetCurrentPlayerXP(int levelIndex) const
{
    return levelIndex < 1 ? info_.levelXP : Saturated(info_.levelXP - EndOfLevel(levelIndex - 1));
}

void PlayerInfoController::AddLevelXP(int exp)
{
    store_->Set(info_.levelXP, Saturated(std::int64_t{info_.levelXP} + exp));
}

void PlayerInfoController::AddOnlineMatchResult(GameMatch::Result result, bool isPlayerWhite)
{
    if (result == GameMatch::Result::WhiteWin || result == GameMatch::Result::BlackWin) {
        // For a black player, BlackWin compares false == false, which is a win.
        int& counter = isPlayerWhite == (result == GameMatch::Result::WhiteWin) ? info_.numWin : info_.numLose;
        counter = Saturated(counter + 1LL);
    }
    info_.numGames = Saturated(info_.numGames + 1LL);
    store_->Save(info_.numGames, info_.numWin, info_.numLose);
}
