#include "Shell/Utils/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastForBoldText = 3;
constexpr double kComfortable = 4.5;
constexpr int kOnePercentDarker = 101;

double Luminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

/// Dark ink on a pale ground, the light themes' lettering, reads faint at the least that bold light ink needs.
double NeededFor(const QColor& background, const QColor& ink)
{
    return Luminance(ink) < Luminance(background) ? kComfortable : kLeastForBoldText;
}

bool IsLeftAlone(const QColor& background, const QColor& ink)
{
    return background.alpha() < 255 || ink.alpha() < 255 ||
           ContrastRatio(background, ink) >= NeededFor(background, ink);
}

QColor DarkenedFor(const QColor& background, QColor ink)
{
    while (ink.value() > 0 && ContrastRatio(background, ink) < kComfortable)
        ink = ink.darker(kOnePercentDarker);
    return ink;
}

QColor LightenedFor(const QColor& background, QColor ink)
{
    while (ink.lightness() < 255 && ContrastRatio(background, ink) < kLeastForBoldText)
        ink.setHsl(ink.hslHue(), ink.hslSaturation(), std::min(255, ink.lightness() + 2));
    return ink.toRgb();
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor StrengthenedOn(const QColor& background, const QColor& ink)
{
    if (IsLeftAlone(background, ink))
        return ink;
    const bool isDeep = ContrastRatio(background, Qt::black) < kComfortable;
    return isDeep || Luminance(ink) > Luminance(background) ? LightenedFor(background, ink)
                                                            : DarkenedFor(background, ink);
}

QColor ReadableOn(const QColor& background, const QColor& ink)
{
    const QColor strengthened = StrengthenedOn(background, ink);
    return IsLeftAlone(background, strengthened) ? strengthened : DarkenedFor(background, background);
}
