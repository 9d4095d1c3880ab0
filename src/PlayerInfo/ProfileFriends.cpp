/*
 * Keeps the friends list and the friend requests in memory, and saves the whole collection after a
 * change. Friends are a plain vector, kept free of doubles by UpdateFriend, through which
 * additions go. Requests are filed under the other party's id, so a search by sender and receiver
 * first has to find that key through KeyOfRequest. Events are raised last, when listeners can
 * already read the new state.
 */
#include "Localization/DateTimeExtensions.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <QCollator>

namespace {

void TakeOut(std::vector<PlayerInfo>& friends, const QString& friendId)
{
    std::erase_if(friends, [&](const PlayerInfo& player) { return player.userAuthId == friendId; });
}

} // namespace

bool PlayerInfoController::IsFriend(const QString& userId) const
{
    return std::ranges::count(info_.friends, userId, &PlayerInfo::userAuthId) > 0;
}

std::vector<PlayerInfo> PlayerInfoController::GetFriendsSorted() const
{
    std::vector<PlayerInfo> sorted = info_.friends;
    // Sorts a copy, so the stored order stays as it is; friends of the same name keep that order
    // among themselves.
    std::ranges::stable_sort(sorted, QCollator(DateTimeExtensions::CurrentCulture()), &PlayerInfo::name);
    return sorted;
}

void PlayerInfoController::AddFriend(const PlayerInfo& player)
{
    // A friend who is already listed keeps the old record; UpdateFriend is the way to replace it.
    if (!IsFriend(player.userAuthId))
        UpdateFriend(player);
}

void PlayerInfoController::AddFriendFromFriendRequest(const PlayerInfo& player)
{
    // Asked before AddFriend, since afterwards the player is a friend in either case and the event
    // could not be held back.
    if (IsFriend(player.userAuthId))
        return;
    AddFriend(player);
    OnAddFriend.Raise();
}

void PlayerInfoController::UpdateFriend(const PlayerInfo& player)
{
    // The new record goes to the end: updating A in A, B, C gives B, C, A.
    TakeOut(info_.friends, player.userAuthId);
    info_.friends.push_back(player);
    store_->Save(info_.friends);
}

void PlayerInfoController::RemoveFriend(const QString& friendId)
{
    // An unknown id changes nothing in the list, but the save and the event still follow.
    TakeOut(info_.friends, friendId);
    store_->Save(info_.friends);
    DidRemoveFriend.Raise(friendId);
}

std::vector<FriendRequest> PlayerInfoController::GetNewFriendRequests() const
{
    std::vector<FriendRequest> waiting;
    for (const auto& [friendId, request] : info_.friendRequests) {
        // Requests that this player sent are in the same map, so the sender has to be checked too.
        if (request.state == FriendRequest::State::Requested && !request.IsSender(info_.userAuthId))
            waiting.push_back(request);
    }
    return waiting;
}

std::optional<FriendRequest> PlayerInfoController::GetFriendRequest(const QString& friendId) const
{
    const FriendRequest* request = info_.friendRequests.Find(friendId);
    return request ? std::optional(*request) : std::nullopt;
}

bool PlayerInfoController::HasPendingFriendRequestForFriend(const QString& friendId) const
{
    const FriendRequest* request = info_.friendRequests.Find(friendId);
    return request && request->state == FriendRequest::State::Requested;
}

bool PlayerInfoController::HasFriendRequestForSender(const QString& senderId, const QString& receiverId) const
{
    return KeyOfRequest(senderId, receiverId).has_value();
}

std::optional<QString> PlayerInfoController::KeyOfRequest(const QString& senderId, const QString& receiverId) const
{
    // Returns a copy of the key, which stays valid while RemoveFriendRequestForSender removes the
    // entry. Both ids must match in their roles: a request from A to B is not found as one from B
    // to A.
    std::optional<QString> key;
    for (const auto& [friendId, request] : info_.friendRequests) {
        if (request.senderId == senderId && request.receiverId == receiverId)
            key = friendId;
    }
    return key;
}

void PlayerInfoController::AddFriendRequest(const FriendRequest& friendRequest)
{
    // For player A, a request from A to B and one from B to A both go under B.
    info_.friendRequests.Set(friendRequest.GetFriendId(info_.userAuthId), friendRequest);
    store_->Save(info_.friendRequests);
    OnAddFriendRequest.Raise();
}

void PlayerInfoController::UpdateFriendRequest(const QString& friendId, FriendRequest::State friendRequestState)
{
    FriendRequest* request = info_.friendRequests.Find(friendId);
    if (!request)
        return;
    request->state = friendRequestState;
    store_->Save(info_.friendRequests);
    // Only a request that is open again is announced; an accepted, rejected or deleted one is
    // saved without an event.
    if (friendRequestState == FriendRequest::State::Requested)
        OnAddFriendRequest.Raise();
}

void PlayerInfoController::RemoveFriendRequestForFriend(const QString& friendId)
{
    if (info_.friendRequests.Remove(friendId))
        store_->Save(info_.friendRequests);
}

void PlayerInfoController::RemoveFriendRequestForSender(const QString& senderId, const QString& receiverId)
{
    if (const auto key = KeyOfRequest(senderId, receiverId))
        RemoveFriendRequestForFriend(*key);
}
