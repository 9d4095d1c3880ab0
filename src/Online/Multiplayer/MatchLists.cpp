/*
 * Turns the player's online matches into what the menus show: the order of the cells, the count of
 * active matches, whether one wants the player's attention, and what the new-game button leads to.
 * The free functions read the match dictionary without changing it, and they pass over entries
 * that hold no match. The cell lists then make one cell for a match, fill it from the match and
 * find it again by match id. Adding and refreshing both end in the same filling step, so a new
 * cell and an updated one look alike, while a change of theme touches the colours given at setup
 * and nothing else.
 */
#include "Online/Multiplayer/MatchLists.h"

#include "Localization/DateHelper.h"
#include "Platform/Scene/Objects.h"
#include "Shell/Art/EmojiManager.h"
#include "Shell/Art/RankImageManager.h"

#include <algorithm>

namespace MatchLists {

std::vector<GameMatchPtr> Ordered(const Matches& matches, const QString& userId, bool turnFirstEverywhere)
{
    std::vector<GameMatchPtr> active;
    std::vector<GameMatchPtr> completed;
    for (const auto& entry : matches) {
        if (entry.Value)
            (entry.Value->complete ? completed : active).push_back(entry.Value);
    }
    // The turn is compared first, so times decide only between matches on the same side of that
    // question. With the player's turn at times 50 and 70 and the opponent's at 90, the order is
    // 70, 50, 90.
    const auto turnThenNewest = [&userId](const GameMatchPtr& a, const GameMatchPtr& b) {
        const bool aTurn = a->IsPlayerTurn(userId);
        const bool bTurn = b->IsPlayerTurn(userId);
        if (aTurn != bTurn)
            return aTurn;
        return a->timestamp > b->timestamp;
    };
    const auto newest = [](const GameMatchPtr& a, const GameMatchPtr& b) { return a->timestamp > b->timestamp; };
    std::ranges::stable_sort(active, turnThenNewest);
    if (turnFirstEverywhere)
        std::ranges::stable_sort(completed, turnThenNewest);
    else
        std::ranges::stable_sort(completed, newest);
    // Completed matches go behind the active ones whatever their times, so a caller can walk one
    // vector to fill both lists.
    active.insert(active.end(), completed.begin(), completed.end());
    return active;
}

int CountActive(const Matches& matches)
{
    return static_cast<int>(
        std::ranges::count_if(matches, [](const auto& entry) { return entry.Value && !entry.Value->complete; }));
}

bool WaitsForPlayer(const GameMatch& match, const QString& userId)
{
    // `complete` is separate from the result and the state: a match that the opponent resigned
    // still counts here until that flag is set, even when it is not the player's turn.
    return !match.complete && (match.IsPlayerTurn(userId) || match.result != GameMatch::Result::None ||
                               match.state == GameMatch::State::Resign);
}

bool AnyWaitsForPlayer(const Matches& matches, const QString& userId)
{
    return std::ranges::any_of(
        matches, [&userId](const auto& entry) { return entry.Value && WaitsForPlayer(*entry.Value, userId); });
}

NewGame JudgeNewGame(const NewGameState& state)
{
    // A level equal to the lock passes: level 4 with lock 5 is locked, level 5 is not. Without a
    // level this test is skipped.
    if (state.level && *state.level < state.levelLock)
        return NewGame::Locked;
    // The limit is the number allowed, so with a limit of 10 the tenth active match already blocks
    // an eleventh, connected or not.
    if (state.activeMatches >= state.matchesLimit)
        return NewGame::AtLimit;
    return state.isConnected ? NewGame::Chooser : NewGame::Offline;
}

} // namespace MatchLists

void MatchCellLists::Add(const Parts& parts, const GameMatch& match, const QString& userId, const Theme& theme,
                         bool isCompleted)
{
    auto* cell =
        Objects::Create<GameMatchCell>(parts.cellTemplate, isCompleted ? parts.completedContent : parts.activeContent);
    if (!cell)
        return;
    cell->setObjectName(match.matchId);
    cell->Setup(theme.playerColor, theme.enemyColor, theme.textColor, theme.squareLightColor, theme.squareDarkColor);
    Fill(*cell, match, userId, theme);
    // The handler captures `this`, so the lists must stay at one address for as long as their
    // cells can be selected.
    links_.push_back(cell->UserDidSelectCell.Subscribe([this](const QString& matchId) { onSelect_(matchId); }));
    (isCompleted ? completed_ : active_)[match.matchId] = cell;
}

void MatchCellLists::Refresh(const Parts& parts, const GameMatch& match, const QString& userId, const Theme& theme)
{
    // The cell's own list is not compared with `match.complete`, so a match that has just ended is
    // refilled where it stands. The flag picks a list only for a new cell.
    if (GameMatchCell* cell = Find(match.matchId))
        Fill(*cell, match, userId, theme);
    else
        Add(parts, match, userId, theme, match.complete);
}

void MatchCellLists::Paint(const Theme& theme)
{
    for (const auto* list : {&active_, &completed_}) {
        for (const auto& [matchId, cell] : *list) {
            if (cell)
                cell->Setup(theme.playerColor, theme.enemyColor, theme.textColor, theme.squareLightColor,
                            theme.squareDarkColor);
        }
    }
}

GameMatchCell* MatchCellLists::Find(const QString& matchId) const
{
    for (const auto* list : {&active_, &completed_}) {
        // A QPointer turns null when its cell is destroyed. Such an entry does not end the search,
        // so a live cell in the other list is still found.
        if (const auto found = list->find(matchId); found != list->end() && found->second)
            return found->second;
    }
    return nullptr;
}

void MatchCellLists::Fill(GameMatchCell& cell, const GameMatch& match, const QString& userId, const Theme& theme) const
{
    const PlayerInfo* enemy = match.GetEnemyInfo(userId);
    const bool isMyTurn = match.IsPlayerTurn(userId);
    const PlayerColourNames myColor = match.GetPlayerColor(userId);
    // Before anyone has joined there may be no enemy: the name is then empty and the experience 0.
    const QString name = enemy ? enemy->name : QString();
    if (showsAvatarAndEmoji_) {
        const int xp = enemy ? enemy->levelXP : 0;
        cell.SetupAvatar(name, RankImageManager::Manager ? RankImageManager::Manager->RankImageForXP(xp) : QString());
    }
    // In the colour of the side that made the move.
    cell.SetupPiece(match.currentPiece, isMyTurn ? theme.enemyColor : theme.playerColor);
    cell.ManageTimeAgo(DateHelper::RelativeTime(DateHelper::Date(match.timestamp)));
    cell.ManageOpponent(name);
    cell.ManageTag(isMyTurn, match.state, match.result, myColor, theme.playerColor, theme.enemyColor);
    // A negative message stands for no emoji. The other branch hides it explicitly, since a
    // refreshed cell may still show the one from an earlier move.
    if (showsAvatarAndEmoji_ && isMyTurn && match.message >= 0)
        cell.ManageEmoji(EmojiManager::GetEmojiSprite(match.message));
    else
        cell.HideEmoji();
}
