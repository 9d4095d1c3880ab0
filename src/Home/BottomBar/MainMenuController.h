#pragma once

#include "Home/BottomBar/IALevelBoxPanel.h"
#include "Home/BottomBar/MenuBottomBar.h"
#include "Home/BottomBar/MenuPages.h"
#include "Home/MainScreen/MainScreenController.h"
#include "Online/Friends/FriendsScreenController.h"
#include "Online/Friends/UserProfileCanvas.h"
#include "Online/Multiplayer/MultiplayerScreenController.h"
#include "Online/Multiplayer/OnlineBoxPanel.h"
#include "Platform/Controls/PagingView.h"
#include "Platform/Scene/Scenes.h"
#include "Shell/Effects/LoadingInfoPanel.h"

#include <QQmlComponent>

/// The menu: its pages side by side over the tab bar, kept in step whether the player taps or swipes. It paints
/// them all in the theme, answers their requests for the loading overlay and toasts, opens the strength chooser, the
/// online match-type chooser and another player's profile, and remembers the page that showed when another scene
/// opened.
class MainMenuController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void SetupColors();
    void Show() { animator->Play("MainMenu_Show"); }
    void Hide() { animator->Play("MainMenu_Hide"); }
    void ManageFriendsBadge();
    void CreateNotification(NotificationCanvas::Type type, const QString& message);
    Q_INVOKABLE void Handle_OnPanelDidSelect() { bottomBar->SelectTab(scrollSnap->TargetPage()); }

    SCENE_REF(Animator, animator);
    SCENE_REF(Picture, bkgFakeImage);
    SCENE_REF(QQmlComponent, toastTemplate);
    SCENE_REF(QQmlComponent, profileTemplate);
    SCENE_REF(PagingView, scrollSnap);
    SCENE_REF(MenuBottomBar, bottomBar);
    SCENE_REF(Picture, separatorBar);
    SCENE_LIST(ScrollMenuPanel, menuPanels);
    SCENE_REF(MainScreenController, mainScreenController);
    /// The online pages; a menu may be built without them.
    SCENE_OPTIONAL_REF(MultiplayerScreenController, multiplayerScreenController);
    SCENE_OPTIONAL_REF(FriendsScreenController, friendsScreenController);
    SCENE_REF(OnlineBoxPanel, onlineBoxPanel);
    SCENE_REF(IALevelBoxPanel, levelBoxPanel);
    SCENE_REF(LoadingInfoPanel, loadingPanel);

private:
    void OnEnable() override;
    void OnStart() override;

    MenuPages::Layout Layout() const
    {
        return {.multi = multiplayerScreenController != nullptr, .friends = friendsScreenController != nullptr};
    }
    int PageOf(MenuBottomBar::Tab tab) const { return MenuPages::PageOf(tab, Layout()); }
    void OpenOn(int page);
    Routine RemoveOnline();
    void Handle_OnReplaceScene(const Scene& scene);
    void Handle_OnSelectTab(int tab);
    void ListenToFriendsPage();
    void ListenToOnlinePage();
    void ManageMultiBadge(bool showBadge);
    void Handle_ShowUserProfile(const PlayerInfo& userInfo);
    void HideUserProfile();
    void Handle_DidPlayFriend(const QString& userId);
    void Handle_DidStartFriendlyMatch(const PlayerInfo& friendInfo);
    void Leave(SceneType scene);

    Theme theme_;
    bool multiBadge_ = false;
    bool hasOpened_ = false;
    QPointer<UserProfileCanvas> userProfileCanvas_;
    std::vector<Subscription> profileLinks_;
};
