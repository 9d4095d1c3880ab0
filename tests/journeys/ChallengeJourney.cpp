#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// The daily period of the devices' day, a Wednesday.
constexpr auto kToday = "12032025";
constexpr auto kError = "Something went wrong. Try again later.";
constexpr auto kNoScores = "Nobody has solved it yet. Be the first!";
constexpr auto kScreen = "ChallengeLeaderboardScene";
/// As long as a name may be, in the widest letter.
constexpr auto kLongName = "WWWWWWWWWWWWWWWWWW";

/// A player who solved today's daily challenge in that many moves, on this device.
DeviceSetup Solver(const QString& server, const QString& name, int moves, int theme = 0)
{
    return {.server = server, .theme = theme, .profile = [=](PlayerInfoController& profile) {
                profile.SetUsername(name);
                profile.Daily().SetBestMoves(kToday, moves, true);
            }};
}

void WaitForAccount(TestDevice& device)
{
    device.WaitForAccount();
}

/// Until the server holds the player's record of today; sent first, as the play screen does after a solve.
void AwaitRecord(TestDevice& device, const char* how)
{
    device.LoadScene("ScoreSamplerScene");
    device.Tap(how);
    device.WaitForText("on the board");
}

/// Once the screen's fade and its buttons' have ended.
QImage SettledScreenshot(TestDevice& device, const QString& name)
{
    device.Advance(500ms);
    return device.Screenshot(name);
}

/// A row's place, name and score, one to a line.
QString Row(TestDevice& device, const QString& name)
{
    return device.Text(kScreen + QString("/") + name);
}

TEST(ChallengeLeaderboard, TwoDevicesSeeBothScoresInOrderWithTheirOwnPlacePinned)
{
    ServerProcess server;
    server.Start();
    const QString url = server.Url().toString();
    TestDevice ana(Solver(url, "Ana", 9));
    TestDevice bruno(Solver(url, kLongName, 5, 1));
    WaitForAccount(bruno);
    AwaitRecord(bruno, "send");

    // Ana's score never reached the server, as when she solved offline: her board sends it again.
    WaitForAccount(ana);
    ana.LoadScene(kScreen);
    ana.WaitUntil("both rows", [&] { return ana.IsVisible(kScreen + QString("/score2")); });
    ana.Tap("backButton");
    ana.WaitUntilGone(kScreen);
    AwaitRecord(ana, "check");

    for (TestDevice* device : {&ana, &bruno}) {
        device->LoadScene(kScreen);
        device->WaitUntil("both rows", [&] { return device->IsVisible(kScreen + QString("/score2")); });
        EXPECT_EQ(Row(*device, "score1"), QString("1\nWW\n") + kLongName + "\n5");
        EXPECT_EQ(Row(*device, "score2"), "2\nAA\nAna\n9");
        EXPECT_FALSE(device->IsVisible(kScreen + QString("/score3")));
        EXPECT_FALSE(device->Shows(kError));
        EXPECT_TRUE(device->CanTap("prevButton"));
        EXPECT_FALSE(device->CanTap("nextButton"));
    }
    EXPECT_EQ(Row(ana, "playerScore"), "2\nAA\nAna\n9");
    EXPECT_EQ(Row(bruno, "playerScore"), QString("1\nWW\n") + kLongName + "\n5");
    SettledScreenshot(ana, "leaderboard-0");
    SettledScreenshot(bruno, "leaderboard-1");

    // Yesterday nobody played.
    bruno.Tap("prevButton");
    bruno.WaitForText(kNoScores);
    EXPECT_TRUE(bruno.Shows("March 11, 2025"));
    EXPECT_EQ(Row(bruno, "playerScore"), QString("X\nWW\n") + kLongName + "\n-");
    EXPECT_FALSE(bruno.IsVisible(kScreen + QString("/score1")));
    SettledScreenshot(bruno, "leaderboard-empty-1");
    bruno.Tap("nextButton");
    bruno.WaitUntil("today's rows again", [&] { return bruno.IsVisible(kScreen + QString("/score2")); });
    EXPECT_TRUE(bruno.Shows("March 12, 2025"));
}

TEST(ChallengeLeaderboard, WithoutAServerItSaysSoAndStillStepsBackTwoDaysAtMost)
{
    TestDevice device({.locale = "fr_FR", .profile = [](PlayerInfoController& profile) {
                           profile.SetUsername("Zoë");
                           profile.Daily().SetBestMoves(kToday, 4, true);
                       }});
    const QString error = "Un problème est survenu. Réessaie plus tard.";
    device.LoadScene(kScreen);
    device.WaitForText(error);
    EXPECT_EQ(Row(device, "playerScore"), "X\nZË\nZoë\n4");
    EXPECT_TRUE(device.Shows("12 mars 2025"));
    EXPECT_FALSE(device.CanTap("nextButton"));
    SettledScreenshot(device, "leaderboard-offline-0");

    for (const char* day : {"11 mars 2025", "10 mars 2025"}) {
        device.Tap("prevButton");
        device.WaitUntil(day, [&] { return device.Shows(day) && device.Shows(error); });
        EXPECT_EQ(Row(device, "playerScore"), "X\nZË\nZoë\n-") << "nothing kept for " << day;
    }
    device.WaitUntil("the next button", [&] { return device.CanTap("nextButton"); });
    EXPECT_FALSE(device.CanTap("prevButton"));
    device.Resize({768, 1024});
    SettledScreenshot(device, "leaderboard-wide-0");

    device.Tap("backButton");
    device.WaitUntilGone(kScreen);

    // The weekly board goes by weeks, from Monday to Sunday.
    device.LoadScene("ScoreSamplerScene");
    device.Tap("weekly");
    device.LoadScene(kScreen);
    device.WaitForText("Défi de la semaine");
    device.WaitUntil("this week", [&] { return device.Shows("10 mars 2025 - 16 mars 2025") && device.Shows(error); });
    EXPECT_EQ(Row(device, "playerScore"), "X\nZË\nZoë\n-") << "the daily best is not the week's";
    device.Tap("prevButton");
    device.WaitUntil("the week before", [&] { return device.Shows("3 mars 2025 - 9 mars 2025"); });
}

} // namespace
