#pragma once

#include <cstdint>
#include <string>

namespace Load {

/// A made-up player's name, the same for the same number: two to four syllables and a number, such as "Talemo37".
std::string MadeUpName(std::uint64_t number);
/// The name as the players' index holds it.
std::string LowerCase(std::string text);
/// A made-up account id of 20 letters and digits, the same for the same number.
std::string MadeUpId(std::uint64_t number);

} // namespace Load
