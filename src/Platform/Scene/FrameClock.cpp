/*
 * Holds the time, length and number of the current frame, which BeginFrame updates together and
 * which then stay fixed until its next call.
 */
#include "Platform/Scene/FrameClock.h"

namespace FrameClock {
namespace {

std::chrono::nanoseconds now{};
Seconds frameDuration{};
std::uint64_t frameNumber = 0;

} // namespace

std::chrono::nanoseconds Now()
{
    return now;
}

Seconds FrameDuration()
{
    return frameDuration;
}

std::uint64_t FrameNumber()
{
    return frameNumber;
}

void BeginFrame(std::chrono::nanoseconds duration)
{
    now += duration;
    frameDuration = duration;
    ++frameNumber;
}

} // namespace FrameClock
