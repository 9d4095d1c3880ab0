#pragma once

#include "PlayerInfo/Records/LevelOnline.h"

#include <QString>

#include <optional>
#include <vector>

/// What the main screen's tiles say, apart from how they look.
namespace MainTiles {

/// The level of that id in the shipped list; past its end the last one, and none from an empty list.
std::optional<LevelOnline> LevelForTile(const std::vector<LevelOnline>& levels, int levelId);

/// The challenge's title, struck through once no attempt is left.
QString ChallengeTitle(const QString& title, int attempts);
/// The best result of the period; none while there is no result.
std::optional<QString> ChallengeResult(int moves);
/// A solved level tells the player's own count, another one its author's best.
QString LevelSubtitle(int moves, int bestMoves, bool isCompleted, const QString& creatorName);

} // namespace MainTiles
