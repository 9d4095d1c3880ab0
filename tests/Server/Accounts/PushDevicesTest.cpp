/*
 * Registers push devices and checks their secrets against the in-memory store. The helpers start
 * an operation and run the main queue until its answer comes, so each test reads as plain calls.
 * Taking the shared data down shows how an outage is told apart from a wrong secret.
 */
#include "Server/Accounts/PushDevices.h"

#include "MainQueue.h"
#include "MemoryStore.h"

#include <gtest/gtest.h>

namespace {

class PushDevicesTest : public testing::Test {
protected:
    PushDevice Register()
    {
        const auto device = main.Await<std::optional<PushDevice>>([&](auto answer) { devices.Register(answer); });
        // GoogleTest's fatal assertions need a function that returns void, so a missing device
        // ends the test with an exception.
        if (!device)
            throw std::runtime_error("no device was registered");
        return *device;
    }
    PushDevices::Check Verify(const std::string& device, const std::string& secret)
    {
        return main.Await<PushDevices::Check>([&](auto answer) { devices.Verify(device, secret, answer); });
    }

    MainQueue main;
    std::shared_ptr<MemoryData> data = std::make_shared<MemoryData>();
    StoreThread store{MemoryStore::Opener(data), main.Poster()};
    PushDevices devices{store};
};

} // namespace

TEST_F(PushDevicesTest, ReceivesOnlyWithTheSecretOfItsOwnDevice)
{
    const PushDevice one = Register();
    const PushDevice two = Register();
    EXPECT_EQ(one.id.size(), PushDevices::kIdLength);
    EXPECT_EQ(one.secret.size(), 43U);
    EXPECT_NE(one.id, two.id);
    EXPECT_NE(one.secret, two.secret);
    // What is stored under the device is not the secret itself.
    EXPECT_NE(data->devices.at(one.id), one.secret);

    EXPECT_EQ(Verify(one.id, one.secret), PushDevices::Check::Accepted);
    EXPECT_EQ(Verify(two.id, two.secret), PushDevices::Check::Accepted);
    EXPECT_EQ(Verify(one.id, two.secret), PushDevices::Check::Refused);
    EXPECT_EQ(Verify(one.id, one.secret.substr(1)), PushDevices::Check::Refused);
    EXPECT_EQ(Verify(one.id, ""), PushDevices::Check::Refused);
    // An unknown device gets the same answer as a wrong secret.
    EXPECT_EQ(Verify("unknown", one.secret), PushDevices::Check::Refused);
}

TEST_F(PushDevicesTest, SaysUnavailableWhileTheStoreIsDown)
{
    const PushDevice one = Register();
    data->down = true;
    EXPECT_EQ(Verify(one.id, one.secret), PushDevices::Check::Unavailable);
    // A failed registration has no reason attached: it answers with an empty optional.
    EXPECT_FALSE(main.Await<std::optional<PushDevice>>([&](auto answer) { devices.Register(answer); }));
}
