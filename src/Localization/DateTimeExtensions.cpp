/*
 * Finds the limits of a week by counting whole days and leaves the wording of dates to QLocale.
 */
#include "Localization/DateTimeExtensions.h"

#include "Platform/Device/Device.h"
#include "Platform/Text/Format.h"

namespace DateTimeExtensions {

QLocale CurrentCulture()
{
    const QLocale::Language language = Device::SystemLanguage();
    return {language == QLocale::C || language == QLocale::AnyLanguage ? QLocale::English : language};
}

QDate StartOfWeek(QDate dt, Qt::DayOfWeek startOfWeek)
{
    // Adding 7 keeps the remainder from going negative: for a Wednesday (3) and weeks from Sunday
    // (7), (3 - 7 + 7) % 7 goes 3 days back.
    return dt.addDays(-((dt.dayOfWeek() - startOfWeek + 7) % 7));
}

QDate EndOfWeek(QDate dt)
{
    return StartOfWeek(dt, Qt::Monday).addDays(7);
}

int GetWeekOfYear(QDate time)
{
    return time.weekNumber();
}

int GetDayOfYear(QDate time)
{
    return time.dayOfYear();
}

QString GetDailyDateString(QDate dt, const QLocale& culture)
{
    return culture.toString(dt, QLocale::LongFormat);
}

QString GetShortDateString(QDate dt, const QLocale& culture)
{
    return culture.toString(dt, u"d MMM yyyy");
}

QString GetWeeklyDateString(QDate dt, const QLocale& culture)
{
    // EndOfWeek is already the next Monday, so 7 days less is the week's Monday and 1 day less its
    // Sunday.
    return Format("{0} - {1}", GetShortDateString(EndOfWeek(dt).addDays(-7), culture),
                  GetShortDateString(EndOfWeek(dt).addDays(-1), culture));
}

} // namespace DateTimeExtensions
