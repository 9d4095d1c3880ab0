/*
 * Checks the service through real connections, with each test run once on SQLite and once on
 * PostgreSQL. Clients write, listen, query and race on a server that the fixture starts afresh for
 * each test, and the checks look only at answers and events that reach them. Between them the
 * tests cover the order of events, reads behind writes, refusals, a single winner among racing
 * joiners, writes kept across a kill, repeated writes and malformed input.
 */
#include "Records.h"
#include "ServiceFixture.h"

#include "Wire/Tree.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

INSTANTIATE_TEST_SUITE_P(On, Service, ::testing::Values(Database::SQLite, Database::PostgreSQL), Databases::NameOf);

} // namespace

TEST_P(Service, AWriteIsReadBackAndHeardByItsListenersInOrder)
{
    auto ana = SignedIn("ana");
    auto bea = SignedIn("bea");
    const std::string match = "multiplayer/private/" + bea->Uid() + "/m1";
    ASSERT_TRUE(Accepted(ana->Set(match, Records::PrivateMatch(ana->Uid(), bea->Uid()))));

    // The answer to a listen carries the present value, so the first move is checked here and the
    // events below begin with the second.
    const Dictionary listening = bea->Ask({{"op", "db.listen"}, {"path", match + "/currentMove"}, {"tag", "move"}});
    ASSERT_TRUE(Accepted(listening));
    EXPECT_EQ(listening["value"]["move"], "e2 e4");
    EXPECT_TRUE(listening["value"]["timestamp"].is_number_integer()) << "the server's clock fills the time";

    // Each update is answered before the next is sent, from two different clients, so there is
    // just one right order for the events.
    ASSERT_TRUE(Accepted(bea->Update(match + "/currentMove", Records::Move("e7 e5", 0))));
    ASSERT_TRUE(Accepted(ana->Update(match + "/currentMove", Records::Move("g1 f3", 1))));
    for (const char* expected : {"e7 e5", "g1 f3"}) {
        const auto event = bea->NextEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ((*event)["tag"], "move");
        EXPECT_EQ((*event)["value"]["move"], expected);
    }
    EXPECT_EQ(ana->Get(match + "/currentMove/move")["value"], "g1 f3");
}

// A read that the server answers at once while a write is on its way to the database would overtake it.
TEST_P(Service, AReadOrQuerySentBehindAWriteSeesIt)
{
    auto ana = SignedIn("ana");
    const std::string path = "players/" + ana->Uid();
    for (int round = 0; round < 20; ++round) {
        // The name changes every round so that a stale answer shows: in round 5 an overtaking read
        // would give "ana4", and the query for "ana5" would find nothing.
        const std::string name = "ana" + std::to_string(round);
        Dictionary player = Records::Player(ana->Uid(), name);
        player["name_lower"] = name;
        // All three requests go out before any answer is awaited. Await picks answers by number,
        // so the order in which they come back does not matter to the test.
        const int write = ana->Send({{"op", "db.set"}, {"path", path}, {"value", player}});
        const int read = ana->Send({{"op", "db.get"}, {"path", path + "/name"}});
        const int query = ana->Send({{"op", "db.get"},
                                     {"path", "players"},
                                     {"query", {{"orderBy", "name_lower"}, {"equalTo", name}, {"limitToFirst", 1}}}});
        ASSERT_TRUE(Accepted(ana->Await(write)));
        EXPECT_EQ(ana->Await(read)["value"], name);
        const Dictionary found = ana->Await(query);
        ASSERT_TRUE(Accepted(found));
        ASSERT_EQ(found["children"].size(), 1U) << "round " << round;
        // Each entry in `children` holds the child's value at index 1.
        EXPECT_EQ(found["children"][0][1]["name"], name);
    }
    // And sent alone, once the write has been answered, the same query twice around a change.
    EXPECT_EQ(ana->Get(path + "/name")["value"], "ana19");
    const Dictionary byName{{"op", "db.get"},
                            {"path", "players"},
                            {"query", {{"orderBy", "name_lower"}, {"equalTo", "ana19"}, {"limitToFirst", 1}}}};
    // The match found here must be gone after the rename, so a result kept from this first query
    // would fail the second.
    EXPECT_EQ(ana->Ask(byName)["children"].size(), 1U);
    Dictionary renamed = Records::Player(ana->Uid(), "Bo");
    renamed["name_lower"] = "bo";
    ASSERT_TRUE(Accepted(ana->Set(path, renamed)));
    EXPECT_EQ(ana->Ask(byName)["children"].size(), 0U);
}

