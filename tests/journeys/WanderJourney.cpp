#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <iostream>
#include <map>
#include <random>
#include <thread>

namespace {

/// How many actions, and from which numbers: KREVELON_TAPS and KREVELON_SEED, or a short run for every build.
int FromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : fallback;
}

/// What the game may rightly log while its server comes and goes: lost links, and what could not be done meanwhile.
/// Anything else it warns of is a fault.
bool IsExpected(const QString& line)
{
    static const QRegularExpression kExpected(
        "^(No desktop bus, so a notification was not shown"
        "|The desktop did not show a notification"
        "|Not signed in, until the next attempt"
        // Likely the journeys own: they skip the username screen, which makes the record that this write changes.
        "|The push identifier could not be written to the player's record"
        "|.* failed: .*(closed|refused|lost|timed.out|did not answer in time|not connected|No connection|offline|"
        "Connection|connection).*"
        ")");
    return kExpected.match(line).hasMatch();
}

/// Wanders the whole game by taps, drags, the back key and typing, at random from a seed, while the game is quit,
/// killed and started again and the server goes down and comes back. No crash, hang, unexpected warning or screen
/// with nothing to tap is allowed on the way.
class Wander : public testing::Test {
protected:
    void SetUp() override
    {
        server.Start();
        game.emplace(DeviceSetup{.seed = static_cast<int>(seed), .server = server.Url().toString()});
        std::cout << "KREVELON_TAPS=" << actions << " KREVELON_SEED=" << seed << std::endl;
    }

    int Below(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }

    void Act()
    {
        // Mostly taps; now and then a drag, typing, or the back key, which quits; rarely a restart or the server.
        const int kind = Below(1000);
        if (kind < 2) {
            if (Below(2) == 0) {
                Note("restart");
                game->Restart();
            } else {
                Note("kill and start");
                game->Kill();
                game->Start();
            }
        } else if (kind < 5) {
            ToggleServer();
        } else if (kind < 10) {
            Note("back key");
            game->PressKey(Qt::Key_Escape);
        } else if (kind < 25) {
            static const QStringList kTexts{"a",         "Bob",        "zz9 plural z alpha", "  ",
                                            "Ünïcødé ♞", "0123456789", QString(300, 'w'),    "e2e4"};
            const QString& text = kTexts.at(Below(static_cast<int>(kTexts.size())));
            Note("type " + text.left(20));
            game->Type(text);
            if (Below(2) == 0)
                game->PressKey(Qt::Key_Return);
        } else {
            const TestDevice::Reach reach = AwaitSomethingToTap();
            const TestDevice::Control& control = reach.controls.at(Below(static_cast<int>(reach.controls.size())));
            if (kind < 60) {
                const QPointF wanted(Below(401) - 200, Below(801) - 400);
                if (canvas.isEmpty())
                    canvas = game->Rect({});
                const QPointF end(
                    std::clamp(control.point.x() + wanted.x(), canvas.left() + kEdge, canvas.right() - kEdge),
                    std::clamp(control.point.y() + wanted.y(), canvas.top() + kEdge, canvas.bottom() - kEdge));
                const QPointF offset = end - control.point;
                Note(QString("drag %1 by %2,%3").arg(control.name).arg(offset.x()).arg(offset.y()));
                game->PressAt(control.point);
                game->MoveBy(offset, std::chrono::milliseconds(Below(400)));
                game->Release();
            } else {
                Note("tap " + control.name + " in " + reach.scenes.join('>'));
                game->TapAt(control.point);
            }
        }
        // At once, at a finger's pace, or after a look at the screen.
        const int pace = Below(3);
        Wait(pace == 0 ? 0 : pace == 1 ? Below(200) : 200 + Below(800));
    }

    /// An action, after which a game that quit in good order, as the back key makes it, is started again. A crash
    /// throws on its own.
    void ActAndStartAfterAQuit()
    {
        try {
            Act();
        } catch (const std::runtime_error& error) {
            if (game->IsRunning() || std::string_view(error.what()) != "The game is not running.")
                throw;
        }
        if (!game->IsRunning()) {
            Note("start after a quit");
            game->Start();
        }
    }

