#include "Platform/Scene/FrameLoop.h"

#include "Platform/Scene/Dispatcher.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Routine.h"

#include <QCoreApplication>

namespace {

/// After a stall, motion carries on from where it was instead of jumping.
constexpr std::chrono::nanoseconds kLongestFrame = 50ms;

} // namespace

FrameLoop::FrameLoop()
{
    SetFrameRate(kDefaultFrameRate);
    install();

    // When nothing runs but pauses, Qt leaves its driver for a timer on real time. This keeps it with us.
    endless_.setLoopCount(-1);
    endless_.start();
    QCoreApplication::sendPostedEvents();

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { RunRealFrame(); });
}

FrameLoop::~FrameLoop()
{
    endless_.stop();
    QCoreApplication::sendPostedEvents();
}

void FrameLoop::RunInRealTime()
{
    lastFrame_ = nextFrame_ = Clock::now();
    timer_.start(0ms);
}

void FrameLoop::SetFrameRate(int framesPerSecond)
{
    // Rounded up, so that a second's worth of frames is never short of a second.
    interval_ = std::chrono::ceil<std::chrono::nanoseconds>(Seconds(1.0 / framesPerSecond));
}

qint64 FrameLoop::elapsed() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(FrameClock::Now() - origin_).count();
}

void FrameLoop::RunFrame(std::chrono::nanoseconds duration)
{
    FrameClock::BeginFrame(duration);
    advance();
    Dispatcher::RunPosted();
    Lifecycle::RunStartHooks();
    Lifecycle::RunFrameHooks();
    RoutineRunner::ResumeDue();
    Lifecycle::RunStartHooks();
    Lifecycle::DeleteRetired();
}

void FrameLoop::RunRealFrame()
{
    const auto now = Clock::now();
    RunFrame(std::min(now - std::exchange(lastFrame_, now), kLongestFrame));

    // Timers count whole milliseconds; aiming at a deadline keeps the average rate exact.
    nextFrame_ = std::max(nextFrame_ + interval_, now);
    timer_.start(std::max(0ms, std::chrono::round<std::chrono::milliseconds>(nextFrame_ - Clock::now())));
}
