/*
 * Starts the game and brings the online services up beside it. OnFirstStart clears the blackboard,
 * reads the remote limits and loads the basic levels; OnStart then begins a dependency check and
 * the ShowFirstScene routine, which run independently. ShowFirstScene waits for language and
 * profile, prepares the theme and the sheets, asks for a second check and picks the scene. The
 * replies to the two checks sign in and attach the listeners. Online steps go through one helper
 * that does nothing when no services were set.
 */
#include "Shell/Base/GameController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Sheets/Sheet.h"
#include "Platform/Window/Input.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

constexpr Seconds kSweepDelay = 500ms;

// Takes the step as a member pointer, so that the null test for an offline game stands in one
// place and callers need none of their own.
void Online(void (OnlineServices::*step)(), OnlineServices* services)
{
    if (services)
        (services->*step)();
}

// Gives the caller's own value while the cloud has not started, and passes the same value on as
// the default for the key once it has.
int RemoteInt(const QString& key, int missing)
{
    return Cloud::IsStarted() ? Cloud::Settings().GetInt(key, missing) : missing;
}

bool RemoteBool(const QString& key, bool missing)
{
    return Cloud::IsStarted() ? Cloud::Settings().GetBool(key, missing) : missing;
}

bool IsReady(const LocalizationManager* language)
{
    return language && language->isReady;
}

bool IsReady(const PlayerInfoController* profile)
{
    return profile && profile->isReady;
}

} // namespace

GameController::GameController(QQuickItem* parent) : Component(parent)
{
    // Set in the constructor, so that the static accessors can find the controller before its
    // OnFirstStart has run.
    if (!Controller)
        Controller = this;
}

bool GameController::IsAuthenticated()
{
    // Answers false, instead of dereferencing null, while there is no profile controller.
    return PlayerInfoController::Controller && !PlayerInfoController::Controller->GetUserAuthId().isEmpty();
}

void GameController::OnFirstStart()
{
    currentGameMatch = nullptr;
    friendInfo.reset();
    levelOnline.reset();
    currentEditorLevelFENString.clear();
    SetupRemoteSettings();
    LoadBasicLevels();
    // The back key of a phone: it quits from any screen, unless it only put the keyboard away.
    backKey_ = Input::BackPressed.Subscribe([] {
        if (!Input::IsKeyboardShown())
            Device::Quit();
    });
}

void GameController::SetupRemoteSettings()
{
    // The member's present value serves as the fallback, so without a remote value
    // onlineMatchesLimit stays at 30 and onlineHoursLimit at 24.
    onlineMatchesLimit = RemoteInt("OnlineMatchesLimit", onlineMatchesLimit);
    onlineHoursLimit = RemoteInt("OnlineHoursLimit", onlineHoursLimit);
    shouldCheckOnlineHoursLimit = RemoteBool("ShouldCheckOnlineHoursLimit", shouldCheckOnlineHoursLimit);
}

void GameController::OnStart()
{
    Stage::Current().Frames().SetFrameRate(FrameLoop::kDefaultFrameRate);
    // The dispatcher runs in every frame from the first, so there is nothing to start.
    Cloud::CheckDependencies(Posting([this](bool) { AfterFirstCheck(); }));
    StartRoutine(ShowFirstScene());
    LevelLockMulti = RemoteInt("levelLock", LevelLockMulti);

    // Said to the player, who would otherwise quit believing that their progress is kept.
    SettingsStore& store = Device::Current().Settings();
    // The else below keeps a store that was moved aside from also raising the alert about a
    // missing profile.
    if (store.WasMovedAside())
        ShowAlert(AlertType::Default, Localized("storage_damagedTitle"), Localized("storage_damagedMessage"),
                  Localized("default_ok"));
    else if (Device::Current().IsProfileMissing())
        ShowAlert(AlertType::Default, Localized("storage_missingTitle"), Localized("storage_missingMessage"),
                  Localized("default_ok"));
    ListenPosted(store.DidChangeSaving, [this](bool isSaving) {
        // Only the change to not saving is announced; the return to saving passes silently.
        if (!isSaving)
            ShowAlert(AlertType::Default, Localized("storage_unsavedTitle"), Localized("storage_unsavedMessage"),
                      Localized("default_ok"));
    });
}

void GameController::OnFrame()
{
    isConnected = Cloud::IsConnected();
}

