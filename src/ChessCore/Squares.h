#pragma once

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

    constexpr bool Any() const { return bits_ != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    constexpr bool HasSeveral() const { return (bits_ & (bits_ - 1)) != 0; }
    constexpr int Count() const { return std::popcount(bits_); }
    constexpr bool Contains(int ordinal) const { return (*this & Only(ordinal)).Any(); }

    /// The lowest and the highest ordinal of a set that is not empty.
    constexpr int First() const { return OrdinalOf(std::countr_zero(bits_)); }
    constexpr int Last() const { return OrdinalOf(63 - std::countl_zero(bits_)); }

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
