#pragma once

#include <QString>

#include <algorithm>
#include <vector>

/// A small dictionary that keeps its entries in the order in which they were added, which is also how they are stored.
template <typename T>
class OrderedMap {
public:
    struct Entry {
        QString Key;
        T Value;

        bool operator==(const Entry&) const = default;
    };

    /// Null when there is none. Good until an entry is added or removed.
    const T* Find(const QString& key) const { return FindIn(entries_, key); }
    T* Find(const QString& key) { return FindIn(entries_, key); }

    /// An entry that is replaced keeps its place.
    void Set(const QString& key, T value)
    {
        if (T* existing = Find(key))
            *existing = std::move(value);
        else
            entries_.push_back({key, std::move(value)});
    }

    /// Whether there was such an entry.
    bool Remove(const QString& key)
    {
        const auto found = std::ranges::find(entries_, key, &Entry::Key);
        if (found == entries_.end())
            return false;
        entries_.erase(found);
        return true;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& entries, const QString& key)
    {
        const auto found = std::ranges::find(entries, key, &Entry::Key);
        return found == entries.end() ? nullptr : &found->Value;
    }

    std::vector<Entry> entries_;
};
