#pragma once

#include <QDateTime>

/// The date and time of day. The game asks here and nowhere else, so that a test can choose the day.
namespace WallClock {

/// In the device's time zone.
QDateTime Now();

/// From now on it counts from `now`, at the pace of the frame clock.
void Set(const QDateTime& now);

} // namespace WallClock
