#pragma once

#include "PlayerInfo/Gameplay/GameMatch.h"

#include <QString>

/// The notifications that tell an opponent what happened, for the online match service to send. Each goes only to
/// a known push identifier, and a failure is only logged: the match goes on without it.
namespace PushSender {

/// After a move was uploaded: the end of the match when it is finished, else the move.
void SendNotification(const GameMatch& gameMatch);
/// After a private match was created: a friendly match for a friend, else a rematch.
void SendFriendNotification(const QString& friendToken, const QString& userAuthId);

} // namespace PushSender
