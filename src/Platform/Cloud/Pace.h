#pragma once

#include <chrono>

/// Keeps a link's requests within what the server takes from one connection (a burst of 200, then 100 a second), with
/// room to spare for answers that bunch up on the way: a game whose start-up asks for hundreds of things is then never
/// refused for its rate, only a little slower.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr double kBurst = 150;
    static constexpr double kPerSecond = 80;

    explicit Pace(Clock::time_point now) : at_(now) {}

    /// A new link starts with a whole burst, as the server's count does.
    void Restart(Clock::time_point now);
    /// Whether a request may go now; if so, it is counted.
    bool Take(Clock::time_point now);
    /// How long until the next may go.
    std::chrono::milliseconds Wait(Clock::time_point now) const;

private:
    double TokensAt(Clock::time_point now) const;

    double tokens_ = kBurst;
    Clock::time_point at_;
};
