#include "Platform/Device/WallClock.h"

#include "Platform/Scene/FrameClock.h"

#include <optional>

namespace WallClock {
namespace {

/// The Unix time, in milliseconds, at which the frame clock stood at zero.
std::optional<qint64> origin;

qint64 FrameTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(FrameClock::Now()).count();
}

} // namespace

QDateTime Now()
{
    return origin ? QDateTime::fromMSecsSinceEpoch(*origin + FrameTime()) : QDateTime::currentDateTime();
}

void Set(const QDateTime& now)
{
    origin = now.toMSecsSinceEpoch() - FrameTime();
}

} // namespace WallClock
