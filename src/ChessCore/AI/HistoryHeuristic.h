#pragma once

#include "ChessCore/Names.h"

/// For each side and pair of squares, how much a quiet move between them has cut off in this iteration.
namespace HistoryHeuristic {

void Clear();
void Record(PlayerColourNames colour, int ordinalFrom, int ordinalTo, int value);
int Retrieve(PlayerColourNames colour, int ordinalFrom, int ordinalTo);

} // namespace HistoryHeuristic
