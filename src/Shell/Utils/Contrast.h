#pragma once

#include <QColor>

// Some themes have accents too pale to be lettering, or to carry it. These leave alone a colour that reads well as
// bold text (light ink at 3:1, dark ink on a paler ground at 4.5:1), and any pair of which one is see-through.

/// From 1, for equal brightness, to 21, for black and white.
double ContrastRatio(const QColor& first, const QColor& second);

/// For an accent on a screen or card: `ink` made darker if it is the darker of the two, and else lighter.
QColor StrengthenedOn(const QColor& background, const QColor& ink);

/// For small text in an accent: `ink` made darker or lighter, whichever it already is, until it reads at 4.5:1; or,
/// where it cannot, black or white.
QColor TextOn(const QColor& background, const QColor& ink);

/// For a label on a fill: the same, but where not even white would read, a deep shade of the fill.
QColor ReadableOn(const QColor& background, const QColor& ink);

/// `from` moved toward `to` by `amount`, from 0 (itself) to 1 (all `to`); opaque.
QColor Mixed(const QColor& from, const QColor& to, double amount);

/// What text stands on where a screen would show its background: the background itself, or where the text is weak
/// on it, a surface derived from it on which the text reads at 4.5:1.
QColor GroundFor(const QColor& background, const QColor& text);

/// A card, row or bar on a screen's ground (GroundFor): a step toward the text, or, where the text is weak on the
/// background, far enough the other way that text reads on it at 4.5:1.
QColor SurfaceOn(const QColor& background, const QColor& text);

/// A quieter text: `text` at `strength` over `ground`, but never fainter than `least` against it.
QColor QuietText(const QColor& ground, const QColor& text, double strength, double least = 4.5);

/// A tonal button's fill: a tint of the accent on the ground it stands on.
QColor TonalFill(const QColor& ground, const QColor& accent);

/// The red of a warning on a button: softer than the screen's pure red, so that it sits with the themes' accents,
/// and deep enough that a light label reads on it.
QColor WarningRed();