    void ToggleServer()
    {
        if (isServerUp) {
            Note("server down");
            server.Kill();
        } else {
            Note("server up");
            server.Start();
        }
        isServerUp = !isServerUp;
    }

    /// A screen with nothing to tap for longer than the game's own delays and than its requests may wait for the
    /// server, one after another, is a dead end.
    TestDevice::Reach AwaitSomethingToTap()
    {
        TestDevice::Reach reach;
        QDeadlineTimer patience(QDeadlineTimer::Forever);
        for (int frame = 0; (reach = game->InReach()).controls.isEmpty(); ++frame) {
            if (frame == FramesIn(kFlatOut))
                patience.setRemainingTime(kNetworkPatience);
            if (patience.hasExpired())
                throw std::runtime_error("A dead end: nothing to tap. The screen shows:\n" +
                                         game->Text().toStdString());
            if (frame > FramesIn(kFlatOut))
                std::this_thread::sleep_for(16ms);
            game->Advance(16ms);
        }
        if (!reach.scenes.isEmpty())
            ++visits[reach.scenes.last()];
        return reach;
    }

    void Wait(int milliseconds) { game->Advance(std::chrono::milliseconds(milliseconds)); }

    void Note(const QString& what)
    {
        trace << what;
        if (trace.size() > kTraceLength)
            trace.removeFirst();
    }

    void CheckWarnings()
    {
        for (const QString& line : game->TakeWarnings())
            if (!IsExpected(line))
                ADD_FAILURE() << "Unexpected in the log: " << line.toStdString();
    }

    /// The test's failures so far, the game's defects among them.
    static int Failures()
    {
        return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    /// What led to a fault, and a fresh game to go on with, so that one run finds all that it can.
    void Report(int action)
    {
        ++faults;
        std::cout << "seed " << seed << ", action " << action << ", after:\n"
                  << trace.join('\n').toStdString() << std::endl;
        if (game->IsRunning()) {
            try {
                game->Screenshot(QString("wander-fault-%1").arg(faults));
            } catch (const std::exception&) {
            }
            game->Kill();
        }
        game->Start();
        trace.clear();
    }

    static constexpr int kTraceLength = 30;
    static constexpr int kMostFaults = 20;
    static constexpr auto kFlatOut = 8s;
    /// Three requests in a row, each failing at its deadline, and some.
    static constexpr auto kNetworkPatience = 45s;
    /// How near a drag comes to the window's edge, in design units, so that rounding keeps it inside.
    static constexpr qreal kEdge = 12;
    const int actions = FromEnvironment("KREVELON_TAPS", 1500);
    const unsigned seed = static_cast<unsigned>(FromEnvironment("KREVELON_SEED", 1));
    std::mt19937 random{seed};
    ServerProcess server;
    bool isServerUp = true;
    /// Made once the server is up, which it then finds at once.
    std::optional<TestDevice> game;
    QStringList trace;
    std::map<QString, int> visits;
    int faults = 0;
    /// The window's size in design units, which a drag stays within.
    QRectF canvas;
};

TEST_F(Wander, NoTapCrashesHangsWarnsOrLeadsNowhere)
{
    QElapsedTimer clock;
    clock.start();
    for (int action = 0; action < actions && faults < kMostFaults; ++action) {
        const int failuresBefore = Failures();
        try {
            ActAndStartAfterAQuit();
            CheckWarnings();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (Failures() > failuresBefore)
            Report(action);
        if (action % 5000 == 4999)
            std::cout << action + 1 << " actions in " << clock.elapsed() / 1000 << " s" << std::endl;
    }
    std::cout << actions << " actions in " << clock.elapsed() / 1000 << " s, " << faults << " faults; screens seen:";
    for (const auto& [scene, count] : visits)
        std::cout << ' ' << scene.toStdString() << '=' << count;
    std::cout << std::endl;
}

} // namespace
