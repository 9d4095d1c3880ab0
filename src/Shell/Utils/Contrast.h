#pragma once

#include <QColor>

// Some themes have accents too pale to be lettering, or to carry it. These leave alone a colour that reads well as
// bold text (light ink at 3:1, dark ink on a paler ground at 4.5:1), and any pair of which one is see-through.

/// From 1, for equal brightness, to 21, for black and white.
double ContrastRatio(const QColor& first, const QColor& second);

/// For an accent on a screen or card: `ink` made darker if it is the darker of the two, and else lighter.
QColor StrengthenedOn(const QColor& background, const QColor& ink);

/// For a label on a fill: the same, but where not even white would read, a deep shade of the fill.
QColor ReadableOn(const QColor& background, const QColor& ink);
