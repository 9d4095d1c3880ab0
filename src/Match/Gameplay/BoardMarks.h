#pragma once

#include "PlayerInfo/Theme.h"
#include "Shell/Art/PieceArt.h"

/// The tones that the board's marks are drawn in, for each side.
struct MarkTones {
    /// Selection, targets, check and cleared squares: solid, and at 3:1 at least on both squares.
    QColor playerMark;
    QColor enemyMark;
    /// The last move's squares: the side's own colour, as strong as the pieces standing on it allow.
    QColor playerPath;
    QColor enemyPath;
};

MarkTones MarkTonesFor(const Theme& theme, const PieceArt::Looks& looks);
