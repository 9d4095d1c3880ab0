/*
 * Checks the faulty link that other tests can put between a client and the server, by comparing
 * what a client behind it experiences with what the server stored or how many connections the link
 * counted. It covers a single armed cut, a link severed and restored, and random cuts repeated
 * from one seed.
 */
#include "Support/FaultyLink.h"
#include "Records.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include <gtest/gtest.h>

#include <bit>

using namespace std::chrono_literals;

namespace {

// One place to cut a write, and whether the server should have stored the write all the same.
struct CutCase {
    const char* name;
    FaultyLink::Cut where;
    bool isApplied;
};

} // namespace

TEST(FaultyLink, CutsAWriteBeforeItsRequestOrAfterItsAnswerAndLetsTheNextConnectionThrough)
{
    ServerProcess server;
    server.Start();
    FaultyLink link(server.Url());
    // The witness connects to the server directly, so no cut touches it and it can tell what was
    // really stored.
    TestClient witness(server.Url());
    witness.SignUp("witness");

    const CutCase cases[] = {
        {"before the request", FaultyLink::Cut::BeforeRequest, false},
        {"after the answer", FaultyLink::Cut::AfterAnswer, true},
    };
    for (const auto& [name, where, isApplied] : cases) {
        SCOPED_TRACE(name);
        // Each case needs its own client, because the cut ends the connection.
        TestClient game(link.Url());
        game.SignUp("game");
        const std::string path = "players/" + game.Uid();
        link.CutNext(where);
        EXPECT_TRUE(Accepted(game.Get(path))) << "a read is no write, and passes";
        EXPECT_TRUE(link.IsArmed());
        EXPECT_EQ(
            game.Await(game.Send({{"op", "db.set"}, {"path", path}, {"value", Records::Player(game.Uid(), "G")}}), 1s),
            nullptr)
            << "no answer comes";
        EXPECT_FALSE(game.IsConnected());
        EXPECT_FALSE(link.IsArmed());
        EXPECT_EQ(link.Cuts(where), 1);
        // An object is there only if the write arrived; an answer without a value falls back to
        // null and counts as not applied.
        EXPECT_EQ(witness.Get(path).value("value", Dictionary()).is_object(), isApplied);
    }
    // One connection for each of the two cases; the witness went round the link.
    EXPECT_EQ(link.Connections(), 2);
}

TEST(FaultyLink, ASeveredLinkRefusesEveryConnectionUntilItIsRestored)
{
    ServerProcess server;
    server.Start();
    FaultyLink link(server.Url());
    TestClient before(link.Url());
    before.SignUp("before");

    link.Sever();
    before.Pump(200ms);
    EXPECT_FALSE(before.IsConnected());
    TestClient during(link.Url());
    EXPECT_EQ(during.Await(during.Send({{"op", "settings.get"}}), 1s), nullptr);

    link.Restore();
    TestClient after(link.Url());
    EXPECT_TRUE(Accepted(after.Ask({{"op", "settings.get"}})));
    EXPECT_EQ(link.Connections(), 2) << "the severed one never reached the server";
}

TEST(FaultyLink, ASeededScheduleCutsTheSameWritesEachTime)
{
    ServerProcess server;
    server.Start();
    std::vector<int> cuts;
    for (int run = 0; run < 2; ++run) {
        FaultyLink link(server.Url());
        // Both runs use the same seed and the same chance of one half, so their cuts must match.
        link.CutAtRandom(7, 0.5);
        int lost = 0;
        for (int write = 0; write < 8; ++write) {
            TestClient game(link.Url());
            game.SignUp("seeded");
            const int id = game.Send(
                {{"op", "db.set"}, {"path", "players/" + game.Uid()}, {"value", Records::Player(game.Uid(), "S")}});
            // Write n sets bit n when its answer stays away: losing writes 0 and 3 gives 1 + 8 =
            // 9, so one number records which were lost.
            lost += game.Await(id, 500ms) == nullptr ? 1 << write : 0;
        }
        cuts.push_back(lost);
        EXPECT_EQ(std::popcount(static_cast<unsigned>(lost)),
                  link.Cuts(FaultyLink::Cut::BeforeRequest) + link.Cuts(FaultyLink::Cut::AfterAnswer));
    }
    EXPECT_EQ(cuts[0], cuts[1]);
    // Neither no loss nor all eight lost (255) would show that the schedule chooses among the
    // writes.
    EXPECT_NE(cuts[0], 0);
    EXPECT_NE(cuts[0], (1 << 8) - 1);
}
