/*
 * Turns leaderboard records into database maps and back, and works out how a board is ranked and
 * whether the player's own record must be sent again. It touches neither the network nor the
 * screen. A lower score is better throughout.
 */
#include "Puzzles/Challenges/ChallengeScoreBoard.h"

#include "PlayerInfo/Storage/JsonValues.h"

#include <algorithm>

Dictionary ChallengeScoreBoard::ToDictionary() const
{
    return {{"userId", userId}, {"username", username}, {"score", score}};
}

ChallengeScoreBoard ChallengeScoreBoard::FromDictionary(const Dictionary& map)
{
    const MapReader reader(map);
    return {.userId = reader.TextOrNone("userId"),
            .username = reader.TextOrNone("username"),
            .score = reader.Rounded("score")};
}

bool LacksOwnBest(const std::vector<ChallengeScoreBoard>& scores, const QString& playerId, int finishedBest,
                  int numScores)
{
    if (playerId.isEmpty())
        return false;
    const auto own = std::ranges::find(scores, playerId, &ChallengeScoreBoard::userId);
    // A record of 12 against a best of 9 is out of date; an equal one is not.
    if (own != scores.end())
        return own->score > finishedBest;
    // A board that is not full holds every record there is, so the player's is truly missing.
    if (std::ssize(scores) < numScores)
        return true;
    // A full board shows no more than its lowest scores; a record as good as the worst of them may lie beyond.
    return std::ranges::any_of(scores, [&](const ChallengeScoreBoard& record) { return finishedBest < record.score; });
}

LeaderboardRanking RankScores(std::vector<ChallengeScoreBoard> scores, const QString& playerId,
                              const QString& playerName, std::optional<int> finishedBest)
{
    // Without an account id the player has no record of their own, however the records name theirs.
    const auto isPlayers = [&](const ChallengeScoreBoard& record) {
        return !playerId.isEmpty() && record.userId == playerId;
    };
    LeaderboardRanking ranking;
    for (ChallengeScoreBoard& record : scores)
        ranking.rows.push_back({std::move(record), false});
    for (RankedScore& row : ranking.rows)
        row.isOwn = isPlayers(row.record);
    // A record already on the board is kept as read, and the finished best is not added beside it.
    if (finishedBest && std::ranges::none_of(ranking.rows, &RankedScore::isOwn))
        ranking.rows.push_back({{playerId, playerName, *finishedBest}, true});
    // With scores 8, 10 and 12 and an added best of 10, the order is 8, 10, the player's 10, 12,
    // which puts the player in place 3.
    std::ranges::stable_sort(ranking.rows, {}, [](const RankedScore& row) { return row.record.score; });

    const auto own = std::ranges::find_if(ranking.rows, &RankedScore::isOwn);
    if (own != ranking.rows.end())
        ranking.ownPosition = static_cast<int>(own - ranking.rows.begin()) + 1;
    for (RankedScore& row : ranking.rows)
        if (row.isOwn)
            row.record.username = playerName;
    return ranking;
}
