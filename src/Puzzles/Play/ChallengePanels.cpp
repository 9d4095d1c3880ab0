#include "Puzzles/Play/ChallengePanels.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Text/Format.h"
#include "Puzzles/Challenges/ChallengeManager.h"

QString AttemptsText(ChallengeTimeType type)
{
    const int attempts = ChallengeManager::GetChallengeAttempts(type);
    return Format(Localized(attempts == 1 ? "challenge_attempt" : "challenge_attempts"), attempts);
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
