#pragma once

#include "ChessCore/Names.h"

#include <bit>
#include <cstdint>

/// A set of squares in one machine word. Iteration gives the ordinals from a1 to h8, rank by rank.
class Squares {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}
        constexpr int operator*() const { return Squares(rest_).First(); }
        constexpr void operator++() { rest_ &= rest_ - 1; }
        constexpr bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t rest_;
    };

    constexpr Squares() = default;

    /// An on-board ordinal's place among the 64 squares.
    static constexpr int IndexOf(int ordinal) { return (ordinal + (ordinal & 7)) >> 1; }

    static constexpr Squares Only(int ordinal) { return Squares(std::uint64_t{1} << IndexOf(ordinal)); }
    static constexpr Squares OfRank(int rank) { return Squares(std::uint64_t{0xff} << (8 * rank)); }

    /// Empty for a file beyond the edge.
    static constexpr Squares OfFile(int file)
    {
        return Squares(file >= 0 && file < 8 ? std::uint64_t{0x0101010101010101} << file : 0);
    }

    /// Every square of the ranks above, or below, the given one.
    static constexpr Squares Above(int rank) { return Squares(~std::uint64_t{0xff} << (8 * rank)); }
    static constexpr Squares Below(int rank) { return Squares((std::uint64_t{1} << (8 * rank)) - 1); }

    constexpr std::uint64_t Bits() const { return bits_; }
    constexpr bool Any() const { return bits_ != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr bool HasSeveral() const { return (bits_ & (bits_ - 1)) != 0; }
    constexpr int Count() const { return std::popcount(bits_); }
    constexpr bool Contains(int ordinal) const { return (*this & Only(ordinal)).Any(); }

    /// One rank of the set, with file a in the lowest bit.
    constexpr std::uint8_t FilesOnRank(int rank) const { return static_cast<std::uint8_t>(bits_ >> (8 * rank)); }

    // Of a set that is not empty: the lowest ordinal, and the lowest and the highest place among the 64.
    constexpr int First() const { return OrdinalOf(FirstIndex()); }
    constexpr int FirstIndex() const { return std::countr_zero(bits_); }
    constexpr int LastIndex() const { return 63 - std::countl_zero(bits_); }

    /// Every square moved one rank forward, as that side sees it.
    constexpr Squares Advanced(PlayerColourNames colour) const
    {
        return Squares(colour == PlayerColourNames::White ? bits_ << 8 : bits_ >> 8);
    }

    /// The neighbours of these squares on their ranks.
    constexpr Squares Beside() const { return (Squares(bits_ << 1) - OfFile(0)) | (Squares(bits_ >> 1) - OfFile(7)); }

    constexpr void Add(int ordinal) { bits_ |= Only(ordinal).bits_; }
    constexpr void Remove(int ordinal) { bits_ &= ~Only(ordinal).bits_; }

    constexpr Squares operator|(Squares other) const { return Squares(bits_ | other.bits_); }
    constexpr Squares operator&(Squares other) const { return Squares(bits_ & other.bits_); }
    constexpr Squares operator-(Squares other) const { return Squares(bits_ & ~other.bits_); }
    constexpr Squares& operator|=(Squares other) { return *this = *this | other; }
    constexpr bool operator==(const Squares&) const = default;

    constexpr Iterator begin() const { return Iterator(bits_); }
    static constexpr Iterator end() { return Iterator(0); }

private:
    constexpr explicit Squares(std::uint64_t bits) : bits_(bits) {}
    static constexpr int OrdinalOf(int index) { return index + (index & ~7); }

    std::uint64_t bits_ = 0;
};
