#include "Match/Gameplay/BoardMarks.h"

#include "Shell/Art/Tones.h"
#include "Shell/Utils/Contrast.h"

#include <algorithm>
#include <array>

namespace {

/// Plain at a glance, and no stronger, so that the board stays calm.
constexpr double kPlainDeltaE = 20;
constexpr double kLeastForPieces = 3;
constexpr int kLightnessStep = 8;
constexpr double kAlphaStep = 0.02;
constexpr double kStrongestPath = 0.8;

/// A tint of the move colour's hue, at whatever depth and strength makes its squares plain while every piece's
/// outline keeps 3:1 on it: on a dark board a light tint would swallow the light outlines, so it is a deep one there.
QColor PathFor(const QColor& move, const Theme& theme, const PieceArt::Looks& looks)
{
    const auto leastDeltaE = [&](const QColor& tint) {
        return std::min(Tones::DeltaE(theme.squareLightColor, Tones::Over(theme.squareLightColor, tint)),
                        Tones::DeltaE(theme.squareDarkColor, Tones::Over(theme.squareDarkColor, tint)));
    };
    const auto isFine = [&](const QColor& tint) {
        return std::ranges::all_of(std::array{theme.squareLightColor, theme.squareDarkColor},
                                   [&](const QColor& square) {
                                       const QColor tinted = Tones::Over(square, tint);
                                       return ContrastRatio(tinted, looks.player.outline) >= kLeastForPieces &&
                                              ContrastRatio(tinted, looks.enemy.outline) >= kLeastForPieces;
                                   });
    };
    const QColor hsl = move.toHsl();
    QColor best = move;
    double bestDeltaE = -1;
    double bestCost = 0;
    for (int step = 1; step * kAlphaStep <= kStrongestPath; ++step)
        for (int lightness = 0; lightness <= 255; lightness += kLightnessStep) {
            const double alpha = step * kAlphaStep;
            QColor tint = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
            tint.setAlphaF(static_cast<float>(alpha));
            if (!isFine(tint))
                continue;
            // Plain enough is enough; then the faintest, nearest to the move colour itself.
            const double deltaE = std::min(leastDeltaE(tint), kPlainDeltaE);
            const double cost = alpha + std::abs(lightness - hsl.lightness()) / 255.0;
            if (deltaE > bestDeltaE || (deltaE == bestDeltaE && cost < bestCost)) {
                best = tint;
                bestDeltaE = deltaE;
                bestCost = cost;
            }
        }
    return best;
}

} // namespace

MarkTones MarkTonesFor(const Theme& theme, const PieceArt::Looks& looks)
{
    return {looks.player.outline, looks.enemy.outline, PathFor(theme.squarePlayerMoveColor, theme, looks),
            PathFor(theme.squareEnemyMoveColor, theme, looks)};
}
