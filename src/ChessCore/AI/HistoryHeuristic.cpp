/*
 * Adds up values in one counter for each side, from-square and to-square. The setting stops only
 * the recording; reading goes on and gives whatever the counters hold.
 */
#include "ChessCore/AI/HistoryHeuristic.h"

#include "ChessCore/GameSettings.h"
#include "ChessCore/Squares.h"

#include <algorithm>
#include <array>
#include <limits>

namespace HistoryHeuristic {
namespace {

std::array<std::array<std::array<int, 64>, 64>, 2> counters;

int& Counter(PlayerColourNames colour, int ordinalFrom, int ordinalTo)
{
    return counters[Row(colour)][Squares::IndexOf(ordinalFrom)][Squares::IndexOf(ordinalTo)];
}

} // namespace

void Clear()
{
    counters = {};
}

void Record(PlayerColourNames colour, int ordinalFrom, int ordinalTo, int value)
{
    if (!GameSettings::EnableHistoryHeuristic)
        return;
    // Saturate: a search without a time limit could overflow the counter.
    int& counter = Counter(colour, ordinalFrom, ordinalTo);
    // Adds no more than the room left: 5 below the maximum, a value of 8 adds 5. Counters must not
    // go negative, or the subtraction could overflow.
    counter += std::min(value, std::numeric_limits<int>::max() - counter);
}

int Retrieve(PlayerColourNames colour, int ordinalFrom, int ordinalTo)
{
    return Counter(colour, ordinalFrom, ordinalTo);
}

} // namespace HistoryHeuristic
