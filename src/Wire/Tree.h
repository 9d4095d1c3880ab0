#pragma once

#include "Wire/Dictionary.h"
#include "Wire/Path.h"

#include <cstdint>
#include <string>

/// The rules by which the database's tree holds values, which the game's copy and the server follow alike: a map never
/// holds null or an empty map or list, and a map whose keys are exactly 0, 1, ... n-1 is a list.
namespace Tree {

/// The value at `path` below `root`; null when nothing is there.
Dictionary At(const Dictionary& root, const Path& path);

/// Puts `value` at `path` below `root`: null removes, and the maps that it empties go too.
void Put(Dictionary& root, const Path& path, Dictionary value);

/// Brings a value to the tree's rules, at every depth.
void Normalize(Dictionary& value);
Dictionary Normalized(Dictionary value);

/// A list as the map of its numbered keys; any other value as it is.
Dictionary AsMap(const Dictionary& value);

/// Sixteen hexadecimal digits that stand for the value: equal values, as the tree's rules count them, have equal
/// fingerprints, whatever the order of their keys.
std::string Fingerprint(const Dictionary& value);

/// Whether the value is the placeholder of the server's clock.
bool IsServerTime(const Dictionary& value);
/// Puts `now` in place of every placeholder of the server's clock.
void FillServerTime(Dictionary& value, std::int64_t now);

/// How many levels of maps and lists a JSON text nests, read without parsing it; stops counting past `limit`. A
/// parser can then refuse a text that is too deep before it recurses into it.
int NestingDepth(std::string_view json, int limit);

} // namespace Tree
