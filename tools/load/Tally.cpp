#include "load/Tally.h"

#include <algorithm>
#include <cmath>

namespace Load {
namespace {

bool Within(Clock::time_point time, Clock::time_point from, Clock::time_point to)
{
    return time >= from && time < to;
}

bool IsLost(const MoveRecord& move)
{
    return move.acknowledged && (!move.heard || *move.heard - move.sent > kLostAfter);
}

int FailedWrites(const MoveRecord& move)
{
    const bool neverAnswered = !move.acknowledged && !move.abandoned;
    return move.refusals + (neverAnswered ? 1 : 0);
}

} // namespace

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    const std::size_t index = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(index));
    return values[index];
}

Figures Summarize(const std::vector<MoveRecord>& moves, Clock::time_point from, Clock::time_point to)
{
    Figures figures;
    std::vector<double> latencies;
    int heardWithin = 0;
    for (const MoveRecord& move : moves) {
        if (move.heard && Within(*move.heard, from, to))
            ++heardWithin;
        if (move.heard && Within(move.sent, from, to))
            latencies.push_back(std::chrono::duration<double, std::milli>(*move.heard - move.sent).count());
        figures.lost += IsLost(move) ? 1 : 0;
        figures.failed += FailedWrites(move);
    }
    const double seconds = std::chrono::duration<double>(to - from).count();
    figures.movesPerSecond = seconds > 0 ? heardWithin / seconds : 0;
    figures.p50Milliseconds = Percentile(latencies, 0.50);
    figures.p99Milliseconds = Percentile(latencies, 0.99);
    return figures;
}

} // namespace Load
