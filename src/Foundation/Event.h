#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

/// Keeps a handler attached to an Event for as long as it lives. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Cancel(); }

    /// Once this returns, the handler is not running on any other thread and is never called again.
    void Cancel();

private:
    template <typename...>
    friend class Event;

    struct Link {
        // Recursive, because a handler may cancel itself or raise its own event.
        std::recursive_mutex calling;
        std::atomic<bool> attached = true;
    };

    explicit Subscription(std::weak_ptr<Link> link) : link_(std::move(link)) {}

    std::weak_ptr<Link> link_;
};

/// A multicast callback, safe to use from any thread. Handlers run on the raising thread, oldest first.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(const Args&...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler)
    {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);

        // Replace the list instead of changing it: a raise under way keeps the one it started with.
        auto slots = std::make_shared<Slots>();
        std::shared_ptr<const Slots> replaced; // dropped after the lock, with the cancelled handlers
        const std::lock_guard lock(mutex_);
        if (slots_) {
            for (const auto& kept : *slots_)
                if (kept->attached)
                    slots->push_back(kept);
        }
        slots->push_back(slot);
        replaced = std::exchange(slots_, std::move(slots));
        return Subscription(slot);
    }

    /// A handler may destroy the event that calls it.
    void Raise(const Args&... args) const
    {
        const auto slots = Snapshot();
        if (!slots)
            return;
        for (const auto& slot : *slots) {
            const std::lock_guard lock(slot->calling);
            if (slot->attached)
                slot->handler(args...);
        }
    }

private:
    struct Slot : Subscription::Link {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<const Slots> Snapshot() const
    {
        const std::lock_guard lock(mutex_);
        return slots_;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const Slots> slots_;
};
