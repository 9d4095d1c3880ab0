/*
 * Turns gestures into commands for the game's process, sent through Ask, and runs frames so that
 * the game can act on them. Gestures on a named control take their point from WaitUntilAtRest, or
 * in TapAtOnce from a single Look. A press lasts until Release, so a gesture in parts goes Press,
 * MoveBy, Release.
 */
#include "journeys/Driver/TestDevice.h"

// Each gesture takes at least a frame, as a player's does.

void TestDevice::Tap(const QString& name, QPointF at)
{
    Ask("press", {}, WaitUntilAtRest(name, at, true));
    RunFrame();
    Release();
}

void TestDevice::TapAtOnce(const QString& name, QPointF at)
{
    if (const Seen seen = Look(name, at); seen.isVisible) {
        Ask("press", {}, seen.point);
        Release();
    }
}

void TestDevice::TapAt(QPointF point)
{
    Ask("press", {}, point);
    RunFrame();
    Release();
}

void TestDevice::PressAt(QPointF point)
{
    Ask("press", {}, point);
    RunFrame();
}

void TestDevice::Press(const QString& name, QPointF at)
{
    Ask("press", {}, WaitUntilAtRest(name, at, true));
    RunFrame();
}

void TestDevice::MoveBy(QPointF offset, std::chrono::milliseconds duration)
{
    // 200ms gives 12 steps at 60 frames a second, each a twelfth of the offset; a zero duration
    // still gets one step, so nothing divides by zero.
    const int steps = std::max(1, FramesIn(duration));
    for (int step = 0; step < steps; ++step) {
        Ask("move", {}, offset / steps);
        RunFrame();
    }
}

void TestDevice::Release()
{
    Ask("release");
    RunFrame();
}

void TestDevice::Drag(const QString& name, QPointF offset)
{
    Press(name);
    MoveBy(offset, 200ms);
    Advance(150ms);
    Release();
}

void TestDevice::TurnWheel(const QString& name, int notchesDown)
{
    Ask("wheel", {}, WaitUntilAtRest(name, kMiddle, false), notchesDown);
    RunFrame();
}

void TestDevice::Type(const QString& text)
{
    Ask("type", text);
    RunFrame();
}

void TestDevice::PressKey(Qt::Key key)
{
    Ask("key", {}, {}, key);
    RunFrame();
}

QPointF TestDevice::WaitUntilAtRest(const QString& name, QPointF at, bool mustBeReachable)
{
    Seen seen;
    WaitUntil(name + (mustBeReachable ? " to be within reach" : " to come to rest"), [&] {
        // The first look is compared with an empty rectangle, so a control with any size needs two
        // equal looks in a row.
        const Seen before = std::exchange(seen, Look(name, at));
        return seen.isVisible && seen.rect == before.rect && (seen.isReachable || !mustBeReachable);
    });
    return seen.point;
}
