#pragma once

#include "Online/Push/PushRegistration.h"
#include "Online/Push/PushSender.h"
#include "Shell/Base/OnlineServices.h"

/// What the start of the game asks of the online side. Friend requests are not part of the game yet, so their step
/// does nothing.
class OnlineStartup : public OnlineServices {
public:
    OnlineStartup() { MultiplayerController::Pushes = &pushes_; }
    ~OnlineStartup() override { MultiplayerController::Pushes = nullptr; }
    OnlineStartup(const OnlineStartup&) = delete;
    OnlineStartup& operator=(const OnlineStartup&) = delete;

    void Authenticate() override;
    void InitPushNotifications() override { push_.InitPushNotifications(); }
    void AddTriggerToOnlineMatches() override;
    void ManagePrivateOnlineMatches() override;
    void ManageOutOfTimeMatches() override;
    void AddFriendsListener() override;
    void AddFriendRequestListener() override {}

private:
    PushRegistration push_;
    PushSender pushes_;
};