TEST_P(Service, StrangersAreRefusedAndNobodyElseNotices)
{
    auto ana = SignedIn("ana");
    auto bea = SignedIn("bea");
    auto eve = SignedIn("eve");
    const std::string match = "multiplayer/private/" + bea->Uid() + "/m1";
    ASSERT_TRUE(Accepted(ana->Set(match, Records::PrivateMatch(ana->Uid(), bea->Uid()))));
    ASSERT_TRUE(Accepted(bea->Ask({{"op", "db.listen"}, {"path", match}, {"tag", "m"}})));

    // Eve is signed in but takes no part in the match, so she gets "denied"; the client without an
    // account gets "not-signed-in" for its read instead.
    EXPECT_TRUE(Refused(eve->Get(match), "denied"));
    EXPECT_TRUE(Refused(eve->Update(match + "/currentMove", Records::Move("e7 e5", 0)), "denied"));
    EXPECT_TRUE(Refused(eve->Set("players/" + ana->Uid(), Records::Player(ana->Uid(), "Ana")), "denied"));
    EXPECT_TRUE(Refused(eve->Set("secrets/x", 1), "denied"));
    TestClient nobody(server_->Url());
    EXPECT_TRUE(Refused(nobody.Get("players/" + ana->Uid()), "not-signed-in"));

    // Bea listens on the whole match, so eve's update of `currentMove` would have reached her as
    // an event had it been applied.
    EXPECT_FALSE(bea->NextEvent(std::chrono::milliseconds(300))) << "the refused write reached a listener";
    // This is the same move that eve was refused, so what made the difference is who asked.
    EXPECT_TRUE(Accepted(bea->Update(match + "/currentMove", Records::Move("e7 e5", 0))));
}

TEST_P(Service, OnlyOneOfRacingJoinersGetsTheMatch)
{
    auto white = SignedIn("white");
    const std::string match = "multiplayer/matches-0/race";
    ASSERT_TRUE(Accepted(white->Set(match, Records::PublicMatch(white->Uid()))));
    // Taken once, before anyone joins, and sent by all eight joiners, so every one of them claims
    // to start from the same state of the match.
    const std::string base = Tree::Fingerprint(white->Get(match)["value"]);

    std::vector<std::unique_ptr<TestClient>> joiners;
    joiners.reserve(8);
    for (int i = 0; i < 8; ++i)
        joiners.push_back(SignedIn("joiner" + std::to_string(i)));
    EXPECT_EQ(JoinAtOnce(joiners, match, base), 1);
}

