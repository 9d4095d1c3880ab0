/*
 * Moves an offset by drag, fling or nudge, and eases it back whenever it lies beyond 0 or the
 * range. Advance does the timed part once per step, from the velocity and the nudge still to go,
 * which Halt clears.
 */
#include "Platform/Controls/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace {

// Rates of decay, for each second.
constexpr double kGlideFriction = 2.8;
constexpr double kStretchFriction = 40;
constexpr double kSettleRate = 16;

/// The share of a drag that the content follows beyond an end.
constexpr double kStretch = 0.35;
constexpr double kRestingSpeed = 20;
constexpr double kBriskSpeed = 250;
constexpr double kRestingDistance = 0.5;

} // namespace

void ScrollAxis::JumpTo(double offset)
{
    Halt();
    offset_ = Clamped(offset);
}

bool ScrollAxis::Halt()
{
    const bool wasBrisk = std::abs(velocity_) > kBriskSpeed;
    velocity_ = nudge_ = 0;
    return wasBrisk;
}

void ScrollAxis::BeginDrag()
{
    // Undoes the damping of DragBy, so that catching stretched content doesn't make it jump: an
    // offset of -35 gives an origin of -100, and a drag by 0 yields -35 again.
    dragOrigin_ = Clamped(offset_) + (offset_ - Clamped(offset_)) / kStretch;
}

void ScrollAxis::DragBy(double distance)
{
    const double wanted = dragOrigin_ + distance;
    offset_ = std::lerp(Clamped(wanted), wanted, kStretch);
}

void ScrollAxis::Nudge(double distance)
{
    velocity_ = 0;
    // Adds to what is still to go and stops at the end: at 900 of 1000, a nudge by 300 leaves 100.
    nudge_ = Clamped(offset_ + nudge_ + distance) - Clamped(offset_);
}

void ScrollAxis::Advance(Seconds duration)
{
    // Exponential decay makes the motion nearly independent of the step's length.
    const auto left = [&](double rate) { return std::exp(-rate * duration.count()); };
    const auto settled = [&](double distance) {
        // The last half unit is taken whole, or the approach would never end.
        return std::abs(distance) < kRestingDistance ? distance : distance * (1 - left(kSettleRate));
    };

    const double nudged = settled(nudge_);
    nudge_ -= nudged;
    offset_ += nudged + velocity_ * duration.count();

    const double stretch = offset_ - Clamped(offset_);
    offset_ -= settled(stretch);
    velocity_ *= left(stretch == 0 ? kGlideFriction : kStretchFriction);
    if (std::abs(velocity_) < kRestingSpeed)
        velocity_ = 0;
}

double ScrollAxis::Clamped(double offset) const
{
    return std::clamp(offset, 0.0, range_);
}
