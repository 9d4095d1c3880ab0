/*
 * Runs the screen on which a player chooses a first name or changes the present one. A submit
 * passes through a chain of answers: the account's own record is read, the holders of the name are
 * looked up, and then a record is created or the name in the existing one is changed. Two shared
 * fields hold the chain together: isBusy_ blocks a second submit, and attempt_ numbers the submits
 * so that late answers can be told apart and dropped. A routine beside the chain watches the link
 * and ends the attempt when it stays down. Success leads to the menu, while failure shows an error
 * and starts sign-in again.
 */
#include "Online/User/UsernameEditController.h"

#include "Localization/LocalizationManager.h"
#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Tween.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/AvatarManager.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/NotificationCanvas.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

constexpr Seconds kSlide = 500ms;
// The time that the hide animation gets before the scene is replaced.
constexpr Seconds kLeaveDelay = 400ms;
constexpr qreal kInputPanelRaise = 200;
constexpr qreal kContentRise = 250;
constexpr int kFirstBotCount = 2;
/// How long a submit waits for a link to the server that is down before it says that it failed. Each request would
/// otherwise wait for its own deadline, one after the other.
constexpr Seconds kLinkGrace = 1500ms;
// With a check every 100 ms, it takes about fifteen checks in a row without a link to pass the
// grace time.
constexpr Seconds kLinkCheck = 100ms;

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

// Does nothing when no authentication controller exists, so the failure paths can call it without
// a test.
void Authenticate()
{
    if (AuthenticationController::Controller)
        AuthenticationController::Controller->Authenticate();
}

} // namespace

void UsernameEditController::OnFirstStart()
{
    _theme = Profile().GetTheme();
    contactLabel->SetMarkedText(Localized("default_contactme"));
}

void UsernameEditController::OnEnable()
{
    Listen(inputField->DidSubmit, [this](const QString& text) { Submit(text); });
    Listen(inputField->DidSelect, [this] { ManageRise(true); });
    Listen(inputField->DidDeselect, [this] { ManageRise(false); });
    // Made with Qt's connect, so OnDisable must undo it by hand; otherwise each enabling would add
    // one more. It is needed because the keyboard can appear or go while the selection stays the
    // same.
    keyboardWatch_ = connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this,
                             [this] { ManageRise(isFieldSelected_); });
}

void UsernameEditController::OnDisable()
{
    disconnect(keyboardWatch_);
}

// Combines two signals that can come in either order. If the field is selected before the keyboard
// shows, the panel's target is 0 at first; the keyboard's own signal then calls this again with
// the remembered selection, and the target becomes -200.
void UsernameEditController::ManageRise(bool isFieldSelected)
{
    isFieldSelected_ = isFieldSelected;
    // Only clear of a keyboard that is there: without one, the buttons stay where the pointer is headed.
    const bool rises = isFieldSelected && QGuiApplication::inputMethod()->isVisible();
    Tween::Y(inputPanel, rises ? -kInputPanelRaise : 0, kSlide);
}

void UsernameEditController::OnStart()
{
    // Has to come first: it sets isPlayerCreated, which the avatar setup below reads, and fills
    // the field whose length is shown.
    ManageFirstTime();
    titleLabel->SetText(Localized("edit_choose_username"));
    const QString rank = RankImageManager::Manager->RankImageForXP(Profile().GetTotalPlayerXP());
    avatar->Setup(isPlayerCreated ? Profile().GetUsername() : QString(), rank);
    Paint();
    ShowLength(inputField->Text());
    // The position from the layout is kept as the target, then the content is moved 250 away from
    // it and slides back.
    const qreal rest = mainContent->y();
    mainContent->setY(rest + kContentRise);
    Tween::Y(mainContent, rest, kSlide);
    animator->Play("DefaultScene_Show");
}

// Sorts the visit by two flags. A known player with a name gets an edit screen with a way back.
// One who is not new but has no name sees a notice about online play, then goes on like a new
// player. A new player without a name gets the privacy policy if it is not yet accepted, a random
// avatar colour, the starting bot count and an empty field.
void UsernameEditController::ManageFirstTime()
{
    isPlayerCreated = Profile().IsPlayerCreated();
    if (!Profile().IsFirstTime()) {
        if (isPlayerCreated) {
            inputField->SetText(Profile().GetUsername());
            backButton->SetActive(true);
            skipButton->SetActive(false);
            return;
        }
        GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("newonline_title"),
                                              Localized("newonline_message"), "Ok");
    }
    if (isPlayerCreated) {
        inputField->SetText(Profile().GetUsername());
    } else {
        if (!Profile().IsPrivacyPolicyAccepted())
            GameController::Controller->ShowPrivacyPolicy();
        Profile().SetAvatarColor(AvatarManager::Manager->GetRandomAvatarColorIndex());
        Profile().SetBotCount(kFirstBotCount);
        inputField->SetText({});
    }
    // Back and skip exclude each other: a player with a name can return, and one without can only
    // go on.
    backButton->SetActive(isPlayerCreated);
    // Else a player without a server could never get past this screen.
    skipButton->SetActive(!isPlayerCreated);
}

