#pragma once

#include "Platform/Scene/FrameClock.h"

/// The motion of a scroll view along one axis: it follows the finger, glides on, and springs back from its ends.
class ScrollAxis {
public:
    /// How far the content has been scrolled; outside 0 to the range while it is stretched.
    double Offset() const { return offset_; }
    void SetRange(double range) { range_ = range > 0 ? range : 0; }
    void JumpTo(double offset);

    /// Stops the motion, and says whether it was brisk.
    bool Halt();
    void BeginDrag();
    void DragBy(double distance);
    void Fling(double velocity) { velocity_ = velocity; }
    /// Scrolls smoothly by `distance`, at most to an end.
    void Nudge(double distance);

    void Advance(Seconds duration);

private:
    double Clamped(double offset) const;

    double range_ = 0;
    double offset_ = 0;
    double velocity_ = 0;
    double nudge_ = 0;
    double dragOrigin_ = 0;
};
