/*
 * Derives names and ids from plain numbers, without any random state. Mix scrambles the number,
 * and the result is then read as digits in base 24 or base 62. One such digit picks a syllable or
 * a letter.
 */
#include "load/Names.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Load {
namespace {

constexpr std::array<std::string_view, 24> kSyllables{"ka", "le",  "mo",  "ri", "ta", "ven", "so",  "dra",
                                                      "ni", "bel", "qu",  "zo", "fa", "gi",  "lon", "mer",
                                                      "pa", "tu",  "sel", "vo", "xa", "ber", "co",  "hu"};
constexpr std::string_view kIdLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Spreads consecutive numbers over the whole range, so that made-up keys do not come in order.
std::uint64_t Mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

} // namespace

std::string MadeUpName(std::uint64_t number)
{
    std::uint64_t bits = Mix(number);
    // The remainder 0, 1 or 2 gives 2, 3 or 4 syllables. Dividing by 3 then drops it, so the
    // choice of syllables is not tied to their count.
    const std::uint64_t syllables = 2 + bits % 3;
    bits /= 3;
    std::string name;
    for (std::uint64_t i = 0; i < syllables; ++i, bits /= kSyllables.size())
        name += kSyllables[bits % kSyllables.size()];
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name + std::to_string(number % 100);
}

std::string LowerCase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

std::string MadeUpId(std::uint64_t number)
{
    std::string id;
    // 62^10 fits in 64 bits and 62^11 does not, so one mix yields ten letters and the other ten
    // need a fresh one. The shift by 40 bits keeps that second input apart from the plain numbers
    // below 2^40.
    for (std::uint64_t bits = Mix(number), round = 1; id.size() < 20; bits = Mix(number + (round++ << 40)))
        for (int i = 0; i < 10 && id.size() < 20; ++i, bits /= kIdLetters.size())
            id += kIdLetters[bits % kIdLetters.size()];
    return id;
}

} // namespace Load
