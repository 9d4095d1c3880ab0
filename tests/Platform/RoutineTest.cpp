/*
 * Checks when the routines of a component resume, and that they end with it. The first test notes
 * the frame number at each step of a nested routine; the others count steps, and a guard inside
 * the routine tells when it was unwound.
 */
#include "StageTest.h"

#include <QScopeGuard>

namespace {

using Routines = StageTest;

Routine Inner(QList<int>& frames)
{
    co_await Wait(500ms);
    frames << static_cast<int>(FrameClock::FrameNumber());
}

Routine Outer(QList<int>& frames)
{
    frames << static_cast<int>(FrameClock::FrameNumber());
    co_await NextFrame();
    frames << static_cast<int>(FrameClock::FrameNumber());
    co_await Inner(frames);
    frames << static_cast<int>(FrameClock::FrameNumber());
    co_await Wait(-1s);
    frames << static_cast<int>(FrameClock::FrameNumber());
}

TEST_F(Routines, StartAtOnceAndKeepTheirTimes)
{
    const int start = static_cast<int>(FrameClock::FrameNumber());
    QList<int> frames;
    const RoutineHandle handle = Make()->StartRoutine(Outer(frames));
    EXPECT_TRUE(handle.IsRunning());
    RunFrames(60);
    // The first step runs within StartRoutine and the next one frame later. Waiting 500 ms takes
    // 30 frames, at 60 a second, which makes 31; Outer goes on in the same frame in which Inner
    // ends. Even a negative wait gives up one frame, hence 32.
    EXPECT_EQ(frames, (QList<int>{start, start + 1, start + 31, start + 31, start + 32}));
    EXPECT_FALSE(handle.IsRunning());
}

struct Trace {
    int steps = 0;
    bool isUnwound = false;
    std::function<void()> onSecondStep;
};

Routine Count(Trace& trace)
{
    // The loop never ends, so the guard can only run when the suspended routine is destroyed from
    // outside.
    const QScopeGuard unwinding([&trace] { trace.isUnwound = true; });
    for (;;) {
        // The callback runs while the routine is executing, so an ending called here meets a
        // routine that isn't suspended.
        if (++trace.steps == 2 && trace.onSecondStep)
            trace.onSecondStep();
        co_await NextFrame();
    }
}

Routine AwaitCount(Trace& trace)
{
    // Puts a routine between the handle and the counter, so ending the outer one must unwind the
    // inner one too.
    co_await Count(trace);
}

TEST_F(Routines, EndWithTheirOwnerEvenWhenTheyAreTheOnesWhoEndIt)
{
    using Ending = void (*)(Probe*, const RoutineHandle&);
    const std::pair<const char*, Ending> endings[] = {
        {"stopped", [](Probe*, const RoutineHandle& handle) { handle.Stop(); }},
        {"all stopped", [](Probe* probe, const RoutineHandle&) { probe->StopAllRoutines(); }},
        {"deactivated", [](Probe* probe, const RoutineHandle&) { probe->SetActive(false); }},
        {"destroyed", [](Probe* probe, const RoutineHandle&) { Objects::Destroy(probe); }},
        {"deleted", [](Probe* probe, const RoutineHandle&) { delete probe; }},
    };
    for (const auto& ending : endings) {
        for (const bool isFromWithin : {false, true}) {
            SCOPED_TRACE(std::string(ending.first) + (isFromWithin ? " from within" : ""));
            Probe* probe = Make();
            Trace trace;
            const RoutineHandle handle = probe->StartRoutine(AwaitCount(trace));
            const auto end = [&] { ending.second(probe, handle); };

            if (isFromWithin)
                trace.onSecondStep = end;
            // Step 1 ran in StartRoutine and this frame makes step 2, during which an ending from
            // within takes place. Either way two steps are done, and the two frames that follow
            // would show any more.
            RunFrames(1);
            if (!isFromWithin)
                end();
            EXPECT_TRUE(trace.isUnwound);
            RunFrames(2);
            EXPECT_EQ(trace.steps, 2);
            // The handle must still answer when the probe itself has been deleted.
            EXPECT_FALSE(handle.IsRunning());
        }
    }
}

TEST_F(Routines, ADestroyedComponentStartsNone)
{
    Probe* probe = Make();
    Objects::Destroy(probe);
    Trace trace;
    probe->StartRoutine(Count(trace));
    // Not even the first step runs, though it would otherwise come at once.
    EXPECT_EQ(trace.steps, 0);
}

} // namespace
