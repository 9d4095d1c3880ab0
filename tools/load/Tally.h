#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace Load {

using Clock = std::chrono::steady_clock;

/// Past this, a move that the server acknowledged and the opponent never heard is lost.
constexpr Clock::duration kLostAfter = std::chrono::seconds(10);

/// One move's life: written by its mover, answered by the server, heard by the opponent's listener.
struct MoveRecord {
    Clock::time_point sent; ///< the first attempt: a refused write that is sent again keeps it
    std::optional<Clock::time_point> acknowledged;
    std::optional<Clock::time_point> heard;
    int refusals = 0;       ///< answers that refused the write
    bool abandoned = false; ///< refused, and not sent again
};

/// What a run comes to.
struct Figures {
    double movesPerSecond = 0;
    double p50Milliseconds = 0;
    double p99Milliseconds = 0;
    int lost = 0;
    int failed = 0; ///< writes refused, and writes never answered
};

/// The smallest value that at least `share` of the values do not exceed; 0 for none.
double Percentile(std::vector<double> values, double share);

/// The rate and the latencies of the moves within [from, to): a move counts for the rate when it was heard then, and
/// for the latencies when it was sent then. Losses and failures count over all the moves.
Figures Summarize(const std::vector<MoveRecord>& moves, Clock::time_point from, Clock::time_point to);

} // namespace Load
