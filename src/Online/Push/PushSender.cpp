/*
 * Turns an event of a match or a friendship into a localized payload and posts it to the push
 * service, without reporting back to the caller. Nothing is sent without a receiver's identifier
 * or before the cloud has started.
 */
#include "Online/Push/PushSender.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Cloud/Cloud.h"

namespace {

void LogEntries(const Dictionary& answer)
{
    if (!answer.is_object())
        return;
    // Text is logged bare and other values as JSON, since reading a non-string as a string would
    // throw.
    for (const auto& [key, value] : answer.items())
        Log::Info(key + " : " + (value.is_string() ? value.get<std::string>() : value.dump()));
}

void Post(const Dictionary& payload, bool logsResult)
{
    if (!Cloud::IsStarted())
        return;
    Cloud::Push().Send(payload, [logsResult](const Completion& done, const Dictionary& answer) {
        // Only a success may stay silent; a failure is logged for every kind.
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

void PushSender::Send(Kind kind, const QString& senderName, const QString& receiverToken)
{
    if (receiverToken.isEmpty())
        return;
    switch (kind) {
    case Kind::YourTurn:
        return Post(LocalizationManager::GetNotificationDict(senderName, receiverToken), true);
    case Kind::MatchFinished:
        return Post(LocalizationManager::GetNotificationEndGameDict(senderName, receiverToken), true);
    case Kind::Friend:
        return Post(LocalizationManager::GetNotificationFriendDict(senderName, receiverToken), false);
    case Kind::Rematch:
        return Post(LocalizationManager::GetNotificationRematchDict(senderName, receiverToken), false);
    }
}
