#pragma once

#include "PlayerInfo/Records/LevelOnline.h"

/// The player's current puzzle level, as the profile keeps it.
namespace CurrentLevel {

/// The level becomes the current one, from its start: the stored game is cleared and its position is the start.
void Make(const LevelOnline& level);
/// The blackboard carries the level and the position to play from, for the level play screen.
void HandOn(const LevelOnline& level, const QString& fenString);

} // namespace CurrentLevel
