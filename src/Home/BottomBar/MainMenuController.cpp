#include "Home/BottomBar/MainMenuController.h"

#include "Home/BottomBar/MenuPages.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kRemoveOnlineDelay = 250ms;
constexpr Seconds kLeaveDelay = 400ms;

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
    Listen(mainScreenController->DidOpenDifficulty, [this] { levelBoxPanel->Show(Profile().GetIALevel()); });
    Listen(levelBoxPanel->DidSelectIALevel, [](int level) { Profile().SetIALevel(level); });
}

void MainMenuController::OnStart()
{
    SetupColors();
    GameController& blackboard = *GameController::Controller;
    blackboard.CurrentPage = MenuPages::OpeningPage(blackboard.CurrentPage, scrollSnap->PageCount(), HasOnlinePages());
    OpenOn(blackboard.CurrentPage);
    ManageFriendsBadge();
    Show();
    if (Profile().GetUserAuthId().isEmpty())
        StartRoutine(RemoveOnline());
}

void MainMenuController::OpenOn(int page)
{
    scrollSnap->SetStartingPage(page);
    bottomBar->InitialSetup(page);
    bottomBar->SelectTab(page);
}

void MainMenuController::SetupColors()
{
    theme_ = Profile().GetTheme();
    bkgFakeImage->SetColor(theme_.squareLightColor);
    for (ScrollMenuPanel* panel : menuPanels)
        panel->SetupColors(theme_);
    bottomBar->SetupColors(theme_.textColor, theme_.squareLightColor, Qt::red);
    separatorBar->SetColor(theme_.squareDarkColor);
    loadingPanel->Setup(theme_.playerColor, theme_.textColor);
    levelBoxPanel->Setup(theme_.squareLightColor, theme_.playerColor, theme_.playerColor, theme_.enemyColor,
                         theme_.textColor, Profile().GetIALevel());
    SceneController::Controller->SetBkgColor(theme_.squareLightColor);
}

void MainMenuController::ManageFriendsBadge()
{
    if (Profile().GetNewFriendRequests().empty())
        bottomBar->HideBadge(MenuBottomBar::Tab::Friends);
    else
        bottomBar->ShowBadge(MenuBottomBar::Tab::Friends);
}

void MainMenuController::CreateNotification(NotificationCanvas::Type type, const QString& message)
{
    if (auto* toast = Objects::Create<NotificationCanvas>(toastTemplate, this))
        toast->Show(type, message);
}

Routine MainMenuController::RemoveOnline()
{
    co_await Wait(kRemoveOnlineDelay);
    if (HasOnlinePages()) {
        menuPanels.removeAll(friendsScreenController.data());
        menuPanels.removeAll(multiplayerScreenController.data());
        multiplayerScreenController = nullptr;
        friendsScreenController = nullptr;
        // The higher index first, so that the lower one still names its page.
        for (const auto tab : {MenuBottomBar::Tab::Friends, MenuBottomBar::Tab::Multi}) {
            scrollSnap->RemovePage(static_cast<int>(tab));
            bottomBar->Remove(static_cast<int>(tab));
        }
    }
    GameController::Controller->CurrentPage = MenuPages::MainPage(false);
    OpenOn(MenuPages::MainPage(false));
    mainScreenController->ShowVersus();
}

void MainMenuController::Handle_OnReplaceScene(const Scene& scene)
{
    if (scene.name != Scenes::Of(this).name)
        GameController::Controller->CurrentPage = scrollSnap->CurrentPage();
}

void MainMenuController::Leave(SceneType scene)
{
    Hide();
    SceneController::Controller->ReplaceScene(scene, Scenes::Of(this), kLeaveDelay);
}
