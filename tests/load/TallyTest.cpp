#include "load/Tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace Load;
using namespace std::chrono_literals;

TEST(LoadTally, PercentileIsTheNearestRank)
{
    std::vector<double> hundred(100);
    std::iota(hundred.begin(), hundred.end(), 1);
    std::ranges::shuffle(hundred, std::mt19937(7));
    const struct {
        std::vector<double> values;
        double share, expected;
    } cases[] = {
        {{}, 0.5, 0},       {{5}, 0.5, 5},       {{5}, 0.99, 5},    {{4, 1, 3, 2}, 0.5, 2}, {{4, 1, 3, 2}, 0.99, 4},
        {hundred, 0.5, 50}, {hundred, 0.99, 99}, {hundred, 1, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Percentile(c.values, c.share), c.expected) << c.values.size() << " values at " << c.share;
}

TEST(LoadTally, CountsTheWindowForRateAndLatencyAndEveryMoveForLosses)
{
    const Clock::time_point t0{};
    const auto at = [t0](auto offset) { return std::optional(t0 + offset); };
    const auto move = [&](auto sent, std::optional<Clock::time_point> acknowledged,
                          std::optional<Clock::time_point> heard, int refusals = 0, bool abandoned = false) {
        return MoveRecord{t0 + sent, acknowledged, heard, refusals, abandoned};
    };
    const std::vector<MoveRecord> moves{
        move(1100ms, at(1102ms), at(1104ms)),              // in the window: 4 ms
        move(900ms, at(905ms), at(1010ms)),                // sent before, heard within: rate only
        move(2990ms, at(2995ms), at(3020ms)),              // sent within, heard after: 30 ms, latency only
        move(1500ms, at(1510ms), std::nullopt),            // never heard: lost
        move(1600ms, at(1610ms), at(11'700ms)),            // heard too late: lost, and 10.1 s
        move(1700ms, at(1900ms), at(1906ms), 2),           // refused twice, then through: 206 ms
        move(1800ms, std::nullopt, std::nullopt),          // never answered: failed
        move(2000ms, std::nullopt, std::nullopt, 1, true), // refused once and given up: failed, not lost
    };

    const Figures figures = Summarize(moves, t0 + 1s, t0 + 3s);

    EXPECT_DOUBLE_EQ(figures.movesPerSecond, 3 / 2.0);
    EXPECT_DOUBLE_EQ(figures.p50Milliseconds, 30);
    EXPECT_DOUBLE_EQ(figures.p99Milliseconds, 10'100);
    EXPECT_EQ(figures.lost, 2);
    EXPECT_EQ(figures.failed, 4);
}
