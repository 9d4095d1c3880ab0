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

QString GetWeeklyDateString(QDate dt, const QLocale& culture)
{
    const auto text = [&](QDate day) { return culture.toString(day, u"d MMM yyyy"); };
    return Format("{0} - {1}", text(EndOfWeek(dt).addDays(-7)), text(EndOfWeek(dt).addDays(-1)));
}

} // namespace DateTimeExtensions
