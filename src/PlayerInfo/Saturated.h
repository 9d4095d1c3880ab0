#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest int. Totals can come from a file or the network, so sums are made in 64 bits and brought back with this.
constexpr int Saturated(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}
