/*
 * Runs a game in a puppet process and steers it by commands, on a virtual clock. Commands pass
 * through Exchange, which takes over the clock, log, warnings and effects from the answer and
 * turns reported defects into test failures. RunFrame steps every running device in the shared
 * list, and Advance and the waits are built on it. The stored profile can be touched only while
 * the game is stopped, so changes to it go before Start.
 */
#include "journeys/Driver/TestDevice.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <gtest/gtest.h>

#include <thread>

namespace {

/// Longer than any of the game's own delays, so that only real work is waited for at the real pace.
constexpr auto kFlatOut = 8s;
constexpr auto kRealPatience = 30s;
constexpr auto kRealFrame = 16ms;

std::vector<TestDevice*> devices;

} // namespace

TestDevice::TestDevice(DeviceSetup setup) : setup_(std::move(setup))
{
    if (setup_.dataFolder.isEmpty())
        setup_.dataFolder = scratch_.filePath("data");
    // Profile changes come before the start, as the game must not be running for them. The
    // caller's action runs second and can override what skipping the first launch has set.
    if (!setup_.isFirstLaunch)
        WithProfile([this](PlayerInfoController& profile) { SkipFirstLaunch(profile, setup_.theme); });
    if (setup_.profile)
        WithProfile(setup_.profile);
    Start();
    // Added only after Start: if that throws, no destructor runs to take the pointer out again.
    devices.push_back(this);
}

TestDevice::~TestDevice()
{
    std::erase(devices, this);
    Quit();
}

void TestDevice::Start()
{
    // Never the shipped address: a developer's own server may be listening there.
    const QString server = setup_.server.isEmpty() ? "ws://127.0.0.1:9" : setup_.server;
    // Needs the former game ended first, by Quit or Kill: the new process starts before the
    // assignment drops an old one, and both would want the same data folder.
    process_ = std::make_unique<PuppetProcess>(QStringList{"--data-dir", setup_.dataFolder, "--server", server} +
                                                   setup_.arguments,
                                               setup_.locale, setup_.timeZone);
    Exchange({{"now", setup_.now.toMSecsSinceEpoch()},
              {"seed", setup_.seed++}, // a restarted game doesn't draw the same numbers again
              {"pictures", PicturesFolder()},
              {"width", setup_.windowSize.width()},
              {"height", setup_.windowSize.height()},
              {"touch", setup_.usesTouch}});
}

void TestDevice::Quit()
{
    // Moved out first, so the device counts as not running whatever Finish finds. Nothing happens
    // if no game runs.
    if (const auto process = std::move(process_); process && !process->Finish())
        ADD_FAILURE() << "The game did not end in good order; its own output says why.";
}

void TestDevice::Kill()
{
    process_.reset();
}

void TestDevice::Restart()
{
    Quit();
    Start();
}

void TestDevice::WithProfile(const ProfileAction& action)
{
    // Leaves the game stopped; call Start to go on. A command sent before that throws.
    Quit();
    WithStoredProfile(setup_.dataFolder, action);
}

void TestDevice::SetDate(const QDateTime& now)
{
    setup_.now = now;
    Ask("date", {}, {}, now.toMSecsSinceEpoch());
}

void TestDevice::Resize(QSize windowSize)
{
    setup_.windowSize = windowSize;
    Ask("resize", {}, QPoint(windowSize.width(), windowSize.height()));
    RunFrame();
}

void TestDevice::LoadScene(const QString& name)
{
    Ask("load", name);
    RunFrame();
}

void TestDevice::OpenOnlineMatch(const QString& matchId)
{
    Ask("openMatch", matchId);
    RunFrame();
}

void TestDevice::WaitForAccount()
{
    WaitUntil("the account", [&] { return Log().join('\n').contains("User email updated successfully."); });
}

void TestDevice::MakeDirectoryRecord()
{
    WaitForAccount();
    Tap("editNameButton");
    WaitFor("UsernameEditScene");
    Tap("submitButton");
    WaitUntilGone("UsernameEditScene");
}

QImage TestDevice::Screenshot(const QString& name)
{
    const QString kept = QString(SCREENS_FOLDER "/%1.png").arg(name);
    // By way of a file of its own, since the same test may be running beside this one.
    const QString taken = scratch_.filePath("screen.png");
    if (!Ask("screenshot", taken).toBool())
        throw std::runtime_error("No screenshot could be taken for " + name.toStdString());
    QDir().mkpath(SCREENS_FOLDER);
    // QFile::copy does not overwrite, so an older picture has to go first. The returned image is
    // read from the device's own file, which a test running alongside does not replace.
    QFile::remove(kept);
    QFile(taken).copy(kept);
    return QImage(taken);
}

void TestDevice::SavePicture(const QImage& picture, const QString& name)
{
    QDir().mkpath(SCREENS_FOLDER);
    if (!picture.save(QString(SCREENS_FOLDER "/%1.png").arg(name)))
        throw std::runtime_error("The picture " + name.toStdString() + " could not be saved");
}

void TestDevice::Advance(std::chrono::milliseconds duration) const
{
    // RunFrame passes over a game that has ended, so without this check time would seem to pass
    // for it.
    RequireRunning();
    for (int frame = 0; frame < FramesIn(duration); ++frame)
        RunFrame();
}

