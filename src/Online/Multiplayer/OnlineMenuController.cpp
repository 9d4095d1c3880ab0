/*
 * Runs the online menu screen: it fills the lists of active and completed matches from the
 * profile, keeps their cells current, and leads to a game by a cell or through a search for an
 * opponent. A new game passes the connection and limit check, then the choice of a type, then the
 * search, and each way in ends in OpenGame. The menu hands its choice over through GameController,
 * whose current match and match type are set before the scene is replaced. The same object
 * remembers which of the two lists was showing.
 */
#include "Online/Multiplayer/OnlineMenuController.h"

#include "Localization/LocalizationManager.h"
#include "Online/Multiplayer/MultiplayerController.h"
#include "Platform/Scene/Scenes.h"
#include "Shell/Base/AlertManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

// SelectBack starts the hiding animation and unloads the scene only after this delay, so the
// animation has half a second to play.
constexpr Seconds kLeaveDelay = 500ms;

// Dereferences the controller without a check, so the profile must exist before this screen is
// enabled.
PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

GameController& Game()
{
    return *GameController::Controller;
}

} // namespace

void OnlineMenuController::OnEnable()
{
    Listen(PlayerInfoController::GameMatchDidUpdate, &OnlineMenuController::Handle_GameMatchDidUpdate);
    Listen(switcherButton->DidSelectLeft, [this] { ShowActiveTable(); });
    Listen(switcherButton->DidSelectRight, [this] { ShowCompleteTable(); });
    Listen(Scenes::Unloaded, [this](const Scene&) { Handle_SceneUnloaded(); });
}

void OnlineMenuController::OnStart()
{
    const Theme& theme = Profile().GetTheme();
    Setup(theme.squareLightColor, theme.playerColor, theme.textColor, theme.textColor);
    onlineBoxPanel->Setup(theme.squareLightColor, theme.enemyColor, theme.playerColor, theme.textColor);
    switcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    switcherButton->SetTitles(Localized("online_active"), Localized("online_complete"));
    loadingPanel->Setup(theme.playerColor, theme.squareLightColor);
    loadingText->SetText(Localized("Searching..."));
    // The flag outlives this screen in GameController, so the menu reopens on the list that was
    // last showing. The switcher is set by hand because it only reports the player's own
    // selections.
    if (Game().onlineMenuActive) {
        ShowActiveTable();
        switcherButton->ForceHighlightLeft();
    } else {
        ShowCompleteTable();
        switcherButton->ForceHighlightRight();
    }
    const QString userId = Profile().GetUserAuthId();
    // Cells are added only here. Later changes reach them through GameMatchDidUpdate, which
    // refreshes a cell.
    for (const GameMatchPtr& match : MatchLists::Ordered(Profile().GetOnlineMatches(), userId, true))
        AddNewCell(*match, userId, theme, match->complete);
    Show();
}

void OnlineMenuController::Setup(const QColor& bkgColor, const QColor& primColor, const QColor& secColor,
                                 const QColor& textColor)
{
    Q_UNUSED(secColor);
    bkgImage->SetColor(bkgColor);
    backBtnImage->Setup(bkgColor, primColor);
    // Each a fill and its letters.
    newGameBtnText->Setup(primColor, bkgColor);
    infoBtnText->Setup(primColor, bkgColor);
    loadingText->SetColor(textColor);
    titleLabel->SetColor(textColor);
}

void OnlineMenuController::ShowActiveTable()
{
    scrollViewActive->setVisible(true);
    scrollViewComplete->setVisible(false);
    Game().onlineMenuActive = true;
}

void OnlineMenuController::ShowCompleteTable()
{
    scrollViewActive->setVisible(false);
    scrollViewComplete->setVisible(true);
    Game().onlineMenuActive = false;
}

void OnlineMenuController::Handle_GameMatchDidUpdate(const GameMatchPtr& match)
{
    if (!match)
        return;
    // The profile's copy is preferred to the one that came with the signal, which serves only when
    // the profile holds no match under that id.
    const GameMatchPtr stored = Profile().GetOnlineMatch(match->matchId);
    RefreshCell(stored ? *stored : *match, Profile().GetUserAuthId(), Profile().GetTheme());
}

void OnlineMenuController::Handle_SceneUnloaded()
{
    // Back on top once what covered it has gone.
    if (SceneController::Controller->CurrentSceneName() == Scenes::Of(this).name)
        Show();
}