void UsernameEditController::Paint()
{
    const Theme& theme = _theme;
    backdrop->SetColor(theme.squareLightColor);
    avatar->SetupColors(theme.playerColor, theme.squareLightColor, theme.textColor);
    loadingPanel->Setup(theme.playerColor, theme.textColor);
    separatorLine->SetColor(theme.playerColor);
    titleLabel->SetColor(theme.textColor);
    contactLabel->SetColor(theme.textColor);
    backButton->SetupColors(theme.textColor);
    skipButton->Setup(theme.playerColor, theme.squareLightColor);
    inputField->SetupColors(theme.textColor, theme.squareLightColor, theme.playerColor);
    inputField->SetPlaceholder(Localized("edit_enter_username"));
    inputLabel->SetColor(theme.squareLightColor);
    // Red is kept for a name that was long enough and has been shortened again.
    submitButton->SetupColors(theme.playerColor, theme.squareLightColor);
}

// Follows the typing. Below the minimum length the avatar shows "?" instead of a part of a name,
// and the button takes its warning look. The upper limit is not tested here but in Submit.
void UsernameEditController::Handle_OnValueChanged(const QString& text)
{
    const bool isLongEnough = text.length() >= MinUsernameLength;
    ShowSubmitButton(isLongEnough);
    avatar->SetUsername(isLongEnough ? text : QString("?"));
    ShowLength(text);
}

void UsernameEditController::ShowLength(const QString& text)
{
    inputLabel->SetText(text.isEmpty() ? QString() : Format("{0}/{1}", text.length(), MaxUsernameLength));
}

void UsernameEditController::ShowSubmitButton(bool show)
{
    // Typing that stays on the same side of the minimum changes nothing. This also leaves the
    // colours from Paint in place until the state first changes.
    if (show == isSubmitVisible)
        return;
    isSubmitVisible = show;
    // Either look can be tapped: the red one says that the name is still too short.
    if (show)
        submitButton->SetupColors(_theme.playerColor, _theme.squareLightColor);
    else
        submitButton->SetupColors(WarningRed(), ReadableOn(WarningRed(), _theme.squareLightColor));
}

// Leaving without a name happens in the alert's callback, so the player has to confirm it. No
// record is written on this path.
void UsernameEditController::SelectSkip()
{
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("edit_skip_message"),
                                          Localized("Ok"), Localized("Cancel"), [this] {
                                              MarkPlayerCreated();
                                              GoToMenu();
                                          });
}

void UsernameEditController::SelectContactMe()
{
    GameController::Controller->SelectMail();
}

void UsernameEditController::ShowError(const QString& key)
{
    Objects::Create<NotificationCanvas>(errorPanelPrefab, this)->Show(NotificationCanvas::Type::Error, Localized(key));
}

void UsernameEditController::GoToMenu()
{
    // Set once and never cleared: a second call must not replace the scene again, and Submit
    // refuses names while the screen is going away.
    if (isLeaving_)
        return;
    isLeaving_ = true;
    animator->Play("DefaultScene_Hide");
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this), kLeaveDelay);
}

// Shared by the two ways in which a first visit ends, skipping and creating a record. Both call it
// before GoToMenu, so the flags are settled when the menu opens.
void UsernameEditController::MarkPlayerCreated()
{
    Profile().RemoveFirstTime();
    Profile().RemovePlayerCreated();
}

// Checks what can be checked on the device, then starts the chain of requests. While an attempt is
// under way or the screen is leaving, a submit closes the field and does nothing more.
void UsernameEditController::Submit(const QString& username)
{
    inputField->Deactivate();
    if (isLeaving_ || isBusy_)
        return;
    // The stored name may never have reached the directory, so even that one is checked against it.
    const bool isStoredName = !username.isEmpty() && username == Profile().GetUsername();
    // The name already stored is exempt from both length limits, so a player whose name falls
    // outside them can still confirm it. An empty text never counts as the stored name and
    // therefore fails as too short.
    if (!isStoredName && username.length() < MinUsernameLength)
        return ShowError("edit_username_error_tooshort");
    if (!isStoredName && username.length() > MaxUsernameLength)
        return ShowError("edit_username_error_toolong");

    loadingPanel->Show(Localized("edit_username_validating"));
    // Without an account there is no record to read. The player sees the error at once, and the
    // sign-in started here gives the next submit a chance; isBusy_ is still false, so that submit
    // is accepted.
    if (!GameController::IsAuthenticated()) {
        loadingPanel->Hide();
        ShowError("default_error");
        Authenticate();
        return;
    }
    // Both the flag and the new number must be set before the routine starts, since its loop ends
    // as soon as either does not match.
    isBusy_ = true;
    const int attempt = ++attempt_;
    StartRoutine(WatchLink(attempt));
    // Sign-in may replace the account meanwhile; this attempt stays with the one that it read.
    accountId_ = Profile().GetUserAuthId();
    PlayersController::Controller->LookUpUser(accountId_,
                                              Posting([this, username, attempt](const PlayersController::Lookup& own) {
                                                  if (attempt == attempt_)
                                                      WithOwnRecord(username, own);
                                              }));
}

