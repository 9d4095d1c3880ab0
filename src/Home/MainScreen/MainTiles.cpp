/*
 * Works out what the tiles show from plain arguments, keeping no state; the texts also depend on
 * the current language.
 */
#include "Home/MainScreen/MainTiles.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Text/Format.h"

namespace MainTiles {

std::optional<LevelOnline> LevelForTile(const std::vector<LevelOnline>& levels, int levelId)
{
    // Must precede the clamp: for an empty list last would be -1, below the lower bound 0, which
    // std::clamp does not allow.
    if (levels.empty())
        return std::nullopt;
    const auto last = static_cast<int>(levels.size()) - 1;
    // With 5 levels, id 7 gives index 4 and id -1 gives index 0.
    return levels[static_cast<std::size_t>(std::clamp(levelId, 0, last))];
}

QString ChallengeTitle(const QString& title, int attempts)
{
    return attempts == 0 ? "<s>" + title + "</s>" : title;
}

std::optional<QString> ChallengeResult(int moves)
{
    if (moves <= 0)
        return std::nullopt;
    return Format(Localized(moves == 1 ? "challenge_solved_move" : "challenge_solved_moves"), moves);
}

QString LevelSubtitle(int moves, int bestMoves, bool isCompleted, const QString& creatorName)
{
    if (isCompleted)
        return Format(Localized(moves == 1 ? "challenge_solved_move" : "challenge_solved_moves"), moves);
    return Format(Localized(bestMoves == 1 ? "level_title_main_move" : "level_title_main_moves"), creatorName,
                  bestMoves);
}

} // namespace MainTiles