void OnlineMenuController::Handle_DidSelectCell(const QString& matchId)
{
    // The cell's own button gives the click.
    if (const GameMatchPtr match = Profile().GetOnlineMatch(matchId))
        OpenGame(match);
}

void OnlineMenuController::SelectLoadGame()
{
    // Takes the first match in the profile's own order, which need not be the first cell shown,
    // and does nothing when there are none.
    const auto& matches = Profile().GetOnlineMatches();
    if (matches.begin() != matches.end())
        OpenGame(matches.begin()->Value);
}

void OnlineMenuController::OpenGame(const GameMatchPtr& match)
{
    // Must be set before the scene is replaced, since the game's scene takes its match from here.
    // A null match is a valid value: it tells the game to make a new one.
    Game().currentGameMatch = match;
    QuickHide();
    isFindingMatch_ = false;
    SceneController::Controller->ReplaceScene(SceneType::OnlineGameplay, Scenes::Of(this), 0s);
}

void OnlineMenuController::SelectNewGame()
{
    using MatchLists::NewGame;
    // This menu has no level lock, so the shared check gets no level and a lock of 0, which leaves
    // the connection and the number of active matches to decide.
    const NewGame step = MatchLists::JudgeNewGame({.level = std::nullopt,
                                                   .levelLock = 0,
                                                   .activeMatches = NumActiveMatches(),
                                                   .matchesLimit = Game().onlineMatchesLimit,
                                                   .isConnected = GameController::IsConnected()});
    if (step == NewGame::Chooser)
        return onlineBoxPanel->Show();
    if (step == NewGame::Offline)
        return Game().ShowNoInternetAlert();
    // Reached for any step other than the chooser or the missing connection, and treated as the
    // limit on active matches.
    if (AlertManager::Controller)
        AlertManager::Controller->ShowAlert(canvas, Localized("limitmatches_message", Game().onlineMatchesLimit),
                                            Localized("Ok"), [] {});
}

void OnlineMenuController::ChooseType(GameMatch::Type type)
{
    // The chooser is closed and the loading panel shown before the search begins, because
    // FindMatch may answer with a failure at once, and that answer hides the panel again.
    onlineBoxPanel->QuickHide();
    ShowSearching(true);
    FindMatch(type);
}

void OnlineMenuController::ShowSearching(bool shown)
{
    loadingPanel->SetActive(shown);
    if (shown)
        loadingPanel->PrepareToShow();
}

void OnlineMenuController::FindMatch(GameMatch::Type type)
{
    isFindingMatch_ = true;
    auto answer = Posting([this, type](const GameMatchPtr& match, bool completed, bool joinCompleted) {
        // A search that did not complete leaves the menu in place, with the loading panel gone and
        // the connection alert shown.
        if (!completed) {
            ShowSearching(false);
            isFindingMatch_ = false;
            return Game().ShowNoInternetAlert();
        }
        // A join that ended without a match starts the search over with the same type. The loading
        // panel stays up meanwhile, as it is hidden only below.
        if (joinCompleted && !match)
            return FindMatch(type);
        ShowSearching(false);
        // A found match is stored in the profile before it opens. With none found, OpenGame gets
        // null and the game starts a new match of the type set next.
        if (match)
            Profile().SaveOnlineMatch(match, match->xmlGame, match->isPrivate);
        Game().currentGameMatchType = type;
        OpenGame(match);
    });
    // Without the service, the failure goes through the same answer, so the panel is hidden and
    // the alert shown as after a failed search.
    if (!MultiplayerController::Controller)
        return answer(nullptr, false, false);
    MultiplayerController::Controller->FindQueueMatch(Profile().GetUserAuthId(), type, answer);
}

void OnlineMenuController::ShowOnlineMatchesLimitInfo()
{
    if (AlertManager::Controller)
        AlertManager::Controller->ShowAlert(canvas, Localized("onlinematches_info", Game().onlineHoursLimit),
                                            Localized("Ok"), [] {});
}

void OnlineMenuController::SelectBack()
{
    // Read back from the switcher, so that the next visit opens on the list that is highlighted
    // now.
    Game().onlineMenuActive = switcherButton->IsLeftActive();
    Hide();
    SceneController::Controller->UnloadScene(Scenes::Of(this), kLeaveDelay);
}

// The scene may bind it, so it stays a member.
void OnlineMenuController::SelectReset()
{
    Profile().ResetOnlineMatches();
}