TEST_P(Service, EveryAcknowledgedWriteSurvivesAKill)
{
    auto ana = SignedIn("ana");
    constexpr int kWrites = 150; // within the burst that a connection may send at once
    std::vector<int> asked;
    asked.reserve(kWrites);
    // Each write has its own path and score, so a lost or misplaced one can be told from the rest:
    // i = 0 goes to 01000000 with score 1, i = 149 to 01000149 with score 150.
    for (int i = 0; i < kWrites; ++i)
        asked.push_back(ana->Send({{"op", "db.set"},
                                   {"path", "leaderboards/daily/0" + std::to_string(1000000 + i) + "/" + ana->Uid()},
                                   {"value", {{"userId", ana->Uid()}, {"username", "ana"}, {"score", i + 1}}}}));
    // Kill while the answers come in, so that some writes are answered and others are not.
    ASSERT_TRUE(Accepted(ana->Await(asked[kWrites / 3])));
    server_->Kill();
    // Answers sent before the kill may still wait in the socket. They count as acknowledged, so
    // they are taken in before the tally.
    ana->Pump(std::chrono::milliseconds(300));
    std::vector<int> acknowledged;
    for (int i = 0; i < kWrites; ++i) {
        // With a wait of zero, Await looks only at what has already arrived and gives null for a
        // write that was never answered, hence the check for an object.
        const Dictionary answer = ana->Await(asked[static_cast<std::size_t>(i)], std::chrono::milliseconds(0));
        if (answer.is_object() && answer.value("ok", false))
            acknowledged.push_back(i);
    }
    // Without an acknowledged write the loop below would check nothing and still pass.
    ASSERT_FALSE(acknowledged.empty());

    server_->Start();
    // Ana's link ended with the killed process, so a new client does the reading.
    auto reader = SignedIn("reader");
    for (const int i : acknowledged) {
        const Dictionary score =
            reader->Get("leaderboards/daily/0" + std::to_string(1000000 + i) + "/" + ana->Uid() + "/score");
        ASSERT_TRUE(Accepted(score));
        EXPECT_EQ(score["value"], i + 1) << "write " << i << " was acknowledged and lost";
    }
}

TEST_P(Service, AWriteSentAgainIsAppliedOnce)
{
    auto ana = SignedIn("ana");
    const std::string report = "reports/" + ana->Uid();
    // The request brings its own `write`, which Send then leaves alone, so asking it twice sends
    // the same mark both times. Only the `id` differs.
    const Dictionary first = {
        {"op", "db.set"}, {"path", report}, {"value", {{"name", "ana"}, {"numReports", 1}}}, {"write", "same"}};
    ASSERT_TRUE(Accepted(ana->Ask(first)));
    ASSERT_TRUE(
        Accepted(ana->Ask({{"op", "db.set"}, {"path", report + "/numReports"}, {"value", 2}, {"write", "next"}})));
    EXPECT_TRUE(Accepted(ana->Ask(first))) << "an answer lost and asked again";
    // Applying the first request a second time would put the count back from 2 to 1.
    EXPECT_EQ(ana->Get(report + "/numReports")["value"], 2);
}

TEST_P(Service, GarbageLeavesItServingEveryoneElse)
{
    auto ana = SignedIn("ana");
    const std::string path = "players/" + ana->Uid();
    ASSERT_TRUE(Accepted(ana->Ask({{"op", "db.listen"}, {"path", path}, {"tag", "me"}})));

    const QString garbage[] = {
        "not json at all",
        "{\"op\": 5}",
        "[]",
        R"({"id": 1, "op": "db.set"})",
        R"({"id": 2, "op": "db.set", "path": "a//b", "value": 1, "write": "w"})",
        R"({"id": 3, "op": "db.get", "path": "players", "query": {"orderBy": "secret"}})",
        QString(100000, '['),
        QString(R"({"id": 4, "op": "db.set", "path": "x", "value": "%1"})").arg(QString(200000, 'x')),
        QString::fromLatin1("\xff\xfe{\x01\"id\""),
    };
    for (const QString& text : garbage) {
        // Each text gets a client of its own, so a link that the server closes over one does not
        // keep the next from being sent.
        TestClient attacker(server_->Url());
        attacker.SignUp("mallory");
        attacker.SendRaw(text);
        attacker.Pump(std::chrono::milliseconds(50));
    }
    TestClient flooder(server_->Url());
    flooder.SignUp("flood");
    // No answer is awaited between the requests or checked afterwards; what counts is how ana
    // fares.
    for (int i = 0; i < 2000; ++i)
        flooder.Send({{"op", "db.get"}, {"path", "players/x"}});
    flooder.Pump(std::chrono::milliseconds(300));

    // Ana connected and began to listen before the garbage, so this needs both her link and her
    // listener to have lasted through it.
    ASSERT_TRUE(Accepted(ana->Set(path, Records::Player(ana->Uid(), "Ana"))));
    const auto event = ana->NextEvent();
    ASSERT_TRUE(event) << server_->Output().toStdString();
    EXPECT_EQ((*event)["value"]["name"], "Ana");
}
