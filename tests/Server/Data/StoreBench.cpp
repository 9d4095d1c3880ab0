// Times the store: writes a second in batches, and the two queries that must stay fast at a million records, on
// SQLite and, when KREVELON_TEST_POSTGRES names a server, on PostgreSQL. StoreBench [RECORDS [REPEATS]]
#include "Server/Data/ScratchPostgres.h"
#include "Server/Data/Store.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Records in a batch of the timed writes. Filling uses larger batches, as it only prepares the
// data for the queries.
constexpr int kBatch = 500;
constexpr int kFillBatch = 5000;
constexpr const char* kSyllables[] = {"an", "na", "jo", "ki", "mar", "lu",  "te", "so", "ri", "el",
                                      "da", "vi", "ko", "ne", "sa",  "tor", "mi", "be", "ul", "ze"};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// A name of two to four syllables, since random() % 3 adds 0, 1 or 2 to the two. With 20 syllables
// many names share their first letters, which gives the prefix search something to find.
std::string Name(std::mt19937& random)
{
    std::string name;
    for (int count = 2 + static_cast<int>(random() % 3); count > 0; --count)
        name += kSyllables[random() % std::size(kSyllables)];
    return name;
}

// The number is padded to seven digits, so that keys sort as text in the order of their numbers:
// Key("u", 42) is "u0000042". From ten million on the keys grow longer and that order is lost.
std::string Key(const char* prefix, int n)
{
    char key[32];
    std::snprintf(key, sizeof key, "%s%07d", prefix, n);
    return key;
}

// Calls record(n) for n from 0 to count - 1 inside batches that it opens and commits itself, so
// record must only put and never begin a batch. The inner loop moves n on for both loops: a count
// of 12000 makes batches of 5000, 5000 and 2000, and a count of 0 makes none.
void Fill(Store& store, int count, const char* what, const auto& record)
{
    const auto start = Clock::now();
    for (int n = 0; n < count;) {
        store.Begin();
        for (const int end = std::min(count, n + kFillBatch); n < end; ++n)
            record(n);
        store.Commit();
    }
    std::printf("  filled %d %s in %.1f s\n", count, what, Milliseconds(Clock::now() - start) / 1000);
}

void TimeWrites(Store& store, int repeats)
{
    const Dictionary value = {{"state", 3}, {"filler", std::string(1000, 'x')}};
    // Runs on across the rounds, so that each write makes a new record and a later round doesn't
    // just replace those of an earlier one.
    int written = 0;
    for (int round = 0; round < repeats; ++round) {
        const auto start = Clock::now();
        for (int batch = 0; batch < 20; ++batch) {
            store.Begin();
            for (int n = 0; n < kBatch; ++n, ++written) {
                store.PutRecord(Path::Parse("multiplayer/matches-0/" + Key("m", written)), value, {});
                // Noted in the same batch as its record, so the rate printed covers pairs of a put
                // and a note: 20 batches of 500, or 10000 pairs a round.
                store.NoteApplied("writer", Key("w", written), 0);
            }
            store.Commit();
        }
        std::printf("  writes: %.0f a second, in batches of %d\n",
                    20 * kBatch / (Milliseconds(Clock::now() - start) / 1000), kBatch);
    }
}

// Times 200 calls a round, one by one, and sorts the times, so the figures are read by position:
// the median at index 100, the 99th percentile at 198 and the longest at 199.
void TimeQueries(const char* what, int repeats, const auto& query)
{
    for (int round = 0; round < repeats; ++round) {
        std::vector<double> times;
        for (int n = 0; n < 200; ++n) {
            const auto start = Clock::now();
            query(n);
            times.push_back(Milliseconds(Clock::now() - start));
        }
        std::sort(times.begin(), times.end());
        std::printf("  %s: median %.2f ms, 99th %.2f ms, most %.2f ms\n", what, times[times.size() / 2],
                    times[times.size() * 99 / 100], times.back());
    }
}

void Measure(const StoreAddress& address, int records, int repeats)
{
    const auto store = Store::Open(address);
    TimeWrites(*store, repeats);

    // A fixed seed gives both databases the same names, prefixes and scores, as long as the random
    // numbers are drawn in the same order.
    std::mt19937 random(7);
    Fill(*store, records, "players", [&](int n) {
        const std::string name = Name(random);
        const Dictionary player = {{"userId", ""}, {"userAuthId", Key("u", n)},
                                   {"name", name}, {"name_lower", name},
                                   {"numWin", 0},  {"levelXP", n}};
        store->PutRecord(Path::Parse("players/" + Key("u", n)), player, {{"name_lower", name}});
    });
    const Path players = Path::Parse("players");
    // Adds up what the queries return. It is printed at the end, where a sum of 0 would show that
    // the times were taken on queries that found nothing.
    std::size_t found = 0;
    TimeQueries("name search, 20 of a prefix", repeats, [&](int) {
        // The shortest name has four letters, so the prefix has three: "anna" is searched from
        // "ann" to "ann" plus U+F8FF, which sorts after the letters that names are made of.
        const std::string prefix = Name(random).substr(0, 3);
        found += store->Query(players, {"name_lower", {}, prefix, prefix + "\xef\xa3\xbf", 20}).size();
    });

    Fill(*store, records, "leaderboard records", [&](int n) {
        // Scores run from 1 to 1000, so a million records hold about a thousand ties for each
        // score.
        const int score = 1 + static_cast<int>(random() % 1000);
        const Dictionary record = {{"userId", Key("u", n)}, {"username", "player"}, {"score", score}};
        store->PutRecord(Path::Parse("leaderboards/daily/01012024/" + Key("u", n)), record, {{"score", score}});
    });
    const Path period = Path::Parse("leaderboards/daily/01012024");
    TimeQueries("leaderboard, top 100", repeats, [&](int) {
        found += store->Query(period, {"score", {}, {}, {}, 100}).size();
    });
    std::printf("  (%zu records found)\n", found);
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    // A count that is no number, or a store that fails, ends the bench with its reason rather than an abort.
    try {
        const int records = argc > 1 ? std::stoi(argv[1]) : 1'000'000;
        const int repeats = argc > 2 ? std::stoi(argv[2]) : 3;

        const QTemporaryDir folder;
        std::printf("SQLite:\n");
        Measure({folder.path().toStdString(), {}}, records, repeats);
        if (ScratchPostgres::ServerUrl()) {
            // Measure closes its store before it returns, so the database is dropped at the end of
            // this block with no store of the bench on it.
            const ScratchPostgres postgres;
            std::printf("PostgreSQL:\n");
            Measure({{}, postgres.Url()}, records, repeats);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store bench: %s\n", error.what());
        return 1;
    }
}
