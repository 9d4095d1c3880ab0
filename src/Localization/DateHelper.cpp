#include "Localization/DateHelper.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Device/WallClock.h"

namespace DateHelper {
namespace {

/// Exact for any real dates, and without overflow for the rest.
double MillisecondsBetween(qint64 later, qint64 earlier)
{
    return static_cast<double>(later) - static_cast<double>(earlier);
}

/// A negative count comes of a clock that is ahead of ours.
QString Ago(const char* key, qint64 count)
{
    return count < 0 ? Localized("timeago_sometimeAgo") : Localized(key, count);
}

} // namespace

QDateTime Date(qint64 timestamp)
{
    return QDateTime::fromMSecsSinceEpoch(timestamp, Qt::UTC);
}

qint64 Timestamp()
{
    return WallClock::Now().toMSecsSinceEpoch();
}

int HoursBetweenDates(qint64 currentTimestamp, qint64 oldTimestamp)
{
    // Both players must agree on when a match has run out of time, so the rounding of this factor is part of the rule.
    constexpr float kHoursPerMillisecond = 2.7778e-7F;
    const float hours = static_cast<float>(MillisecondsBetween(currentTimestamp, oldTimestamp)) * kHoursPerMillisecond;
    return static_cast<int>(std::clamp(hours, -1e9F, 1e9F));
}

QString RelativeTime(const QDateTime& date)
{
    const double span = MillisecondsBetween(Timestamp(), date.toMSecsSinceEpoch()) / 1000;
    const double seconds = std::abs(span);
    const auto whole = [span](int unit) { return static_cast<qint64>(span / unit); };

    if (seconds < 2 * MINUTE)
        return Localized("timeago_justNow");
    if (seconds < 45 * MINUTE)
        return Ago("timeago_minutesAgo", whole(MINUTE));
    if (seconds <= 90 * MINUTE)
        return Localized("timeago_anHourAgo");
    if (seconds < DAY)
        return whole(HOUR) == 1 ? Localized("timeago_oneHourAgo") : Ago("timeago_hoursAgo", whole(HOUR));
    if (seconds < 2 * DAY)
        return Localized("timeago_yesterday");
    if (seconds < MONTH)
        return Ago("timeago_daysAgo", whole(DAY));
    if (seconds < 12 * MONTH)
        return whole(MONTH) < 2 ? Localized("timeago_oneMonthAgo") : Ago("timeago_monthsAgo", whole(MONTH));
    return whole(365 * DAY) < 2 ? Localized("timeago_oneYearAgo") : Ago("timeago_yearsAgo", whole(365 * DAY));
}

} // namespace DateHelper
