/*
 * Fills the home page's tiles and turns taps on them into events or scene changes. OnStart dates
 * the challenge tiles and starts a routine that, after a short wait, loads the positions and then
 * watches the clock, refilling the challenge tiles when a new period begins. tilesDate_ ties that
 * routine to the tap handler: both hold it against the present moment, so a tap on a tile of a
 * past period refreshes the tiles instead of opening a scene. A tap that opens a challenge first
 * writes its data to the shared GameController, then leaves.
 */
#include "Home/MainScreen/MainScreenController.h"

#include "Home/MainScreen/MainTiles.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Device/WallClock.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Challenges/ChallengeManager.h"
#include "Puzzles/Levels/CurrentLevel.h"
#include "Puzzles/Levels/LevelsOnlineController.h"
#include "Shell/Art/RankImageManager.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kBoardsDelay = 200ms;
constexpr Seconds kLeaveDelay = 400ms;
/// How soon the tiles follow the clock into a new day.
constexpr Seconds kDateCheck = 1s;

// Needs the profile controller to exist already; the rank, challenge and level managers, by
// contrast, are tested for null where they are used.
PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void MainScreenController::OnFirstStart()
{
    ScrollMenuPanel::OnFirstStart();
    editLevelCell->SetTitle(Localized("upload_levels_title"));
    // The same in every language.
    versusCell->SetTitle(QStringLiteral("1 vs 1"));
    difficultyCell->SetTitle(Localized("ialevel_tittle"));
}

void MainScreenController::OnEnable()
{
    Listen(dailyCell->DidTapChallenge, &MainScreenController::Handle_ClickChallenge);
    Listen(weeklyCell->DidTapChallenge, &MainScreenController::Handle_ClickChallenge);
    Listen(levelsCell->DidTapLevels, [this] { DidClickLevels.Raise(); });
    Listen(editLevelCell->DidTapSimpleCell, [this] { Handle_ClickEditLevel(); });
    Listen(versusCell->DidTapSimpleCell, [this] { Handle_ClickVersus(); });
    Listen(difficultyCell->DidTapSimpleCell, [this] { DidOpenDifficulty.Raise(); });
}

void MainScreenController::OnStart()
{
    // Only the dates are set here. tilesDate_ stays invalid until the routine fills the tiles,
    // which tells the tap handler that there is no shown period to compare with.
    currentDate_ = WallClock::Now().toLocalTime();
    GameController::Controller->challengeDate = currentDate_;
    dailyCell->SetupDate(currentDate_);
    weeklyCell->SetupDate(currentDate_);
    LoadBoards();
}

void MainScreenController::SetupColors(const Theme& theme)
{
    if (separator)
        separator->SetColor(theme.enemyColor);
    playerPanel->SetupColors(theme.playerColor, theme.textColor, theme.squareLightColor);
    for (ChallengeCell* cell : {dailyCell.data(), weeklyCell.data()})
        cell->SetupColors(theme, theme.squareLightColor, theme.textColor, theme.textColor);
    levelsCell->SetupColors(theme, theme.squareLightColor, theme.textColor, theme.textColor);
    for (MainSimpleCell* cell : {editLevelCell.data(), versusCell.data(), difficultyCell.data()})
        cell->SetupColors(theme.squareLightColor, theme.textColor, theme.textColor, theme.playerColor);
}

void MainScreenController::ShowVersus()
{
    editLevelCell->SetActive(false);
    versusCell->SetActive(true);
}

void MainScreenController::LoadBoards()
{
    const QString rank =
        RankImageManager::Manager ? RankImageManager::Manager->RankImageForXP(Profile().GetTotalPlayerXP()) : QString();
    playerPanel->Setup(Profile().GetUsername(), rank, LevelProgress::OfPlayer());
    StartRoutine(LoadBoardTiles());
}

Routine MainScreenController::LoadBoardTiles()
{
    co_await Wait(kBoardsDelay);
    LoadChallengeCells(WallClock::Now().toLocalTime());
    LoadLevelCell();
    // A menu left open past midnight shows the new period, the one that a tap opens.
    for (;;) {
        co_await Wait(kDateCheck);
        const QDateTime now = WallClock::Now().toLocalTime();
        // Checked once a second, but the cells are loaded again only when a key differs. If just
        // the day has changed, both cells are still refilled, since they share one tilesDate_.
        if (IsPeriodShown(ChallengeTimeType::Daily, now) && IsPeriodShown(ChallengeTimeType::Weekly, now))
            continue;
        LoadChallengeCells(now);
    }
}

