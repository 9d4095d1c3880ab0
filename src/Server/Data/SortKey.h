#pragma once

#include "Wire/Dictionary.h"

#include <string>

/// A value of an indexed child as three columns that order as the values do: null, false, true, numbers, texts by
/// code point, maps. Every column has a value, so that the database can compare the three as one.
struct SortKey {
    int rank = 0;
    double number = 0;
    std::string text; ///< UTF-8, whose byte order is the code points' order

    static SortKey Of(const Dictionary& value);
    /// Before and after every value.
    static SortKey First() { return {-1, 0, {}}; }
    static SortKey Last() { return {99, 0, {}}; }
};
