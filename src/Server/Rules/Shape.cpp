/*
 * Checks a value against a list of fields and words the first fault it finds as a reason for the
 * writer. ShapeFault starts at the record, MapFault goes through the keys of one map, and
 * ValueFault judges a single value, calling MapFault again for a nested map. An empty text means
 * no fault, and it is passed up unchanged through each level. The name grows on the way down, so a
 * fault deep inside reads like "whiteInfo.numWin must be a whole number from 0 to 2147483647".
 */
#include "Server/Rules/Shape.h"

#include "Server/Rules/Values.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// Declared ahead because MapFault and ValueFault call each other.
std::string MapFault(const Dictionary& value, std::span<const Field> fields, const std::string& where);

std::string Named(const std::string& where, std::string_view key)
{
    return where.empty() ? std::string(key) : where + "." + std::string(key);
}

std::string ValueFault(const Dictionary& value, const ValueShape& shape, const std::string& name)
{
    switch (shape.kind) {
    case ValueShape::Kind::Text:
        // The size counts UTF-8 bytes, not characters, so "é" takes two.
        if (!value.is_string() || value.get_ref<const std::string&>().size() > static_cast<std::size_t>(shape.max))
            return name + " must be a text of at most " + std::to_string(shape.max) + " bytes";
        return {};
    case ValueShape::Kind::Whole: {
        // A number stored as floating point, even 3.0, gives no whole number and is refused.
        const auto number = WholeNumber(value);
        if (!number || *number < shape.min || *number > shape.max)
            return name + " must be a whole number from " + std::to_string(shape.min) + " to " +
                   std::to_string(shape.max);
        return {};
    }
    case ValueShape::Kind::Boolean:
        return value.is_boolean() ? std::string() : name + " must be true or false";
    case ValueShape::Kind::Map:
        return value.is_object() ? MapFault(value, shape.fields, name) : name + " must be a map";
    }
    return {};
}

// `value` must be a map, which both callers test first. Unknown keys are reported before missing
// ones. A key that is present with null is not missing: it goes on to ValueFault and fails there,
// even when the field is optional.
std::string MapFault(const Dictionary& value, std::span<const Field> fields, const std::string& where)
{
    for (const auto& [key, child] : value.items()) {
        if (std::ranges::find(fields, key, &Field::key) == fields.end())
            return "has an unknown key " + Named(where, key);
    }
    for (const auto& field : fields) {
        const auto found = value.find(field.key);
        if (found == value.end()) {
            if (field.required)
                return "lacks " + Named(where, field.key);
            continue;
        }
        if (auto fault = ValueFault(*found, field.shape, Named(where, field.key)); !fault.empty())
            return fault;
    }
    return {};
}

} // namespace

std::string ShapeFault(const Dictionary& value, std::span<const Field> fields)
{
    return value.is_object() ? MapFault(value, fields, {}) : "a record must be a map";
}
