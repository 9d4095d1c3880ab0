#pragma once

#include <QDateTime>

/// Moments as the match records carry them: milliseconds since 1970 UTC. Those from the network can be any number.
namespace DateHelper {

constexpr int SECOND = 1;
constexpr int MINUTE = 60 * SECOND;
constexpr int HOUR = 60 * MINUTE;
constexpr int DAY = 24 * HOUR;
constexpr int MONTH = 30 * DAY;

QDateTime Date(qint64 timestamp);
qint64 Timestamp();

/// Whole hours, cut towards zero.
int HoursBetweenDates(qint64 currentTimestamp, qint64 oldTimestamp);

/// How long ago, in the device's language: "5 minutes ago".
QString RelativeTime(const QDateTime& date);

} // namespace DateHelper
