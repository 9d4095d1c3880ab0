#pragma once

#include "Online/Push/PushRegistration.h"
#include "Online/Push/PushSender.h"
#include "Shell/Base/OnlineServices.h"

/// What the start of the game asks of the online side: sign-in, push notifications, the listeners of the matches, the
/// friends and the friend requests, and the out-of-time sweep.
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
    void AddFriendRequestListener() override;

private:
    PushRegistration push_;
    PushSender pushes_;
};
