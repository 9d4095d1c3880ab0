/*
 * Collects work under a lock and runs it in batches when an event descriptor wakes the event loop.
 */
#include "Server/Net/MainQueue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace {

int NewEventDescriptor()
{
    const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error("The system gives no event descriptor to wake the server with.");
    return descriptor;
}

} // namespace

MainQueue::MainQueue() : wakeUp_(NewEventDescriptor()), notifier_(wakeUp_, QSocketNotifier::Read)
{
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { RunAll(); });
}

MainQueue::~MainQueue()
{
    notifier_.setEnabled(false);
    ::close(wakeUp_);
}

void MainQueue::Post(std::function<void()> work)
{
    bool wasEmpty = false;
    {
        const std::lock_guard lock(mutex_);
        wasEmpty = waiting_.empty();
        waiting_.push_back(std::move(work));
    }
    // Only a post into an empty list wakes the loop: RunAll takes the whole list, so later posts
    // need no write.
    if (wasEmpty) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(wakeUp_, &one, sizeof one);
    }
}

void MainQueue::RunAll()
{
    // Reset before the list is taken. The other way round, a post between the two steps could lose
    // its wake-up and lie there unrun.
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(wakeUp_, &count, sizeof count);
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(mutex_);
        work.swap(waiting_);
    }
    // Runs without the lock, so a piece may itself call Post.
    for (const auto& piece : work)
        piece();
}
