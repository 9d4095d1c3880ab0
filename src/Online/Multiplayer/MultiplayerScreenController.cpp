/*
 * Runs the online page: it fills two lists with cells from the profile's stored matches, shows one
 * of them at a time, and refreshes a cell whenever the profile announces a change. Opening a game
 * means leaving the match, or none, and its type on the game controller and then replacing the
 * scene, so those fields are written before the scene changes. A new game passes the checks first,
 * then the chooser, and ends in a queue search or a friendly match. Which list is on show is kept
 * on the game controller, not here.
 */
#include "Online/Multiplayer/MultiplayerScreenController.h"

#include "Localization/LocalizationManager.h"
#include "Online/Multiplayer/MultiplayerController.h"
#include "Platform/Scene/Scenes.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

namespace {

using AlertType = AlertCanvas::Type;

// Used when a new game opens; a match picked from the lists opens with no delay.
constexpr Seconds kOpenGameDelay = 500ms;

// The profile controller must exist before the page uses it, as the pointer is followed directly.
PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

GameController& Game()
{
    return *GameController::Controller;
}

} // namespace

const MatchLists::Matches& MultiplayerScreenController::Matches()
{
    return Profile().GetOnlineMatches();
}

void MultiplayerScreenController::OnEnable()
{
    Listen(PlayerInfoController::GameMatchDidUpdate, &MultiplayerScreenController::Handle_GameMatchDidUpdate);
    Listen(switcherButton->DidSelectLeft, [this] { ShowActiveTable(); });
    Listen(switcherButton->DidSelectRight, [this] { ShowCompleteTable(); });
}

void MultiplayerScreenController::OnStart()
{
    // The menu paints its pages before they start; a page that starts first takes the theme itself.
    if (!isPainted_)
        theme_ = Profile().GetTheme();
    titleLabel->SetText(Localized("default_multiplayer"));
    switcherButton->SetTitles(Localized("online_active"), Localized("online_complete"));
    // The choice outlives this page, so a rebuilt page comes back to the list last shown. The
    // switch is highlighted by hand, because the table is chosen here by code and not by a press.
    if (Game().onlineMenuActive) {
        ShowActiveTable();
        switcherButton->ForceHighlightLeft();
    } else {
        ShowCompleteTable();
        switcherButton->ForceHighlightRight();
    }
    const QString userId = Profile().GetUserAuthId();
    // Both lists are filled in this one pass; the match's complete flag decides which of them
    // takes the cell.
    for (const GameMatchPtr& match : MatchLists::Ordered(Matches(), userId, false))
        AddNewCell(*match, userId, theme_, match->complete);
    lockImage->setVisible(IsLocked());
    buttonLabel->setVisible(!IsLocked());
    ManageEmptyCase();
    ManagePlayerTurnBadge(userId);
}

bool MultiplayerScreenController::IsLocked()
{
    // The lock level itself is open: with a lock of 5, level 4 is locked and level 5 is not.
    return Profile().GetLevelId() < Game().LevelLockMulti;
}

QString MultiplayerScreenController::LockMessage() const
{
    return Localized("multiplayer_lock_message", Zel_Utils::HexColor(theme_.playerColor), Game().LevelLockMulti);
}

// Colours

void MultiplayerScreenController::SetupColors(const Theme& theme)
{
    // Kept because the cells made in OnStart are painted with it; the flag below stops OnStart
    // from replacing it with the profile's theme.
    theme_ = theme;
    isPainted_ = true;
    titleLabel->SetColor(theme.textColor);
    emptyCaseLabel->SetColor(theme.textColor);
    titleSeparator->SetColor(theme.playerColor);
    buttonBkg->SetColor(theme.playerColor);
    topBkgImage->SetColor(theme.squareLightColor);
    // The pale accents of some themes can't carry a pale label.
    buttonLabel->SetColor(ReadableOn(theme.playerColor, theme.squareLightColor));
    lockImage->SetColor(ReadableOn(theme.playerColor, theme.squareLightColor));
    infoButton->Setup(theme.squareLightColor, theme.playerColor);
    switcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    cells_.Paint(theme);
    // Set again on every repaint, since the lock message carries the theme's player colour inside
    // its text.
    emptyCaseLabel->SetMarkedText(IsLocked() ? LockMessage() : Localized("online_empty_case"));
}

// The lists

void MultiplayerScreenController::ShowActiveTable()
{
    scrollViewActive->setVisible(true);
    scrollViewComplete->setVisible(false);
    // Set before ManageEmptyCase, which reads it to know which list to count.
    Game().onlineMenuActive = true;
    ManageEmptyCase();
}

void MultiplayerScreenController::ShowCompleteTable()
{
    scrollViewActive->setVisible(false);
    scrollViewComplete->setVisible(true);
    Game().onlineMenuActive = false;
    ManageEmptyCase();
}

void MultiplayerScreenController::ManageEmptyCase()
{
    // Counts the cells, not the stored matches, so a cell has to be added or refreshed before this
    // is called.
    const int shown = Game().onlineMenuActive ? cells_.ActiveCount() : cells_.CompletedCount();
    emptyCaseLabel->setVisible(shown == 0);
}

void MultiplayerScreenController::ManagePlayerTurnBadge(const QString& userAuthId)
{
    // Judged from the stored matches, whichever list is on show.
    DidCheckPlayersTurn.Raise(MatchLists::AnyWaitsForPlayer(Matches(), userAuthId));
}

