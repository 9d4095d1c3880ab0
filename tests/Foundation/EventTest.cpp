/*
 * Pins the contract between an event and its subscriptions: call order, changes that a handler
 * makes in the middle of a raise, and cancelling while a handler runs on another thread.
 */
#include "Foundation/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

TEST(Event, CallsHandlersInOrderUntilTheirSubscriptionsAreDropped)
{
    Event<char> event;
    std::string calls;
    Subscription first = event.Subscribe([&](char c) { calls += {'1', c}; });
    const Subscription second = event.Subscribe([&](char c) { calls += {'2', c}; });

    event.Raise('a');
    // Assigning an empty subscription cancels the old one, so 'b' reaches only the second handler.
    first = {};
    event.Raise('b');

    EXPECT_EQ(calls, "1a2a2b");
}

TEST(Event, HandlersMayChangeTheListOrDestroyTheEventDuringARaise)
{
    auto event = std::make_unique<Event<>>();
    std::string calls;
    Subscription dropped;
    Subscription added;
    Subscription first = event->Subscribe([&] {
        first.Cancel();
        dropped.Cancel();
        added = event->Subscribe([&] { calls += "added "; });
        // The event dies inside its own raise. The handler can still use its captures afterwards,
        // and "last" still runs, but the handler added during this raise does not.
        event.reset();
        calls += "first ";
    });
    dropped = event->Subscribe([&] { calls += "dropped "; });
    const Subscription last = event->Subscribe([&] { calls += "last"; });

    event->Raise();

    EXPECT_EQ(calls, "first last");
}

TEST(Event, CancellingWaitsForAHandlerThatRunsOnAnotherThread)
{
    Event<> event;
    std::atomic<bool> entered = false;
    // A plain bool read without a lock, so the test relies on Cancel returning only after the
    // handler has ended.
    bool finished = false;
    Subscription subscription = event.Subscribe([&] {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        finished = true;
    });
    const std::jthread worker([&] { event.Raise(); });
    while (!entered)
        std::this_thread::yield();

    subscription.Cancel();

    EXPECT_TRUE(finished);
}
