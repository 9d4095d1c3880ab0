/*
 * Builds an object and not an array, since the inner braces pair a string key with its value.
 */
#include "Wire/Dictionary.h"

#include <nlohmann/json.hpp>

Dictionary ServerTimestamp()
{
    return {{"$serverTime", true}};
}
