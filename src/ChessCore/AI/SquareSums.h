#pragma once

#include "ChessCore/Square.h"

/// Adds up a table's values over any set of squares, with one lookup for each rank.
class SquareSums {
public:
    constexpr explicit SquareSums(const SquareTable& values)
    {
        for (int rank = 0; rank < 8; ++rank) {
            for (unsigned files = 1; files < 256; ++files) {
                const int lowest = values[std::countr_zero(files) | rank << 4];
                byRank_[rank][files] = static_cast<std::int16_t>(lowest + byRank_[rank][files & (files - 1)]);
            }
        }
    }

    constexpr int Over(Squares squares) const
    {
        int sum = 0;
        for (int rank = 0; rank < 8; ++rank)
            sum += byRank_[rank][squares.FilesOnRank(rank)];
        return sum;
    }

private:
    std::array<std::array<std::int16_t, 256>, 8> byRank_{};
};
