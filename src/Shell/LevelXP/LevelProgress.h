#pragma once

/// Where a player stands, in experience points.
struct LevelProgress {
    /// The device's player, as of now.
    static LevelProgress OfPlayer();

    /// From 0; the screens show one more.
    int level = 0;
    /// The points gained within the level, and the level's size.
    int currentBarValue = 0;
    int currentBarTotal = 0;
    /// All the player's points, and the total at which the level ends.
    int totalPlayerXP = 0;
    int totalLevelXP = 0;
};
