/*
 * Fills a data folder with made-up players, scores and levels, written straight to the store in
 * transactions. Every record is computed from its number alone, so the same plan gives the same
 * records and the three collections agree on ids and names. CachedFill wraps this in a folder that
 * is built under a temporary name and renamed once complete.
 */
#include "load/Fill.h"

#include "Server/Data/Store.h"
#include "Server/Rules/Rules.h"
#include "load/Failure.h"
#include "load/Names.h"
#include "load/Tally.h"

#include <nlohmann/json.hpp>

#include <QDir>
#include <QStandardPaths>

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>

namespace Load {
namespace {

// Records in one transaction.
constexpr int kBatch = 4000;
constexpr std::array<std::string_view, 3> kPositions{
    "7k/P7/8/npp2B2/8/8/8/R3K3 w - -", "4k3/8/8/3q4/8/2N5/8/4K2R w - -", "r3k3/pp6/8/8/8/8/5PPP/6K1 w - -"};
// The cache's name changes with what the fill writes.
constexpr auto kCacheName = "queries-3";

// The games are the sum of wins and losses, so the three figures agree: player 45 has 5 wins, 22
// losses and 27 games.
Dictionary PlayerRecord(int number)
{
    const std::string name = MadeUpName(static_cast<std::uint64_t>(number));
    return {{"userId", ""},
            {"userAuthId", MadeUpId(static_cast<std::uint64_t>(number))},
            {"userToken", ""},
            {"name", name},
            {"name_lower", LowerCase(name)},
            {"numWin", number % 40},
            {"numLose", number % 23},
            {"numGames", number % 40 + number % 23},
            {"avatarColor", number % 8},
            {"levelXP", number % 5000}};
}

// The multiplication scatters neighbouring numbers over scores from 1 to 500: player 3 gives
// 23757, whose remainder by 500 is 257, so the score is 258. Many players share a score.
Dictionary ScoreRecord(int number)
{
    return {{"userId", MadeUpId(static_cast<std::uint64_t>(number))},
            {"username", MadeUpName(static_cast<std::uint64_t>(number))},
            // In 64 bits: a million players times 7919 overflows an int.
            {"score", static_cast<int>(1 + std::int64_t{number} * 7919 % 500)}};
}

// Commits after every kBatch records and once more for a shorter rest: 10,000 records make batches
// of 4000, 4000 and 2000. A count of zero opens no transaction.
void PutAll(Store& store, const char* what, int count, const std::function<std::pair<Path, Dictionary>(int)>& record)
{
    const Clock::time_point start = Clock::now();
    for (int first = 0; first < count; first += kBatch) {
        store.Begin();
        for (int i = first; i < std::min(count, first + kBatch); ++i) {
            const auto [path, value] = record(i);
            std::vector<IndexEntry> index;
            // The index keys come from the rules, applied to the record's path and value, and are
            // stored in the same transaction as the record.
            for (auto& [child, key] : Rules::IndexOf(Rules::Locate(path), value))
                index.push_back({child, std::move(key)});
            store.PutRecord(path, value, index);
        }
        store.Commit();
    }
    std::fprintf(stderr, "stored %d %s in %.0f s\n", count, what,
                 std::chrono::duration<double>(Clock::now() - start).count());
}

} // namespace

std::string LeaderboardPath(const FillPlan& plan)
{
    return "leaderboards/daily/" + plan.period;
}

// The position and best moves cycle with the id: level 20 takes the third position (20 % 3 = 2)
// and 6 best moves (3 + 20 % 17). The best moves stay between 3 and 19 for ids from zero up.
Dictionary LevelMap(int levelId, const std::string& uid, const std::string& username)
{
    return {{"FENString", kPositions[static_cast<std::size_t>(levelId) % kPositions.size()]},
            {"userId", uid},
            {"username", username},
            {"bestMoves", 3 + levelId % 17},
            {"levelId", levelId}};
}

void Fill(const QString& dataFolder, const FillPlan& plan)
{
    const auto store = Store::Open({.dataFolder = dataFolder.toStdString(), .postgresUrl = {}});
    const Path players = Path::Parse("players");
    const Path leaderboard = Path::Parse(LeaderboardPath(plan));
    const Path levels = Path::Parse("levels");
    PutAll(*store, "players", plan.players, [&](int i) {
        return std::pair{players.Child(MadeUpId(static_cast<std::uint64_t>(i))), PlayerRecord(i)};
    });
    PutAll(*store, "scores", plan.players, [&](int i) {
        return std::pair{leaderboard.Child(MadeUpId(static_cast<std::uint64_t>(i))), ScoreRecord(i)};
    });
    PutAll(*store, "levels", plan.levels, [&](int i) {
        // Level i is by player i, so its author has a player record as long as the plan has no
        // more levels than players.
        const auto author = static_cast<std::uint64_t>(i);
        return std::pair{levels.Child(std::to_string(i)), LevelMap(i, MadeUpId(author), MadeUpName(author))};
    });
    // Written by the rules' own indexes: the server has nothing to index anew.
    store->Begin();
    store->NoteIndexedFor(Rules::IndexSet());
    store->Commit();
}

// A folder that exists is returned as it is, without comparing it to the plan. Changing the
// records or the plan's defaults therefore takes a new kCacheName to have any effect here.
QString CachedFill(const FillPlan& plan)
{
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    QString folder = cache.filePath(kCacheName);
    if (QDir(folder).exists())
        return folder;
    // The final name appears only through the rename below, so its existence means that Fill
    // returned. Leftovers of a fill cut short lie under this other name and are removed before
    // starting again.
    const QString filling = folder + ".filling";
    QDir(filling).removeRecursively();
    if (!QDir().mkpath(filling))
        throw LoadError("can't make " + filling.toStdString());
    std::fprintf(stderr, "filling %s once; later runs copy it\n", qPrintable(folder));
    Fill(filling, plan);
    if (!QDir().rename(filling, folder))
        throw LoadError("can't rename " + filling.toStdString());
    return folder;
}

} // namespace Load
