/*
 * Drives the allowance with made-up times instead of a real clock, so the number of sends it
 * grants can be checked exactly and without waiting.
 */
#include "load/Pacer.h"

#include <gtest/gtest.h>

using namespace Load;
using namespace std::chrono_literals;

namespace {

int TakenBy(Allowance& allowance, Clock::time_point now)
{
    int taken = 0;
    while (allowance.Take(now))
        ++taken;
    return taken;
}

} // namespace

TEST(LoadAllowance, HoldsTheRateWhenTheTimerIsCoarse)
{
    const Clock::time_point t0{};
    for (const auto tick : {1ms, 3ms, 4ms}) {
        Allowance allowance(1000, t0);
        int taken = 0;
        // With a 3 ms tick, most calls have to grant three slots to keep up.
        for (auto now = t0; now < t0 + 1s; now += tick)
            taken += TakenBy(allowance, now);
        EXPECT_NEAR(taken, 1000, 5) << "a timer every " << tick.count() << " ms";
    }
}

TEST(LoadAllowance, EarnsNoBurstInALull)
{
    const Clock::time_point t0{};
    Allowance allowance(1000, t0);
    EXPECT_EQ(TakenBy(allowance, t0), 1);
    EXPECT_EQ(TakenBy(allowance, t0 + 10s), 6) << "5 ms of slots caught up, and the current one";
    EXPECT_EQ(allowance.Next(), t0 + 10s + 1ms);

    // At 10 a second a slot lasts 100 ms, so halfway there nothing is due.
    Allowance slow(10, t0);
    EXPECT_EQ(TakenBy(slow, t0), 1);
    EXPECT_EQ(TakenBy(slow, t0 + 50ms), 0);
    EXPECT_EQ(TakenBy(slow, t0 + 100ms), 1);
}