void GameController::AfterFirstCheck()
{
    Online(&OnlineServices::AddTriggerToOnlineMatches, online_);
    StartRoutine(StartManageOnlineMatches());
    Online(&OnlineServices::Authenticate, online_);
}

Routine GameController::StartManageOnlineMatches()
{
    // The sweep of matches out of time starts half a second after the first check's reply, while
    // Authenticate is called without waiting for it.
    co_await Wait(kSweepDelay);
    ManageOnlineMatches();
}

void GameController::ManageOnlineMatches()
{
    if (!shouldCheckOnlineHoursLimit)
        return;
    // Cleared before the sweep, so that any later call in this run returns above. A remote value
    // of false prevents even the first sweep.
    shouldCheckOnlineHoursLimit = false;
    Online(&OnlineServices::ManageOutOfTimeMatches, online_);
}

Routine GameController::ShowFirstScene()
{
    // Looks again once a frame. The language comes first because the alert below needs looked-up
    // texts, and the profile second because everything after this dereferences it.
    while (!IsReady(LocalizationManager::instance.data()))
        co_await NextFrame();
    while (!IsReady(PlayerInfoController::Controller.data()))
        co_await NextFrame();

    PlayerInfoController& profile = *PlayerInfoController::Controller;
    if (profile.HasNewDamage())
        ShowAlert(AlertType::Default, Localized("storage_partDamagedTitle"), Localized("storage_partDamagedMessage"),
                  Localized("default_ok"));
    // Relies on LoadBasicLevels having filled the list in OnFirstStart.
    profile.basicLevelCount = static_cast<int>(levelFENs.size());
    SceneController& scenes = *SceneController::Controller;
    scenes.SetBkgColor(profile.GetTheme().squareLightColor);
    PaintSheets();
    // The sheets hold a copy of the colours, so they are painted once now and again at each change
    // of theme.
    themeChange_ = PlayerInfoController::DidChangeTheme.Subscribe(&GameController::PaintSheets);
    if (!profile.IsPlayerCreated())
        profile.ResetOnlineMatches();
    profile.ManageRateDone();
    Online(&OnlineServices::InitPushNotifications, online_);

    // Kept now and captured by value: the player may be created on the username screen before the
    // check replies, and AfterSecondCheck needs the state as it was at the start.
    const bool wasPlayerCreated = profile.IsPlayerCreated();
    Cloud::CheckDependencies(Posting([this, wasPlayerCreated](bool) { AfterSecondCheck(wasPlayerCreated); }));

    // A scene asked for with SetSceneOnTop comes before the first-time and username choices.
    // Without one, a first run opens ChessBasics, and later runs open Menu or, while no player
    // exists, UsernameEdit.
    if (sceneOnTop_) {
        // Scenes that no menu entry leads to, opened over the menu so that their way back leads there.
        scenes.LoadFirstScene(SceneType::Menu);
        scenes.LoadScene(*sceneOnTop_, Scene());
    } else if (profile.IsFirstTime()) {
        scenes.LoadFirstScene(SceneType::ChessBasics);
    } else {
        scenes.LoadFirstScene(profile.IsPlayerCreated() ? SceneType::Menu : SceneType::UsernameEdit);
    }
}

void GameController::PaintSheets()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    // The accents fill buttons that carry the background's colour as their label, so pale ones are strengthened.
    Sheet::Colors() = {.background = theme.squareLightColor,
                       .text = theme.textColor,
                       .accent = StrengthenedOn(theme.squareLightColor, theme.playerColor),
                       .secondAccent = StrengthenedOn(theme.squareLightColor, theme.enemyColor)};
}

void GameController::AfterSecondCheck(bool wasPlayerCreated)
{
    Online(&OnlineServices::Authenticate, online_);
    // A player who existed at the start gets the listeners whether or not the account id is there
    // yet.
    if (wasPlayerCreated) {
        StartOnlineListeners();
        return;
    }
    // A device without its account starts these once the username screen has made the player.
    if (!IsAuthenticated())
        return;
    Online(&OnlineServices::InitPushNotifications, online_);
    StartOnlineListeners();
}

void GameController::InitPushNotifications()
{
    Online(&OnlineServices::InitPushNotifications, online_);
}

void GameController::StartOnlineListeners()
{
    Online(&OnlineServices::ManagePrivateOnlineMatches, online_);
    Online(&OnlineServices::AddTriggerToOnlineMatches, online_);
    Online(&OnlineServices::AddFriendsListener, online_);
    Online(&OnlineServices::AddFriendRequestListener, online_);
}
