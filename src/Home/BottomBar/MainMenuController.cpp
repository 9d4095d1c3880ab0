/*
 * Joins the menu's pages, tab bar and dialogs through events. OnEnable subscribes to them; OnStart
 * then paints everything, opens on the remembered page and, for a player without an auth id,
 * starts a routine that takes the online pages away. Page numbers are not fixed: they come from
 * Layout, which looks at which online page references are set, so they change once those are
 * cleared. Choices travel on through the shared controllers: the strength to the profile, the
 * chosen friend and the page to the game controller.
 */
#include "Home/BottomBar/MainMenuController.h"

#include "Platform/Scene/Objects.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr Seconds kRemoveOnlineDelay = 250ms;
constexpr Seconds kLeaveDelay = 400ms;
constexpr double kIdleTabStrength = 0.5;
constexpr double kLeastForIcons = 3;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void MainMenuController::OnEnable()
{
    Listen(Scenes::Loaded, &MainMenuController::Handle_OnReplaceScene);
    for (ScrollMenuPanel* panel : menuPanels) {
        Listen(panel->ShouldShowLoading, [this](const QString& message) { loadingPanel->Show(message); });
        Listen(panel->ShouldHideLoading, [this] { loadingPanel->Hide(); });
        Listen(panel->ShouldShowNotification, &MainMenuController::CreateNotification);
        Listen(panel->ShouldHide, [this] { Hide(); });
    }
    Listen(bottomBar->OnSelectTab, &MainMenuController::Handle_OnSelectTab);
    Listen(PlayerInfoController::DidChangeTheme, [this] { SetupColors(); });
    Listen(mainScreenController->DidClickLevels, [this] { Leave(SceneType::Levels); });
    Listen(mainScreenController->DidClickEditUsername, [this] { Leave(SceneType::UsernameEdit); });
    // The level is read at each opening, so the dialog marks the one stored now rather than the
    // one known at Setup.
    Listen(mainScreenController->DidOpenDifficulty, [this] { levelBoxPanel->Show(Profile().GetIALevel()); });
    Listen(levelBoxPanel->DidSelectIALevel, [](int level) { Profile().SetIALevel(level); });
    // Closed without a choice: the friend, if one was chosen, is forgotten.
    Listen(onlineBoxPanel->DidClose, [] { GameController::Controller->friendInfo.reset(); });
    ListenToOnlinePage();
    ListenToFriendsPage();
}

void MainMenuController::ListenToOnlinePage()
{
    if (!multiplayerScreenController)
        return;
    MultiplayerScreenController& online = *multiplayerScreenController;
    Listen(online.DidOpenGameMatchSelector, [this] { onlineBoxPanel->Show(); });
    Listen(online.DidTapGameMatch, [](const QString&) {});
    Listen(online.DidCheckPlayersTurn, [this](bool showBadge) { ManageMultiBadge(showBadge); });
}

void MainMenuController::ManageMultiBadge(bool showBadge)
{
    // Kept, since the page tells it at its start, which may come before the bar knows its tabs.
    multiBadge_ = showBadge;
    // Gives -1 without an online page, and the bar then finds no tab to change. Before
    // InitialSetup the tabs all have index 0, so page 1 finds none either; OpenOn repeats this
    // call once they are numbered.
    const int page = PageOf(MenuBottomBar::Tab::Multi);
    if (showBadge)
        bottomBar->ShowBadge(page);
    else
        bottomBar->HideBadge(page);
}

void MainMenuController::ListenToFriendsPage()
{
    if (!friendsScreenController)
        return;
    FriendsScreenController& friends = *friendsScreenController;
    Listen(friends.OnShouldShowUserProfile, &MainMenuController::Handle_ShowUserProfile);
    Listen(friends.OnShouldHideUserProfile, [this] { HideUserProfile(); });
    Listen(friends.OnUpdateFriendRequest, [this] { ManageFriendsBadge(); });
    Listen(friends.OnShouldHideFriendsBadge, [this] { bottomBar->HideBadge(PageOf(MenuBottomBar::Tab::Friends)); });
    Listen(friends.DidStartFriendlyMatch, &MainMenuController::Handle_DidStartFriendlyMatch);
}

