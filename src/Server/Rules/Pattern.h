#pragma once

#include "Wire/Path.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The keys of a path that stand where its pattern names them, such as "uid" in "players/$uid".
class Bindings {
public:
    void Add(std::string_view name, std::string key) { keys_.emplace_back(name, std::move(key)); }
    /// Empty when the pattern has no such name.
    const std::string& operator[](std::string_view name) const;

private:
    std::vector<std::pair<std::string_view, std::string>> keys_;
};

/// A record's place written with names for the keys that vary: "multiplayer/matches-$T/$id". A name may follow a
/// literal start within its key. "$T" is a match type (0, 1 or 2), "$date" eight digits, "$n" a decimal index, and any
/// other name any key. Patterns are string literals, so the names that Bindings keep stay valid.
namespace Pattern {

std::size_t Depth(std::string_view pattern);
/// Matches as many of the first keys as both have; none when one of them differs.
std::optional<Bindings> Match(std::string_view pattern, const Path& path);

} // namespace Pattern
