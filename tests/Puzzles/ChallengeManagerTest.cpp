/*
 * Tests how a date becomes the key of a daily or weekly challenge, and how that key governs the
 * stored attempts, game, level and results. The date and level lookups are tested alone, while the
 * fixture tests write to the profile and often call Restart() before reading, so that the values
 * must survive it. PreparePeriod joins the parts: a new key brings a level, its starting position
 * and fresh attempts, and a repeated key leaves the running game alone. A kind that is neither
 * daily nor weekly is treated as weekly.
 */
#include "Puzzles/Challenges/ChallengeManager.h"
#include "PlayerInfo/ProfileTest.h"
#include "Puzzles/Levels/LevelFile.h"

#include <QFile>

namespace {

using TimeType = ChallengeManager::TimeType;
using Challenges = ProfileTest;

/// A kind that is neither, as a stored or a sent number can be.
const auto kStrayType = static_cast<TimeType>(7);

TEST(ChallengeDates, ADayIsItsOwnKeyAndAWeekIsItsMondays)
{
    struct Case {
        QDate date;
        const char* daily;
        const char* weekly;
    };
    // A key is the day, month and year in digits. The weekly one goes back to Monday first: 3
    // January 2024 is two days past it, which gives 01012024.
    const Case cases[] = {
        {{2024, 1, 3}, "03012024", "01012024"},  // a Wednesday
        {{2024, 1, 1}, "01012024", "01012024"},  // a Monday
        {{2024, 1, 7}, "07012024", "01012024"},  // the Sunday after it
        {{2023, 1, 1}, "01012023", "26122022"},  // a Sunday whose week began in the year before
        {{2024, 3, 4}, "04032024", "04032024"},  // after a leap day
        {{2024, 2, 29}, "29022024", "26022024"}, // the leap day
    };
    for (const auto& [date, daily, weekly] : cases) {
        EXPECT_EQ(ChallengeManager::DateKey(date, TimeType::Daily), daily) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ChallengeManager::DateKey(date, TimeType::Weekly), weekly)
            << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ChallengeManager::DateKey(date, kStrayType), weekly) << date.toString(Qt::ISODate).toStdString();
    }
    // The time of day is ignored: a minute before midnight still belongs to 3 January.
    EXPECT_EQ(ChallengeManager::DateKey(QDateTime(QDate(2024, 1, 3), QTime(23, 59)), TimeType::Daily), "03012024");
    // The key names the period on the server, so the device's language must not change its digits.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(ChallengeManager::DateKey(QDate(2024, 1, 3), TimeType::Daily), "03012024");
    // The default locale belongs to the whole process, so the Arabic one would otherwise reach the
    // tests that run after this.
    QLocale::setDefault(QLocale::c());
}

TEST(ChallengeDates, AWeekEndsAtTheMidnightThatStartsTheNextMonday)
{
    // The end is exclusive, as the Monday returned already starts the next week. A Sunday is
    // therefore one day away from it, and a Monday seven days, not none.
    EXPECT_EQ(ChallengeManager::EndOfWeek(QDate(2024, 1, 7)), QDate(2024, 1, 8));
    EXPECT_EQ(ChallengeManager::EndOfWeek(QDate(2024, 1, 1)), QDate(2024, 1, 8));
    EXPECT_EQ(ChallengeManager::EndOfWeek(QDate(2024, 12, 31)), QDate(2025, 1, 6));
}

TEST_F(Challenges, AttemptsComeBackOnlyWithANewPeriodAndNeverGoBelowZero)
{
    for (const auto& [type, granted] : {std::pair{TimeType::Daily, 2}, {TimeType::Weekly, 15}}) {
        ChallengeManager::ResetChallenge(type, "01012024");
        EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), granted);
        // Two removals more than were granted show that the count stops at 0.
        for (int attempt = 0; attempt < granted + 2; ++attempt)
            ChallengeManager::RemoveChallengeAttempt(type);
        EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), 0);

        ChallengeManager::ResetChallenge(type, "01012024");
        Restart();
        EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), 0) << "the same period grants nothing";
        ChallengeManager::ResetChallenge(type, "08012024");
        EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), granted);
    }
    // The loop leaves 15 weekly and 2 daily attempts, so the counts below show which kind the
    // stray one was taken from.
    ChallengeManager::RemoveChallengeAttempt(kStrayType);
    EXPECT_EQ(ChallengeManager::GetChallengeAttempts(TimeType::Weekly), 14);
    EXPECT_EQ(ChallengeManager::GetChallengeAttempts(TimeType::Daily), 2);
}

TEST_F(Challenges, ResettingDropsTheGameAndKeepsThePositionTheLevelAndTheResults)
{
    const TimeType type = TimeType::Daily;
    ChallengeManager::SaveChallengeLevel(type, {.FENString = "start", .bestMoves = 4});
    // The game and its position are saved in one call but kept apart: the reset below drops the
    // game and leaves the position.
    ChallengeManager::SaveChallengeMatch(type, Match("game"), "middle");
    ChallengeManager::SaveChallengeMoves(type, "01012024", 6, true);
    EXPECT_EQ(ChallengeManager::GetChallengeMatch(type)->matchId, "game");

    ChallengeManager::ResetChallenge(type, "02012024");
    Restart();
    EXPECT_FALSE(ChallengeManager::GetChallengeMatch(type));
    EXPECT_EQ(ChallengeManager::GetChallengeFENMatch(type), "middle");
    EXPECT_EQ(ChallengeManager::GetChallengeLevelOnline(type)->FENString, "start");
    EXPECT_EQ(ChallengeManager::GetChallengeMoves(type, "01012024"), 6);
    EXPECT_FALSE(ChallengeManager::GetChallengeMatch(TimeType::Weekly));

    ChallengeManager::SaveChallengeFEN(type, "");
    EXPECT_FALSE(ChallengeManager::GetChallengeFENMatch(type)) << "an empty position is none";
}

