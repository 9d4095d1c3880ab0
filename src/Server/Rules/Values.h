#pragma once

#include "Wire/Dictionary.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

/// Reading the values of records that may be of any shape, as a record stored before these rules could be.

/// The value at a chain of keys of maps; null when one is missing.
const Dictionary& At(const Dictionary& value, std::initializer_list<std::string_view> keys);
/// The text at a chain of keys; empty when it is missing or no text.
std::string_view TextAt(const Dictionary& value, std::initializer_list<std::string_view> keys);
/// A number without a fraction that fits 64 bits.
std::optional<std::int64_t> WholeNumber(const Dictionary& value);
std::optional<std::int64_t> WholeAt(const Dictionary& value, std::initializer_list<std::string_view> keys);

/// Equal as the tree counts values: maps are equal whatever the order of their keys.
bool SameValue(const Dictionary& a, const Dictionary& b);
/// Whether the two maps have the same value at every key but these.
bool SameExcept(const Dictionary& a, const Dictionary& b, std::initializer_list<std::string_view> keys);
