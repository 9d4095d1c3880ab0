#pragma once

#include "Platform/Scene/FrameClock.h"

#include <QAnimationDriver>
#include <QTimer>
#include <QVariantAnimation>

/// Runs the frames. It drives Qt's animations too, so that they and the routines share one clock, real or virtual.
/// A frame draws nothing by itself: the window repaints only what the frame changed.
class FrameLoop : private QAnimationDriver {
public:
    static constexpr int kDefaultFrameRate = 60;

    FrameLoop();
    ~FrameLoop() override;

    /// From now on frames follow real time. Until then they pass only by Step.
    void RunInRealTime();
    void SetFrameRate(int framesPerSecond);

    /// Runs one frame of the set rate.
    void Step() { RunFrame(interval_); }

private:
    using Clock = std::chrono::steady_clock;

    qint64 elapsed() const override;
    void RunFrame(std::chrono::nanoseconds duration);
    void RunRealFrame();

    const std::chrono::nanoseconds origin_ = FrameClock::Now();
    std::chrono::nanoseconds interval_{};
    Clock::time_point lastFrame_;
    Clock::time_point nextFrame_;
    QTimer timer_;
    QVariantAnimation endless_;
};
