/*
 * Counts tokens that refill with time up to a full burst; each request let through takes one.
 */
#include "Platform/Cloud/Pace.h"

#include <algorithm>
#include <cmath>

void Pace::Restart(Clock::time_point now)
{
    tokens_ = kBurst;
    at_ = now;
}

double Pace::TokensAt(Clock::time_point now) const
{
    const double seconds = std::chrono::duration<double>(now - at_).count();
    return std::min(kBurst, tokens_ + std::max(seconds, 0.0) * kPerSecond);
}

bool Pace::Take(Clock::time_point now)
{
    const double tokens = TokensAt(now);
    if (tokens < 1)
        return false;
    tokens_ = tokens - 1;
    at_ = now;
    return true;
}

std::chrono::milliseconds Pace::Wait(Clock::time_point now) const
{
    const double missing = 1 - TokensAt(now);
    if (missing <= 0)
        return std::chrono::milliseconds(0);
    // Rounded up, since waking early would find less than a whole token: with 0.5 left, 6.25 ms
    // becomes 7.
    return std::chrono::milliseconds(static_cast<long>(std::ceil(missing / kPerSecond * 1000)));
}
