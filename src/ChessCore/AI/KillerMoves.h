#pragma once

#include "ChessCore/Move.h"

/// For each ply, the two best quiet moves that caused a cut-off there. A ply outside -32 to 31 has none.
namespace KillerMoves {

void Clear();

/// The better killer and the other one; null when there is none.
const Move* RetrieveA(int ply);
const Move* RetrieveB(int ply);

void RecordPossibleKillerMove(int ply, const Move& moveMade);

} // namespace KillerMoves
