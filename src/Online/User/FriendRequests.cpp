/*
 * Carries friend requests between the cloud database and the player's profile. A request lives at
 * one node named by receiver and then sender, so RequestNode fixes its place, and the writes,
 * reads and listeners on single requests go through it. Calls that send, change or find a request
 * touch the database and report through a posted callback. In the other direction, a listener on
 * the player's own list brings in new requests, and a listener per request passes later state
 * changes to the profile, where an acceptance also fetches the new friend's record.
 */
#include "Foundation/Log.h"
#include "Online/User/PlayersController.h"
#include "Platform/Cloud/Cloud.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Records/RecordError.h"
#include "Shell/Base/GameController.h"

namespace {

using State = FriendRequest::State;

// Dereferences the controller without a test, so callers need it to exist.
// AddFriendRequestListener tests it before any listener is attached.
PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

// Turns the exception for a malformed record into an empty result, so one bad record is logged and
// skipped instead of ending a listener's or reader's work.
std::optional<FriendRequest> ReadRequest(const Dictionary& value)
{
    try {
        return FriendRequest::FromDictionary(value);
    } catch (const RecordError& error) {
        Log::Warning(std::string("A friend request is skipped: ") + error.what());
        return std::nullopt;
    }
}

// The leading space separates the word from the friend's id in the log line. The return after the
// switch serves a state that is none of the four, which an enum read from stored data can hold.
const char* StateWord(State state)
{
    switch (state) {
    case State::Requested:
        return " REQUESTED";
    case State::Accept:
        return " ACCEPT";
    case State::Reject:
        return "  REJECT";
    case State::Delete:
        return "";
    }
    return "";
}

} // namespace

// Gives the place of the one request from that sender to that receiver. The order of the ids
// matters: (A, B) is what B sent to A, and (B, A) is a different node. The result is empty when an
// id is empty, when the cloud has not started, or when an id cannot be part of a path.
std::optional<DatabaseReference> PlayersController::RequestNode(const QString& receiverId, const QString& senderId)
{
    if (receiverId.isEmpty() || senderId.isEmpty() || !Cloud::IsStarted())
        return std::nullopt;
    try {
        return Cloud::Root()
            .Child(FriendsRequestLocationKey)
            .Child(receiverId.toStdString())
            .Child(senderId.toStdString());
    } catch (const PathError& error) {
        Log::Warning(std::string("No friend request can be at those ids: ") + error.what());
        return std::nullopt;
    }
}

// Works in three steps, each started by the success of the one before: read the request that the
// friend may have sent, remove it, then write the new one. A failure at any step answers false and
// leaves the later steps undone.
void PlayersController::SendFriendRequest(const QString& friendId, Done callback)
{
    const FriendRequest request = FriendRequest::To(friendId, Profile().GetUsername());
    // A request that the other player sent first gives way to this one.
    auto theirs = RequestNode(request.senderId, friendId);
    // No node means that an id is empty or unusable or that the cloud is down. The answer is still
    // posted, so the caller never gets it inside its own call.
    if (!theirs)
        return Posting(std::move(callback))(false);
    theirs->GetValue(
        Posting([this, theirs = *theirs, request, callback](const Completion& read, const DataSnapshot& got) mutable {
            if (!read.Succeeded())
                return callback(false);
            if (!got.Exists())
                return SendFriendRequest(request, callback);
            theirs.Remove(Posting([this, request, callback](const Completion& removed) {
                if (!removed.Succeeded())
                    return callback(false);
                // The profile's copy goes only after the database has confirmed the removal, so
                // that a failed removal leaves both sides holding the request.
                Profile().RemoveFriendRequestForFriend(request.receiverId);
                SendFriendRequest(request, callback);
            }));
        }));
}

// The receiver's id comes first in the path, which is what lets the receiver listen to a single
// list for everything sent to them.
void PlayersController::SendFriendRequest(const FriendRequest& friendRequest, Done callback)
{
    auto node = RequestNode(friendRequest.receiverId, friendRequest.senderId);
    if (!node)
        return Posting(std::move(callback))(false);
    node->SetValue(friendRequest.ToDictionary(),
                   Posting([this, friendRequest, callback = std::move(callback)](const Completion& done) {
                       // Watching starts once the write has succeeded, so that the friend's later
                       // answer reaches Handle_FriendRequestChanged.
                       if (done.Succeeded())
                           WatchRequest(friendRequest.receiverId, friendRequest.senderId);
                       callback(done.Succeeded());
                   }));
}

// The callback gets back the state that was asked for, along with whether it was written, so one
// handler can serve several kinds of change.
void PlayersController::ChangeFriendRequest(const QString& receiverId, const QString& senderId,
                                            FriendRequest::State friendshipState, Changed callback)
{
    auto answer = Posting(std::move(callback));
    auto node = RequestNode(receiverId, senderId);
    if (!node)
        return answer(friendshipState, false);
    // Only the state: a missing record stays missing, as the server refuses a record without its ids.
    node->UpdateChildren(
        {{"state", static_cast<int>(friendshipState)}},
        [answer, friendshipState](const Completion& done) { answer(friendshipState, done.Succeeded()); });
}

