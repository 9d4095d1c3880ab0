#pragma once

#include "Platform/Cloud/CloudOptions.h"
#include "Platform/Cloud/DesktopNotifier.h"
#include "Platform/Window/Stage.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// Short enough that a test of a lost link ends soon.
constexpr CloudTimings kQuickTimings{
    .requestDeadline = 1500ms, .pingInterval = 1s, .silenceLimit = 4s, .firstRetry = 50ms, .lastRetry = 300ms};

struct SilentNotifier : DesktopNotifier {
    void Show(const QString&, const QString&) override {}
    void CloseShown() override {}
};

/// The stage of the device under test, if one runs: its frames step while a test waits.
inline Stage* runningStage = nullptr;

/// Lets the network and the frames go on for a moment.
inline void Pass(std::chrono::milliseconds duration = 5ms)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents();
    if (runningStage)
        runningStage->Frames().Step();
}

inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Pass();
    }
    return true;
}
