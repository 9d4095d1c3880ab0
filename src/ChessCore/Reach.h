#pragma once

#include "ChessCore/PieceTop.h"
#include "ChessCore/Square.h"

/// The board's geometry, worked out at compile time, so that an attack test is a few lookups instead of a walk.
namespace Reach {

namespace Detail {

using Table = std::array<Squares, 64>;

constexpr Table Walk(std::span<const int> steps, bool slides)
{
    Table table{};
    for (int from = 0; from < 128; ++from) {
        if (!IsOnBoard(from))
            continue;
        for (const int step : steps) {
            for (int to = from + step; IsOnBoard(to); to += step) {
                table[Squares::IndexOf(from)].Add(to);
                if (!slides)
                    break;
            }
        }
    }
    return table;
}

inline constexpr auto kByKind = [] {
    std::array<Table, kPieceNameCount> tables{};
    for (const PieceTop& top : kPieceTops)
        tables[Row(top.Name)] = Walk(top.moveVectors, top.slides);
    return tables;
}();

inline constexpr std::array kPawnAttacks{Walk(std::array{15, 17}, false), Walk(std::array{-17, -15}, false)};

constexpr int kLongestStep = 17;

inline constexpr auto kRays = [] {
    std::array<Table, 2 * kLongestStep + 1> tables{};
    for (const int step : kQueenVectors)
        tables[step + kLongestStep] = Walk(std::array{step}, true);
    return tables;
}();

constexpr int kLongestDistance = 0x77;

// On this board the difference of two ordinals is enough to tell the line that joins them.
inline constexpr auto kStepByDistance = [] {
    std::array<int, 2 * kLongestDistance + 1> steps{};
    for (const int step : kQueenVectors)
        for (int length = 1; length < 8; ++length)
            steps[step * length + kLongestDistance] = step;
    return steps;
}();

} // namespace Detail

/// What a piece other than a pawn attacks on an empty board.
constexpr Squares Of(PieceNames name, int from)
{
    return Detail::kByKind[Row(name)][Squares::IndexOf(from)];
}

constexpr Squares OfPawn(PlayerColourNames colour, int from)
{
    return Detail::kPawnAttacks[Row(colour)][Squares::IndexOf(from)];
}

/// The squares from the next one in a direction to the edge.
constexpr Squares Ray(int from, int step)
{
    return Detail::kRays[step + Detail::kLongestStep][Squares::IndexOf(from)];
}

/// The ray up to and including its first occupied square.
constexpr Squares Ray(int from, int step, Squares occupied)
{
    const Squares ray = Ray(from, step);
    // No ray goes on from the corner that it leads towards, so that corner can stand in for a missing blocker.
    const Squares blockers = (ray & occupied) | Squares::Only(step > 0 ? 0x77 : 0);
    return ray - Detail::kRays[step + Detail::kLongestStep][step > 0 ? blockers.FirstIndex() : blockers.LastIndex()];
}

/// The squares strictly between two squares of one rank, file or diagonal.
constexpr Squares Between(int from, int to)
{
    const int step = Detail::kStepByDistance[to - from + Detail::kLongestDistance];
    return Ray(from, step) & Ray(to, -step);
}

} // namespace Reach
