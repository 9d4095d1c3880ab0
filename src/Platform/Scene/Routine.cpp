#include "Platform/Scene/Routine.h"

#include <optional>

/// A started routine, with the routines that it is awaiting.
struct RoutineRun {
    std::optional<Routine> outermost; ///< none once it has ended
    std::vector<Routine::Handle> callStack;
    std::chrono::nanoseconds dueTime{};
    std::uint64_t dueFrame = 0;
    bool isExecuting = false;
    bool isStopped = false;

    bool IsDue() const { return dueFrame <= FrameClock::FrameNumber() && dueTime <= FrameClock::Now(); }

    void Resume()
    {
        isExecuting = true;
        while (!isStopped && !callStack.empty() && IsDue()) {
            const auto innermost = callStack.back();
            innermost.resume();
            if (innermost.done())
                callStack.pop_back();
        }
        isExecuting = false;
        if (isStopped || callStack.empty())
            Stop();
    }

    void Stop()
    {
        isStopped = true;
        // A coroutine can't be destroyed while it executes; Resume comes back here when it has suspended.
        if (!isExecuting)
            outermost.reset();
    }
};

namespace {

/// Every routine under way, oldest first.
std::vector<std::shared_ptr<RoutineRun>> runs;

} // namespace

Routine::~Routine()
{
    if (handle_)
        handle_.destroy();
}

void Routine::await_suspend(Handle caller) const
{
    handle_.promise().run = caller.promise().run;
    caller.promise().run->callStack.push_back(handle_);
}

void Wait::await_suspend(Routine::Handle routine) const
{
    RoutineRun& run = *routine.promise().run;
    run.dueTime = FrameClock::Now() + std::chrono::round<std::chrono::nanoseconds>(duration_);
    run.dueFrame = FrameClock::FrameNumber() + 1;
}

bool RoutineHandle::IsRunning() const
{
    const auto run = run_.lock();
    return run && !run->isStopped;
}

void RoutineHandle::Stop() const
{
    if (const auto run = run_.lock(); run && !run->isStopped)
        run->Stop();
}

RoutineHandle RoutineRunner::Start(Routine routine)
{
    const auto run = std::make_shared<RoutineRun>();
    routine.handle_.promise().run = run.get();
    run->callStack.push_back(routine.handle_);
    run->outermost.emplace(std::move(routine));
    runs.push_back(run);

    std::erase_if(started_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    started_.push_back(RoutineHandle(run));
    run->Resume();
    return RoutineHandle(run);
}

void RoutineRunner::StopAll()
{
    for (const RoutineHandle& handle : std::exchange(started_, {}))
        handle.Stop();
}

void RoutineRunner::ResumeDue()
{
    // By index: a routine may start others, which have had their step for this frame.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) // NOLINT(modernize-loop-convert)
        runs[i]->Resume();
    std::erase_if(runs, [](const auto& run) { return run->isStopped; });
}
