#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// Skipping a level takes a rewarded video, which needs the internet; watched to its end, the next level is the
/// current one and the skipped one keeps no count. The basic levels skip the same way.
TEST(LevelSkip, AWatchedVideoSkipsToTheNextLevelAndTheNextBasicLevel)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.server = server.Url().toString()});
    device.WaitForAccount();

    device.LoadScene("LevelsScene");
    device.WaitForText("Level 1");
    device.Tap("skipButton");
    device.Tap("alert/okButton");
    device.WaitFor("videoSheet");
    device.Advance(6s);
    device.WaitUntilGone("videoSheet");
    device.WaitForText("Level 2");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelId(), 1);
        EXPECT_EQ(profile.GetLevelOnline()->levelId, 1);
        EXPECT_EQ(profile.GetLevelMoves(0), 0) << "a skipped level keeps no count";
    });

    device.Start();
    device.WaitUntil("the link", [&] { return device.Log().join('\n').contains("Connected to"); });
    device.LoadScene("LevelsBasicScene");
    device.WaitForText("Level 1");
    device.Tap("skipButton");
    device.Tap("alertPanel/okButton");
    device.WaitFor("videoSheet");
    device.Advance(6s);
    device.WaitUntilGone("videoSheet");
    device.WaitForText("Level 2");
}

/// A level from the editor goes to the online list, unless it is short (accepted, not stored), a shipped level's
/// position, or the device is offline.
TEST(LevelSubmission, OnlyANewLevelOfThreeMovesOrMoreIsStoredAndEachIsAnsweredOnce)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.server = server.Url().toString()});
    device.WaitForAccount();
    device.LoadScene("LevelUploadSamplerScene");
    device.Tap("short");
    device.WaitForText("submitted · 0 stored");
    device.Tap("new");
    device.WaitForText("submitted, submitted · 1 stored");
    device.Tap("new");
    device.WaitForText("submitted, submitted, submitted · 2 stored");
    device.Tap("shipped");
    device.WaitForText("submitted, submitted, submitted, refused · 2 stored");

    server.Kill();
    device.WaitUntil("the link gone", [&] { return device.Log().join('\n').contains("No link to the server"); });
    device.Tap("new");
    device.WaitUntil("the answer", [&] { return device.Text("report").contains("refused, refused"); });
}

} // namespace
