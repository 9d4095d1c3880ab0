/*
 * Detaches handlers under the mutex that is held while they run; a subscription without a live
 * link has nothing to cancel.
 */
#include "Foundation/Event.h"

Subscription& Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        Cancel();
        link_ = std::move(other.link_);
    }
    return *this;
}

void Subscription::Cancel()
{
    if (const auto link = std::exchange(link_, {}).lock()) {
        const std::lock_guard lock(link->calling);
        link->attached = false;
    }
}
