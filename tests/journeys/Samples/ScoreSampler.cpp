/*
 * Saves the daily score and then polls the leaderboard until the player's own id appears among its
 * first 100 records. CheckBoard schedules itself again after each miss, and the label changes only
 * on success.
 */
#include "journeys/Samples/ScoreSampler.h"

#include "Platform/Device/WallClock.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeLeaderboard.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Shell/Base/GameController.h"

namespace {

constexpr auto kDaily = ChallengeManager::TimeType::Daily;

// Worked out anew at each call, so a poll that runs past the change of day asks for the new day's
// board.
QString TodaysKey()
{
    return ChallengeManager::DateKey(WallClock::Now(), kDaily);
}

} // namespace

void ScoreSampler::SelectSend()
{
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    ChallengeLeaderboard::Manager->SaveChallengeScore(kDaily, TodaysKey(), profile.GetUsername(),
                                                      ChallengeManager::GetChallengeMoves(kDaily, TodaysKey()));
    CheckBoard();
}

void ScoreSampler::SelectWeekly()
{
    GameController::Controller->challengeType = ChallengeManager::TimeType::Weekly;
    report->SetText("weekly");
}

void ScoreSampler::CheckBoard()
{
    // The write is not awaited, so the board is read until it shows.
    ChallengeLeaderboard::Manager->GetLeaderboard(
        kDaily, TodaysKey(), 100, Posting([this](const ChallengeLeaderboard::Scores& scores) {
            const QString id = PlayerInfoController::Controller->GetUserAuthId();
            // Scores that did not arrive count as a miss, just like a board without the player,
            // and lead to another try. The number of tries has no limit, so whoever waits for the
            // label must set one.
            const bool isOnBoard = scores && std::ranges::any_of(*scores, [&](const ChallengeScoreBoard& record) {
                                       return record.userId == id;
                                   });
            if (isOnBoard)
                report->SetText("on the board");
            else
                After(500ms, [this] { CheckBoard(); });
        }));
}
