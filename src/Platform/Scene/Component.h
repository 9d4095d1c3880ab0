#pragma once

#include "Foundation/Event.h"
#include "Platform/Scene/Dispatcher.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/SceneData.h"

#include <QQuickItem>

/// The base of everything in a scene that has behaviour.
///
/// A component is active while it and all its ancestors are `visible`. To take something out of sight and leave it
/// working, fade it or move it instead, as the animators do.
class Component : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QQuickItem::QQuickItem;

    bool IsActive() const { return isActive_; }
    void SetActive(bool active) { setVisible(active); }

    /// Runs the routine at once, as far as its first wait. It ends when the component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { routines_.StopAll(); }

    /// A routine of one wait and one action.
    RoutineHandle After(Seconds delay, std::function<void()> action);
    void DestroyAfter(Seconds delay);

    /// For work that must be dropped once this component has been destroyed.
    Owner AsOwner() const { return lifetime_.AsOwner(); }

    /// A callback for a worker or a service: `handler` runs on the main thread, if this component still exists.
    template <typename Handler>
    auto Posting(Handler handler)
    {
        return Dispatcher::Posting(AsOwner(), std::move(handler));
    }

protected:
    /// Once, when the whole scene or template has been built; children before their parent, active or not.
    virtual void OnFirstStart() {}
    /// Whenever the component becomes active; the first time, after every first start hook of its scene.
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    /// Whenever it stops being active, which includes being destroyed.
    virtual void OnDisable() {}

    /// Subscribes until the component is next disabled, so OnEnable is the place for it. `handler` is a member
    /// function or anything callable.
    template <typename... Args, typename Handler>
    void Listen(Event<Args...>& event, Handler handler)
    {
        if (phase_ != Phase::Retired)
            subscriptions_.push_back(event.Subscribe(Callable(std::move(handler))));
    }

    /// As Listen, for an event of another thread: the handler runs on the main thread, in the next frame.
    template <typename... Args, typename Handler>
    void ListenPosted(Event<Args...>& event, Handler handler)
    {
        Listen(event, Dispatcher::Posting(listening_.AsOwner(), Callable(std::move(handler))));
    }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class Lifecycle;
    enum class Phase { Built, FirstStart, AwaitingStart, Started, Retired };

    template <typename Handler>
    Handler Callable(Handler handler)
    {
        return handler;
    }

    template <typename Method, typename Self>
    auto Callable(Method Self::*method)
    {
        return std::bind_front(method, static_cast<Self*>(this));
    }

    void FollowVisibility();
    void Retire();
    void EndActivity();

    Phase phase_ = Phase::Built;
    bool isActive_ = false;
    Lifetime lifetime_;
    Lifetime listening_;
    RoutineRunner routines_;
    std::vector<Subscription> subscriptions_;
};
