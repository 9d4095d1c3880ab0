/*
 * Runs the leaderboard screen, from stepping through the periods to building the rows. A step
 * changes count, from which the shown date follows, and starts a load. The load fills the player's
 * pinned row from the kept result, clears the old rows and asks for the board. The answer passes
 * ShowAnswer, which drops it if a newer load has begun, and FillScoreMoves then ranks the records
 * and creates a cell for each. The theme and today's date are read once, at the start.
 */
#include "Puzzles/Challenges/ChallengeLeaderboardController.h"

#include "Localization/DateTimeExtensions.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Device/WallClock.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"

namespace {

// Hide starts the closing animation, and the scene stays loaded for this long so that it can be
// seen.
constexpr Seconds kUnloadDelay = 500ms;
// The list is a light tint of the enemy colour, not a slab of it; the player's own row, a card apart, keeps the
// half of it that sets it off.
constexpr double kListTint = 0.2;
constexpr double kOwnRowTint = 0.5;

QString PlayerName()
{
    return PlayerInfoController::Controller->GetUsername();
}

} // namespace

void ChallengeLeaderboardController::OnStart()
{
    challengeType = GameController::Controller->challengeType;
    // Kept for as long as the screen is open, so passing midnight does not shift the periods under
    // the player.
    currentDate = WallClock::Now();
    count = 0;
    // Needed before SetupColors, and kept because AddNewCell colours the later rows from it.
    _theme = PlayerInfoController::Controller->GetTheme();
    SetupColors();
    prevButton->SetTitle(Localized("default_previous"));
    nextButton->SetTitle(Localized("default_next"));
    titleLabel->SetText(
        Localized(challengeType == TimeType::Weekly ? "weekly_challenge_title" : "daily_challenge_title"));
    ManagePrevNextButtons();
    Show();
    LoadLeaderboardScores(ShownDate(), challengeType);
}

void ChallengeLeaderboardController::SetupColors()
{
    const QColor listColor = Mixed(_theme.squareLightColor, _theme.enemyColor, kListTint);
    const QColor ownColor = Mixed(_theme.squareLightColor, _theme.enemyColor, kOwnRowTint);
    background->SetColor(_theme.squareLightColor);
    bkgScrollImage->SetColor(listColor);
    titleLabel->SetColor(_theme.textColor);
    dateLabel->SetColor(_theme.textColor);
    titleSeparator->SetColor(_theme.playerColor);
    backButton->SetupColors(_theme.textColor);
    prevButton->Setup(_theme.playerColor, _theme.squareLightColor);
    nextButton->Setup(_theme.playerColor, _theme.squareLightColor);
    // In the rows' own colour: an error in a pale one went unread in the light themes.
    loadingLabel->SetColor(ReadableOn(listColor, _theme.textColor));
    playerScoreCell->SetupColors(ownColor, ReadableOn(ownColor, _theme.textColor),
                                 ReadableOn(ownColor, _theme.squareLightColor), _theme.playerColor,
                                 ReadableOn(_theme.playerColor, _theme.squareLightColor));
}

QDate ChallengeLeaderboardController::ShownDate() const
{
    // At count -2 this goes back 2 days for a daily challenge and 14 for a weekly one. The weekly
    // result is some day of the wanted week, and DateKey turns it into the Monday.
    const int days = challengeType == TimeType::Daily ? count : 7 * count;
    return currentDate.date().addDays(days);
}

void ChallengeLeaderboardController::ManagePrevNextButtons()
{
    // At 0 only the way back is open, at -2 only the way forward, and at -1 both.
    prevButton->SetInteractable(count > kOldestPeriod);
    nextButton->SetInteractable(count < 0);
}

void ChallengeLeaderboardController::SelectPrev()
{
    // The limit is checked here too, since QML can call this whatever state the button is in. It
    // keeps count from leaving its range.
    if (count <= kOldestPeriod)
        return;
    --count;
    ManagePrevNextButtons();
    LoadLeaderboardScores(ShownDate(), challengeType);
}

void ChallengeLeaderboardController::SelectNext()
{
    if (count >= 0)
        return;
    ++count;
    ManagePrevNextButtons();
    LoadLeaderboardScores(ShownDate(), challengeType);
}

void ChallengeLeaderboardController::SelectBack()
{
    Hide();
    SceneController::Controller->UnloadScene(Scenes::Of(this), kUnloadDelay);
}

std::optional<ChallengeScoreData> ChallengeLeaderboardController::GetPlayerScore(QDate date, TimeType type)
{
    // ChallengeManager would read any other kind as Weekly, so it is turned away before it gets
    // there.
    if (type != TimeType::Daily && type != TimeType::Weekly)
        return std::nullopt;
    return ChallengeManager::GetChallengeScore(type, ChallengeManager::DateKey(date, type));
}

