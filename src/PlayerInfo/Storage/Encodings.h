#pragma once

#include "PlayerInfo/Storage/StoredForm.h"

/// The ways in which a value of the profile becomes the JSON of one key. Each Read throws a RecordError.
namespace Encodings {

template <typename T>
std::vector<T> ReadArray(const Dictionary& json)
{
    if (!json.is_array())
        throw RecordError("not a list");
    std::vector<T> items;
    std::ranges::transform(json, std::back_inserter(items), StoredForm::Read<T>);
    return items;
}

/// One record, or none.
struct Single {
    template <StoredForm::MaybeRecord T>
    static Dictionary Write(const T& record)
    {
        return record ? StoredForm::Write(record) : Dictionary();
    }

    template <StoredForm::MaybeRecord T>
    static void Read(const Dictionary& json, T& record)
    {
        record = StoredForm::Read<T>(json);
    }
};

/// {"Items":[...]}. A dictionary's items are its pairs.
struct List {
    static Dictionary Write(const auto& items)
    {
        Dictionary json;
        Dictionary& array = json["Items"] = Dictionary::array();
        for (const auto& item : items)
            array.push_back(StoredForm::Write(item));
        return json;
    }

    template <typename T>
    static void Read(const Dictionary& json, std::vector<T>& items)
    {
        items = MapReader(json).Read("Items", ReadArray<T>);
    }

    static void Read(const Dictionary& json, OrderedMap<GameMatchPtr>& matches)
    {
        for (const auto& [key, match] : MapReader(json).Read("Items", ReadArray<OrderedMap<GameMatchPtr>::Entry>)) {
            if (match)
                matches.Set(key, match);
        }
    }
};

/// A collection in which every object begins with "$type". The names are only ever written: what is built on reading
/// is decided by the key.
struct WithTypeNames {
    static constexpr auto kType = "$type";

    template <typename R>
    static Dictionary Write(const std::vector<R>& records)
    {
        Dictionary values = Dictionary::array();
        std::ranges::transform(records, std::back_inserter(values), Typed<R>);
        return {{kType, "List<" + TypeName<R>() + '>'}, {"$values", std::move(values)}};
    }

    template <typename R>
    static Dictionary Write(const OrderedMap<R>& records)
    {
        Dictionary json{{kType, "Dictionary<" + TypeName<R>() + '>'}};
        for (const auto& [key, record] : records)
            json[key.toStdString()] = Typed(record);
        return json;
    }

    template <typename R>
    static void Read(const Dictionary& json, std::vector<R>& records)
    {
        records = MapReader(json).Read("$values", ReadArray<R>);
    }

    template <typename R>
    static void Read(const Dictionary& json, OrderedMap<R>& records)
    {
        const MapReader map(json);
        for (const auto& [key, value] : json.items()) {
            if (key != kType || !value.is_string())
                records.Set(QString::fromStdString(key), map.Read(key.c_str(), StoredForm::Read<R>));
        }
    }

private:
    template <typename R>
    static std::string TypeName()
    {
        return RecordFields<R>::kTypeName;
    }

    template <typename R>
    static Dictionary Typed(const R& record)
    {
        return StoredForm::WriteInto(Dictionary{{kType, TypeName<R>()}}, record);
    }
};

} // namespace Encodings
