#include "Online/Push/PushSender.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"

namespace {

void LogEntries(const Dictionary& answer)
{
    if (!answer.is_object())
        return;
    for (const auto& [key, value] : answer.items())
        Log::Info(key + " : " + (value.is_string() ? value.get<std::string>() : value.dump()));
}

void Post(const Dictionary& payload, bool logsResult)
{
    if (!Cloud::IsStarted())
        return;
    Cloud::Push().Send(payload, [logsResult](const Completion& done, const Dictionary& answer) {
        if (done.Succeeded() && !logsResult)
            return;
        if (done.Succeeded()) {
            Log::Info("Notification Sended");
        } else {
            Log::Warning("Notification ERROR: " + done.error.toStdString());
        }
        LogEntries(answer);
    });
}

} // namespace

namespace PushSender {

void SendNotification(const GameMatch& gameMatch)
{
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    const PlayerInfo* enemy = gameMatch.GetEnemyInfo(profile.GetUserAuthId());
    if (!enemy || enemy->userToken.isEmpty())
        return;
    const QString name = profile.GetPlayerInfo().name;
    Post(gameMatch.IsFinished() ? LocalizationManager::GetNotificationEndGameDict(name, enemy->userToken)
                                : LocalizationManager::GetNotificationDict(name, enemy->userToken),
         true);
}

void SendFriendNotification(const QString& friendToken, const QString& userAuthId)
{
    if (friendToken.isEmpty())
        return;
    const PlayerInfoController& profile = *PlayerInfoController::Controller;
    const QString name = profile.GetPlayerInfo().name;
    Post(profile.IsFriend(userAuthId) ? LocalizationManager::GetNotificationFriendDict(name, friendToken)
                                      : LocalizationManager::GetNotificationRematchDict(name, friendToken),
         false);
}

} // namespace PushSender
