#pragma once

#include "PlayerInfo/Storage/JsonValues.h"
#include "PlayerInfo/Storage/RecordFields.h"

/// A record as one JSON object of its fields. Reading goes by name and leaves what is missing at its default.
namespace StoredForm {

template <typename T>
concept Record = requires
{
    RecordFields<T>::kAll;
};

/// A std::optional or a pointer.
template <typename T>
concept MaybeRecord = Record<std::remove_cvref_t<decltype(*std::declval<T>())>>;

template <Record R>
void ForEachField(auto visit)
{
    std::apply([&](const auto&... fields) { (visit(fields), ...); }, RecordFields<R>::kAll);
}

/// What stands for an absent record inside another value: empty texts and zeros.
template <Record R>
R Blank()
{
    R blank;
    ForEachField<R>([&](const auto& field) { blank.*field.member = {}; });
    return blank;
}

template <typename T>
Dictionary Write(const T& value);

/// Appends the record's members to an object.
template <Record R>
Dictionary WriteInto(Dictionary object, const R& record)
{
    // The object's entries can only be copied, not moved, so it must not have to grow.
    auto& members = object.get_ref<Dictionary::object_t&>();
    members.reserve(members.size() + std::tuple_size_v<decltype(RecordFields<R>::kAll)>);
    ForEachField<R>([&](const auto& field) { members.emplace_back(field.name, Write(record.*field.member)); });
    return object;
}

template <typename T>
Dictionary Write(const T& value)
{
    if constexpr (Record<T>)
        return WriteInto(Dictionary::object(), value);
    else if constexpr (MaybeRecord<T>)
        return value ? Write(*value) : Write(Blank<std::remove_cvref_t<decltype(*value)>>());
    else
        return value;
}

/// Throws a RecordError.
template <typename T>
T Read(const Dictionary& json)
{
    if constexpr (Record<T>) {
        const MapReader map(json);
        T record;
        ForEachField<T>([&]<typename Member>(const Field<T, Member>& field) {
            if (map.Has(field.name))
                record.*field.member = map.Read(field.name, Read<Member>);
        });
        return record;
    } else if constexpr (std::is_same_v<T, GameMatchPtr>) {
        auto match = std::make_shared<GameMatch>(Read<GameMatch>(json));
        const bool isBlank = match->matchId.isEmpty() && match->xmlGame.empty() && !match->HasJoiner();
        return isBlank ? nullptr : match;
    } else if constexpr (MaybeRecord<T>) {
        return Read<typename T::value_type>(json);
    } else {
        return ValueAs<T>(json);
    }
}

} // namespace StoredForm