void TestDevice::WaitUntil(const QString& what, const std::function<bool()>& condition)
{
    QDeadlineTimer deadline;
    for (int frame = 0; !condition(); ++frame) {
        // For the first 8 virtual seconds frames run without a pause, and the deadline is pushed
        // on each time, so the 30 real seconds begin only after that. From then on a frame is
        // preceded by a sleep of 16 ms, which gives real work time to finish.
        if (frame <= FramesIn(kFlatOut)) {
            deadline.setRemainingTime(kRealPatience);
        } else if (deadline.hasExpired() || testing::Test::HasFailure()) {
            // A test that has already failed gives up right after the flat-out frames instead of
            // waiting out the 30 seconds.
            Screenshot("gave-up-waiting");
            throw std::runtime_error(("Gave up waiting for " + what + ". The screen shows:\n" + Text()).toStdString());
        } else {
            std::this_thread::sleep_for(kRealFrame);
        }
        RunFrame();
    }
}

void TestDevice::WaitFor(const QString& name)
{
    WaitUntil(name, [&] { return IsVisible(name); });
}

void TestDevice::WaitUntilGone(const QString& name)
{
    WaitUntil(name + " to go", [&] { return !IsVisible(name); });
}

void TestDevice::WaitForText(const QString& text)
{
    WaitUntil('"' + text + '"', [&] { return Shows(text); });
}

void TestDevice::RunFrame()
{
    // All running games step together, so one can answer another while the test waits on just one
    // of them.
    for (TestDevice* device : devices)
        if (device->IsRunning())
            device->Ask("frame");
}

void TestDevice::RequireRunning() const
{
    // Or a game that quit by mistake would pass every check that something is gone.
    if (!IsRunning())
        throw std::runtime_error("The game is not running.");
}

TestDevice::Seen TestDevice::Look(const QString& name, QPointF at)
{
    const QJsonValue seen = Ask("look", name, at);
    const auto number = [&](const char* key, int index) { return seen[key][index].toDouble(); };
    return {.isVisible = seen["visible"].toBool(),
            .isReachable = seen["reachable"].toBool(),
            .texts = Strings(seen["texts"]),
            .point = {number("point", 0), number("point", 1)},
            .rect = {number("rect", 0), number("rect", 1), number("rect", 2), number("rect", 3)}};
}

TestDevice::BoardState TestDevice::Board()
{
    const QJsonValue answer = Ask("board");
    if (!answer.isObject())
        return {};
    const QJsonObject state = answer.toObject();
    return {.isShown = true,
            .screens = state["screens"].toInt(),
            .isThinking = state["thinking"].toBool(),
            .isAtRest = state["atRest"].toBool(),
            .awaitsLastMove = state["awaitsLastMove"].toBool(),
            .hasStopped = state["stopped"].toBool(),
            .mismatches = Strings(state["mismatches"]),
            .facing = state["facing"].toString(),
            .position = state["position"].toString(),
            .moves = Strings(state["moves"]),
            .pieces = Strings(state["pieces"]),
            .targets = Strings(state["targets"])};
}

TestDevice::Reach TestDevice::InReach()
{
    const QJsonValue answer = Ask("controls");
    Reach reach{.controls = {}, .scenes = Strings(answer["scenes"])};
    for (const QJsonValue control : answer["controls"].toArray())
        reach.controls.append({control["name"].toString(), {control["x"].toDouble(), control["y"].toDouble()}});
    return reach;
}

QString TestDevice::WaitUntilBoardAtRest()
{
    // Besides waiting, this fails the test on a mismatch or if the count of screens is not 1;
    // BoardMismatches hands the mismatches back unjudged.
    const BoardState state = AwaitRest();
    EXPECT_EQ(state.mismatches, QStringList()) << "at " << state.position.toStdString();
    EXPECT_EQ(state.screens, 1);
    return state.position;
}

QStringList TestDevice::BoardMismatches()
{
    return AwaitRest().mismatches;
}

TestDevice::BoardState TestDevice::AwaitRest()
{
    BoardState state;
    WaitUntil("the board is at rest", [&] {
        // Kept from the same look that met the condition, so the caller gets that state and not a
        // later one.
        state = Board();
        return state.isAtRest;
    });
    return state;
}

QJsonValue TestDevice::Ask(const char* action, const QString& text, QPointF point, qint64 number)
{
    return Exchange({{"do", action}, {"text", text}, {"x", point.x()}, {"y", point.y()}, {"number", number}});
}

QJsonValue TestDevice::Exchange(const QJsonObject& command)
{
    RequireRunning();
    const std::optional<QJsonObject> answer = process_->Ask(command);
    // No answer means that the app has ended. It is taken out of process_, so the device counts as
    // stopped; an orderly exit, as after the back key, gives a null result, and a faulty one
    // throws.
    if (!answer) {
        if (!std::exchange(process_, {})->Finish())
            throw std::runtime_error("The game crashed or refused to start; its own output says why.");
        return {};
    }
    // Carried into the next Start, so a restarted game goes on from the time this one had reached.
    setup_.now = QDateTime::fromMSecsSinceEpoch(answer->value("now").toInteger());
    log_ += Strings(answer->value("log"));
    warnings_ += Strings(answer->value("warnings"));
    effects_ += Strings(answer->value("effects"));
    for (const QString& defect : Strings(answer->value("defects")))
        ADD_FAILURE() << "Defect in the game: " << defect.toStdString();
    return answer->value("result");
}
