#pragma once

#include "Online/Multiplayer/MultiplayerController.h"

/// The notifications that tell an opponent what happened, as the online match service asks for them. Each goes only to
/// a known push identifier, and a failure is only logged: the match goes on without it.
class PushSender : public MatchPushes {
public:
    void Send(Kind kind, const QString& senderName, const QString& receiverToken) override;
};
