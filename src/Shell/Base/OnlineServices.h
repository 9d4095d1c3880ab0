#pragma once

/// What start-up asks of the online side of the game, which lies above this layer. The app supplies it; until it
/// does, start-up goes on offline.
class OnlineServices {
public:
    virtual ~OnlineServices() = default;

    /// Creates the device's account, or signs it in. A call while one is under way does nothing.
    virtual void Authenticate() = 0;
    virtual void InitPushNotifications() = 0;
    /// Listening to the stored matches; a second call adds nothing.
    virtual void AddTriggerToOnlineMatches() = 0;
    virtual void ManagePrivateOnlineMatches() = 0;
    /// Resigns the matches that waited too long for a move.
    virtual void ManageOutOfTimeMatches() = 0;
    virtual void AddFriendsListener() = 0;
    virtual void AddFriendRequestListener() = 0;
};