// Reads the request received from the friend first, and the one sent to them only when the first
// does not exist. A received record that exists but cannot be read ends the search with
// "completed" and no request, the same answer as when neither exists. A failed read gives
// completed as false.
void PlayersController::FindFriendRequest(const QString& friendId, FoundRequest callback)
{
    const QString ownId = Profile().GetUserAuthId();
    auto received = RequestNode(ownId, friendId);
    auto sent = RequestNode(friendId, ownId);
    if (!received || !sent)
        return Posting(std::move(callback))(false, std::nullopt);
    auto answer = Posting(std::move(callback));
    received->GetValue([sent = *sent, answer](const Completion& read, const DataSnapshot& got) mutable {
        if (!read.Succeeded())
            return answer(false, std::nullopt);
        if (got.Exists())
            return answer(true, ReadRequest(got.value));
        sent.GetValue([answer](const Completion& again, const DataSnapshot& other) {
            if (!again.Succeeded())
                return answer(false, std::nullopt);
            answer(true, other.Exists() ? ReadRequest(other.value) : std::nullopt);
        });
    });
}

// Adds a new listener at each call and does not look for an earlier one, so callers decide when a
// request needs watching. Nothing happens when the ids give no node.
void PlayersController::WatchRequest(const QString& receiverId, const QString& senderId)
{
    if (auto node = RequestNode(receiverId, senderId))
        requestListeners_.push_back(node->AddValueListener(
            Posting([this](const DatabaseEvent& event) { Handle_FriendRequestChanged(event); })));
}

// Needs a profile with an account id and a started cloud, and does nothing otherwise. The list
// listener covers requests sent to this player; the loop after it covers the stored ones in both
// directions, since a request that this player sent lies in the friend's list.
void PlayersController::AddFriendRequestListener()
{
    if (!PlayerInfoController::Controller || !Cloud::IsStarted())
        return;
    const QString ownId = Profile().GetUserAuthId();
    if (ownId.isEmpty())
        return;
    try {
        requestListeners_.push_back(Cloud::Root()
                                        .Child(FriendsRequestLocationKey)
                                        .Child(ownId.toStdString())
                                        .AddChildAddedListener(Posting([this](const DatabaseEvent& event) {
                                            Handle_FriendRequestListChildAdded(event);
                                        })));
    } catch (const PathError& error) {
        Log::Warning(std::string("No friend requests can be at the own id: ") + error.what());
        return;
    }
    // These listeners are the reason why the list handler does not watch again a stored request
    // that is still open.
    for (const auto& [friendId, request] : Profile().GetFriendRequests())
        WatchRequest(request.receiverId, request.senderId);
}

// Takes in a request from the player's own list, where the key of each child is the sender's id.
// Events with an error or no snapshot change nothing.
void PlayersController::Handle_FriendRequestListChildAdded(const DatabaseEvent& event)
{
    Log::Info("LIST - FRIEND REQUESTS UPDATED");
    if (event.error || !event.snapshot)
        return;
    const QString ownId = Profile().GetUserAuthId();
    const QString senderKey = QString::fromStdString(event.snapshot->key);
    // A child without a value stands for no request, so the stored copy from that sender goes as
    // well.
    if (!event.snapshot->Exists()) {
        Profile().RemoveFriendRequestForSender(senderKey, ownId);
        return;
    }
    const auto request = ReadRequest(event.snapshot->value);
    // The record must be the one its place names; anything else is no request to this player.
    if (!request || request->receiverId != ownId || request->senderId != senderKey)
        return;
    // A request that is already stored and still open gets its state refreshed and no second
    // listener.
    if (Profile().HasFriendRequestForSender(request->senderId, request->receiverId) &&
        request->state == State::Requested) {
        Profile().UpdateFriendRequest(request->senderId, State::Requested);
        return;
    }
    // The same pair may be stored the other way round, as a request from this player. If A has
    // stored "A to B" and B's request arrives, the old entry is dropped before "B to A" is added,
    // so that one request stands between the two.
    if (Profile().HasFriendRequestForSender(request->receiverId, request->senderId))
        Profile().RemoveFriendRequestForSender(request->receiverId, request->senderId);
    Profile().AddFriendRequest(*request);
    WatchRequest(request->receiverId, request->senderId);
}

// Applies a change of state to a request that the profile still holds. The friend is whichever of
// the two ids is not the player's own, so this serves requests sent and received alike.
void PlayersController::Handle_FriendRequestChanged(const DatabaseEvent& event)
{
    Log::Info("FRIEND REQUEST - MODIFIED");
    if (event.error || !event.snapshot || !event.snapshot->Exists())
        return;
    const auto request = ReadRequest(event.snapshot->value);
    if (!request)
        return;
    const QString friendId = request->GetFriendId(Profile().GetUserAuthId());
    // A listener can report on a request that the profile has since dropped, and such an event
    // must not bring back or remove a friend.
    if (Profile().HasFriendRequestForFriend(friendId)) {
        Profile().UpdateFriendRequest(friendId, request->state);
        // Delete ends the friendship and Accept begins it; Requested and Reject change the stored
        // state alone. The IsFriend test keeps a repeated Accept from fetching and adding the same
        // friend again.
        if (request->state == State::Delete)
            Profile().RemoveFriend(friendId);
        else if (request->state == State::Accept && !Profile().IsFriend(friendId))
            AddAcceptedFriend(friendId);
    }
    Log::Info(("- " + friendId + StateWord(request->state)).toStdString());
}

// A request carries too little to store a friend, so the friend's directory record is read first.
// Without one, whether the read failed or no whole record exists, the friend is not added and the
// player sees the default error.
void PlayersController::AddAcceptedFriend(const QString& friendId)
{
    GetUser(friendId, [](const std::optional<PlayerInfo>& record) {
        if (!record) {
            if (GameController::Controller)
                GameController::Controller->ShowDefaultErrorAlert();
            return;
        }
        Log::Info("ACCEPT FRIEND REQUEST COMPLETED");
        Profile().AddFriendFromFriendRequest(*record);
    });
}