// Lives as long as its attempt, across all its requests. WithOwnRecord clears isBusy_ and sets it
// again within one call, with no wait between, so the routine keeps running into the next request.
Routine UsernameEditController::WatchLink(int attempt)
{
    Seconds down = 0s;
    while (isBusy_ && attempt == attempt_) {
        // One check with a link puts the time back to zero, so several short breaks do not add up
        // to a failure.
        down = Cloud::IsConnected() ? 0s : down + kLinkCheck;
        if (down > kLinkGrace) {
            // Answers that come after this belong to an attempt that the player has been told failed.
            ++attempt_;
            isBusy_ = false;
            Failed();
            co_return;
        }
        co_await Wait(kLinkCheck);
    }
}

// Decides from the account's own record. A failed read ends the attempt, because going on could
// replace a record that was merely not seen. A record with exactly this name means that nothing is
// left to write.
void UsernameEditController::WithOwnRecord(const QString& username, const PlayersController::Lookup& own)
{
    isBusy_ = false;
    if (!own.completed)
        return Failed();
    if (own.player && own.player->name == username) {
        loadingPanel->Hide();
        Profile().SetUsername(username);
        if (isPlayerCreated)
            return GoToMenu();
        // The record was written, and only the answer was lost.
        return Created(true);
    }
    // Set again for the second request. The callback carries the own record along, since
    // WithNameHolders needs to know whether to rename or to create.
    isBusy_ = true;
    PlayersController::Controller->FindNameHolders(
        username,
        Posting([this, username, player = own.player, attempt = attempt_](bool completed, const QStringList& holders) {
            if (attempt != attempt_)
                return;
            isBusy_ = false;
            if (!completed)
                return Failed();
            WithNameHolders(username, player, holders);
        }));
}

// Last decision before a write. Say the account is A: holders {B} means taken; holders {A} with no
// whole record means free, and CreatePlayer then replaces the incomplete one; holders {A} with a
// whole record means taken. No holders means free in either case.
void UsernameEditController::WithNameHolders(const QString& username, const std::optional<PlayerInfo>& own,
                                             const QStringList& holders)
{
    loadingPanel->Hide();
    const QString accountId = accountId_;
    // The own whole record counts, so that a change of case alone is refused; a part of one is no name yet.
    const bool isTaken = std::ranges::any_of(holders, [&](const QString& id) { return id != accountId || own; });
    if (isTaken)
        return ShowError("edit_username_error_exists");

    // Stored before the write is confirmed. If the write then fails, the name stays in the
    // profile, and the next submit of it is treated as the stored name and checked against the
    // directory again.
    Profile().SetUsername(username);
    isBusy_ = true;
    if (own) {
        PlayersController::Controller->UpdatePlayerUsername(
            accountId, username, Posting([this, username, attempt = attempt_](bool isWritten) {
                if (attempt == attempt_)
                    Renamed(isWritten, username);
            }));
        return;
    }
    // The rest of the record comes from the profile. The name is set from the submitted text, so
    // the record holds exactly what was checked.
    PlayerInfo info = Profile().GetPlayerInfo();
    info.name = username;
    PlayersController::Controller->CreatePlayer(accountId, info, Posting([this, attempt = attempt_](bool isWritten) {
                                                    if (attempt == attempt_)
                                                        Created(isWritten);
                                                }));
}

// Ends a first visit, either after the write or when the record turned out to be there already.
// Clearing isBusy_ also stops WatchLink.
void UsernameEditController::Created(bool isWritten)
{
    isBusy_ = false;
    if (!isWritten)
        return Failed();
    // The online listeners start now that the account has a record. The answer may come after this
    // screen has gone, so the callback holds nothing of the screen and tests the controller again.
    Cloud::CheckDependencies([](bool) {
        if (GameController::Controller)
            GameController::Controller->StartOnlineListeners();
    });
    MarkPlayerCreated();
    GoToMenu();
    GameController::Controller->InitPushNotifications();
}

// The profile's UpdateUsername runs only after the directory has taken the name; a failed write
// keeps the player on this screen to try again.
void UsernameEditController::Renamed(bool isWritten, const QString& username)
{
    isBusy_ = false;
    if (!isWritten)
        return Failed();
    Profile().UpdateUsername(username);
    GoToMenu();
}

// The common end of an attempt that could not be completed. Its callers clear isBusy_ first, so
// the player can submit again at once, while the renewed sign-in covers the case that the account
// was the cause.
void UsernameEditController::Failed()
{
    loadingPanel->Hide();
    ShowError("default_error");
    Authenticate();
}
