#pragma once

#include "ChessCore/Names.h"
#include "ChessCore/Square.h"

/// The fixed random codes that the two position keys are composed of. The keys are never stored or sent.
namespace PieceHashCodes {

/// A one-to-one scramble, so that different nonzero seeds give different nonzero codes.
constexpr std::uint64_t Scramble(std::uint64_t seed)
{
    for (const std::uint64_t odd : {0x9e3779b97f4a7c15U, 0xd1b54a32d192ed03U, 0xa24baed4963ee407U}) {
        seed *= odd;
        seed ^= seed >> 31;
    }
    return seed;
}

/// Indexed by identifier code * 128 + ordinal.
constexpr auto MasterCodes(std::uint64_t seed)
{
    std::array<std::uint64_t, std::size_t{32} * 128> codes{};
    for (int index = 0; index < static_cast<int>(codes.size()); ++index)
        codes[index] = IsOnBoard(index % 128) ? Scramble(seed + index) : 0;
    return codes;
}

/// Added to the code of a piece that no longer plays as the kind it started as.
constexpr auto PromotionCodes(std::uint64_t seed)
{
    std::array<std::uint64_t, kPieceNameCount> codes{};
    for (std::uint64_t& code : codes)
        code = Scramble(seed++);
    return codes;
}

inline constexpr auto MasterHashCodesA = MasterCodes(10'000);
inline constexpr auto MasterHashCodesB = MasterCodes(20'000);
inline constexpr auto PromotionHashCodesA = PromotionCodes(30'000);
inline constexpr auto PromotionHashCodesB = PromotionCodes(40'000);

} // namespace PieceHashCodes
