#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// The value of a text that is nothing but a decimal integer with an optional sign, if it fits an int.
inline std::optional<int> ParseInteger(std::string_view text)
{
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}
