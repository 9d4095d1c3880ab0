#pragma once

#include "PlayerInfo/Records/RecordError.h"
#include "Wire/Dictionary.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <utility>

/// Lets a QString be written into a Dictionary.
template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Dictionary& json, const QString& text) { json = text.toStdString(); }
};

/// A plain value of exactly that kind and within its range, or a RecordError.
template <typename T>
T ValueAs(const Dictionary& json)
{
    if constexpr (std::is_same_v<T, QString>) {
        return QString::fromStdString(ValueAs<std::string>(json));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.is_string() ? json.get<T>() : throw RecordError("not a text");
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean() ? json.get<T>() : throw RecordError("not true or false");
    } else if constexpr (std::is_enum_v<T>) {
        const int number = ValueAs<int>(json);
        const bool isListed = number >= 0 && number <= static_cast<int>(LastOf(T{}));
        return isListed ? static_cast<T>(number) : throw RecordError("out of range");
    } else {
        if (!json.is_number_integer())
            throw RecordError("not a whole number");
        const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                    : std::in_range<T>(json.get<std::int64_t>());
        return fits ? json.get<T>() : throw RecordError("out of range");
    }
}

/// Reads the members of a map that may hold anything. Each refusal is a RecordError that names its way in.
class MapReader {
public:
    explicit MapReader(const Dictionary& map);

    /// A key without a value counts as absent.
    bool Has(const char* key) const;
    const Dictionary& At(const char* key) const;

    template <typename Reader>
    auto Read(const char* key, Reader read) const
    {
        const Dictionary& value = At(key);
        try {
            return read(value);
        } catch (const RecordError& error) {
            throw RecordError(std::string(key) + ": " + error.what());
        }
    }

    template <typename T>
    T Get(const char* key) const
    {
        return Read(key, ValueAs<T>);
    }

    /// The key must be there, but any value other than a text gives the empty one.
    QString TextOrNone(const char* key) const;

    /// A number of any form, to the nearest whole one.
    int Rounded(const char* key) const;
    /// The same, and 0 when the key is absent or empty.
    int RoundedOrZero(const char* key) const;

private:
    const Dictionary& map_;
};