void MainMenuController::OnStart()
{
    SetupColors();
    OpenOn(MenuPages::OpeningPage(GameController::Controller->CurrentPage, Layout()));
    ManageFriendsBadge();
    Show();
    if (Profile().GetUserAuthId().isEmpty())
        StartRoutine(RemoveOnline());
}

void MainMenuController::OpenOn(int page)
{
    // From here on, another scene's loading may store the page in sight.
    hasOpened_ = true;
    scrollSnap->SetStartingPage(page);
    // Numbers the tabs, so it must come before SelectTab and the badge, which both look tabs up by
    // number. SelectTab is still needed after it: on a second opening it also turns off the tab
    // selected before.
    bottomBar->InitialSetup(page);
    bottomBar->SelectTab(page);
    ManageMultiBadge(multiBadge_);
}

void MainMenuController::SetupColors()
{
    // Kept as a member because a profile canvas, created later, is painted from it.
    theme_ = Profile().GetTheme();
    // Where the text colour is weak on the background, the menu's text stands on a ground derived from it.
    const QColor ground = GroundFor(theme_.squareLightColor, theme_.textColor);
    bkgFakeImage->SetColor(ground);
    for (ScrollMenuPanel* panel : menuPanels)
        panel->SetupColors(theme_);
    // A bar of the page's own family rather than a band of the text colour: the selected tab in the accent, the
    // others quieter, but plain enough to see at 3:1.
    const QColor bar = SurfaceOn(ground, theme_.textColor);
    bottomBar->SetupColors(bar, StrengthenedOn(bar, theme_.playerColor), Qt::red,
                           QuietText(bar, theme_.textColor, kIdleTabStrength, kLeastForIcons));
    separatorBar->SetColor(theme_.squareDarkColor);
    loadingPanel->Setup(theme_.playerColor, theme_.textColor);
    onlineBoxPanel->Setup(theme_.squareLightColor, theme_.enemyColor, theme_.playerColor, theme_.textColor);
    // The player's colour serves both the close button and the chosen level; the enemy's colour
    // marks the other levels.
    levelBoxPanel->Setup(theme_.squareLightColor, theme_.playerColor, theme_.playerColor, theme_.enemyColor,
                         theme_.textColor, Profile().GetIALevel());
    SceneController::Controller->SetBkgColor(theme_.squareLightColor);
}

void MainMenuController::ManageFriendsBadge()
{
    const int page = PageOf(MenuBottomBar::Tab::Friends);
    if (Profile().GetNewFriendRequests().empty())
        bottomBar->HideBadge(page);
    else
        bottomBar->ShowBadge(page);
}

void MainMenuController::CreateNotification(NotificationCanvas::Type type, const QString& message)
{
    // Each message gets a toast of its own; if none can be created, the message is dropped.
    if (auto* toast = Objects::Create<NotificationCanvas>(toastTemplate, this))
        toast->Show(type, message);
}

Routine MainMenuController::RemoveOnline()
{
    // The routine gives way here, so OnStart ends with the online pages still in place.
    co_await Wait(kRemoveOnlineDelay);
    // The higher index first, so that the lower one still names its page.
    const int pages[] = {PageOf(MenuBottomBar::Tab::Friends), PageOf(MenuBottomBar::Tab::Multi)};
    // The profile and the match chooser belong to the online pages, so neither may stay open over
    // a menu without them.
    HideUserProfile();
    onlineBoxPanel->QuickHide();
    // Out of the list, a removed page is no longer painted by SetupColors. The page numbers above
    // had to be taken before the references are cleared below, since PageOf would then give -1 for
    // both.
    menuPanels.removeAll(friendsScreenController.data());
    menuPanels.removeAll(multiplayerScreenController.data());
    multiplayerScreenController = nullptr;
    friendsScreenController = nullptr;
    for (const int page : pages) {
        // With both pages present, 3 is removed and then 1. The other way round, the friends page
        // would have moved to 2 and 3 would name nothing. A page that the menu lacks has -1 and is
        // skipped.
        if (page >= 0) {
            scrollSnap->RemovePage(page);
            bottomBar->Remove(page);
        }
    }
    // An empty layout leaves settings at 0 and main at 1.
    const int main = MenuPages::MainPage({});
    GameController::Controller->CurrentPage = main;
    // The second opening renumbers the selection, since the pages after a removed one have moved.
    OpenOn(main);
    mainScreenController->ShowVersus();
}

