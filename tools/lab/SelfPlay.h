#pragma once

#include <iosfwd>

namespace Lab {

/// Plays a strength against the lowest, each opening once with either colour, and prints the results.
void SelfPlay(int strength, int games, std::ostream& out);

} // namespace Lab
