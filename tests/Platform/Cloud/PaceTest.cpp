#include "Platform/Cloud/CloudFixture.h"

#include <QElapsedTimer>

// The server takes a burst of 200 requests from one link and 100 a second after it; a start-up of the game asks for
// far more at once.
TEST_F(CloudTest, AStartUpOfHundredsOfRequestsKeepsWithinTheServersRateAndIsAnsweredInOrder)
{
    timings.requestDeadline = 20s;
    Start();
    SignIn();
    QElapsedTimer clock;
    std::vector<qint64> arrivals;
    server.intercept = [&](ScriptedServer::Client&, const Dictionary& request) {
        if (request["op"] == "db.get")
            arrivals.push_back(clock.elapsed());
        return false;
    };

    constexpr int kRequests = 450;
    std::vector<int> answered;
    clock.start();
    for (int i = 0; i < kRequests; ++i)
        Root()
            .Child("players/p" + std::to_string(i))
            .GetValue([&answered, i](const Completion& done, const DataSnapshot&) {
                if (done.Succeeded())
                    answered.push_back(i);
            });
    ASSERT_TRUE(WaitUntil([&] { return answered.size() == kRequests; }, 15s)) << answered.size() << " answered";
    EXPECT_TRUE(std::ranges::is_sorted(answered));

    // The server's own count, over the times at which they came.
    double tokens = 200;
    qint64 last = 0;
    int refused = 0;
    for (const qint64 at : arrivals) {
        tokens = std::min(200.0, tokens + static_cast<double>(at - last) / 1000 * 100);
        last = at;
        if (tokens < 1)
            ++refused;
        else
            tokens -= 1;
    }
    EXPECT_EQ(refused, 0);
    EXPECT_LT(clock.elapsed(), 6000) << "paced, not held back for long";
}
