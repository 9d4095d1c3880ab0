#pragma once

#include "Wire/Dictionary.h"

#include <QString>

#include <string>

namespace Load {

/// What a filled data folder holds: players, one leaderboard period of as many records, and levels.
struct FillPlan {
    int players = 1'000'000;
    int levels = 10'000;
    std::string period = "15032024";
};

std::string LeaderboardPath(const FillPlan& plan);
/// A level as the game submits it.
Dictionary LevelMap(int levelId, const std::string& uid, const std::string& username);

/// Writes the plan's records straight through the store, in batches, with the index entries that the server gives
/// them. Prints its progress on standard error. Throws a StoreError.
void Fill(const QString& dataFolder, const FillPlan& plan);

/// A folder filled once and kept in the cache folder, since filling takes minutes. A fill cut short is redone.
QString CachedFill(const FillPlan& plan);

} // namespace Load
