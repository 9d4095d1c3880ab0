/*
 * Ties the puzzle game's storage steps to the daily or weekly challenge, chosen by challengeType.
 * The screen sets the type, key and level before play starts, since these methods read them at
 * each call.
 */
#include "Puzzles/Play/ChallengeGameManager.h"

#include "Localization/LocalizationManager.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"

GameMatchPtr ChallengeGameManager::StoredMatch() const
{
    return ChallengeManager::GetChallengeMatch(challengeType);
}

void ChallengeGameManager::KeepStoredMatchAside(const std::string& fault)
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    (challengeType == ChallengeTimeType::Daily ? profile.Daily() : profile.Weekly()).KeepMatchAside(fault);
}

void ChallengeGameManager::ForgetStoredMatch()
{
    // Clearing takes the key as well, while reading the match needs only the type.
    ChallengeManager::ResetChallenge(challengeType, challengeKey);
}

void ChallengeGameManager::StoreStartPosition(const QString& fenString)
{
    ChallengeManager::SaveChallengeFEN(challengeType, fenString);
}

QString ChallengeGameManager::OpponentName() const
{
    return Localized(challengeType == ChallengeTimeType::Daily ? "daily_title" : "weekly_title").toUpper();
}
