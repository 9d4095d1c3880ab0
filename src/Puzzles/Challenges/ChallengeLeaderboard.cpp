/*
 * Sends a player's challenge score to the online database and reads a period's board back from it.
 * Both directions build the same path, from the kind's location and the date key, and a write adds
 * the account id. A write is sent and forgotten, while a read answers through its callback, where
 * an empty list means that nobody has a record yet and none means that the read failed.
 */
#include "Puzzles/Challenges/ChallengeLeaderboard.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Records/RecordError.h"

void ChallengeLeaderboard::OnFirstStart()
{
    // The first instance to start keeps the place. The QPointer turns null when that instance is
    // destroyed, and one that starts after that takes over.
    if (!Manager)
        Manager = this;
}

std::optional<std::string> ChallengeLeaderboard::LeaderboardLocation(TimeType type)
{
    switch (type) {
    case TimeType::Daily:
        return DailyLeaderboardLocation;
    case TimeType::Weekly:
        return WeeklyLeaderboardLocation;
    }
    return std::nullopt;
}

void ChallengeLeaderboard::SaveChallengeScore(TimeType leaderboardType, const QString& dateKey, const QString& username,
                                              int score)
{
    const QString userId = PlayerInfoController::Controller->GetUserAuthId();
    const std::optional<std::string> location = LeaderboardLocation(leaderboardType);
    // Unlike GetLeaderboard, this does not ask for a link: a write that is lost shows up when the
    // board is next read, and is made again then.
    if (userId.isEmpty() || !location || !Cloud::IsStarted())
        return;
    const ChallengeScoreBoard record{userId, username, score};
    try {
        Cloud::Root()
            .Child(*location)
            .Child(dateKey.toStdString())
            .Child(userId.toStdString())
            .SetValue(record.ToDictionary());
    } catch (const PathError& error) {
        Log::Warning(std::string("A challenge score can't be sent: ") + error.what());
    }
}

void ChallengeLeaderboard::GetLeaderboard(TimeType leaderboardType, const QString& dateKey, int numScores,
                                          Answer callback)
{
    // Wrapped before the first check, so that even an answer given at once reaches the caller
    // later, as the header promises.
    auto answer = Posting(std::move(callback));
    const std::optional<std::string> location = LeaderboardLocation(leaderboardType);
    // Without a link the read could only time out, which would leave the player waiting for nothing.
    if (!location || !Cloud::IsStarted() || !Cloud::IsConnected()) {
        answer(std::nullopt);
        return;
    }
    // Fewer moves are better, so the best records are the first ones by ascending score.
    Protocol::Query lowestFirst;
    lowestFirst.orderBy = "score";
    lowestFirst.limitToFirst = numScores;
    try {
        Cloud::Root()
            .Child(*location)
            .Child(dateKey.toStdString())
            .GetValue(lowestFirst, [answer](const Completion& done, const DataSnapshot& snapshot) {
                if (!done.Succeeded()) {
                    Log::Warning("The leaderboard can't be read: " + done.error.toStdString());
                    answer(std::nullopt);
                    return;
                }
                answer(ReadScores(snapshot.value));
            });
    } catch (const PathError& error) {
        Log::Warning(std::string("The leaderboard can't be read: ") + error.what());
        answer(std::nullopt);
    }
}

ChallengeLeaderboard::Scores ChallengeLeaderboard::ReadScores(const Dictionary& children)
{
    // A period without records reads as null. That is an empty board and not a failure, and the
    // screen words the two differently.
    if (children.is_null())
        return std::vector<ChallengeScoreBoard>();
    if (!children.is_object()) {
        Log::Warning("The leaderboard is not a map of records.");
        return std::nullopt;
    }
    std::vector<ChallengeScoreBoard> scores;
    for (const auto& [key, value] : children.items()) {
        // An error reply is a map as well, so its key is checked by name. Otherwise it could pass
        // for a board.
        if (!value.is_object() || key == "error") {
            Log::Warning("The leaderboard holds " + key + ", which is no record.");
            return std::nullopt;
        }
        // One bad record costs only itself: of three children, one without a score, two are
        // returned.
        try {
            scores.push_back(ChallengeScoreBoard::FromDictionary(value));
        } catch (const RecordError& error) {
            Log::Warning("The leaderboard record " + key + " is left out: " + error.what());
        }
    }
    return scores;
}
