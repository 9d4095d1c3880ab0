#include "Server/Data/SortKey.h"

#include <nlohmann/json.hpp>

namespace {

enum Rank : int { kNull, kFalse, kTrue, kNumber, kText, kStructured };

} // namespace

SortKey SortKey::Of(const Dictionary& value)
{
    if (value.is_null())
        return {kNull, 0, {}};
    if (value.is_boolean())
        return {value.get<bool>() ? kTrue : kFalse, 0, {}};
    if (value.is_number())
        return {kNumber, value.get<double>(), {}};
    if (value.is_string())
        return {kText, 0, value.get<std::string>()};
    return {kStructured, 0, {}};
}
