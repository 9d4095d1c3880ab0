#pragma once

#include <functional>
#include <utility>
#include <vector>

/// Listeners for the next time something happens: each runs at most once, and the list is empty again after it.
template <typename Arg>
class OneShot {
public:
    using Listener = std::function<void(Arg)>;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Clear() { listeners_.clear(); }
    bool IsEmpty() const { return listeners_.empty(); }
    int Count() const { return static_cast<int>(listeners_.size()); }

    /// Moves every listener of `other` onto this list.
    void TakeFrom(OneShot& other)
    {
        for (Listener& listener : std::exchange(other.listeners_, {}))
            listeners_.push_back(std::move(listener));
    }

    /// Empties the list before calling, so that a listener may add itself again for the next time.
    void Invoke(Arg arg)
    {
        for (const Listener& listener : std::exchange(listeners_, {}))
            listener(arg);
    }

private:
    std::vector<Listener> listeners_;
};
