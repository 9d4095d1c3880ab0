/*
 * Paints a bar of two layers, and tweens its fill and the alpha of each layer.
 */
#include "Shell/LevelXP/FullBar.h"

#include "Platform/Scene/Tween.h"

namespace {

constexpr qreal kBkgAlpha = 0.25;

} // namespace

void FullBar::Setup(const QColor& bkgColor, const QColor& barColor)
{
    bkgImage->SetColor(bkgColor);
    bkgImage->SetAlpha(kBkgAlpha);
    barImage->SetColor(barColor);
}

void FullBar::AnimToValue(qreal value, Seconds duration)
{
    // The fill is a share: 30 of 120 gives 0.25. The test keeps a total of 0 from being divided
    // by.
    Tween::Fill(barImage, totalValue == 0 ? 1 : value / totalValue, duration);
}

void FullBar::Fade(qreal bkgAlpha, qreal barAlpha, Seconds duration)
{
    Tween::Alpha(bkgImage, bkgAlpha, duration);
    Tween::Alpha(barImage, barAlpha, duration);
}
