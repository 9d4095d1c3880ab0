/*
 * Reads and rewrites nested values so that equal content ends up in one shape. Normalize works
 * from the innermost values outwards, since a map can only be judged empty or numbered once its
 * children are settled. Put normalizes the new value, walks down to its place and repairs each
 * level on the way back up. Lists are turned into maps while their children change, and
 * ListIfNumbered turns them back where the keys still allow it. Fingerprint hashes a normalized
 * copy with its keys sorted.
 */
#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <optional>

namespace Tree {
namespace {

// Accepts a number only as std::to_string would spell it: "0" and "12", but not "01", "+1", "1x"
// or a number too large for the type. Two different keys therefore never give the same index.
std::optional<std::size_t> IndexOf(std::string_view key)
{
    std::size_t index = 0;
    if (key.empty() || (key.size() > 1 && key.front() == '0'))
        return std::nullopt;
    const auto [stop, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc{} || stop != key.data() + key.size())
        return std::nullopt;
    return index;
}

bool IsEmptyNode(const Dictionary& value)
{
    return value.is_null() || ((value.is_object() || value.is_array()) && value.empty());
}

// A map of the keys 0 .. n-1 as a list.
void ListIfNumbered(Dictionary& map)
{
    if (!map.is_object() || map.empty())
        return;
    // Found by position rather than looked up by key: a map's lookup is a linear search, and levels run to thousands.
    const std::size_t count = map.size();
    std::vector<Dictionary*> byIndex(count);
    for (const auto& [key, child] : map.items()) {
        const auto index = IndexOf(key);
        // The n keys differ, so if all their indexes are below n, they fill each slot exactly once
        // and no pointer stays null. Keys "0" and "2" fail here, as 2 is not below the count of 2.
        // Nothing has been moved yet, so the map is still whole on return.
        if (!index || *index >= count)
            return;
        byIndex[*index] = &child;
    }
    Dictionary list = Dictionary::array();
    list.get_ref<Dictionary::array_t&>().reserve(count);
    for (Dictionary* child : byIndex)
        list.push_back(std::move(*child));
    map = std::move(list);
}

void WriteCanonical(const Dictionary& value, std::string& out)
{
    if (value.is_object()) {
        std::vector<std::pair<const std::string*, const Dictionary*>> children;
        children.reserve(value.size());
        for (const auto& [key, child] : value.items())
            children.emplace_back(&key, &child);
        // Sorting makes the text independent of the order in which the keys were added.
        std::sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return *a.first < *b.first; });
        out += '{';
        for (const auto& [key, child] : children) {
            // A finished child ends in a quote, a digit, a letter or a closing bracket, so an
            // opening brace at the end means that no child has been written yet.
            if (out.back() != '{')
                out += ',';
            // Dumping the key as a JSON string escapes its quotes, so that no key can pass for the
            // structure around it.
            out += Dictionary(*key).dump();
            out += ':';
            WriteCanonical(*child, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        for (const auto& child : value) {
            if (out.back() != '[')
                out += ',';
            WriteCanonical(child, out);
        }
        out += ']';
    } else {
        out += value.dump();
    }
}

} // namespace

Dictionary AsMap(const Dictionary& value)
{
    if (!value.is_array())
        return value;
    Dictionary map = Dictionary::object();
    auto& children = map.get_ref<Dictionary::object_t&>();
    children.reserve(value.size());
    // Each key is new, so the search for an old one that inserting by key makes would only cost time.
    for (std::size_t i = 0; i < value.size(); ++i)
        children.Container::emplace_back(std::to_string(i), value[i]);
    return map;
}

Dictionary At(const Dictionary& root, const Path& path)
{
    const Dictionary* node = &root;
    for (const auto& key : path.Keys()) {
        if (node->is_object()) {
            const auto found = node->find(key);
            if (found == node->end())
                return nullptr;
            node = &*found;
        } else if (node->is_array()) {
            // A list is addressed by the same keys as the map it stands for: "2" finds the third
            // element, "02" finds nothing.
            const auto index = IndexOf(key);
            if (!index || *index >= node->size())
                return nullptr;
            node = &(*node)[*index];
        } else {
            return nullptr;
        }
    }
    return *node;
}

void Put(Dictionary& root, const Path& path, Dictionary value)
{
    Normalize(value);
    if (path.IsRoot()) {
        root = std::move(value);
        return;
    }
    // A list can't lose a key from its middle, so it is edited as a map. Without "1", a list of
    // three keeps the keys "0" and "2" and stays a map.
    if (root.is_array())
        root = AsMap(root);
    // A plain value in the way gives place to a map, but only when there is something to store;
    // removing a key below it leaves it alone.
    if (!root.is_object()) {
        if (IsEmptyNode(value))
            return;
        root = Dictionary::object();
    }
    const std::string& key = path.KeyAt(0);
    const Path rest = path.Prefix(1).Below(path);
    if (path.Depth() == 1) {
        if (IsEmptyNode(value))
            root.erase(key);
        else
            root[key] = std::move(value);
    } else {
        // Creates a null child when the key is new. If the call below stores nothing in it, or
        // empties an old child, the check after it erases the key again.
        Dictionary& child = root[key];
        Put(child, rest, std::move(value));
        if (IsEmptyNode(child))
            root.erase(key);
    }
    ListIfNumbered(root);
}

void Normalize(Dictionary& value)
{
    // As a map, a list can drop its empty elements in the loop below: [null, "a"] becomes {"1":
    // "a"}, and stays a map because its only key isn't "0".
    if (value.is_array())
        value = AsMap(value);
    if (!value.is_object())
        return;
    for (auto it = value.begin(); it != value.end();) {
        // The child goes first, so that emptiness travels upwards: {"a": {"b": null}} ends as
        // null.
        Normalize(*it);
        if (IsEmptyNode(*it))
            it = value.erase(it);
        else
            ++it;
    }
    ListIfNumbered(value);
    if (IsEmptyNode(value))
        value = nullptr;
}

Dictionary Normalized(Dictionary value)
{
    Normalize(value);
    return value;
}

std::string Fingerprint(const Dictionary& value)
{
    std::string canonical;
    WriteCanonical(Normalized(value), canonical);
    // FNV-1a: a fingerprint only tells versions of one value apart, so it need not resist a forger.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : canonical) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills the digits from the right, lowest four bits first. Leading zeros remain, so the length
    // is always sixteen.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[hash & 0xf];
    return text;
}

// Only the single key decides; what it holds is not looked at.
bool IsServerTime(const Dictionary& value)
{
    return value.is_object() && value.size() == 1 && value.contains("$serverTime");
}

void FillServerTime(Dictionary& value, std::int64_t now)
{
    if (IsServerTime(value)) {
        value = now;
        return;
    }
    // Iterating over a plain JSON value such as a number yields that value itself, so without this
    // test the recursion would never end.
    if (value.is_structured())
        for (auto& child : value)
            FillServerTime(child, now);
}

int NestingDepth(std::string_view json, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : json) {
        // Brackets inside a string are text, and an escaped quote doesn't end it: {"a": ["]"]}
        // nests two levels.
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 32, the 33rd open level returns 33 at once, and the rest of the text
            // is not read.
            if (deepest > limit)
                return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

} // namespace Tree
