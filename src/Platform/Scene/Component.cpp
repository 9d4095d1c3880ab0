/*
 * Turns visibility changes into enable and disable hooks, and ends routines and subscriptions
 * along with the active time. FollowVisibility calls a hook only when the result differs from
 * isActive_, and phase_ keeps a component inactive before its first start has run and after it is
 * retired.
 */
#include "Platform/Scene/Component.h"

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Objects.h"

namespace {

// Parameters are taken by value so that the coroutine keeps its own copies across the wait, where
// references could dangle.
Routine WaitThen(Seconds delay, std::function<void()> action) // NOLINT(performance-unnecessary-value-param)
{
    co_await Wait(delay);
    action();
}

} // namespace

RoutineHandle Component::StartRoutine(Routine routine)
{
    return phase_ == Phase::Retired ? RoutineHandle() : routines_.Start(std::move(routine));
}

RoutineHandle Component::After(Seconds delay, std::function<void()> action)
{
    return StartRoutine(WaitThen(delay, std::move(action)));
}

void Component::DestroyAfter(Seconds delay)
{
    After(delay, [this] { Objects::Destroy(this); });
}

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    Lifecycle::Register(*this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // Without a window, the change comes from a parent that is being deleted.
    if (change == ItemVisibleHasChanged && window())
        FollowVisibility();
}

void Component::FollowVisibility()
{
    const bool active = (phase_ == Phase::AwaitingStart || phase_ == Phase::Started) && isVisible();
    if (active == std::exchange(isActive_, active))
        return;
    if (active) {
        OnEnable();
    } else {
        EndActivity();
        OnDisable();
    }
}

void Component::Retire()
{
    // Set first, so that FollowVisibility finds the component inactive though it may still be
    // visible, and the disable hook can't start new routines.
    phase_ = Phase::Retired;
    lifetime_.End();
    EndActivity();
    FollowVisibility();
}

void Component::EndActivity()
{
    subscriptions_.clear();
    listening_ = {};
    routines_.StopAll();
}