TEST_F(Challenges, OnlyAFewerMovesResultIsKeptForEachPeriodAndKind)
{
    const QString key = "03012024";
    // A count of 0 means that there is no result yet, which is why 0 cannot be saved as one.
    EXPECT_EQ(ChallengeManager::GetChallengeMoves(TimeType::Daily, key), 0);
    EXPECT_FALSE(ChallengeManager::GetChallengeScore(TimeType::Daily, key));

    // Each pair holds the moves sent and the count kept afterwards. After 9, the lower 0 and -3
    // are refused because they are no results, and 10 because it is worse.
    const std::pair<int, int> steps[] = {{12, 12}, {12, 12}, {9, 9}, {0, 9}, {-3, 9}, {10, 9}};
    for (const auto& [moves, kept] : steps) {
        ChallengeManager::SaveChallengeMoves(TimeType::Daily, key, moves, true);
        EXPECT_EQ(ChallengeManager::GetChallengeMoves(TimeType::Daily, key), kept) << moves;
    }
    Restart();
    EXPECT_EQ(ChallengeManager::GetChallengeScore(TimeType::Daily, key), ChallengeScoreData(9, true));
    EXPECT_FALSE(ChallengeManager::GetChallengeScore(TimeType::Weekly, key)) << "the weekly board is another";
    EXPECT_FALSE(ChallengeManager::GetChallengeScore(TimeType::Daily, "04012024"));
}

/// The small list of tests/Puzzles/Samples, which stands in for a shipped one.
std::vector<LevelOnline> SampleLevels()
{
    // ASSERT_TRUE needs a function that returns void, so a file that does not open is only
    // recorded as a failure here and the function goes on.
    QFile file(PUZZLES_SAMPLES "/levelsThree.json");
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return LevelFile::Parse(file.readAll());
}

TEST(ChallengeLevels, APeriodBeyondAShortOrUnreadListHasNoLevel)
{
    ChallengeManager manager;
    EXPECT_FALSE(manager.LevelOfPeriod(QDate(2024, 1, 1), TimeType::Daily)) << "nothing read";
    EXPECT_FALSE(manager.LevelOfPeriod(QDate(2024, 1, 1), TimeType::Weekly));

    manager.dailyLevels = SampleLevels();
    manager.weeklyLevels = SampleLevels();
    ASSERT_EQ(manager.dailyLevels.size(), 3U);
    // The day of the year must stay below the size of the list: with three levels, day 2 has level
    // 2 and day 3 already has none.
    EXPECT_EQ(manager.LevelOfPeriod(QDate(2024, 1, 2), TimeType::Daily)->levelId, 2);
    EXPECT_FALSE(manager.LevelOfPeriod(QDate(2024, 1, 3), TimeType::Daily));
    EXPECT_FALSE(manager.LevelOfPeriod(QDate(2024, 12, 31), TimeType::Daily));
    // 1 January 2024 is in week 1, 10 January in week 2, and 3 January 2021 in week 53 of 2020.
    EXPECT_EQ(manager.LevelOfPeriod(QDate(2024, 1, 1), TimeType::Weekly)->levelId, 1);
    // As a daily challenge, 10 January would be far past the three levels, so level 2 shows that
    // the stray kind goes by the week.
    EXPECT_EQ(manager.LevelOfPeriod(QDate(2024, 1, 10), kStrayType)->levelId, 2);
    EXPECT_FALSE(manager.LevelOfPeriod(QDate(2021, 1, 3), TimeType::Weekly));
}

TEST_F(Challenges, ANewPeriodGetsItsLevelItsStartAndFreshAttemptsAndTheSameOneKeepsItsGame)
{
    ChallengeManager manager;
    manager.dailyLevels = SampleLevels();
    const TimeType type = TimeType::Daily;
    const QDateTime first(QDate(2024, 1, 1), QTime(9, 0));
    EXPECT_EQ(manager.PreparePeriod(type, first), "01012024");
    EXPECT_EQ(ChallengeManager::GetChallengeLevelOnline(type)->levelId, 1);
    EXPECT_EQ(ChallengeManager::GetChallengeFENMatch(type), ChallengeManager::GetChallengeLevelOnline(type)->FENString);
    // With one of the two attempts used, a wrong reset on the same day would show as 2 instead of
    // 1.
    ChallengeManager::RemoveChallengeAttempt(type);
    ChallengeManager::SaveChallengeMatch(type, Match("game"), "middle");

    EXPECT_EQ(manager.PreparePeriod(type, first.addSecs(3600)), "01012024");
    EXPECT_EQ(ChallengeManager::GetChallengeMatch(type)->matchId, "game") << "the same day goes on";
    EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), 1);

    EXPECT_EQ(manager.PreparePeriod(type, first.addDays(1)), "02012024");
    EXPECT_FALSE(ChallengeManager::GetChallengeMatch(type));
    EXPECT_EQ(ChallengeManager::GetChallengeLevelOnline(type)->levelId, 2);
    EXPECT_EQ(ChallengeManager::GetChallengeAttempts(type), 2);

    // The empty key tells the caller that there is nothing to play, so it has to be checked before
    // the key is used.
    EXPECT_EQ(manager.PreparePeriod(type, first.addDays(2)), "") << "a day past the list has no challenge";
    EXPECT_EQ(ChallengeManager::GetChallengeLevelOnline(type)->levelId, 2) << "and changes nothing";
}

} // namespace
