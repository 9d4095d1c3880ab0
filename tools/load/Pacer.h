#pragma once

#include "load/Tally.h"

#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace Load {

/// The slots of a steady rate. A slot missed by little, as by a timer that fires late, may still be taken, so that
/// the rate holds on average; a longer lull earns no burst.
class Allowance {
public:
    Allowance(double perSecond, Clock::time_point start);

    /// Takes the next slot, when it has come by `now`.
    bool Take(Clock::time_point now);
    Clock::time_point Next() const { return next_; }

private:
    Clock::duration gap_;
    Clock::time_point next_;
};

/// Lets sends out at a steady rate, in the order in which they became ready. Without a rate, each goes at once.
class Pacer {
public:
    /// 0 means no rate.
    explicit Pacer(double perSecond);

    void Enqueue(std::function<void()> send);
    /// Drops what waits, and whatever comes later.
    void Stop();

private:
    void Release();

    std::optional<Allowance> allowance_;
    std::deque<std::function<void()>> ready_;
    QTimer timer_;
    bool stopped_ = false;
};

} // namespace Load
