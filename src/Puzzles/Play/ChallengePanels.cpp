#include "Puzzles/Play/ChallengePanels.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Shell/Base/GameController.h"

QString AttemptsText(ChallengeTimeType type)
{
    const int attempts = ChallengeManager::GetChallengeAttempts(type);
    return Format(Localized(attempts == 1 ? "challenge_attempt" : "challenge_attempts"), attempts);
}

void TakeChallengeFromProfileIfNone()
{
    GameController& blackboard = *GameController::Controller;
    if (!blackboard.challengeKey.isEmpty())
        return;
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    blackboard.challengeKey =
        (blackboard.challengeType == ChallengeTimeType::Daily ? profile.Daily() : profile.Weekly()).GetKey();
    if (!blackboard.challengeDate.isValid())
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

void ChallengeMenuPanel::Manage()
{
    SetResignButton(MenuAction::Reset, ChallengeManager::GetChallengeAttempts(challengeType) > 0);
    retryBtnText->SetTitleAndSubtitle(Localized("gameplay_retry"), AttemptsText(challengeType));
}
