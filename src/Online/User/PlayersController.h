#pragma once

#include "Platform/Cloud/CloudDatabase.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Records/FriendRequest.h"
#include "PlayerInfo/Records/PlayerInfo.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

/// The online directory of players: one record per account under "players", with the name as typed and lower-cased
/// for the search and the uniqueness test. It also keeps the stored friends in step with their records.
///
/// Callbacks run on the main thread, never inside the call. A record that lacks a key that every reader needs (as a
/// rename leaves behind when there was no record) counts as no record.
class PlayersController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr const char* PlayersLocationKey = "players";
    static constexpr const char* ReportsLocationKey = "reports";
    static constexpr const char* FriendsRequestLocationKey = "friendsRequest";

    static inline QPointer<PlayersController> Controller;

    /// What the directory holds for an account, once read.
    struct Lookup {
        bool completed = false;
        /// None when there is no record, or only an incomplete one.
        std::optional<PlayerInfo> player;
    };

    using Done = std::function<void(bool)>;
    using Validated = std::function<void(bool completed, bool isValid)>;
    using Found = std::function<void(bool completed, std::vector<PlayerInfo> players)>;
    using GotUser = std::function<void(std::optional<PlayerInfo>)>;
    using LookedUp = std::function<void(Lookup)>;

    using Component::Component;

    /// The one lower-casing of names: Unicode's, the same in every locale.
    static QString NameKey(const QString& name) { return name.toLower(); }

    /// Replaces any record there.
    void CreatePlayer(const QString& userId, const PlayerInfo& playerInfo, Done callback);
    /// Valid when no record holds the name in any case, the player's own included.
    void ValidatePlayerUsername(const QString& userId, const QString& username, Validated callback);
    /// The accounts whose record holds the name, in any case.
    void FindNameHolders(const QString& username, std::function<void(bool completed, QStringList ids)> callback);
    void UpdatePlayerUsername(const QString& userId, const QString& username, Done callback = {});
    void UpdatePlayerToken(const QString& userId, const QString& userToken, Done callback = {});
    /// Up to 20 players whose name begins with the text, in any case, without the player's own record.
    void SearchUsername(const QString& username, Found callback);
    /// None on failure, and when there is no whole record.
    void GetUser(const QString& userId, GotUser callback);
    /// As GetUser, but tells a failure from no record.
    void LookUpUser(const QString& userId, LookedUp callback);
    void UpdatePlayerWin(const QString& userId, int wins, int games, int levelXp);
    void UpdatePlayerLose(const QString& userId, int loses, int games, int levelXp);
    void ReportUser(const QString& userId, const QString& username);

    /// Refreshes every stored friend from the directory now and whenever their record changes.
    void AddFriendsListener();
    void Handle_FriendUpdateProfile(const DatabaseEvent& event);

    /// A record as the directory's readers take it: none when it lacks a key that they need.
    static std::optional<PlayerInfo> ReadRecord(const Dictionary& value);
    /// The players of a search's children, in order, without the "error" child, incomplete records and the own one.
    static std::vector<PlayerInfo> ReadSearchResult(const Dictionary& children, const QString& ownId);

    // Friend requests (FriendRequests.cpp), under "friendsRequest"/receiver/sender.
    using Changed = std::function<void(FriendRequest::State state, bool written)>;
    /// The request that the database holds between two players, whichever sent it.
    using FoundRequest = std::function<void(bool completed, std::optional<FriendRequest> request)>;

    /// A new request from this player. The caller stores it once it is sent.
    void SendFriendRequest(const QString& friendId, Done callback);
    /// The write alone; a written request is watched from then on.
    void SendFriendRequest(const FriendRequest& friendRequest, Done callback);
    void ChangeFriendRequest(const QString& receiverId, const QString& senderId, FriendRequest::State friendshipState,
                             Changed callback);
    /// For a friend whose request the profile lost: the record between the two, either way round.
    void FindFriendRequest(const QString& friendId, FoundRequest callback);
    /// Keeps the stored requests and friends in step with the requests received and every stored one.
    void AddFriendRequestListener();
    void Handle_FriendRequestListChildAdded(const DatabaseEvent& event);
    void Handle_FriendRequestChanged(const DatabaseEvent& event);

private:
    void OnFirstStart() override;
    void OnEnable() override;

    void Handle_OnChangeUsername(const QString& username);
    /// The account's record; none for an empty id, or when no client runs.
    static std::optional<DatabaseReference> PlayerNode(const QString& userId);
    void UpdateChildren(const QString& userId, Dictionary children, Done callback);

    static std::optional<DatabaseReference> RequestNode(const QString& receiverId, const QString& senderId);
    void WatchRequest(const QString& receiverId, const QString& senderId);
    void AddAcceptedFriend(const QString& friendId);

    std::vector<ListenerHandle> friendListeners_;
    std::vector<ListenerHandle> requestListeners_;
};
