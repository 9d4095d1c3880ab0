/*
 * Runs one of the game controller's or profile's calls by name and lists the outcomes in a label.
 * Select picks the call from a table, while the reward result arrives later through the event
 * connected in OnEnable. The list is never cleared, so it holds the reports of the component's
 * whole life.
 */
#include "journeys/Samples/ShellSampler.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

#include <map>

void ShellSampler::OnEnable()
{
    Listen(GameController::Controller->DidCompleteVideoUndos,
           [this](bool hasReward) { Report(hasReward ? "reward" : "no reward"); });
}

void ShellSampler::Select(const QString& what)
{
    GameController& game = *GameController::Controller;
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    // The closures may hold the local references by reference because the chosen one runs before
    // Select returns. None of them may be stored for later.
    const std::map<QString, std::function<void()>> actions{
        {"noInternet", [&] { game.ShowNoInternetAlert(); }},
        {"error", [&] { game.ShowDefaultErrorAlert(); }},
        {"privacy", [&] { game.ShowPrivacyPolicy(); }},
        {"rateMe", [&] { game.ShowRateMe(); }},
        {"levelWon", [&] { profile.IncreaseRateCount(); }},
        {"shareBasic", [&] { game.ShareBasicLevel(3, 7); }},
        {"shareLevel", [&] { game.ShareLevel("<b>Zoë</b>", 5); }},
        {"shareWeekly", [&] { game.ShareChallenge(ChallengeTimeType::Weekly, 4); }},
        {"share", [&] { game.Share("Play me!"); }},
        {"video", [&] { game.ShowRewardedAd(); }},
        {"replace", [&] { SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this), 400ms); }},
        {"count", [&] { Report("count " + QString::number(++count_)); }},
        {"state",
         [&] {
             Report(QString("privacy %1, rated %2").arg(profile.IsPrivacyPolicyAccepted()).arg(profile.IsRateDone()));
         }},
    };
    // Throws std::out_of_range for a name that is not in the table.
    actions.at(what)();
}

void ShellSampler::Report(const QString& what)
{
    report->SetText((reported_ << what).join(", "));
}
