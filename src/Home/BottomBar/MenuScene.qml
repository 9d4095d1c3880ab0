import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home
import Krevelon.Online

// The menu: the pages side by side over the tab bar, and the dialogs that float over both.
MainMenuController {
    id: menu

    animator: FadeAnimator { name: "MainMenu"; target: content; shown: true }
    bkgFakeImage: backdrop
    toastTemplate: Component { NotificationCanvasView {} }
    profileTemplate: Component { UserProfileCanvasView {} }
    scrollSnap: pager
    bottomBar: bar
    separatorBar: separator
    menuPanels: [settings, multi, home, friends]
    mainScreenController: home
    multiplayerScreenController: multi
    friendsScreenController: friends
    onlineBoxPanel: chooser
    levelBoxPanel: strength
    loadingPanel: loading

    // The scenes below must not show through.
    Picture { id: backdrop; anchors.fill: parent }
    Item {
        id: content
        anchors.fill: parent

        PagingView {
            id: pager
            objectName: "pager"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: separator.top }
            onPanelSelected: menu.Handle_OnPanelDidSelect()

            SettingsScreenView { id: settings }
            MultiplayerScreenView { id: multi }
            MainScreenView { id: home }
            FriendsScreenView { id: friends }
        }
        Picture {
            id: separator
            anchors { left: parent.left; right: parent.right; bottom: bar.top }
            height: 4
        }
        MenuBottomBarView {
            id: bar
            objectName: "tabBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

            tabs: [settingsTab, multiTab, mainTab, friendsTab]

            MenuTabView { id: settingsTab; objectName: "settingsTab"; source: "icons/settings"; key: "menu_tab_settings" }
            MenuTabView { id: multiTab; objectName: "multiTab"; source: "icons/online"; key: "menu_tab_multi" }
            MenuTabView { id: mainTab; objectName: "mainTab"; source: "icons/home"; key: "menu_tab_home" }
            MenuTabView { id: friendsTab; objectName: "friendsTab"; source: "icons/friends"; key: "menu_tab_friends" }
        }
    }
    IALevelBoxPanelView { id: strength }
    // The online page starts what the chooser's buttons choose; the chooser goes at once.
    OnlineBoxPanelView {
        id: chooser
        onClassicChosen: { chooser.QuickHide(); multi.SelectClassicGame() }
        onRandomChosen: { chooser.QuickHide(); multi.SelectRandomGame() }
        onUnfairChosen: { chooser.QuickHide(); multi.SelectUnfairGame() }
    }
    LoadingInfoPanelView { id: loading; anchors.fill: parent }
}