void MainMenuController::Handle_OnReplaceScene(const Scene& scene)
{
    // A scene opened over the menu before it has started finds no page of its own to remember.
    if (hasOpened_ && scene.name != Scenes::Of(this).name)
        GameController::Controller->CurrentPage = MenuPages::RememberedPage(scrollSnap->CurrentPage(), Layout());
}

void MainMenuController::Leave(SceneType scene)
{
    Hide();
    SceneController::Controller->ReplaceScene(scene, Scenes::Of(this), kLeaveDelay);
}

void MainMenuController::Handle_OnSelectTab(int tab)
{
    // Reached by a tap on the bar. A swipe calls the bar's SelectTab directly, which raises no
    // event, so the pager is not sent to a page it is already heading for.
    scrollSnap->GoToPage(tab);
    if (friendsScreenController && tab != PageOf(MenuBottomBar::Tab::Friends))
        friendsScreenController->HideSearch();
}

void MainMenuController::Handle_ShowUserProfile(const PlayerInfo& userInfo)
{
    // One profile at a time: the links and pointer kept below serve a single canvas.
    HideUserProfile();
    auto* canvas = Objects::Create<UserProfileCanvas>(profileTemplate, this);
    if (!canvas)
        return;
    userProfileCanvas_ = canvas;
    const QString& id = userInfo.userAuthId;
    const int level = PlayerInfoController::GetLevel(userInfo.levelXP);
    canvas->SetupColors(theme_.squareLightColor, theme_.squareDarkColor, theme_.textColor, theme_.enemyColor);
    canvas->FillUserProfile(Profile().IsFriend(id), Profile().HasPendingFriendRequestForFriend(id), id, userInfo.name,
                            level, userInfo.numWin, userInfo.numLose,
                            RankImageManager::Manager ? RankImageManager::Manager->RankImageForLevel(level)
                                                      : QString());
    // The subscriptions are kept in `profileLinks_` so that HideUserProfile can drop them
    // together.
    profileLinks_.push_back(canvas->DidSendFriendRequest.Subscribe([this](const QString& userId, const QString& name) {
        HideUserProfile();
        if (friendsScreenController)
            friendsScreenController->SendFriendRequest(userId, name);
    }));
    profileLinks_.push_back(canvas->DidRemoveFriend.Subscribe([this](const QString& userId) {
        HideUserProfile();
        if (friendsScreenController)
            friendsScreenController->RemoveFriend(userId);
    }));
    profileLinks_.push_back(
        canvas->DidPlayFriend.Subscribe([this](const QString& userId) { Handle_DidPlayFriend(userId); }));
    profileLinks_.push_back(canvas->DidClose.Subscribe([this] { HideUserProfile(); }));
    canvas->Show();
}

void MainMenuController::HideUserProfile()
{
    if (!userProfileCanvas_)
        return;
    // Dropped before the canvas hides, so that it can't report to the menu on its way out.
    profileLinks_.clear();
    // The pointer is emptied before Hide runs, so a call that comes back here stops at the check
    // above.
    std::exchange(userProfileCanvas_, nullptr)->Hide();
}

void MainMenuController::Handle_DidPlayFriend(const QString& userId)
{
    HideUserProfile();
    // As the play button of the friend's row: a friendly match with that friend.
    for (const PlayerInfo& player : Profile().GetFriends()) {
        // An id that is not among the friends starts nothing; the profile has closed all the same.
        if (player.userAuthId == userId)
            return Handle_DidStartFriendlyMatch(player);
    }
}

void MainMenuController::Handle_DidStartFriendlyMatch(const PlayerInfo& friendInfo)
{
    // The chosen type then starts the friendly match, on the online page.
    GameController::Controller->friendInfo = friendInfo;
    // Closing this box raises DidClose, whose listener in OnEnable clears the friend stored above.
    onlineBoxPanel->Show();
}