bool MainScreenController::IsPeriodShown(ChallengeTimeType type, const QDateTime& now) const
{
    // Compares period keys, not moments, so two times within one period match. Before the first
    // fill the answer is false.
    return tilesDate_.isValid() && ChallengeManager::DateKey(tilesDate_, type) == ChallengeManager::DateKey(now, type);
}

void MainScreenController::LoadChallengeCells(const QDateTime& date)
{
    tilesDate_ = date;
    LoadChallengeCell(*dailyCell, date);
    LoadChallengeCell(*weeklyCell, date);
}

void MainScreenController::LoadChallengeCell(ChallengeCell& cell, const QDateTime& date)
{
    const ChallengeTimeType type = cell.challengeType;
    // Comes before the reads below: GetChallengeFENMatch and GetChallengeAttempts take a type but
    // no date, so they cannot choose the period themselves.
    if (ChallengeManager::Manager)
        ChallengeManager::Manager->PreparePeriod(type, date);
    const QString key = ChallengeManager::DateKey(date, type);
    cell.Load(ChallengeManager::GetChallengeFENMatch(type).value_or(QString()));
    cell.SetupDate(date);
    cell.SetupComplete(ChallengeManager::GetChallengeMoves(type, key), ChallengeManager::GetChallengeAttempts(type));
}

void MainScreenController::LoadLevelCell()
{
    // A level record already in the profile wins; the list is consulted only without one.
    std::optional<LevelOnline> record = Profile().GetLevelOnline();
    if (!record) {
        const std::vector<LevelOnline> none;
        const std::vector<LevelOnline>& levels =
            LevelsOnlineController::Controller ? LevelsOnlineController::Controller->levelsOnline : none;
        record = MainTiles::LevelForTile(levels, Profile().GetLevelId());
        // Still none means that the list is empty or its controller is absent, so the tile stops
        // taking taps and keeps its content.
        if (!record) {
            levelsCell->SetInteractable(false);
            return;
        }
        // Past the list's end the last level only shows: the levels screen says that more are coming.
        if (record->levelId == Profile().GetLevelId())
            CurrentLevel::Make(*record);
    }
    // The position of a match in progress takes precedence over the level's starting position.
    levelsCell->Load(Profile().GetLevelOnlineFENMatch().value_or(record->FENString));
    // Ids count from 0 and the tile from 1: a record with id 9 shows as level 10, and counts as
    // completed once the player's id is 10 or more.
    levelsCell->SetupLevel(record->levelId + 1, Profile().GetLevelMoves(record->levelId), record->bestMoves,
                           record->levelId < Profile().GetLevelId(), record->username);
}

void MainScreenController::Handle_ClickChallenge(ChallengeTimeType type)
{
    GameController& blackboard = *GameController::Controller;
    // The menu may have stayed open past midnight: the challenge is that of the moment it opens, and the tiles show
    // it before a tap opens it.
    const QDateTime now = WallClock::Now().toLocalTime();
    // The validity test matters because IsPeriodShown is also false before the first fill; without
    // it, an early tap would be spent on loading the tiles.
    if (tilesDate_.isValid() && !IsPeriodShown(type, now)) {
        LoadChallengeCells(now);
        return;
    }
    // The date moves on only if a position came back for the period; otherwise the one stored
    // earlier stays.
    if (ChallengeManager::Manager && !ChallengeManager::Manager->PreparePeriod(type, now).isEmpty())
        blackboard.challengeDate = now;
    blackboard.challengeType = type;
    blackboard.currentFENString = ChallengeManager::GetChallengeFENMatch(type).value_or(QString());
    blackboard.levelOnline = ChallengeManager::GetChallengeLevelOnline(type);
    PlayerInfoController& profile = Profile();
    blackboard.challengeKey = (type == ChallengeTimeType::Daily ? profile.Daily() : profile.Weekly()).GetKey();
    // A move count above 0 marks the challenge as solved, the same rule by which ChallengeResult
    // decides whether there is a result.
    blackboard.isChallengeCompleted = ChallengeManager::GetChallengeMoves(type, blackboard.challengeKey) > 0;
    Leave(SceneType::Challenge);
}

void MainScreenController::Leave(SceneType scene)
{
    // The menu starts hiding first, and the replacement gets a 400 ms delay.
    HideMenu();
    SceneController::Controller->ReplaceScene(scene, Scenes::Of(this), kLeaveDelay);
}
