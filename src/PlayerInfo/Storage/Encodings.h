#pragma once

#include "PlayerInfo/PlayerData.h"
#include "PlayerInfo/Storage/StoredForm.h"

/// The ways in which a value of the profile becomes the JSON of one key. Each Read throws a RecordError when the value
/// as a whole can't be read; an item of a collection that can't be read is left out, and its fault added to `faults`.
namespace Encodings {

/// What was wrong with each item left out.
using ItemFaults = std::vector<std::string>;

/// Reads the item, or notes its fault.
template <typename T>
std::optional<T> ReadItem(const Dictionary& json, const std::string& name, ItemFaults& faults)
{
    try {
        return StoredForm::Read<T>(json);
    } catch (const RecordError& error) {
        faults.push_back(name + ": " + error.what());
        return std::nullopt;
    }
}

/// An item that can't be read is left out or, with `keepPlaces`, stands as its empty value, so that the items after
/// it keep their places.
template <typename T>
std::vector<T> ReadArray(const Dictionary& json, ItemFaults& faults, bool keepPlaces = false)
{
    if (!json.is_array())
        throw RecordError("not a list");
    std::vector<T> items;
    for (std::size_t index = 0; index < json.size(); ++index) {
        if (std::optional<T> item = ReadItem<T>(json[index], "item " + std::to_string(index), faults))
            items.push_back(std::move(*item));
        else if (keepPlaces)
            items.emplace_back();
    }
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
    static void Read(const Dictionary& json, T& record, ItemFaults& /*faults*/)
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
    static void Read(const Dictionary& json, std::vector<T>& items, ItemFaults& faults)
    {
        ReadItems(json, items, faults, false);
    }

    static void Read(const Dictionary& json, OrderedMap<GameMatchPtr>& matches, ItemFaults& faults)
    {
        PlayerData::Matches::ListDictGameMatch list;
        ReadItems(json, list.Items, faults, false);
        matches = list.ToDictionary();
    }

protected:
    template <typename T>
    static void ReadItems(const Dictionary& json, std::vector<T>& items, ItemFaults& faults, bool keepPlaces)
    {
        items = MapReader(json).Read("Items",
                                     [&](const Dictionary& array) { return ReadArray<T>(array, faults, keepPlaces); });
    }
};

/// The same, for items by level: an item that can't be read leaves its level with none.
struct ListByLevel : List {
    template <typename T>
    static void Read(const Dictionary& json, std::vector<T>& items, ItemFaults& faults)
    {
        ReadItems(json, items, faults, true);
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
    static void Read(const Dictionary& json, std::vector<R>& records, ItemFaults& faults)
    {
        records = MapReader(json).Read("$values", [&](const Dictionary& array) { return ReadArray<R>(array, faults); });
    }

    template <typename R>
    static void Read(const Dictionary& json, OrderedMap<R>& records, ItemFaults& faults)
    {
        const MapReader map(json);
        for (const auto& [key, value] : json.items()) {
            if (key == kType && value.is_string())
                continue;
            if (std::optional<R> record = ReadItem<R>(value, "item " + key, faults))
                records.Set(QString::fromStdString(key), std::move(*record));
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
