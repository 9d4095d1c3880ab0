#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"
#include "Puzzles/Challenges/ChallengeScoreBoard.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The leaderboards of the challenges in the online database: one record for each player who solved a period,
/// under "leaderboards/daily" or "leaderboards/weekly", the period's date key and the player's account id.
class ChallengeLeaderboard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimeType = ChallengeTimeType;
    /// None when the board could not be read.
    using Scores = std::optional<std::vector<ChallengeScoreBoard>>;
    using Answer = std::function<void(Scores scores)>;

    using Component::Component;

    static inline QPointer<ChallengeLeaderboard> Manager;
    static constexpr auto DailyLeaderboardLocation = "leaderboards/daily";
    static constexpr auto WeeklyLeaderboardLocation = "leaderboards/weekly";

    /// None for a kind that is neither.
    static std::optional<std::string> LeaderboardLocation(TimeType type);

    /// Replaces the player's record of the period, unless the player has no account id. Nobody waits for it.
    void SaveChallengeScore(TimeType leaderboardType, const QString& dateKey, const QString& username, int score);
    /// The `numScores` lowest scores of the period, lowest first, always later and on the main thread.
    void GetLeaderboard(TimeType leaderboardType, const QString& dateKey, int numScores, Answer callback);

    /// The records of a query's answer, in its order. A child that is not a record makes the whole answer none;
    /// a record that lacks a key, or holds a wrong one, is left out and logged.
    static Scores ReadScores(const Dictionary& children);

private:
    void OnFirstStart() override;
};
