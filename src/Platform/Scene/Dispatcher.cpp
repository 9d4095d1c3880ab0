/*
 * Collects work from any thread in one mutex-guarded queue; RunPosted empties it and runs the
 * entries in order on its caller's thread.
 */
#include "Platform/Scene/Dispatcher.h"

#include <mutex>
#include <utility>
#include <vector>

namespace Dispatcher {
namespace {

struct Posted {
    Owner owner;
    std::function<void()> work;
};

struct Queue {
    std::mutex mutex;
    std::vector<Posted> posted;
};

Queue& TheQueue()
{
    // Never destroyed: a worker may still post while the program ends.
    static auto& queue = *new Queue;
    return queue;
}

std::vector<Posted> TakePosted()
{
    const std::lock_guard lock(TheQueue().mutex);
    // Taking the whole list lets the work run without the lock, so it may call Post itself; such
    // an entry waits for the next RunPosted.
    return std::exchange(TheQueue().posted, {});
}

} // namespace

void Post(Owner owner, std::function<void()> work)
{
    const std::lock_guard lock(TheQueue().mutex);
    TheQueue().posted.push_back({std::move(owner), std::move(work)});
}

void RunPosted()
{
    for (const auto& [owner, work] : TakePosted())
        if (owner.IsAlive())
            work();
}

} // namespace Dispatcher
