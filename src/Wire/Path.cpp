/*
 * Turns text into a list of checked keys, and cuts, joins and compares such lists. Text comes in
 * through Parse, which puts each key past KeyFault and throws at the first fault. The other
 * methods build new paths from keys that have already passed, so joining has only the depth left
 * to check. None of them changes the path it is called on.
 */
#include "Wire/Path.h"

#include <algorithm>

std::string Path::KeyFault(std::string_view key)
{
    if (key.empty())
        return "a key is empty";
    if (key.size() > kMaxKeyBytes)
        return "a key is longer than " + std::to_string(kMaxKeyBytes) + " bytes";
    for (const char c : key) {
        // Where char is signed, a byte from 0x80 up would be negative and count as a control
        // character. The cast lets the bytes of UTF-8 letters through.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return "a key holds a control character";
        if (std::string_view("/.#$[]").find(c) != std::string_view::npos)
            return std::string("a key holds '") + c + "'";
    }
    return {};
}

Path Path::Parse(std::string_view text)
{
    // Only the ends are forgiving: "/a/b/" reads as "a/b", but "a//b" throws, because the key
    // between the two slashes is empty.
    while (text.starts_with('/'))
        text.remove_prefix(1);
    while (text.ends_with('/'))
        text.remove_suffix(1);

    Path path;
    while (!text.empty()) {
        const auto slash = text.find('/');
        const auto key = text.substr(0, slash);
        if (const auto fault = KeyFault(key); !fault.empty())
            throw PathError(fault);
        path.keys_.emplace_back(key);
        if (path.keys_.size() > kMaxDepth)
            throw PathError("a path is deeper than " + std::to_string(kMaxDepth) + " keys");
        text = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    }
    return path;
}

Path Path::Parent() const
{
    return Prefix(keys_.empty() ? 0 : keys_.size() - 1);
}

Path Path::Child(std::string_view relative) const
{
    return Child(Parse(relative));
}

Path Path::Child(const Path& relative) const
{
    // Two valid paths can still be too deep together: 20 keys and 13 keys make 33.
    if (keys_.size() + relative.keys_.size() > kMaxDepth)
        throw PathError("a path is deeper than " + std::to_string(kMaxDepth) + " keys");
    Path child = *this;
    child.keys_.insert(child.keys_.end(), relative.keys_.begin(), relative.keys_.end());
    return child;
}

Path Path::Prefix(std::size_t depth) const
{
    Path prefix;
    prefix.keys_.assign(keys_.begin(), keys_.begin() + static_cast<std::ptrdiff_t>(std::min(depth, keys_.size())));
    return prefix;
}

bool Path::Contains(const Path& other) const
{
    // The size test comes first, since std::equal would read past the end of a shorter `other`.
    return other.keys_.size() >= keys_.size() && std::equal(keys_.begin(), keys_.end(), other.keys_.begin());
}

Path Path::Below(const Path& inner) const
{
    Path below;
    // Skips as many keys as this path has without comparing them: "a/b" and "a/b/c" give "c".
    below.keys_.assign(inner.keys_.begin() + static_cast<std::ptrdiff_t>(std::min(keys_.size(), inner.keys_.size())),
                       inner.keys_.end());
    return below;
}

std::string Path::ToString() const
{
    std::string text;
    for (const auto& key : keys_) {
        if (!text.empty())
            text += '/';
        text += key;
    }
    return text;
}
