#pragma once

#include <nlohmann/json_fwd.hpp>

/// A node of the online database: a text, a boolean, a number, a list, or a map that keeps its keys in order.
using Dictionary = nlohmann::ordered_json;

/// Written in place of a time. The database replaces it with its own clock, in milliseconds since 1970 UTC.
Dictionary ServerTimestamp();
