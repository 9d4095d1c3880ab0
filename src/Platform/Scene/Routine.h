#pragma once

#include "Platform/Scene/FrameClock.h"

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

struct RoutineRun;

/// A timed sequence, written as a coroutine. It does nothing until it is started, or awaited by another routine.
/// It outlives the call that made it, so it takes its parameters by value and is never a lambda with captures.
/// An awaited routine belongs to the one that awaits it, so a component awaits only its own.
/// GCC 12 destroys a lambda's captures twice when it is written inside a `co_await` expression: name it first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine();

    bool await_ready() const { return handle_.done(); }
    void await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// `co_await Wait(750ms)` goes on in the first frame that is so much later, and never in the same frame.
class [[nodiscard]] Wait : public std::suspend_always {
public:
    explicit Wait(Seconds duration) : duration_(duration) {}
    void await_suspend(Routine::Handle routine) const;

private:
    Seconds duration_;
};

inline Wait NextFrame()
{
    return Wait(0s);
}

/// Refers to a started routine, which runs on whether or not this is kept.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;

    /// A routine that stops itself goes on as far as its next wait.
    void Stop() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    std::weak_ptr<RoutineRun> run_;
};

/// Owns running routines: they end with it.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopAll(); }

    /// Runs the routine at once, as far as its first wait.
    RoutineHandle Start(Routine routine);
    void StopAll();

    /// For the frame loop alone.
    static void ResumeDue();

private:
    std::vector<RoutineHandle> started_;
};
