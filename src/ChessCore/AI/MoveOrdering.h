#pragma once

#include "ChessCore/Moves.h"

/// Guesses which moves are best, so that the search tries them first and can cut off the rest.
namespace MoveOrdering {

/// Moves that were good here, or in a sibling position, before. Any may be null.
struct Hints {
    const Move* moveHash = nullptr;
    const Move* moveKillerA = nullptr;
    const Move* moveKillerB = nullptr;
};

void SortBestMoves(Moves& movesToSort, const Hints& hints);

/// Writes the move's Score. A capture that loses material gets a negative one.
void AssignMoveOrderScore(Move& move, const Hints& hints);

/// The balance, in basic values, of a capture and the exchange after it. Both sides take back for as long as they
/// can, cheapest piece first, and only the first capture clears its lines.
int SEE(const Move& capture);

} // namespace MoveOrdering
