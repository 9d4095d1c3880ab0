#pragma once

#include <chrono>
#include <cstdint>

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

/// The time that scenes live by. It moves only between frames, so everything in one frame sees the same moment.
namespace FrameClock {

std::chrono::nanoseconds Now();

/// The time from the frame before to this one.
Seconds FrameDuration();

std::uint64_t FrameNumber();

/// For the frame loop alone.
void BeginFrame(std::chrono::nanoseconds duration);

} // namespace FrameClock
