/*
 * Runs one thought at a time on a worker thread and tells callers whether the game is theirs.
 * Start marks the caller as inside while begin runs, the worker then marks itself, and the thought
 * is cleared when the work returns. The current thought is shared under the mutex, and each change
 * wakes the waiters.
 */
#include "ChessCore/ThinkingThread.h"

#include <cassert>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace ThinkingThread {
namespace {

std::mutex mutex;
std::condition_variable thoughtChanged;
std::optional<Thought> current;

/// Only the game's thread touches the handle. A worker that nobody waited for is joined by the next, or at exit.
std::jthread threadThought;

thread_local bool isInside = false;

void Publish(std::optional<Thought> thought)
{
    const std::lock_guard lock(mutex);
    current = thought;
    thoughtChanged.notify_all();
}

} // namespace

std::optional<Thought> CurrentThought()
{
    const std::lock_guard lock(mutex);
    return current;
}

std::optional<Thought> ThoughtToStop()
{
    return isInside ? std::nullopt : CurrentThought();
}

bool CallerOwnsGame()
{
    return !ThoughtToStop();
}

void Start(const std::function<void()>& begin, std::function<void()> work)
{
    assert(!CurrentThought());
    // Emptying the handle joins the previous worker, which may still be finishing after it cleared
    // its thought.
    threadThought = {};
    isInside = true;
    try {
        begin();
        threadThought = std::jthread([work = std::move(work)] {
            isInside = true;
            work();
            Publish(std::nullopt);
        });
    } catch (...) {
        isInside = false;
        Publish(std::nullopt);
        throw;
    }
    isInside = false;
}

void SetThought(Thought thought)
{
    assert(isInside);
    Publish(thought);
}

void WaitFor(const Brain& brain)
{
    if (isInside)
        return;
    std::unique_lock lock(mutex);
    thoughtChanged.wait(lock, [&] { return !current || current->brain != &brain; });
    const bool isOver = !current;
    lock.unlock();
    // Joins only when no thought was current, since the handle would otherwise belong to one still
    // running.
    if (isOver)
        threadThought = {};
}

} // namespace ThinkingThread
