#pragma once

#include <chrono>

/// The time that one side has spent on its turns. It runs on the monotonic clock, so a change of the time of day
/// can't wind it back.
class PlayerClock {
public:
    using Source = std::chrono::steady_clock;

    /// Forgets the time used; a running clock runs on.
    void Reset();
    void Start();
    void Stop();
    /// Stops without counting the running stretch.
    void Revert();

    static int ControlPeriod();
    /// Can be negative.
    std::chrono::milliseconds TimeRemaining() const;

    bool IsTicking = false;
    /// The stretches that have ended.
    std::chrono::milliseconds TimeElapsed{};
    Source::time_point TurnStartTime = Source::now();
};
