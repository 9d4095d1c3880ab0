/*
 * Checks the date arithmetic and the date texts at the points where they are easy to get wrong:
 * extreme timestamps, the limits between two wordings, weeks that cross a year, and other
 * languages. The tests are tables of inputs and expected results. The one on relative times first
 * sets the wall clock, since its texts depend on the present moment.
 */
#include "Localization/DateHelper.h"
#include "Localization/DateTimeExtensions.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Device/WallClock.h"
#include "Support/QtPrinting.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using namespace DateTimeExtensions;
using std::chrono::days;

constexpr qint64 kEarliest = std::numeric_limits<qint64>::min();
constexpr qint64 kLatest = std::numeric_limits<qint64>::max();

TEST(Dates, WholeHoursAreCutAndNeverOverflow)
{
    // A full second short of 24 hours still gives 23, but 0.6 seconds short already gives 24.
    // Negative spans are cut toward zero: -1.5 hours is -1.
    EXPECT_EQ(DateHelper::HoursBetweenDates(86'399'000, 0), 23);
    EXPECT_EQ(DateHelper::HoursBetweenDates(86'399'400, 0), 24);
    EXPECT_EQ(DateHelper::HoursBetweenDates(0, 5'400'000), -1);
    // The plain difference of these two does not fit in 64 bits and would wrap to the wrong sign,
    // so size and sign are both checked.
    EXPECT_GT(DateHelper::HoursBetweenDates(kLatest, kEarliest), 1'000'000);
    EXPECT_LT(DateHelper::HoursBetweenDates(kEarliest, kLatest), -1'000'000);
}

TEST(Dates, HowLongAgo)
{
    const LocalizationManager english;
    // Just after a change to summer time, and not in UTC.
    const QDateTime now(QDate(2025, 3, 30), QTime(3, 30), QTimeZone(2 * 3600));
    WallClock::Set(now);
    // The spans sit on both sides of the limits: 119 seconds is "just now" and 120 is "2 minutes
    // ago". Exactly 90 minutes is "an hour ago", and one second more is "1 hour ago". A negative
    // span is a time in the future, which reads "just now" at one minute ahead and "a while ago"
    // from ten minutes on.
    const std::pair<std::chrono::seconds, const char*> cases[] = {
        {119s, "just now"},         {120s, "2 minutes ago"},     {45min - 1s, "44 minutes ago"},
        {45min, "an hour ago"},     {90min, "an hour ago"},      {90min + 1s, "1 hour ago"},
        {3h, "3 hours ago"},        {24h, "yesterday"},          {48h, "2 days ago"},
        {days(30), "a month ago"},  {days(100), "3 months ago"}, {days(360), "a year ago"},
        {days(800), "2 years ago"}, {-1min, "just now"},         {-10min - 30s, "a while ago"},
        {-10min, "a while ago"},    {-3h, "a while ago"},        {days(-5), "a while ago"},
    };
    for (const auto& [span, text] : cases) {
        // The span is subtracted, so a positive one lies in the past.
        const QDateTime then = DateHelper::Date(now.addSecs(-span.count()).toMSecsSinceEpoch());
        EXPECT_EQ(DateHelper::RelativeTime(then), text) << span.count();
    }
    for (const qint64 extreme : {kEarliest, kLatest})
        EXPECT_FALSE(DateHelper::RelativeTime(DateHelper::Date(extreme)).isEmpty());
}

TEST(Dates, WeeksAndDaysAreRightAtTheCalendarsSeams)
{
    const struct {
        QDate date;
        int day, week;
        QDate monday;
    } cases[] = {
        {{2021, 1, 3}, 3, 53, {2020, 12, 28}},    {{2024, 12, 30}, 365, 1, {2024, 12, 30}},
        {{2024, 12, 31}, 366, 1, {2024, 12, 30}}, {{2026, 12, 31}, 365, 53, {2026, 12, 28}},
        {{2024, 2, 29}, 60, 9, {2024, 2, 26}},    {{2025, 3, 30}, 89, 13, {2025, 3, 24}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString());
        EXPECT_EQ(GetDayOfYear(c.date), c.day);
        EXPECT_EQ(GetWeekOfYear(c.date), c.week);
        EXPECT_EQ(StartOfWeek(c.date, Qt::Monday), c.monday);
        // EndOfWeek is the Monday after, seven days on, so it is the first day that no longer
        // belongs to the week.
        EXPECT_EQ(c.monday.daysTo(EndOfWeek(c.date)), 7);
    }
}

TEST(Dates, TextsFollowTheCultureAndFallBackToEnglish)
{
    const QDate sunday(2021, 1, 3);
    EXPECT_EQ(GetDailyDateString(sunday), "Sunday, January 3, 2021");
    // The text names the week's Sunday as its end, one day before what EndOfWeek gives, and writes
    // the year on both sides.
    EXPECT_EQ(GetWeeklyDateString(sunday), "28 Dec 2020 - 3 Jan 2021");
    EXPECT_EQ(GetDailyDateString(sunday, QLocale::French), "dimanche 3 janvier 2021");
    EXPECT_EQ(GetWeeklyDateString(sunday, QLocale::Italian), "28 dic 2020 - 3 gen 2021");
    EXPECT_EQ(GetShortDateString(sunday, QLocale::Italian), "3 gen 2021") << "as a week's end is written";
}

} // namespace
