/*
 * Runs the friends screen: a friends list and a requests list behind a switch, and a search whose
 * results take their place. Each list exists as data and as cells built from it, and a tapped cell
 * reports its index, so data and cells must keep the same order. Server calls go through
 * PlayersController: the loading display goes up, the answer takes it down, and only then do the
 * profile and the lists change. Sending or answering a request and removing a friend first ask the
 * player through an alert.
 */
#include "Online/Friends/FriendsScreenController.h"

#include "Foundation/Log.h"
#include "Localization/LocalizationManager.h"
#include "Online/User/PlayersController.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

#include <QTimer>

#include <utility>

namespace {

using RequestState = FriendRequest::State;
using AlertType = AlertCanvas::Type;

// Counted in QString's UTF-16 units: a query of three is refused, one of four goes through.
constexpr int kShortestQuery = 4;
constexpr Seconds kLeaveDelay = 400ms;

// Dereferences the shared controller without a test, so it must exist before this screen refreshes
// a list or runs a search.
PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

GameController& Game()
{
    return *GameController::Controller;
}

// Without an image manager the sprite gets an empty source.
RankSprite RankOf(const PlayerInfo& player)
{
    return {RankImageManager::Manager ? RankImageManager::Manager->RankImageForXP(player.levelXP) : QString()};
}

// Gives null for an index outside the list, so that handlers can ignore it. With three entries, 2
// gives the last one, while 3 and -1 give null. The sign is tested before the cast to an unsigned
// type, where -1 would become a huge number. The pointer refers into the vector and is good only
// until the list is reassigned.
template <typename T>
const T* At(const std::vector<T>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

void FriendsScreenController::OnEnable()
{
    Listen(switcherButton->DidSelectLeft, &FriendsScreenController::Handle_SelectFriends);
    Listen(switcherButton->DidSelectRight, &FriendsScreenController::Handle_SelectFriendRequests);
    Listen(PlayerInfoController::OnAddFriend, &FriendsScreenController::Handle_OnAddFriend);
    Listen(PlayerInfoController::OnAddFriendRequest, &FriendsScreenController::Handle_OnAddFriendRequest);
    // The id of the removed friend is not needed, because the whole list is rebuilt from the
    // profile.
    Listen(PlayerInfoController::DidRemoveFriend, [this](const QString&) { RefreshFriends(); });
    // Return, and the keyboard's Done.
    Listen(inputField->DidSubmit, [this](const QString& text) { Search(text); });
}

void FriendsScreenController::OnStart()
{
    RefreshFriends();
    RefreshFriendRequests();
    // The lists are filled first, so the empty-list text chosen here matches what the profile
    // holds.
    ShowFriends();
    titleLabel->SetText(Localized("friends_friends"));
    switcherButton->SetTitles(Localized("friends_friends"), Localized("friends_friend_requests"));
    inviteButton->SetTitle(Localized("friends_invite"));
    localButton->SetTitleAndSubtitle(Localized("friends_local_title"), Localized("friends_local_subtitle"));
    resultsTitleLabel->SetText(Localized("friends_results_found"));
    inputField->SetPlaceholder(Localized("friends_search"));
    ManageFriendRequestBadges();
    ManageEmptyCases();
}

// Views

void FriendsScreenController::ShowView(State state)
{
    // Remembered because ManageEmptyCases picks its text by it and HideSearch acts only when it is
    // Results.
    visibleState_ = state;
    friendsPanel->setVisible(state != State::Results);
    friendsScrollView->setVisible(state == State::Friends);
    friendRequestsScrollView->setVisible(state == State::Request);
    playersPanel->setVisible(state == State::Results);
}

void FriendsScreenController::ShowFriends()
{
    ShowView(State::Friends);
    ManageEmptyCases();
}

void FriendsScreenController::ShowFriendRequests()
{
    ShowView(State::Request);
    ManageEmptyCases();
}

// Leaves the empty-list label alone, as ManageEmptyCases has no text for this state.
void FriendsScreenController::ShowSearchResults()
{
    ShowView(State::Results);
}

void FriendsScreenController::ManageEmptyCases()
{
    if (visibleState_ == State::Friends)
        emptyCaseLabel->SetText(friendsList.empty() ? Localized("friends_empty") : QString());
    else if (visibleState_ == State::Request)
        emptyCaseLabel->SetText(friendRequests.empty() && friendsList.empty() ? Localized("friends_requests_empty")
                                                                              : QString());
}

void FriendsScreenController::ManageFriendRequestBadges()
{
    if (friendRequests.empty())
        switcherButton->HideRightBadge();
    else
        switcherButton->ShowRightBadge();
}

// Lists

void FriendsScreenController::CellList::Clear()
{
    // The subscription handles go first, while the cells whose events they came from still exist.
    links.clear();
    for (PlayerCell* cell : cells)
        Objects::Destroy(cell);
    // The loop leaves the pointers behind; without this, PaintCells would go on to use destroyed
    // cells.
    cells.clear();
}

// Creates a cell and connects its two events to member functions of this screen. The links are
// kept beside the cell so that Clear can drop both. When no cell can be created it returns null
// and leaves the list as it was.
PlayerCell* FriendsScreenController::AddCell(CellList& list, QQmlComponent* from, QQuickItem* parent,
                                             CellHandler onCell, CellHandler onButton)
{
    auto* cell = Objects::Create<PlayerCell>(from, parent);
    if (!cell)
        return nullptr;
    // Turns a pointer to member into a callable that the cell's events can hold.
    auto forward = [this](CellHandler handler) {
        return [this, handler](const QString& userId, const QString& username, int index) {
            (this->*handler)(userId, username, index);
        };
    };
    list.links.push_back(cell->OnClickCell.Subscribe(forward(onCell)));
    list.links.push_back(cell->OnClickButton.Subscribe(forward(onButton)));
    list.cells.push_back(cell);
    return cell;
}

// Rebuilds data and cells together from the profile. Each cell is given its friend's position in
// friendsList, which is how a later tap finds the right player again.
void FriendsScreenController::RefreshFriends()
{
    friendsList = Profile().GetFriendsSorted();
    friendCells_.Clear();
    for (int i = 0; i < static_cast<int>(friendsList.size()); ++i) {
        const PlayerInfo& player = friendsList[static_cast<std::size_t>(i)];
        PlayerCell* cell =
            AddCell(friendCells_, friendCell, friendsContent, &FriendsScreenController::Handle_OnSelectFriend,
                    &FriendsScreenController::Handle_OnSelectPlayFriend);
        // The index still advances past a cell that could not be created. If the one for 1 fails,
        // the next still carries 2 and matches friendsList[2].
        if (!cell)
            continue;
        PaintFullCell(*cell);
        cell->Fill(i, player.userAuthId, player.name, RankOf(player));
    }
    ManageEmptyCases();
    ManageFriendRequestBadges();
}

void FriendsScreenController::RefreshFriendRequests()
{
    friendRequests = Profile().GetNewFriendRequests();
    requestCells_.Clear();
    for (int i = 0; i < static_cast<int>(friendRequests.size()); ++i) {
        const FriendRequest& request = friendRequests[static_cast<std::size_t>(i)];
        // Both events get the same handler, so a tap on the row and a tap on its button open the
        // same question.
        PlayerCell* cell = AddCell(requestCells_, friendRequestCell, friendRequestsContent,
                                   &FriendsScreenController::Handle_OnSelectFriendRequestCell,
                                   &FriendsScreenController::Handle_OnSelectFriendRequestCell);
        if (!cell)
            continue;
        PaintRequestCell(*cell);
        cell->Fill(i, request.receiverId, request.username, Localized("friends_friend_request_subtitle"));
    }
    ManageEmptyCases();
    ManageFriendRequestBadges();
}

// Removes the cells only; playersList keeps the previous results until Search stores new ones.
void FriendsScreenController::ClearPlayerCells()
{
    playerCells_.Clear();
}

// Colours

void FriendsScreenController::PaintFullCell(PlayerCell& cell) const
{
    cell.Setup(theme_.enemyColor, theme_.playerColor, theme_.textColor, theme_.squareDarkColor,
               theme_.squareLightColor);
}

// Passes four colours where a full cell gets five, which is why PaintCells treats the request
// cells apart from the other two lists.
void FriendsScreenController::PaintRequestCell(PlayerCell& cell) const
{
    cell.Setup(theme_.enemyColor, theme_.playerColor, theme_.textColor, theme_.squareDarkColor);
}

void FriendsScreenController::SetupColors(const Theme& theme)
{
    // Kept for cells that are created later and for the colours written into alert and
    // notification texts.
    theme_ = theme;
    titleLabel->SetColor(theme.textColor);
    emptyCaseLabel->SetColor(theme.textColor);
    titleSeparator->SetColor(theme.playerColor);
    topBkgImage->SetColor(theme.squareLightColor);
    switcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    switcherButton->SetBadgeColor(theme.textColor, theme.squareLightColor);
    inputField->SetupColors(theme.textColor, theme.squareLightColor, theme.playerColor);
    searchButton->Setup(theme.playerColor, theme.squareLightColor);
    resultsBkgImage->SetColor(theme.squareLightColor);
    resultsTitlePanel->SetColor(theme.playerColor);
    resultsTitleLabel->SetColor(ReadableOn(theme.playerColor, theme.squareLightColor));
    closeResultsButton->Setup(theme.squareLightColor, theme.textColor);
    inviteButton->Setup(theme.playerColor, theme.squareLightColor);
    localButton->Setup(theme.playerColor, theme.squareLightColor);
    // Existing cells took their colours when they were created, so a theme change has to repaint
    // them.
    PaintCells();
}

void FriendsScreenController::PaintCells()
{
    for (PlayerCell* cell : friendCells_.cells)
        PaintFullCell(*cell);
    for (PlayerCell* cell : playerCells_.cells)
        PaintFullCell(*cell);
    for (PlayerCell* cell : requestCells_.cells)
        PaintRequestCell(*cell);
}

// Profile events and the switch

void FriendsScreenController::Handle_OnAddFriend()
{
    RefreshFriends();
    switcherButton->ShowLeftBadge();
}

void FriendsScreenController::Handle_OnAddFriendRequest()
{
    // Merges a burst of requests into one refresh. The first sets the flag and starts the timer,
    // and those that follow before it fires return here: five within 200 ms give one rebuild and
    // one OnUpdateFriendRequest.
    if (std::exchange(isRequestsRefreshDue_, true))
        return;
    // Passing this as the context object keeps the callback from running once the screen has been
    // destroyed.
    QTimer::singleShot(200, this, [this] {
        // Cleared before the refresh, so that a request arriving during it starts a new timer
        // instead of being dropped.
        isRequestsRefreshDue_ = false;
        RefreshFriendRequests();
        OnUpdateFriendRequest.Raise();
    });
}

void FriendsScreenController::Handle_SelectFriends()
{
    if (!switcherButton->HasVisibleBadges()) {
        OnShouldHideFriendsBadge.Raise();
        switcherButton->HideLeftBadge();
    }
    ShowFriends();
    // Both lists are rewound, so the hidden one also starts at its top when the player switches to
    // it.
    friendsScrollView->ScrollToTop();
    friendRequestsScrollView->ScrollToTop();
    ManageFriendRequestBadges();
}

void FriendsScreenController::Handle_SelectFriendRequests()
{
    if (!switcherButton->HasVisibleBadges())
        OnShouldHideFriendsBadge.Raise();
    ShowFriendRequests();
    friendsScrollView->ScrollToTop();
    friendRequestsScrollView->ScrollToTop();
}

// Cells

void FriendsScreenController::Handle_OnSelectFriend(const QString&, const QString&, int index)
{
    switcherButton->HideLeftBadge();
    if (const PlayerInfo* player = At(friendsList, index)) {
        // A copy, because a listener that causes a refresh would replace the list and leave the
        // pointer dangling.
        currentUserInfo = *player;
        OnShouldShowUserProfile.Raise(currentUserInfo);
    }
}

void FriendsScreenController::Handle_OnSelectPlayFriend(const QString&, const QString&, int index)
{
    const PlayerInfo* player = At(friendsList, index);
    if (!player)
        return;
    currentUserInfo = *player;
    DidStartFriendlyMatch.Raise(currentUserInfo);
    OnShouldHideUserProfile.Raise();
}

void FriendsScreenController::Handle_OnSelectPlayerCell(const QString& userId, const QString&, int index)
{
    // A result who is already a friend is shown from the stored friend record. Anyone else is
    // looked up by the cell's index in playersList.
    const auto stored = std::ranges::find(friendsList, userId, &PlayerInfo::userAuthId);
    const PlayerInfo* player = stored != friendsList.end() ? &*stored : At(playersList, index);
    if (!player)
        return;
    currentUserInfo = *player;
    OnShouldShowUserProfile.Raise(currentUserInfo);
}

void FriendsScreenController::Handle_SendFriendRequest(const QString& userId, const QString& username, int)
{
    // Nothing is sent until the player confirms. The id and name are captured by value, since the
    // references passed in may be gone by then.
    Game().ShowAlert(AlertType::Confirm,
                     Localized("send_request_message", Zel_Utils::HexColor(theme_.enemyColor), username),
                     Localized("send_title"), Localized("default_no"),
                     Guarded([this, userId, username] { SendFriendRequest(userId, username); }));
}

void FriendsScreenController::Handle_OnSelectFriendRequestCell(const QString&, const QString&, int index)
{
    const FriendRequest* found = At(friendRequests, index);
    if (!found)
        return;
    // Copied before the question opens: a refresh while it is open replaces friendRequests, and
    // the pointer would no longer be valid.
    const FriendRequest request = *found;
    // The second button is the refusal.
    Game().ShowAlert(
        AlertType::Confirm,
        Localized("friends_friend_request_title", Zel_Utils::HexColor(theme_.enemyColor), request.username),
        Localized("friends_add_friend"), Localized("default_no"),
        Guarded([this, request] { UpdateFriendRequest(request, RequestState::Accept); }),
        Guarded([this, request] { UpdateFriendRequest(request, RequestState::Reject); }));
}

// Buttons

void FriendsScreenController::SelectCloseResults()
{
    ClearPlayerCells();
    inputField->SetText({});
    ShowFriends();
    // ShowFriends changes the views but not the switch, so the highlight has to be moved
    // separately.
    switcherButton->ForceHighlightLeft();
}

void FriendsScreenController::HideSearch()
{
    // Does nothing outside the results, so a caller need not check the state and the player's
    // current list is not changed.
    if (visibleState_ == State::Results)
        SelectCloseResults();
}

// The scene binds it, so it stays a member.
void FriendsScreenController::SelectInvite()
{
    Game().Share(Localized("friends_invite_message") + " " + Profile().GetUsername());
}

void FriendsScreenController::SelectLocal()
{
    HideMenu();
    SceneController::Controller->ReplaceScene(SceneType::LocalGameplay, Scenes::Of(this), kLeaveDelay);
}

// Search

void FriendsScreenController::Search(const QString& username)
{
    // The refusals come before anything is cleared, so a rejected query leaves earlier results and
    // the current view in place.
    if (!GameController::IsConnected()) {
        ShowNotification(NotificationCanvas::Type::Error, Localized("default_no_internet"));
        return;
    }
    const QString colour = Zel_Utils::HexColor(theme_.squareLightColor);
    if (username.size() < kShortestQuery) {
        ShowNotification(NotificationCanvas::Type::Error, Localized("friends_short_error", colour, username));
        return;
    }
    // The comparison is case-sensitive: with the username "Anna", the query "anna" is not caught
    // here.
    if (username == Profile().GetUsername()) {
        ShowNotification(NotificationCanvas::Type::Error, Localized("friends_yourself_error", colour, username));
        return;
    }
    // The old cells carry indices into a list that is about to be replaced, so they go before the
    // new search starts.
    ClearPlayerCells();
    ShowFriends();
    switcherButton->ForceHighlightLeft();
    ShowLoading(Localized("friends_searching", Zel_Utils::HexColor(theme_.playerColor), username));
    auto answer = Posting([this](bool completed, const std::vector<PlayerInfo>& players) {
        // Comes before the branches, so the loading display is gone whether the search failed,
        // found nobody or succeeded.
        HideLoading();
        if (!completed) {
            ShowNotification(NotificationCanvas::Type::Error, Localized("default_error"));
            return;
        }
        if (players.empty()) {
            ShowNotification(NotificationCanvas::Type::Error, Localized("friends_no_user_found"));
            ShowFriends();
            switcherButton->ForceHighlightLeft();
            return;
        }
        for (int i = 0; i < static_cast<int>(players.size()); ++i) {
            const PlayerInfo& player = players[static_cast<std::size_t>(i)];
            if (PlayerCell* cell = AddCell(playerCells_, playerCell, playersContent,
                                           &FriendsScreenController::Handle_OnSelectPlayerCell,
                                           &FriendsScreenController::Handle_SendFriendRequest)) {
                PaintFullCell(*cell);
                cell->Fill(i, player.userAuthId, player.name, RankOf(player));
            }
        }
        // Stored in the order in which the cells were numbered, so a cell's index finds its
        // player. The results are shown last, when the rows are complete.
        playersList = players;
        ShowSearchResults();
    });
    // Without a controller the same callback receives a failure, so the loading display raised
    // above still comes down and the player sees an error.
    if (!PlayersController::Controller)
        return answer(false, std::vector<PlayerInfo>());
    PlayersController::Controller->SearchUsername(username, answer);
}

// Requests

void FriendsScreenController::SendFriendRequest(const QString& userId, const QString& username)
{
    ShowLoading(Localized("friends_sending"));
    auto answer = Posting([this, userId, username](bool sent) {
        HideLoading();
        if (sent) {
            // Recorded only after a successful send. The name put into the request is the player's
            // own, not the receiver's, which is in username and serves the alert below.
            Profile().AddFriendRequest(FriendRequest::To(userId, Profile().GetUsername()));
            Game().ShowAlert(AlertType::Default, Localized("friends_send_complete"),
                             Localized("friends_send_user", Zel_Utils::HexColor(theme_.playerColor), username),
                             Localized("default_ok"));
        } else {
            Game().ShowAlert(AlertType::Default, Localized("default_error"),
                             Localized("Something happen, please try again later"), Localized("default_ok"));
        }
        // Raised for success and failure alike, so listeners are told to close the user's profile
        // in either case.
        OnShouldHideUserProfile.Raise();
    });
    if (!PlayersController::Controller)
        return answer(false);
    PlayersController::Controller->SendFriendRequest(userId, answer);
}

// Writes the player's answer to the server and then repeats it in the profile. If the write fails,
// the profile and the list stay unchanged, so the request can be answered again.
void FriendsScreenController::UpdateFriendRequest(const FriendRequest& friendRequest, FriendRequest::State state)
{
    ShowLoading({});
    auto answer = Posting([this, friendRequest](FriendRequest::State written, bool done) {
        HideLoading();
        if (!done) {
            Log::Info("CHANGE FRIENDSHIP ERROR");
            return;
        }
        Log::Info("CHANGE FRIENDSHIP COMPLETED");
        // An accepted request raises OnUpdateFriendRequest later, in AddAcceptedFriend, once the
        // friend's record has been added. Any other state raises it here.
        if (written == RequestState::Accept)
            AddAcceptedFriend(friendRequest.senderId);
        else
            OnUpdateFriendRequest.Raise();
        // Without waiting for the friend's record: the request leaves the list at once.
        Profile().UpdateFriendRequest(friendRequest.senderId, written);
        // Reads the requests back from the profile, so it has to follow the update above.
        RefreshFriendRequests();
    });
    if (!PlayersController::Controller)
        return answer(state, false);
    // The receiver's id comes before the sender's. Both are strings, so the compiler would not
    // notice a swap.
    PlayersController::Controller->ChangeFriendRequest(friendRequest.receiverId, friendRequest.senderId, state, answer);
}

void FriendsScreenController::AddAcceptedFriend(const QString& friendId)
{
    // The controller is used without a test because this is reached only after a successful write,
    // and UpdateFriendRequest reports failure when there is no controller.
    PlayersController::Controller->GetUser(friendId, Posting([this](const std::optional<PlayerInfo>& record) {
                                               if (!record) {
                                                   Game().ShowAlert(AlertType::Default, Localized("default_error_try"),
                                                                    Localized("default_ok"));
                                                   return;
                                               }
                                               Log::Info("ACCEPT FRIEND REQUEST COMPLETED");
                                               // The profile comes first, because RefreshFriends
                                               // builds the list from it.
                                               Profile().AddFriend(*record);
                                               RefreshFriends();
                                               OnUpdateFriendRequest.Raise();
                                           }));
}

// Removal

void FriendsScreenController::RemoveFriend(const QString& userId)
{
    Game().ShowAlert(AlertType::Danger, Localized("alert_unfriend_message"), Localized("default_remove"),
                     Localized("default_cancel_lower"), Guarded([this, userId] {
                         // Each path from here ends in FinishRemoval, which takes the loading
                         // display down again.
                         ShowLoading(Localized("default_loading"));
                         // A request known to the profile supplies both ids, so the database need
                         // not be searched.
                         if (const auto request = Profile().GetFriendRequest(userId))
                             return DeleteFriendship(request->receiverId, request->senderId, userId);
                         // A friend whose request the profile lost: the database may still hold it.
                         if (!PlayersController::Controller)
                             return FinishRemoval(false, userId);
                         PlayersController::Controller->FindFriendRequest(
                             userId, Posting([this, userId](bool completed, const std::optional<FriendRequest>& found) {
                                 // A lookup that failed says nothing about the friendship, so the
                                 // friend stays.
                                 if (!completed)
                                     return FinishRemoval(false, userId);
                                 // A lookup that completed and found nothing leaves no record to
                                 // delete, so this counts as success and the friend is removed
                                 // from the profile.
                                 if (!found)
                                     return FinishRemoval(true, userId);
                                 DeleteFriendship(found->receiverId, found->senderId, userId);
                             }));
                     }));
}

void FriendsScreenController::DeleteFriendship(const QString& receiverId, const QString& senderId,
                                               const QString& friendId)
{
    // The state in the answer is ignored; only whether the deletion was written decides the
    // outcome.
    auto answer = Posting([this, friendId](FriendRequest::State, bool written) { FinishRemoval(written, friendId); });
    if (!PlayersController::Controller)
        return answer(RequestState::Delete, false);
    PlayersController::Controller->ChangeFriendRequest(receiverId, senderId, RequestState::Delete, answer);
}

// The common end of a removal. The friend leaves the profile and the list only when the write
// succeeded, while the loading display and the user's profile are closed in either case.
void FriendsScreenController::FinishRemoval(bool written, const QString& friendId)
{
    HideLoading();
    if (written) {
        Log::Info("DELETE FRIENDSHIP COMPLETED");
        // Must precede the refresh, which would otherwise read the removed friend back from the
        // profile.
        Profile().RemoveFriend(friendId);
        RefreshFriends();
    }
    OnShouldHideUserProfile.Raise();
}
