/*
 * Measures how far apart two colours look and blends them. Colours are decoded from sRGB to linear
 * light, then either taken to Lab for the difference formula or passed through a colour-blindness
 * matrix and encoded again. The least difference runs both paths for each vision and keeps the
 * smallest. Everything is a pure function of its arguments, with no shared state beyond constant
 * tables.
 */
#include "Shell/Art/Tones.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tones {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

double ToLinear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double FromLinear(double linear)
{
    // The vision matrices have negative entries and sums above 1, so a saturated colour can land
    // outside 0 to 1. Without the clamp, the result would be no valid channel.
    linear = std::clamp(linear, 0.0, 1.0);
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

/// Full-strength dichromacy in linear light, after the physiological model that is usual for this.
const Matrix& MatrixOf(Vision vision)
{
    // Each row of these matrices sums to 1 within rounding, so greys come out unchanged and only
    // hues shift.
    static constexpr Matrix kDeuteranopia{
        {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix kProtanopia{
        {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix kTritanopia{
        {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.148601}, {0.004733, 0.691367, 0.303900}}};
    static constexpr Matrix kTypical{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    switch (vision) {
    case Vision::Deuteranopia:
        return kDeuteranopia;
    case Vision::Protanopia:
        return kProtanopia;
    case Vision::Tritanopia:
        return kTritanopia;
    case Vision::Typical:
        break;
    }
    return kTypical;
}

double Degrees(double radians)
{
    const double degrees = radians * 180 / std::numbers::pi;
    // atan2 gives -180 to 180, while the hue arithmetic in DeltaE expects 0 to 360: -90 becomes
    // 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

} // namespace

const char* NameOf(Vision vision)
{
    switch (vision) {
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Typical:
        break;
    }
    return "typical";
}

Lab ToLab(const QColor& color)
{
    const double r = ToLinear(color.redF());
    const double g = ToLinear(color.greenF());
    const double b = ToLinear(color.blueF());
    // D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // Near black the cube root gets too steep, so a straight line replaces it. White gives 1 for
    // all three, hence l = 100 and a = b = 0.
    const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(const Lab& first, const Lab& second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC7 = std::pow((c1 + c2) / 2, 7);
    // Stretches the a axis for dull colours: by half at zero chroma, and by almost nothing at high
    // chroma.
    const double g = 0.5 * (1 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7))));
    const double a1 = first.a * (1 + g);
    const double a2 = second.a * (1 + g);
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    // A pure grey has no hue. Its 0 is a placeholder that the checks on cp1 * cp2 below keep out
    // of the hue difference.
    const double h1 = cp1 == 0 ? 0 : Degrees(std::atan2(first.b, a1));
    const double h2 = cp2 == 0 ? 0 : Degrees(std::atan2(second.b, a2));

    const double dL = second.l - first.l;
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = h2 - h1;
        // Takes the shorter way round the circle: from 350 to 10 is -340, which becomes 20.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2));

    const double meanL = (first.l + second.l) / 2;
    const double meanC = (cp1 + cp2) / 2;
    double meanH = h1 + h2;
    // The mean must lie on the shorter arc too: 350 and 20 sum to 370, giving 5 and not 185. When
    // one colour is grey, the undivided sum is simply the other's hue.
    if (cp1 * cp2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            meanH /= 2;
        else
            meanH = h1 + h2 < 360 ? (meanH + 360) / 2 : (meanH - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(meanH - 30)) + 0.24 * std::cos(Radians(2 * meanH)) +
                     0.32 * std::cos(Radians(3 * meanH + 6)) - 0.20 * std::cos(Radians(4 * meanH - 63));
    const double dTheta = 30 * std::exp(-std::pow((meanH - 275) / 25, 2));
    const double meanC7p = std::pow(meanC, 7);
    const double rc = 2 * std::sqrt(meanC7p / (meanC7p + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(meanL - 50, 2) / std::sqrt(20 + std::pow(meanL - 50, 2));
    const double sc = 1 + 0.045 * meanC;
    const double sh = 1 + 0.015 * meanC * t;
    // Couples chroma and hue differences. It matters only for strong colours with a mean hue near
    // 275, since dTheta fades quickly on either side.
    const double rt = -std::sin(Radians(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

double DeltaE(const QColor& first, const QColor& second)
{
    return DeltaE(ToLab(first), ToLab(second));
}

QColor Simulated(const QColor& color, Vision vision)
{
    const Matrix& m = MatrixOf(vision);
    const std::array linear{ToLinear(color.redF()), ToLinear(color.greenF()), ToLinear(color.blueF())};
    std::array<double, 3> seen{};
    for (std::size_t row = 0; row < 3; ++row)
        seen.at(row) = m.at(row)[0] * linear[0] + m.at(row)[1] * linear[1] + m.at(row)[2] * linear[2];
    return QColor::fromRgbF(static_cast<float>(FromLinear(seen[0])), static_cast<float>(FromLinear(seen[1])),
                            static_cast<float>(FromLinear(seen[2])));
}

double LeastDeltaE(const QColor& first, const QColor& second)
{
    double least = DeltaE(first, second);
    // Typical is among these too, but its identity matrix merely repeats the starting value, up to
    // rounding.
    for (const Vision vision : kVisions)
        least = std::min(least, DeltaE(Simulated(first, vision), Simulated(second, vision)));
    return least;
}

QColor Mixed(const QColor& from, const QColor& toward, double share)
{
    // A share of 0 keeps `from` and 1 gives `toward`; 0.25 of the way from 0.2 to 0.6 is 0.3.
    // Alpha is not carried over.
    const auto mix = [share](float a, float b) { return static_cast<float>(a + (b - a) * share); };
    return QColor::fromRgbF(mix(from.redF(), toward.redF()), mix(from.greenF(), toward.greenF()),
                            mix(from.blueF(), toward.blueF()));
}

QColor Over(const QColor& under, const QColor& over)
{
    return Mixed(under, over, over.alphaF());
}

} // namespace Tones
