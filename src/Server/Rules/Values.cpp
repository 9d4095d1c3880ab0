/*
 * Reads and compares JSON values without throwing when a key is missing or has another type. At
 * walks down nested maps and gives a shared null where the path breaks off, and TextAt and WholeAt
 * build on it, so rules can ask for a child without testing each level. SameValue and SameExcept
 * compare whole values through the same lookup.
 */
#include "Server/Rules/Values.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// One static null lets At return a reference even when there is nothing to refer to.
const Dictionary& Null()
{
    static const Dictionary null;
    return null;
}

bool Listed(std::initializer_list<std::string_view> keys, std::string_view key)
{
    return std::ranges::find(keys, key) != keys.end();
}

// Every key of `a` that is not skipped holds the same in `b`.
bool Covers(const Dictionary& a, const Dictionary& b, std::initializer_list<std::string_view> skipped)
{
    return std::ranges::all_of(a.items(), [&](const auto& item) {
        return Listed(skipped, item.key()) || SameValue(item.value(), At(b, {item.key()}));
    });
}

} // namespace

// The result points into `value` or at the shared null, so it holds only while `value` lives and
// is unchanged. A child stored as null looks the same as a missing one, and no keys at all give
// `value` itself.
const Dictionary& At(const Dictionary& value, std::initializer_list<std::string_view> keys)
{
    const Dictionary* node = &value;
    for (const auto key : keys) {
        if (!node->is_object())
            return Null();
        const auto found = node->find(key);
        if (found == node->end())
            return Null();
        node = &*found;
    }
    return *node;
}

// The view borrows the text inside `value`, so a looked-up record must be kept in a variable while
// the view is used. A missing child and an empty text give the same result.
std::string_view TextAt(const Dictionary& value, std::initializer_list<std::string_view> keys)
{
    const auto& text = At(value, keys);
    return text.is_string() ? std::string_view(text.get_ref<const std::string&>()) : std::string_view();
}

std::optional<std::int64_t> WholeNumber(const Dictionary& value)
{
    // Tested first because is_number_integer is true for unsigned numbers too, and a number above
    // the signed maximum would turn negative when read as signed.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}

std::optional<std::int64_t> WholeAt(const Dictionary& value, std::initializer_list<std::string_view> keys)
{
    return WholeNumber(At(value, keys));
}

bool SameValue(const Dictionary& a, const Dictionary& b)
{
    if (a.is_object() && b.is_object())
        return a.size() == b.size() && Covers(a, b, {});
    if (a.is_array() && b.is_array())
        return std::ranges::equal(a, b, SameValue);
    return a == b;
}

bool SameExcept(const Dictionary& a, const Dictionary& b, std::initializer_list<std::string_view> keys)
{
    // Unless both are maps, the skipped keys play no part, so a record compared with null is never
    // the same.
    if (!a.is_object() || !b.is_object())
        return SameValue(a, b);
    // Both directions are needed: with an empty `a` and a `b` of {"state": 1}, the first passes
    // and only the second finds the added key.
    return Covers(a, b, keys) && Covers(b, a, keys);
}
