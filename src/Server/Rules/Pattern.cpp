/*
 * Matches paths against patterns such as "a/b$n", where the text after a `$` names a value to
 * capture. Match walks pattern and path level by level, MatchKey compares one level, and Fits
 * decides which keys a name accepts.
 */
#include "Server/Rules/Pattern.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxIndexDigits = 9; // levels are counted in a 32-bit number

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A date is any eight digits, with no check of the calendar. A number has no leading zeros, so it
// has one spelling: "7" fits and "07" doesn't.
bool Fits(std::string_view name, std::string_view key)
{
    if (name == "T")
        return key == "0" || key == "1" || key == "2";
    if (name == "date")
        return key.size() == 8 && IsDigits(key);
    if (name == "n")
        return IsDigits(key) && key.size() <= kMaxIndexDigits && (key == "0" || key.front() != '0');
    return !key.empty();
}

bool MatchKey(std::string_view segment, std::string_view key, Bindings& bindings)
{
    const auto dollar = segment.find('$');
    if (dollar == std::string_view::npos)
        return segment == key;
    // With "b$n", the key "b12" binds n to "12"; "b" alone fails, since no name accepts an empty
    // rest.
    const auto start = segment.substr(0, dollar);
    const auto name = segment.substr(dollar + 1);
    if (!key.starts_with(start) || !Fits(name, key.substr(start.size())))
        return false;
    bindings.Add(name, std::string(key.substr(start.size())));
    return true;
}

} // namespace

const std::string& Bindings::operator[](std::string_view name) const
{
    // Static, so that the reference returned for an unknown name stays valid.
    static const std::string none;
    const auto found = std::ranges::find(keys_, name, &decltype(keys_)::value_type::first);
    return found == keys_.end() ? none : found->second;
}

namespace Pattern {

std::size_t Depth(std::string_view pattern)
{
    return static_cast<std::size_t>(std::ranges::count(pattern, '/')) + 1;
}

// Stops at the shorter of the two: "a/$n" matches a/5/x with n as "5", and also plain a, with n
// unbound.
std::optional<Bindings> Match(std::string_view pattern, const Path& path)
{
    Bindings bindings;
    for (const auto& key : path.Keys()) {
        if (pattern.empty())
            break;
        const auto slash = pattern.find('/');
        if (!MatchKey(pattern.substr(0, slash), key, bindings))
            return std::nullopt;
        pattern = slash == std::string_view::npos ? std::string_view() : pattern.substr(slash + 1);
    }
    return bindings;
}

} // namespace Pattern
