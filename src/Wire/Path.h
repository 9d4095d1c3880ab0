#pragma once

#include <compare>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Thrown for a path or key that the database can't hold. The message says what is wrong with it.
class PathError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// Where a value lies in the online database: keys joined by "/", as in "players/k2V9". The root has no keys. A path
/// is valid once made.
class Path {
public:
    static constexpr std::size_t kMaxKeyBytes = 256;
    static constexpr std::size_t kMaxDepth = 32;

    Path() = default;
    /// Throws a PathError. Slashes at either end are ignored; "" is the root.
    static Path Parse(std::string_view text);
    /// Nothing if the key is fine, else what is wrong with it.
    static std::string KeyFault(std::string_view key);

    const std::vector<std::string>& Keys() const { return keys_; }
    std::size_t Depth() const { return keys_.size(); }
    bool IsRoot() const { return keys_.empty(); }
    /// The last key; empty for the root.
    std::string_view Key() const { return keys_.empty() ? std::string_view() : std::string_view(keys_.back()); }
    const std::string& KeyAt(std::size_t index) const { return keys_.at(index); }

    /// The root is its own parent.
    Path Parent() const;
    /// `relative` may hold several keys. Throws a PathError.
    Path Child(std::string_view relative) const;
    Path Child(const Path& relative) const;
    /// The first `depth` keys.
    Path Prefix(std::size_t depth) const;
    /// True for the path itself and everything below it.
    bool Contains(const Path& other) const;
    /// The keys of `inner` below this path, which must contain it.
    Path Below(const Path& inner) const;

    std::string ToString() const;

    auto operator<=>(const Path&) const = default; // NOLINT(modernize-use-nullptr): a false alarm on the default

private:
    std::vector<std::string> keys_;
};
