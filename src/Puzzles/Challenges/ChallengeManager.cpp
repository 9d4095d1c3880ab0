/*
 * Ties a date to a challenge period, with its key and its shipped level, and passes the player's
 * progress on to the profile. The level lists are the only state held here; progress is fetched
 * from the profile for each call, so the profile controller must exist first. PreparePeriod joins
 * the two halves, by comparing the stored key with today's and setting the period up when they
 * differ.
 */
#include "Puzzles/Challenges/ChallengeManager.h"

#include "Localization/DateTimeExtensions.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/Levels/LevelFile.h"

#include <QLocale>

void ChallengeManager::OnFirstStart()
{
    if (!Manager)
        Manager = this;
    // Each instance reads its own lists, even one that did not become the Manager.
    LoadDailyLevels();
    LoadWeeklyLevels();
}

void ChallengeManager::LoadDailyLevels()
{
    dailyLevels = LevelFile::ReadShipped(kDailyFile);
}

void ChallengeManager::LoadWeeklyLevels()
{
    weeklyLevels = LevelFile::ReadShipped(kWeeklyFile);
}

std::optional<LevelOnline> ChallengeManager::LevelOfPeriod(QDate date, TimeType type) const
{
    const bool isDaily = type == TimeType::Daily;
    const std::vector<LevelOnline>& levels = isDaily ? dailyLevels : weeklyLevels;
    // The number is used as the index without subtracting 1, so day 1 takes entry 1. A leap year's
    // day 366 needs a list of 367 entries.
    const int index = isDaily ? DateTimeExtensions::GetDayOfYear(date) : DateTimeExtensions::GetWeekOfYear(date);
    if (index < 0 || index >= std::ssize(levels))
        return std::nullopt;
    return levels[static_cast<std::size_t>(index)];
}

QString ChallengeManager::PreparePeriod(TimeType type, const QDateTime& now) const
{
    QString key = DateKey(now, type);
    const ChallengeProgress progress = Progress(type);
    // The key alone is not enough: a period whose game or level is missing is set up again under
    // the same key, which grants no fresh attempts.
    if (progress.GetMatch() && progress.GetLevel() && progress.GetKey() == key)
        return key;
    const std::optional<LevelOnline> level = LevelOfPeriod(now.date(), type);
    // Looked up before anything is reset, so a period without a level leaves the stored progress
    // as it was.
    if (!level)
        return {};
    // The reset drops the game but leaves the old level and position, which the next two calls
    // replace.
    ResetChallenge(type, key);
    SaveChallengeLevel(type, *level);
    SaveChallengeFEN(type, level->FENString);
    return key;
}

QString ChallengeManager::DateKey(QDate date, TimeType type)
{
    // Every day from Monday to Sunday gives the same weekly key, so a week has one board and one
    // kept result.
    const QDate day = type == TimeType::Daily ? date : DateTimeExtensions::StartOfWeek(date, Qt::Monday);
    // The same digits in every language, since the key names a period on the server.
    return QLocale::c().toString(day, u"ddMMyyyy");
}

QDate ChallengeManager::EndOfWeek(QDate dt)
{
    return DateTimeExtensions::EndOfWeek(dt);
}

ChallengeProgress ChallengeManager::Progress(TimeType type)
{
    PlayerInfoController& profile = *PlayerInfoController::Controller;
    return type == TimeType::Daily ? profile.Daily() : profile.Weekly();
}

int ChallengeManager::GetChallengeAttempts(TimeType type)
{
    // A stored -1, for example, reads as 0.
    return std::max(Progress(type).GetAttempts(), 0);
}

void ChallengeManager::RemoveChallengeAttempt(TimeType type)
{
    Progress(type).RemoveAttempts();
}

GameMatchPtr ChallengeManager::GetChallengeMatch(TimeType type)
{
    return Progress(type).GetMatch();
}

void ChallengeManager::SaveChallengeMatch(TimeType type, GameMatchPtr gameMatch, const QString& fen)
{
    Progress(type).SaveMatch(std::move(gameMatch), fen);
}

std::optional<QString> ChallengeManager::GetChallengeFENMatch(TimeType type)
{
    return Progress(type).GetFENMatch();
}

void ChallengeManager::SaveChallengeFEN(TimeType type, const QString& fen)
{
    Progress(type).SetFENMatch(fen);
}

std::optional<LevelOnline> ChallengeManager::GetChallengeLevelOnline(TimeType type)
{
    return Progress(type).GetLevel();
}

void ChallengeManager::SaveChallengeLevel(TimeType type, const LevelOnline& levelOnline)
{
    Progress(type).SaveLevel(levelOnline);
}

void ChallengeManager::ResetChallenge(TimeType type, const QString& challengeKey)
{
    Progress(type).ResetMatch(challengeKey);
}

int ChallengeManager::GetChallengeMoves(TimeType type, const QString& dateKey)
{
    const std::optional<ChallengeScoreData> best = GetChallengeScore(type, dateKey);
    // The count of an unfinished result is returned as well; GetChallengeScore also tells whether
    // it was finished.
    return best ? best->score : 0;
}

std::optional<ChallengeScoreData> ChallengeManager::GetChallengeScore(TimeType type, const QString& dateKey)
{
    return Progress(type).GetBestMoves(dateKey);
}

void ChallengeManager::SaveChallengeMoves(TimeType type, const QString& dateKey, int moves, bool isFinish)
{
    // A count below 0 is no count either.
    if (moves > 0)
        Progress(type).SetBestMoves(dateKey, moves, isFinish);
}