void ChallengeLeaderboardController::LoadLeaderboardScores(QDate dt, TimeType type)
{
    // A kept result that is not finished is shown like no result at all.
    const std::optional<ChallengeScoreData> playerScore = GetPlayerScore(dt, type);
    if (playerScore && playerScore->isFinish)
        playerScoreCell->Fill("X", PlayerName(), QString::number(playerScore->score));
    else
        playerScoreCell->FillEmpty(PlayerName());
    // Both stay off until the answer comes, when ShowAnswer sets them by count again.
    prevButton->SetInteractable(false);
    nextButton->SetInteractable(false);
    DestroyAllCells();
    loadingLabel->SetText(Localized("default_loading").toLower());
    dateLabel->SetText(type == TimeType::Weekly ? DateTimeExtensions::GetWeeklyDateString(dt)
                                                : DateTimeExtensions::GetDailyDateString(dt));
    // If load 1 is still under way when load 2 begins, loads_ is 2 by the time the first answer
    // arrives, and 1 no longer matches.
    const int load = ++loads_;
    // The key, the kind and the kept result travel with the request, so a score that is sent again
    // goes to the period that was asked for, whatever is selected by then.
    const QString dateKey = ChallengeManager::DateKey(dt, type);
    ChallengeLeaderboard::Manager->GetLeaderboard(
        type, dateKey, NumScores,
        Posting([this, load, type, dateKey, playerScore](const ChallengeLeaderboard::Scores& scores) {
            ShowAnswer(load, scores, type, dateKey, playerScore);
        }));
}

void ChallengeLeaderboardController::ShowAnswer(int load, const ChallengeLeaderboard::Scores& scores, TimeType type,
                                                const QString& dateKey,
                                                const std::optional<ChallengeScoreData>& playerScore)
{
    if (load != loads_)
        return;
    // Done before the outcome is looked at, so the player can step on from a period that failed to
    // load.
    ManagePrevNextButtons();
    if (scores)
        FillScoreMoves(*scores, type, dateKey, playerScore);
    else
        loadingLabel->SetText(Localized("default_error"));
}

void ChallengeLeaderboardController::FillScoreMoves(std::vector<ChallengeScoreBoard> scores, TimeType type,
                                                    const QString& dateKey,
                                                    const std::optional<ChallengeScoreData>& playerScore)
{
    const QString playerId = PlayerInfoController::Controller->GetUserAuthId();
    // Only a finished result may be sent or ranked.
    const std::optional<int> finishedBest =
        playerScore && playerScore->isFinish ? std::optional(playerScore->score) : std::nullopt;
    // The score was sent once, without waiting; a write that did not arrive is made again.
    if (finishedBest && LacksOwnBest(scores, playerId, *finishedBest, NumScores))
        ChallengeLeaderboard::Manager->SaveChallengeScore(type, dateKey, PlayerName(), *finishedBest);
    // This takes the records over and may add the player's best to them, so the check for a
    // missing record has to come first. The board shows that best without waiting for the write.
    const LeaderboardRanking ranking = RankScores(std::move(scores), playerId, PlayerName(), finishedBest);
    for (std::size_t index = 0; index < ranking.rows.size(); ++index)
        AddNewCell(ranking.rows[index], static_cast<int>(index) + 1);
    // Without rows there is no finished best either, since ranking would have added it. The pinned
    // row therefore keeps its empty text.
    if (ranking.rows.empty()) {
        loadingLabel->SetText(Localized("leaderboard_noscores"));
        return;
    }
    // Replaces the "X" that the load put in as a placeholder for the place.
    playerScoreCell->UpdatePosition(ranking.ownPosition);
    loadingLabel->SetText({});
}

void ChallengeLeaderboardController::AddNewCell(const RankedScore& score, int position)
{
    auto* cell = Objects::Create<LeaderScoreCell>(scoreCellPrefab, scoreCells);
    if (cell == nullptr)
        return;
    cell->setObjectName(QString("score%1").arg(position));
    // The same mix as the list's background in SetupColors, so that the contrast is measured
    // against what the row really lies on. Change both together.
    const QColor listColor = Mixed(_theme.squareLightColor, _theme.enemyColor, kListTint);
    const QColor avatarColor = score.isOwn ? _theme.playerColor : _theme.enemyColor;
    cell->SetupColors(_theme.textColor, ReadableOn(listColor, _theme.squareLightColor), avatarColor,
                      ReadableOn(avatarColor, _theme.squareLightColor));
    cell->Fill(position, score.record.username, score.record.GetScore());
    cells_ << cell;
}

void ChallengeLeaderboardController::DestroyAllCells()
{
    // The list is emptied before the first cell is destroyed, so it never holds a half-cleared
    // board.
    for (LeaderScoreCell* cell : std::exchange(cells_, {}))
        Objects::Destroy(cell);
    // The next period then starts at its first place, however far the last one was scrolled.
    contentScroll->ScrollToTop();
}
