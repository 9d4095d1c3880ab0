#pragma once

#include "ChessCore/Names.h"

#include <QString>

#include <vector>

/// The pieces of a FEN's placement field, for a board that only shows them: no rule is checked.
namespace FenPlacement {

struct Placed {
    int file;
    /// 0 is the first rank.
    int rank;
    PieceNames kind;
    bool isWhite;

    bool operator==(const Placed&) const = default;
};

/// In the text's order. Characters that are no piece, no digit, "." nor "/" are skipped, and so is whatever would
/// stand off the board, so that a broken text shows what it can.
std::vector<Placed> Read(const QString& fen);

} // namespace FenPlacement
