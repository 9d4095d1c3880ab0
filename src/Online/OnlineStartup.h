#pragma once

#include "Shell/Base/OnlineServices.h"

/// What the start of the game asks of the online side. So far that is sign-in, the friends' records and the friend
/// requests; online matches and push notifications are not part of the game yet, so their steps do nothing.
class OnlineStartup : public OnlineServices {
public:
    void Authenticate() override;
    void InitPushNotifications() override {}
    void AddTriggerToOnlineMatches() override {}
    void ManagePrivateOnlineMatches() override {}
    void ManageOutOfTimeMatches() override {}
    void AddFriendsListener() override;
    void AddFriendRequestListener() override;
};
