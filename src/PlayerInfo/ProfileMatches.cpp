/*
 * Stores online matches by id and follows them from the first save to completion or removal.
 * GetOnlineMatch hands out a pointer to the stored match, so the methods here edit it in place and
 * then save the whole dictionary. GameMatchDidUpdate is raised after a save, completion or
 * resignation, but not after a removal.
 */
#include "Foundation/Log.h"
#include "PlayerInfo/PlayerInfoController.h"

GameMatchPtr PlayerInfoController::GetOnlineMatch(const QString& matchId) const
{
    const GameMatchPtr* match = matches_.matches.Find(matchId);
    return match ? *match : nullptr;
}

PlayerInfoController::OnlineMatches PlayerInfoController::GetAllCompletedOnlineMatches() const
{
    OnlineMatches completed;
    for (const auto& [matchId, match] : matches_.matches) {
        if (match->complete)
            completed.Set(matchId, match);
    }
    return completed;
}

void PlayerInfoController::SaveOnlineMatch(const GameMatchPtr& gameMatch, const std::string& xmlGame, bool isPrivate)
{
    GameMatchPtr stored = GetOnlineMatch(gameMatch->matchId);
    if (stored) {
        stored->Update(gameMatch->GetGameMatchData());
        stored->xmlGame = xmlGame;
    } else {
        // From here on the caller's own object is the stored one, so isPrivate below is set on it
        // too.
        stored = gameMatch;
        matches_.matches.Set(stored->matchId, stored);
    }
    stored->isPrivate = isPrivate;
    store_->Save(matches_.matches);
    GameMatchDidUpdate.Raise(stored);
}

void PlayerInfoController::CompleteOnlineMatch(const GameMatch& gameMatch, GameMatch::Result result, bool isPlayerWhite)
{
    const GameMatchPtr stored = GetOnlineMatch(gameMatch.matchId);
    // Stops a second report of the same match from raising the statistics again.
    if (!stored || stored->complete || gameMatch.complete)
        return;
    // Comes before the trimming, so that this match is among the completed ones that are counted
    // there.
    stored->Completed();
    RemoveOldestGameMatch(GetAllCompletedOnlineMatches());
    // The statistics and the match list are written as one: a match counted but still stored as
    // open would be counted again later.
    store_->Together([&] {
        AddOnlineMatchResult(result, isPlayerWhite);
        store_->Save(matches_.matches);
    });
    GameMatchDidUpdate.Raise(stored);
}

void PlayerInfoController::RemoveOldestGameMatch(const OnlineMatches& completed)
{
    std::vector oldestFirst(completed.begin(), completed.end());
    std::ranges::stable_sort(oldestFirst, {}, [](const OnlineMatches::Entry& entry) { return entry.Value->timestamp; });
    // With 9 completed matches, entries 0 and 1 go; with 7, none. Matches of equal timestamp go in
    // dictionary order. The walk is over a separate list, so removing from the live dictionary
    // doesn't disturb it.
    for (int index = 0; index < completed.Count() - MaxCompletedMatches; ++index)
        matches_.matches.Remove(oldestFirst[index].Key);
}

void PlayerInfoController::ResignAndCompleteOnlineMatch(const GameMatch& gameMatch)
{
    // Unlike CompleteOnlineMatch, this goes on even if the match is already complete.
    const GameMatchPtr stored = GetOnlineMatch(gameMatch.matchId);
    if (!stored)
        return;
    Log::Debug("RESIGN MATCH " + stored->matchId.toStdString());
    stored->state = GameMatch::State::Resign;
    // Out of time: the side that was to move gave up.
    stored->playerResigned = stored->IsPlayerTurn(GetUserAuthId());
    stored->Completed();
    Log::Debug("RESIGN MATCH COMPLETE " + stored->matchId.toStdString());
    store_->Save(matches_.matches);
    GameMatchDidUpdate.Raise(stored);
}

void PlayerInfoController::RemoveOnlineMatch(const QString& matchKey)
{
    matches_.matches.Remove(matchKey);
    store_->Save(matches_.matches);
}

void PlayerInfoController::ResetOnlineMatch(const QString& matchId)
{
    if (HasOnlineMatch(matchId))
        RemoveOnlineMatch(matchId);
}
