#pragma once

#include <algorithm>
#include <array>
#include <cassert>

/// A short list that never touches the heap.
template <typename T, int Capacity>
class FixedList {
public:
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    const T& Item(int index) const
    {
        assert(index >= 0 && index < count_);
        return items_[index];
    }

    /// The item's first place in the list, or -1.
    int IndexOf(const T& item) const
    {
        const T* found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(const T& item)
    {
        assert(count_ < Capacity);
        items_[count_++] = item;
    }

    void Insert(int index, const T& item)
    {
        Add(item);
        std::rotate(begin() + index, end() - 1, end());
    }

    /// Removes an item that is in the list, and keeps the order of the rest.
    void Remove(const T& item)
    {
        T* found = std::find(begin(), end(), item);
        assert(found != end());
        std::copy(found + 1, end(), found);
        --count_;
    }

    void Clear() { count_ = 0; }

    T* begin() { return items_.data(); }
    T* end() { return items_.data() + count_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }

private:
    int count_ = 0;
    std::array<T, Capacity> items_{};
};
