#pragma once

#include "Wire/Dictionary.h"

#include <QString>

#include <optional>
#include <vector>

/// One player's record on a period's leaderboard: their fewest moves to solve it.
struct ChallengeScoreBoard {
    /// The player's account id, which is also the record's key.
    QString userId{};
    /// As it was when the record was written.
    QString username{};
    int score = 0;

    Dictionary ToDictionary() const;
    /// Throws a RecordError that names the missing or wrong key. A name that is not a text reads as none.
    static ChallengeScoreBoard FromDictionary(const Dictionary& map);
    QString GetScore() const { return QString::number(score); }

    bool operator==(const ChallengeScoreBoard&) const = default;
};

/// A record as the leaderboard shows it.
struct RankedScore {
    ChallengeScoreBoard record;
    /// The player's own, which shows their current name.
    bool isOwn = false;
};

/// A period's leaderboard as shown: its records by score, and the player's place among them.
struct LeaderboardRanking {
    std::vector<RankedScore> rows;
    /// From 1; -1 when the player has no row.
    int ownPosition = -1;
};

/// Whether the board, as read, lacks the player's finished best: their record is worse, or missing while that best
/// would have been among the `numScores` lowest. A write that was lost, such as one made offline, is then worth making
/// again; it can make no record worse, since the best only ever falls.
bool LacksOwnBest(const std::vector<ChallengeScoreBoard>& scores, const QString& playerId, int finishedBest,
                  int numScores);

/// Orders the records by score, keeping the order of equal ones. A finished best of the player's that the records
/// lack is added after those of its score, since they reached it first.
LeaderboardRanking RankScores(std::vector<ChallengeScoreBoard> scores, const QString& playerId,
                              const QString& playerName, std::optional<int> finishedBest);
