/*
 * Shows a challenge before it is played and hands it to the game's screen. Start settles the
 * period first, then the level, and only then fills in the texts, board, switcher and play button,
 * which read both. The same filling steps run again through Refresh when this screen becomes the
 * current one after an unload, or when a level is retried or followed by the next. Play passes the
 * level and the position to open through the blackboard, just before this scene is replaced.
 */
#include "Puzzles/Play/ChallengeStartController.h"

#include "Localization/DateTimeExtensions.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Text/Format.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Puzzles/Play/ChallengePanels.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

GameController& Blackboard()
{
    return *GameController::Controller;
}

} // namespace

void ChallengeStartController::OnEnable()
{
    // The left side shows the level's start position, the right side where the player's own game
    // stands.
    Listen(stateSwitcherButton->DidSelectLeft, [this] {
        if (levelOnline)
            board->SetupPieces(levelOnline->FENString);
    });
    Listen(stateSwitcherButton->DidSelectRight, [this] { ManageBoard(); });
    Listen(Scenes::Unloaded, [this](const Scene&) {
        // Unloaded tells of other scenes too, so one that does not leave this screen current is
        // passed over. When the leaderboard closes, Show undoes the Hide that SelectLeaderboard
        // played.
        if (!SceneController::Controller->IsCurrentScene(Scenes::Of(this)))
            return;
        Refresh();
        Show();
    });
    Listen(GameController::Controller->UserDidMoveToNextLevel, [this] { Refresh(); });
    Listen(GameController::Controller->UserDidRetryLevel, [this] { Refresh(); });
}

void ChallengeStartController::OnStart()
{
    // Has to come first: the move count, the title and the date below read the key and date it
    // leaves on the blackboard.
    TakeChallengeFromProfileIfNone();
    Paint();
    board->Create(PlayerInfoController::Controller->GetTheme());
    levelOnline = ChallengeManager::GetChallengeLevelOnline(Blackboard().challengeType);
    // The level may still be empty after this. The screen then draws without a start position, and
    // SelectPlay does nothing.
    if (!levelOnline)
        levelOnline = Blackboard().levelOnline;
    ManageLevel();
    ManageBoard();
    ManageSwitcher(true);
    Show();
    ManagePlayButton();
    SetupDate(Blackboard().challengeDate);
}

void ChallengeStartController::Paint()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    challengeTopPanel->Setup(theme.textColor, StrengthenedOn(theme.squareLightColor, theme.playerColor),
                             theme.textColor);
    for (Picture* light : {topBkg.data(), bottomBkg.data(), numMovesContainer.data()})
        light->SetColor(theme.squareLightColor);
    boardBkg->SetColor(theme.squareDarkColor);
    boardDetailBkg->SetColor(theme.squareDarkColor);
    loadingText->SetColor(theme.textColor);
    dateLabel->SetColor(theme.textColor);
    numMovesLabel->SetColor(StrengthenedOn(theme.squareLightColor, theme.playerColor));
    stateSwitcherButton->Setup(theme.squareDarkColor, theme.playerColor, theme.squareLightColor);
    stateSwitcherButton->SetTitles(Localized("levels_original"), Localized("levels_current"));
    playButton->Setup(theme.playerColor, theme.squareLightColor);
    leaderboardButton->Setup(theme.playerColor, theme.squareLightColor);
}

// The stored game's position wins over the level's start. With neither a stored position nor a
// level the result is an empty string.
QString ChallengeStartController::CurrentFEN() const
{
    return ChallengeManager::GetChallengeFENMatch(Blackboard().challengeType)
        .value_or(levelOnline ? levelOnline->FENString : QString());
}

void ChallengeStartController::ManageLevel()
{
    const int moves = ChallengeManager::GetChallengeMoves(Blackboard().challengeType, Blackboard().challengeKey);
    challengeTopPanel->SetupTitle(Blackboard().challengeType, moves);
    // A count of 0 means no best is kept: it shows as a dash with the plural text, while 1 takes
    // the singular and 7 the plural.
    numMovesLabel->SetText(Format(Localized(moves == 1 ? "total_move" : "total_moves"),
                                  moves == 0 ? QStringLiteral("-") : QString::number(moves)));
}

void ChallengeStartController::ManageSwitcher(bool slides)
{
    // The two positions are compared as text, so a difference in any FEN field, the side to move
    // or a counter included, turns the switcher to the current game. Without a level it stays on
    // the left.
    stateSwitcherButton->ShowRightWhen(levelOnline && CurrentFEN() != levelOnline->FENString, slides);
}

void ChallengeStartController::ManagePlayButton()
{
    playButton->SetTitleAndSubtitle(Localized("levels_play"), AttemptsText(Blackboard().challengeType));
    playButton->SetInteractable(ChallengeManager::GetChallengeAttempts(Blackboard().challengeType) > 0);
}

void ChallengeStartController::SetupDate(const QDateTime& date)
{
    const QDate day = date.isValid() ? date.date() : QDate();
    // An invalid date empties the label, so no text from an earlier call stays behind.
    if (!day.isValid()) {
        dateLabel->SetText({});
        return;
    }
    dateLabel->SetText(Blackboard().challengeType == ChallengeTimeType::Daily
                           ? DateTimeExtensions::GetDailyDateString(day)
                           : DateTimeExtensions::GetWeeklyDateString(day));
}

void ChallengeStartController::Refresh()
{
    ManageLevel();
    ManageBoard();
    ManageSwitcher(false);
    ManagePlayButton();
}

void ChallengeStartController::SelectPlay()
{
    // The attempts are asked for again at the tap, since the button's state is only as fresh as
    // the last ManagePlayButton.
    if (!levelOnline || ChallengeManager::GetChallengeAttempts(Blackboard().challengeType) <= 0)
        return;
    Blackboard().levelOnline = levelOnline;
    // The position is settled here, so the game opens where the stored one stands, or at the
    // level's start when none is stored.
    Blackboard().currentFENString = CurrentFEN();
    QuickHide();
    SceneController::Controller->ReplaceScene(SceneType::ChallengeGameplay, Scenes::Of(this));
}

void ChallengeStartController::SelectLeaderboard()
{
    Hide();
    // Loaded without replacing this scene, which stays hidden underneath until the Unloaded
    // listener shows it again.
    SceneController::Controller->LoadScene(SceneType::ChallengeLeaderboard, Scenes::Of(this));
}

void ChallengeStartController::SelectBack()
{
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
}
