#pragma once

#include "Online/Friends/PlayerCell.h"
#include "Platform/Controls/ScrollView.h"
#include "Platform/Controls/TextField.h"
#include "PlayerInfo/Records/FriendRequest.h"
#include "PlayerInfo/Records/PlayerInfo.h"
#include "Shell/Base/ScrollMenuPanel.h"
#include "Shell/Utils/SwitcherButtonBadge.h"

#include <QQmlComponent>

/// The menu's friends page: the friends and the new requests behind a two-way switch, and the results of a search
/// by name. It reads the profile and rebuilds its lists whenever the profile's friends or requests change.
class FriendsScreenController : public ScrollMenuPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class State { Friends, Request, Results };

    using ScrollMenuPanel::ScrollMenuPanel;

    Event<> OnUpdateFriendRequest;
    Event<> OnShouldHideFriendsBadge;
    Event<PlayerInfo> OnShouldShowUserProfile;
    Event<> OnShouldHideUserProfile;
    Event<PlayerInfo> DidStartFriendlyMatch;

    void SetupColors(const Theme& theme) override;
    Q_INVOKABLE void SelectSearch() { Search(inputField->Text()); }
    Q_INVOKABLE void SelectCloseResults();
    /// Closes the results, if they show.
    void HideSearch();
    Q_INVOKABLE void SelectInvite();
    Q_INVOKABLE void SelectLocal();
    void Search(const QString& username);
    void SendFriendRequest(const QString& userId, const QString& username);
    /// Asks first.
    void RemoveFriend(const QString& userId);

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, titleSeparator);
    SCENE_REF(Picture, topBkgImage);
    SCENE_REF(QQmlComponent, friendCell);
    SCENE_REF(QQmlComponent, friendRequestCell);
    SCENE_REF(QQmlComponent, playerCell);
    SCENE_REF(SwitcherButtonBadge, switcherButton);
    SCENE_REF(Label, emptyCaseLabel);
    SCENE_REF(ButtonText, inviteButton);
    SCENE_REF(ButtonTextSubtitle, localButton);
    SCENE_REF(TextField, inputField);
    SCENE_REF(ButtonImage, searchButton);
    SCENE_REF(QQuickItem, friendsPanel);
    SCENE_REF(ScrollView, friendsScrollView);
    SCENE_REF(QQuickItem, friendsContent);
    SCENE_REF(ScrollView, friendRequestsScrollView);
    SCENE_REF(QQuickItem, friendRequestsContent);
    SCENE_REF(Picture, resultsBkgImage);
    SCENE_REF(Picture, resultsTitlePanel);
    SCENE_REF(Label, resultsTitleLabel);
    SCENE_REF(QQuickItem, playersPanel);
    SCENE_REF(QQuickItem, playersContent);
    SCENE_REF(ButtonImage, closeResultsButton);

private:
    void OnEnable() override;
    void OnStart() override;

    void ShowFriends();
    void ShowFriendRequests();
    void ShowSearchResults();
    void ShowView(State state);
    void ManageEmptyCases();
    void ManageFriendRequestBadges();
    void RefreshFriends();
    void RefreshFriendRequests();
    void ClearPlayerCells();
    void PaintCells();
    void PaintFullCell(PlayerCell& cell) const;
    void PaintRequestCell(PlayerCell& cell) const;

    void Handle_SelectFriends();
    void Handle_SelectFriendRequests();
    void Handle_OnAddFriend();
    void Handle_OnAddFriendRequest();
    void Handle_OnSelectFriend(const QString& userId, const QString& username, int index);
    void Handle_OnSelectPlayFriend(const QString& userId, const QString& username, int index);
    void Handle_OnSelectPlayerCell(const QString& userId, const QString& username, int index);
    void Handle_SendFriendRequest(const QString& userId, const QString& username, int index);
    void Handle_OnSelectFriendRequestCell(const QString& userId, const QString& username, int index);
    void UpdateFriendRequest(const FriendRequest& friendRequest, FriendRequest::State state);
    void AddAcceptedFriend(const QString& friendId);
    void DeleteFriendship(const QString& receiverId, const QString& senderId, const QString& friendId);
    void FinishRemoval(bool written, const QString& friendId);

    /// The cells on display, in order, and what they are heard by.
    struct CellList {
        std::vector<PlayerCell*> cells;
        std::vector<Subscription> links;
        void Clear();
    };
    using CellHandler = void (FriendsScreenController::*)(const QString&, const QString&, int);
    PlayerCell* AddCell(CellList& list, QQmlComponent* from, QQuickItem* parent, CellHandler onCell,
                        CellHandler onButton);

    State visibleState_ = State::Friends;
    /// An alert's action, which the screen may no longer be there for.
    template <typename Action>
    auto Guarded(Action action)
    {
        return [self = QPointer(this), action] {
            if (self)
                action();
        };
    }

    std::vector<PlayerInfo> friendsList;
    std::vector<FriendRequest> friendRequests;
    std::vector<PlayerInfo> playersList;
    PlayerInfo currentUserInfo;
    CellList friendCells_;
    CellList requestCells_;
    /// A start-up hears of a hundred requests in a second or two: the list is rebuilt once for a run of them.
    bool isRequestsRefreshDue_ = false;
    CellList playerCells_;
    Theme theme_;
};
