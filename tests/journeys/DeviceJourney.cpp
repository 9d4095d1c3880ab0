/*
 * Tests the test driver itself and the shipped program. The device tests check that a TestDevice
 * has its own data, language, zone and virtual clock, that a wait on one drives the others too,
 * and that defects the game reports fail the running test. The last test starts the shipped
 * program directly and reads what it prints and how it exits.
 */
#include "journeys/Driver/TestDevice.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

namespace {

using testing::HasSubstr;

TEST(Devices, EachKeepsItsOwnDataThroughARestartAndAKill)
{
    TestDevice first;
    TestDevice second;
    const auto count = [](TestDevice& device) {
        device.LoadScene("ControlsScene");
        device.Tap("count");
        return device.Text("report");
    };
    EXPECT_EQ(count(first), "count 1");
    first.Restart();
    EXPECT_EQ(count(first), "count 2");
    // Ends the game with no chance to save on the way out, so the 3 further down proves that the 2
    // was already stored by then.
    first.Kill();
    EXPECT_EQ(count(second), "count 1");
    first.Start();
    EXPECT_EQ(count(first), "count 3");
}

TEST(Devices, HaveTheGivenLanguageAndDateAndAClockThatRunsOnVirtualTime)
{
    // In this zone format a positive number lies west of UTC: 02:59:58 minus three hours is
    // 23:59:58 on the day before. The two seconds below cross midnight, and the restart carries
    // the clock on.
    TestDevice device(
        {.locale = "pt_BR", .timeZone = "<-03>3", .now = QDateTime(QDate(2025, 1, 1), QTime(2, 59, 58), Qt::UTC)});
    device.LoadScene("ControlsScene");
    device.Tap("describe");
    EXPECT_EQ(device.Text("report"), "pt 2024-12-31 23:59");

    device.Advance(2s);
    device.Restart();
    device.LoadScene("ControlsScene");
    device.Tap("describe");
    device.SetDate(QDateTime(QDate(2028, 2, 29), QTime(15, 0), Qt::UTC));
    device.Tap("describe");
    EXPECT_EQ(device.Text("report"), "pt 2025-01-01 00:00, pt 2028-02-29 12:00");
}

TEST(Devices, WaitingOnOneLetsRealWorkFinishOnAnother)
{
    TestDevice worker;
    TestDevice watcher;
    worker.LoadScene("ControlsScene");
    worker.Tap("work");
    // Each frame of the wait goes to both games; if it went to the watcher alone, the worker would
    // get no frame in which to show its result.
    watcher.WaitUntil("the other's work", [&] { return worker.Shows("work done"); });
}

TEST(Devices, OpenWebLinksOnly)
{
    TestDevice device;
    device.LoadScene("ControlsScene");
    device.Tap("support");
    EXPECT_EQ(device.TakeEffects(), (QStringList{"link https://example.org/krevelon/support/en", "haptic success"}));
}

TEST(Devices, AMistakeInASceneFailsTheJourney)
{
    TestDevice device;
    device.LoadScene("BrokenScene");
    // Passes only if the statement raises exactly one non-fatal failure holding this text; such
    // failures come from the defects listed in the game's answer.
    EXPECT_NONFATAL_FAILURE(device.Tap("state"), "Unknown animation state \"Broken_Dance\"");
    EXPECT_NONFATAL_FAILURE(device.Tap("picture"), "Missing picture \"nowhere\"");
    EXPECT_NONFATAL_FAILURE(device.Tap("sound"), "Missing sound \"nothing\"");
    EXPECT_NONFATAL_FAILURE(device.Tap("script"), "NoSuchHandler");
    EXPECT_NONFATAL_FAILURE(device.LoadScene("UntranslatedScene"), "Missing text \"Default_Guest\"");
    EXPECT_NONFATAL_FAILURE(device.LoadScene("AbsentScene"), "There is no scene \"AbsentScene\"");
}

TEST(CommandLine, TheShippedProgramSaysWhyItDoesNotStart)
{
    // Stays alive through the loop, since a later row needs its data folder to be in use.
    const TestDevice running;
    const struct {
        QStringList arguments;
        bool hasDisplay; ///< then the game waits with its window open
        int status;
        const char* says;
    } cases[] = {
        {{"--help"}, false, 0, "Usage: krevelon"},
        {{"--version"}, false, 0, "Krevelon 1.0.0"},
        {{"--fast"}, false, 2, "Unknown option 'fast'.\n\nUsage: krevelon"},
        {{"--data-dir"}, false, 2, "Missing value after '--data-dir'"},
        {{"folder"}, false, 2, "Unexpected argument 'folder'"},
        {{"--scene", "Menu"}, false, 2, "'--scene' takes ComputerGameplay, LevelsBasic or OnlineMenu."},
        {{}, false, 1, "xvfb-run -a krevelon where it is installed, or xvfb-run -a ./run in its source folder"},
        {{"--data-dir", running.DataFolder()}, true, 1, "is in use by another copy"},
        {{"--data-dir", running.DataFolder() + "/device-id"}, true, 1, "can't be used"},
    };
    for (const auto& [arguments, hasDisplay, status, says] : cases) {
        SCOPED_TRACE(says);
        QProcess game;
        // Replaces the whole environment, so nothing set on the machine gets in; an empty DISPLAY
        // leaves no screen to open a window on.
        game.setEnvironment({"LANG=C.UTF-8", hasDisplay ? "QT_QPA_PLATFORM=offscreen" : "DISPLAY="});
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(GAME_PROGRAM, arguments);
        if (hasDisplay) {
            // Said in a window too, which stays until the player closes it.
            QString said;
            // The words may arrive in pieces, so the output is gathered until they are complete;
            // the wait returns false on a time-out or when the program ends.
            while (!said.contains(says) && game.waitForReadyRead(90'000))
                said += QString::fromUtf8(game.readAll());
            EXPECT_THAT(said.toStdString(), HasSubstr(says));
            EXPECT_FALSE(game.waitForFinished(500));
            game.kill();
            game.waitForFinished();
            continue;
        }
        ASSERT_TRUE(game.waitForFinished(90'000));
        EXPECT_EQ(game.exitCode(), status);
        EXPECT_THAT(game.readAll().toStdString(), HasSubstr(says));
    }
}

} // namespace
