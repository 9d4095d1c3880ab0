/*
 * Runs the game against a real server process to check that a new device gets one account and
 * signs in to the same one after a restart. Progress is followed through the game's log, and the
 * account's id is read from the stored profile. The log runs on across the restart, so its length
 * is noted beforehand to tell the second run's lines from the first's.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// The log since `from` lines, as one text.
QString LogSince(const TestDevice& device, qsizetype from)
{
    // A start of 0 gives the whole log, and a start equal to the log's size gives an empty text
    // until new lines come.
    return device.Log().mid(from).join('\n');
}

} // namespace

TEST(SignIn, ANewDeviceSignsInOnARealServerAndAfterARestartAsTheSameAccount)
{
    // Declared before the device, so it is destroyed after it and the game does not lose its
    // server while it runs.
    ServerProcess server;
    server.Start();
    TestDevice device({.server = server.Url().toString()});
    device.WaitFor("MenuScene");
    device.WaitUntil("the new account's e-mail to move",
                     [&] { return LogSince(device, 0).contains("User email updated successfully."); });
    // Exactly one, so that a repeated attempt that made a second account would fail here.
    EXPECT_EQ(LogSince(device, 0).count("User created in successfully"), 1);

    QString uid;
    device.WithProfile([&](PlayerInfoController& profile) {
        uid = profile.GetUserAuthId();
        EXPECT_TRUE(profile.GetUserIdFlag());
        EXPECT_TRUE(profile.GetPassFlag());
    });
    // Ends the test without an id, because the checks after the restart compare with it.
    ASSERT_FALSE(uid.isEmpty());

    const qsizetype firstRun = device.Log().size();
    device.Restart();
    device.WaitFor("MenuScene");
    device.WaitUntil("the second sign-in",
                     [&] { return LogSince(device, firstRun).contains("signed in successfully"); });
    const QString second = LogSince(device, firstRun);
    EXPECT_TRUE(second.contains("(" + uid + ")")) << second.toStdString();
    // Signing in is not enough: the second run must neither make an account nor report a failure
    // on the way.
    EXPECT_FALSE(second.contains("created")) << second.toStdString();
    EXPECT_FALSE(second.contains("failed")) << second.toStdString();
    device.Screenshot("signed-in-again");
    device.WithProfile([&](PlayerInfoController& profile) { EXPECT_EQ(profile.GetUserAuthId(), uid); });
}
