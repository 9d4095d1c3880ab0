#pragma once

#include "Shell/Base/OnlineServices.h"

/// What the start of the game asks of the online side. Friend requests and push notifications are not part of the
/// game yet, so their steps do nothing.
class OnlineStartup : public OnlineServices {
public:
    void Authenticate() override;
    void InitPushNotifications() override {}
    void AddTriggerToOnlineMatches() override;
    void ManagePrivateOnlineMatches() override;
    void ManageOutOfTimeMatches() override;
    void AddFriendsListener() override;
    void AddFriendRequestListener() override {}
};
