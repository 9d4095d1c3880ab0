/*
 * Checks over two runs that settings are answered at once from what the device has kept, while a
 * fetch brings newer ones.
 */
#include "Platform/Cloud/CloudFixture.h"

namespace {

TEST_F(CloudTest, RemoteSettingsAnswerAtOnceFromTheLastFetchElseTheDefault)
{
    server.settings = {{"OnlineHoursLimit", 12}, {"ShouldCheckOnlineHoursLimit", false}, {"greeting", "hi"}};
    Start();
    // A pointer, because Restart replaces the clients and the settings have to be taken from the
    // new ones.
    RemoteSettings* settings = &clients->Settings();
    EXPECT_EQ(settings->GetInt("OnlineHoursLimit", 24), 24) << "nothing fetched yet";
    ASSERT_TRUE(WaitUntil([&] { return settings->GetInt("OnlineHoursLimit", 24) == 12; }));
    EXPECT_FALSE(settings->GetBool("ShouldCheckOnlineHoursLimit", true));
    EXPECT_EQ(settings->GetString("greeting", "-"), "hi");
    EXPECT_EQ(settings->GetInt("greeting", 7), 7) << "another type counts as missing";
    EXPECT_EQ(settings->GetInt("levelLock", 3), 3);

    // Set before the restart, so the second run can't fetch yet. The default of 30 differs from
    // both the old 12 and the new 24, which shows where an answer comes from.
    server.relay.isRefusing = true;
    server.settings = {{"OnlineHoursLimit", 24}, {"levelLock", 5}};
    Restart();
    settings = &clients->Settings();
    EXPECT_EQ(settings->GetInt("OnlineHoursLimit", 30), 12) << "kept from the last run";
    server.relay.isRefusing = false;
    ASSERT_TRUE(WaitUntil([&] { return settings->GetInt("levelLock", 3) == 5; }));
    EXPECT_EQ(settings->GetInt("OnlineHoursLimit", 30), 24);
    // A fetch replaces the whole set, so the earlier false is gone and the default applies.
    EXPECT_TRUE(settings->GetBool("ShouldCheckOnlineHoursLimit", true)) << "the server dropped it";
}

} // namespace
