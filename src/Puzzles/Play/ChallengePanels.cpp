/*
 * Puts the attempts left into words for a challenge's retry buttons and settles which period the
 * blackboard holds. The bar and the menu both go through AttemptsText, which asks ChallengeManager
 * for the count at each call, so a number on screen changes only when one of their methods runs
 * again.
 */
#include "Puzzles/Play/ChallengePanels.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Device/WallClock.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Shell/Base/GameController.h"

// Only a count of exactly 1 takes the singular text; 0 goes through the plural key, as 3 does.
QString AttemptsText(ChallengeTimeType type)
{
    const int attempts = ChallengeManager::GetChallengeAttempts(type);
    return Format(Localized(attempts == 1 ? "challenge_attempt" : "challenge_attempts"), attempts);
}

// The blackboard's challengeType has to be set before this runs, as it picks the stored progress
// and the key's period. A key already there is kept, and its date with it.
void TakeChallengeFromProfileIfNone()
{
    GameController& blackboard = *GameController::Controller;
    if (!blackboard.challengeKey.isEmpty())
        return;
    // Today's period, as the way in would have made it the one in force; or the one stored when today's is that one
    // already, or there is no level for today.
    const QDateTime now = WallClock::Now();
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    const ChallengeProgress stored =
        blackboard.challengeType == ChallengeTimeType::Daily ? profile.Daily() : profile.Weekly();
    const bool isToday = stored.GetKey() == ChallengeManager::DateKey(now, blackboard.challengeType);
    if (!isToday || !stored.GetLevel()) {
        blackboard.challengeKey = ChallengeManager::Manager
                                      ? ChallengeManager::Manager->PreparePeriod(blackboard.challengeType, now)
                                      : QString();
        if (!blackboard.challengeKey.isEmpty()) {
            blackboard.challengeDate = now;
            return;
        }
    }
    // Reached when the stored period is today's and has a level, or when no new period could be
    // prepared. A key that does not parse gives an invalid date, which the start screen shows as
    // an empty label.
    blackboard.challengeKey = stored.GetKey();
    blackboard.challengeDate = QDateTime(QDate::fromString(blackboard.challengeKey, "ddMMyyyy"), QTime(12, 0));
}

void ChallengeBottomPanel::ManageRetry()
{
    attemptsButton->SetTitleAndSubtitle(Localized("gameplay_retry"), AttemptsText(challengeType));
    attemptsButton->SetInteractable(ChallengeManager::GetChallengeAttempts(challengeType) > 0);
}

void ChallengeBottomPanel::ShowEndGame(bool showShare)
{
    if (showShare)
        ShowShare();
    else
        ShowRetry();
    ManageRetry();
}

void ChallengeMenuPanel::Manage(bool canRetry)
{
    SetResignButton(MenuAction::Reset, canRetry);
    retryBtnText->SetTitleAndSubtitle(Localized("gameplay_retry"), AttemptsText(challengeType));
}
