#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"

#include <QDateTime>

#include <optional>
#include <vector>

/// The daily and the weekly challenge: the levels shipped for them, the period that holds a date, and the player's
/// progress in each, which the profile keeps. Every operation that takes a kind reads any kind but Daily as Weekly.
class ChallengeManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimeType = ChallengeTimeType;
    using Component::Component;

    static inline QPointer<ChallengeManager> Manager;
    static constexpr auto kDailyFile = "levelsDaily.json";
    static constexpr auto kWeeklyFile = "levelsWeekly.json";

    /// By the day of the year, from 1, and by the ISO week, from 1: the first entry of each is never played.
    std::vector<LevelOnline> dailyLevels;
    std::vector<LevelOnline> weeklyLevels;

    void LoadDailyLevels();
    void LoadWeeklyLevels();
    /// The level of the period that holds the date; none when its list is too short for it, or was not read.
    std::optional<LevelOnline> LevelOfPeriod(QDate date, TimeType type) const;
    /// Makes the period that holds `now` the one in force, as the way into a challenge does before it opens it: a new
    /// period gets its level, its start position and fresh attempts, and a missing game or level is set up again.
    /// Returns the period's key; empty when there is no level for it.
    QString PreparePeriod(TimeType type, const QDateTime& now) const;

    /// "ddMMyyyy" of the day, or of the week's Monday.
    static QString DateKey(QDate date, TimeType type);
    static QString DateKey(const QDateTime& currentDateTime, TimeType type)
    {
        return DateKey(currentDateTime.date(), type);
    }
    /// The Monday after the date's week, where the next week's period starts at midnight.
    static QDate EndOfWeek(QDate dt);

    /// Never below 0, whatever the profile holds.
    static int GetChallengeAttempts(TimeType type);
    static void RemoveChallengeAttempt(TimeType type);

    static GameMatchPtr GetChallengeMatch(TimeType type);
    /// The game and the position that it has reached, together.
    static void SaveChallengeMatch(TimeType type, GameMatchPtr gameMatch, const QString& fen);
    static std::optional<QString> GetChallengeFENMatch(TimeType type);
    static void SaveChallengeFEN(TimeType type, const QString& fen);
    static std::optional<LevelOnline> GetChallengeLevelOnline(TimeType type);
    static void SaveChallengeLevel(TimeType type, const LevelOnline& levelOnline);
    /// Stores the key, which grants fresh attempts when it is another, and drops the game. The position, the level
    /// and the best results stay.
    static void ResetChallenge(TimeType type, const QString& challengeKey);

    /// The kept best of that period; 0 for none.
    static int GetChallengeMoves(TimeType type, const QString& dateKey);
    static std::optional<ChallengeScoreData> GetChallengeScore(TimeType type, const QString& dateKey);
    /// Keeps the count when it beats the kept one; 0 is no count.
    static void SaveChallengeMoves(TimeType type, const QString& dateKey, int moves, bool isFinish);

private:
    void OnFirstStart() override;

    static ChallengeProgress Progress(TimeType type);
};
