/*
 * Measures contrast from the luminance of two colours and derives readable colours from it.
 * StrengthenedOn, TextOn and ReadableOn change the ink and keep the background, while GroundFor
 * and SurfaceOn change the background and keep the text. QuietText and TonalFill blend their two
 * colours through Mixed. The searches move in small steps and stop at the first colour that
 * passes, so the result stays close to the one asked for.
 */
#include "Shell/Utils/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLeastForBoldText = 3;
constexpr double kComfortable = 4.5;
constexpr int kOnePercentDarker = 101;

double Luminance(const QColor& color)
{
    // Undoes the sRGB curve, so that the weights below apply to light and not to stored values: a
    // grey of 0.5 has a luminance of about 0.21.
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
    // The ratio takes no account of alpha, so it would mislead for a see-through colour.
    return background.alpha() < 255 || ink.alpha() < 255 ||
           ContrastRatio(background, ink) >= NeededFor(background, ink);
}

QColor DarkenedFor(const QColor& background, QColor ink)
{
    // Each turn divides the HSV value by 1.01. The test for 0 ends the loop where even black falls
    // short.
    while (ink.value() > 0 && ContrastRatio(background, ink) < kComfortable)
        ink = ink.darker(kOnePercentDarker);
    return ink;
}

QColor LightenedFor(const QColor& background, QColor ink)
{
    // White ends the loop, whether or not it reads. The cap matters at 254, since 256 is out of
    // range for setHsl.
    while (ink.lightness() < 255 && ContrastRatio(background, ink) < kLeastForBoldText)
        ink.setHsl(ink.hslHue(), ink.hslSaturation(), std::min(255, ink.lightness() + 2));
    return ink.toRgb();
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second)
{
    const auto [darker, lighter] = std::minmax({Luminance(first), Luminance(second)});
    // The 0.05 keeps black from dividing by zero, and gives white on black 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor StrengthenedOn(const QColor& background, const QColor& ink)
{
    if (IsLeftAlone(background, ink))
        return ink;
    // Where black itself is under 4.5:1, at a luminance below 0.175, darkening cannot reach the
    // goal, so a darker ink goes the lighter way too.
    const bool isDeep = ContrastRatio(background, Qt::black) < kComfortable;
    return isDeep || Luminance(ink) > Luminance(background) ? LightenedFor(background, ink)
                                                            : DarkenedFor(background, ink);
}

QColor TextOn(const QColor& background, const QColor& ink)
{
    if (ContrastRatio(background, ink) >= kComfortable)
        return ink;
    QColor shown = ink;
    if (Luminance(ink) > Luminance(background)) {
        while (shown.lightness() < 255 && ContrastRatio(background, shown) < kComfortable)
            shown.setHsl(shown.hslHue(), shown.hslSaturation(), std::min(255, shown.lightness() + 2));
        shown = shown.toRgb();
    } else {
        shown = DarkenedFor(background, shown);
    }
    if (ContrastRatio(background, shown) >= kComfortable)
        return shown;
    // The search has run out of room. Light ink on a luminance of 0.3 ends at white with 1.05 /
    // 0.35 = 3, while black gives 0.35 / 0.05 = 7 and is chosen.
    return ContrastRatio(background, Qt::white) > ContrastRatio(background, Qt::black) ? QColor(Qt::white)
                                                                                       : QColor(Qt::black);
}

QColor ReadableOn(const QColor& background, const QColor& ink)
{
    const QColor strengthened = StrengthenedOn(background, ink);
    // Light ink can end at white and still fall short: on a fill of luminance 0.5, white gives
    // only about 1.9. The fill's own colour, darkened, then serves as the ink.
    return IsLeftAlone(background, strengthened) ? strengthened : DarkenedFor(background, background);
}

QColor Mixed(const QColor& from, const QColor& to, double amount)
{
    // In whole bytes, as the screen shows it.
    const auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

namespace {

/// `background` moved away from the text (darker under light text, lighter under dark) until text reads on it at
/// 4.5:1 with a little to spare, and it stands at least `apart` from where it started.
QColor AwayFrom(const QColor& background, const QColor& text, double apart)
{
    constexpr double kSpare = 0.1;
    const QColor away = Luminance(text) > Luminance(background) ? QColor(Qt::black) : QColor(Qt::white);
    constexpr int kSteps = 100;
    for (int step = 1; step <= kSteps; ++step) {
        // Steps of one percent, so the first surface to pass is also the one nearest the
        // background.
        const QColor surface = Mixed(background, away, static_cast<double>(step) / kSteps);
        if (ContrastRatio(surface, text) >= kComfortable + kSpare && ContrastRatio(surface, background) >= apart)
            return surface;
    }
    // Reached only when not even pure black or white meets both conditions.
    return away;
}

} // namespace

QColor GroundFor(const QColor& background, const QColor& text)
{
    // Any colour meets an `apart` of 1, so only the text's contrast counts here.
    return ContrastRatio(background, text) >= kComfortable ? background : AwayFrom(background, text, 1);
}

QColor SurfaceOn(const QColor& background, const QColor& text)
{
    constexpr double kStep = 0.08;
    constexpr double kApart = 1.12;
    const QColor stepped = Mixed(background, text, kStep);
    // The step toward the text costs contrast, so the stepped colour is tested: text that only
    // just reads on the background can fail here.
    return ContrastRatio(stepped, text) >= kComfortable ? stepped : AwayFrom(background, text, kApart);
}

QColor QuietText(const QColor& ground, const QColor& text, double strength, double least)
{
    // Mixing a colour with itself changes nothing but its alpha, which becomes opaque.
    const QColor opaqueGround = Mixed(ground, ground, 0);
    const QColor quiet = Mixed(opaqueGround, text, strength);
    // No search is needed if the asked strength reads, or if not even the full text does; the full
    // text is then the best there is.
    if (ContrastRatio(opaqueGround, quiet) >= least || ContrastRatio(opaqueGround, text) < least)
        return ContrastRatio(opaqueGround, quiet) >= least ? quiet : text;
    // The faintest that still reads: bisect between the asked strength and the full text.
    double faint = strength;
    double full = 1;
    constexpr int kHalvings = 16;
    // `full` holds a strength that reads and `faint` one that doesn't, so the answer is taken from
    // `full`. From 0.4 the first try is 0.7, and sixteen halvings leave a gap below 0.00001.
    for (int i = 0; i < kHalvings; ++i) {
        const double middle = (faint + full) / 2;
        (ContrastRatio(opaqueGround, Mixed(opaqueGround, text, middle)) >= least ? full : faint) = middle;
    }
    return Mixed(opaqueGround, text, full);
}

QColor TonalFill(const QColor& ground, const QColor& accent)
{
    constexpr double kTint = 0.2;
    // A black accent on a white ground gives 204 in each channel.
    return Mixed(ground, accent, kTint);
}

QColor WarningRed()
{
    // The luminance is about 0.17, so white reads on it at about 4.8:1.
    return {0xD6, 0x33, 0x3F};
}