void MultiplayerScreenController::Handle_GameMatchDidUpdate(const GameMatchPtr& match)
{
    if (!match)
        return;
    const QString userId = Profile().GetUserAuthId();
    // The profile stores a match before it announces it, so its own record is the one to show.
    const GameMatchPtr stored = Profile().GetOnlineMatch(match->matchId);
    // The announced match is the fallback when the profile holds none under that id. The refresh
    // comes before the two checks below, as the empty label depends on the cells.
    RefreshCell(stored ? *stored : *match, userId, Profile().GetTheme());
    ManageEmptyCase();
    ManagePlayerTurnBadge(userId);
}

void MultiplayerScreenController::Handle_DidSelectCell(const QString& matchId)
{
    // The cell holds only an id, so the match is looked up at the tap; one no longer stored opens
    // nothing.
    const GameMatchPtr match = Profile().GetOnlineMatch(matchId);
    if (!match)
        return;
    Game().currentGameMatch = match;
    HideMenu();
    SceneController::Controller->ReplaceScene(SceneType::OnlineGameplay, Scenes::Of(this), 0s);
}

// New matches

void MultiplayerScreenController::SelectNewGame()
{
    using MatchLists::NewGame;
    // All the facts are gathered here and judged in one place; of the four answers only Chooser
    // goes on, and the others each end in an alert.
    const NewGame step = MatchLists::JudgeNewGame({.level = Profile().GetLevelId(),
                                                   .levelLock = Game().LevelLockMulti,
                                                   .activeMatches = NumActiveMatches(),
                                                   .matchesLimit = Game().onlineMatchesLimit,
                                                   .isConnected = GameController::IsConnected()});
    switch (step) {
    case NewGame::Locked:
        return Game().ShowAlert(AlertType::Confirm, LockMessage(), Localized("Ok"));
    case NewGame::AtLimit:
        return Game().ShowAlert(AlertType::Confirm, Localized("limitmatches_message", Game().onlineMatchesLimit),
                                Localized("Ok"));
    case NewGame::Offline:
        return Game().ShowNoInternetAlert();
    case NewGame::Chooser:
        return DidOpenGameMatchSelector.Raise();
    }
}

void MultiplayerScreenController::ChooseType(GameMatch::Type type)
{
    // Raised before the branch, so the chooser closes for a friendly match and for a search alike.
    DidCloseGameMatchSelector.Raise();
    // A friend chosen on the friends page skips the lock, the limit and the connection.
    if (const std::optional<PlayerInfo> friendInfo = Game().friendInfo)
        return CreateFriendlyMatch(type, *friendInfo);
    ShowLoading(Localized("Searching..."));
    FindMatch(type);
}

void MultiplayerScreenController::CreateFriendlyMatch(GameMatch::Type type, const PlayerInfo& friendInfo)
{
    Game().friendInfo = friendInfo;
    Game().currentGameMatchType = type;
    // No match exists yet for a friendly game; clearing the field keeps one opened earlier from
    // being taken for it.
    Game().currentGameMatch = nullptr;
    HideMenu();
    SceneController::Controller->ReplaceScene(SceneType::OnlineGameplay, Scenes::Of(this), kOpenGameDelay);
}

// The three values give four outcomes. Not completed: the alert. Completed and joined with a
// match: it is saved and opened. Joined without a match: the search runs again. Neither a match
// nor a join: the game opens with a null match and the chosen type. The controller never answers
// inside the call, so repeated searches don't nest.
void MultiplayerScreenController::FindMatch(GameMatch::Type type)
{
    auto answer = Posting([this, type](const GameMatchPtr& match, bool completed, bool joinCompleted) {
        if (!completed) {
            HideLoading();
            return Game().ShowNoInternetAlert();
        }
        // The waiting match was taken or broken meanwhile: the next one, with the search still on show.
        if (joinCompleted && !match)
            return FindMatch(type);
        HideLoading();
        if (match)
            Profile().SaveOnlineMatch(match, match->xmlGame, match->isPrivate);
        OpenGame(match, type);
    });
    // Without a controller the search counts as not completed, so the same handler hides the
    // loading sign and shows the alert.
    if (!MultiplayerController::Controller)
        return answer(nullptr, false, false);
    MultiplayerController::Controller->FindQueueMatch(Profile().GetPlayerInfo().userAuthId, type, answer);
}

void MultiplayerScreenController::OpenGame(const GameMatchPtr& match, GameMatch::Type type)
{
    // May be null after a search that found nothing to join; the type set below then tells what
    // kind of game was asked for.
    Game().currentGameMatch = match;
    Game().currentGameMatchType = type;
    HideMenu();
    SceneController::Controller->ReplaceScene(SceneType::OnlineGameplay, Scenes::Of(this), kOpenGameDelay);
}

// Information

void MultiplayerScreenController::SelectInfo()
{
    ShowOnlineMatchesLimitInfo();
}

void MultiplayerScreenController::ShowOnlineMatchesLimitInfo()
{
    Game().ShowAlert(AlertType::Confirm, Localized("onlinematches_info", Game().onlineHoursLimit), Localized("Ok"));
}

void MultiplayerScreenController::SelectResetMatches()
{
    Profile().ResetOnlineMatches();
}
