#pragma once

#include "Online/Push/PushRegistration.h"
#include "Shell/Base/OnlineServices.h"

/// What the start of the game asks of the online side. So far that is sign-in, push notifications and the friends'
/// records; online matches and friend requests are not part of the game yet, so their steps do nothing.
class OnlineStartup : public OnlineServices {
public:
    void Authenticate() override;
    void InitPushNotifications() override { push_.InitPushNotifications(); }
    void AddTriggerToOnlineMatches() override {}
    void ManagePrivateOnlineMatches() override {}
    void ManageOutOfTimeMatches() override {}
    void AddFriendsListener() override;
    void AddFriendRequestListener() override {}

private:
    PushRegistration push_;
};
