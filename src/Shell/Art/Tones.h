#pragma once

#include <QColor>

#include <array>

/// Colour measured as people see it: perceived differences, and how the colours look to the colour-blind.
namespace Tones {

struct Lab {
    double l;
    double a;
    double b;
};

enum class Vision { Typical, Deuteranopia, Protanopia, Tritanopia };
inline constexpr std::array kVisions{Vision::Typical, Vision::Deuteranopia, Vision::Protanopia, Vision::Tritanopia};
const char* NameOf(Vision vision);

Lab ToLab(const QColor& color);
/// CIEDE2000: about 1 is the least a trained eye sees side by side, 30 and more tells two things apart at a glance.
double DeltaE(const Lab& first, const Lab& second);
double DeltaE(const QColor& first, const QColor& second);
/// The colour as someone with no working cones of one kind sees it.
QColor Simulated(const QColor& color, Vision vision);
/// The least difference between the two in any of the four visions.
double LeastDeltaE(const QColor& first, const QColor& second);

/// `share` of `toward` in `from`, mixed in sRGB as paint on a screen is; opaque.
QColor Mixed(const QColor& from, const QColor& toward, double share);
/// `over` laid at its own alpha on the opaque `under`.
QColor Over(const QColor& under, const QColor& over);

} // namespace Tones
