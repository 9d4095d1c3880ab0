/*
 * Reads members out of a JSON map of unknown content, with lookups going through At, so that a
 * missing or null key becomes a RecordError naming it.
 */
#include "PlayerInfo/Storage/JsonValues.h"

#include <cmath>

MapReader::MapReader(const Dictionary& map) : map_(map)
{
    if (!map.is_object())
        throw RecordError("not a map");
}

bool MapReader::Has(const char* key) const
{
    return map_.contains(key) && !map_[key].is_null();
}

const Dictionary& MapReader::At(const char* key) const
{
    return Has(key) ? map_[key] : throw RecordError(std::string(key) + ": missing");
}

QString MapReader::TextOrNone(const char* key) const
{
    return At(key).is_string() ? Get<QString>(key) : QString();
}

int MapReader::Rounded(const char* key) const
{
    return Read(key, [](const Dictionary& value) {
        if (!value.is_number_float())
            return ValueAs<int>(value);
        // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives
        // 4. The range is checked before the cast, which is undefined for a double beyond int.
        const double rounded = std::nearbyint(value.get<double>());
        const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(rounded) : throw RecordError("out of range");
    });
}

int MapReader::RoundedOrZero(const char* key) const
{
    return Has(key) && At(key) != Dictionary("") ? Rounded(key) : 0;
}
