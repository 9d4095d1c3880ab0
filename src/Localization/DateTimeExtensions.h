#pragma once

#include <QDate>
#include <QLocale>

/// The calendar of the challenges. It works on local days rather than moments, so summer time can't shift a result.
namespace DateTimeExtensions {

/// The device's language in its default region; English when there is no such culture.
QLocale CurrentCulture();

/// The latest such weekday on or before the date.
QDate StartOfWeek(QDate dt, Qt::DayOfWeek startOfWeek);
/// The Monday after the date's week.
QDate EndOfWeek(QDate dt);

/// By ISO 8601, so the days around New Year can belong to a week of the other year.
int GetWeekOfYear(QDate time);
int GetDayOfYear(QDate time);

QString GetDailyDateString(QDate dt, const QLocale& culture = CurrentCulture());
/// One day as each end of a week is written, for a daily card that stands beside a weekly one.
QString GetShortDateString(QDate dt, const QLocale& culture = CurrentCulture());
/// From the week's Monday to its Sunday.
QString GetWeeklyDateString(QDate dt, const QLocale& culture = CurrentCulture());

} // namespace DateTimeExtensions
