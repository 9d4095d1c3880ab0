#pragma once

#include "Wire/Dictionary.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>

struct Field;

/// What one value must be: a text of at most `max` bytes, a whole number from `min` to `max`, a boolean, or a map of
/// `fields` and nothing else.
struct ValueShape {
    enum class Kind { Text, Whole, Boolean, Map };

    Kind kind = Kind::Text;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::span<const Field> fields = {};
};

struct Field {
    std::string_view key;
    ValueShape shape;
    bool required = true;
};

constexpr ValueShape Text(std::int64_t maxBytes)
{
    return {ValueShape::Kind::Text, 0, maxBytes};
}
constexpr ValueShape Whole(std::int64_t min, std::int64_t max)
{
    return {ValueShape::Kind::Whole, min, max};
}
constexpr ValueShape Boolean()
{
    return {ValueShape::Kind::Boolean};
}
constexpr ValueShape MapOf(std::span<const Field> fields)
{
    return {ValueShape::Kind::Map, 0, 0, fields};
}

constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMaxInt64 = std::numeric_limits<std::int64_t>::max();

/// Nothing when `value` is a map of exactly these fields, else what is wrong, naming the key as in "whiteInfo.name".
std::string ShapeFault(const Dictionary& value, std::span<const Field> fields);
