#pragma once

#include "Wire/Dictionary.h"

#include <QString>

/// A puzzle or challenge level, which is solved as White.
struct LevelOnline {
    QString FENString{};
    /// The author's account id and name.
    QString userId{};
    QString username{};
    /// The author's number of moves: the level's target.
    int bestMoves = 0;
    /// Its place in its list, from 0.
    int levelId = 0;

    Dictionary ToDictionary() const;

    bool operator==(const LevelOnline&) const = default;
};
