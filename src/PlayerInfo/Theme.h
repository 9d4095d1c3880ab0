#pragma once

#include <QColor>

/// One of the ten colour themes, by role.
struct Theme {
    static constexpr int kCount = 10;

    /// An index that is no theme's gives the first.
    explicit Theme(int index = 0);

    static constexpr int ValidIndex(int index) { return index >= 0 && index < kCount ? index : 0; }

    /// Also the background of every screen.
    QColor squareLightColor;
    QColor squareDarkColor;
    /// Each side's pieces and accents.
    QColor playerColor;
    QColor enemyColor;
    /// The squares of each side's last move.
    QColor squarePlayerMoveColor;
    QColor squareEnemyMoveColor;
    QColor textColor;
};
