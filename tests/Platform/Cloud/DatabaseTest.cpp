/*
 * Checks what database listeners hear, in which order a query's results arrive, and how keys are
 * made. Tests change the server's tree with Put and compare the whole list of events in Heard, so
 * an extra event fails as surely as a missing one. Fixed waits after the last change give unwanted
 * events time to arrive. The key test needs neither a server nor a device.
 */
#include "Platform/Cloud/CloudFixture.h"
#include "Platform/Cloud/KeyMaker.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

/// What a listener heard: a key and its value as text, or the error.
struct Heard {
    std::vector<std::pair<std::string, std::string>> events;

    // The returned function holds a pointer to this object, which must therefore stay where it is
    // and outlive the listener. An event with an error is noted without looking at its snapshot.
    DatabaseReference::Listener Listener()
    {
        return [this](const DatabaseEvent& event) {
            if (event.error)
                events.emplace_back("error", event.error->toStdString());
            else
                events.emplace_back(event.snapshot->key, event.snapshot->value.dump());
        };
    }
};

class Listeners : public CloudTest {
protected:
    // As members of the fixture these outlive the listener handles, which are locals of the tests.
    Heard name;
    Heard matches;
};

TEST_F(Listeners, BeginOnceSignedInAndHearOnlyRealChanges)
{
    server.Put(Path::Parse("multiplayer/private/u1"), {{"a", {{"state", 2}}}, {"b", {{"state", 2}}}});
    Start();
    const auto nameListener = Root().Child("players/u1/name").AddValueListener(name.Listener());
    const auto matchListener = Root().Child("multiplayer/private/u1").AddChildAddedListener(matches.Listener());
    ASSERT_TRUE(WaitUntil([&] { return Connection().IsUp(); }));
    // The link is up but nobody is signed in, so no listen request may have gone out by the end of
    // this wait.
    Pass(100ms);
    EXPECT_TRUE(name.events.empty());
    EXPECT_TRUE(server.Of("db.listen").empty());

    SignIn();
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 1 && matches.events.size() == 2; }));
    // The listener on players/u1/name hears the name go from null to "Ana"; numWin lies outside
    // its path. The second Put writes the same value and must stay unheard.
    server.Put(Path::Parse("players/u1"), {{"name", "Ana"}, {"numWin", 0}});
    server.Put(Path::Parse("players/u1/name"), "Ana");
    // Of these three changes only c counts as a child added: a merely changes inside, and b is
    // removed.
    server.Put(Path::Parse("multiplayer/private/u1/a/state"), 5);
    server.Put(Path::Parse("multiplayer/private/u1/c"), {{"state", 2}});
    server.Put(Path::Parse("multiplayer/private/u1/b"), nullptr);
    Pass(200ms);

    // A path without a value is reported as well, as null, so a listener learns that there is
    // nothing yet.
    EXPECT_THAT(name.events, ElementsAre(Pair("name", "null"), Pair("name", R"("Ana")")));
    EXPECT_THAT(matches.events,
                ElementsAre(Pair("a", R"({"state":2})"), Pair("b", R"({"state":2})"), Pair("c", R"({"state":2})")));
}

TEST_F(Listeners, AfterAReconnectHearWhatChangedMeanwhileAndNothingElse)
{
    server.Put(Path::Parse("players/u1/name"), "Ana");
    server.Put(Path::Parse("multiplayer/private/u1/a"), {{"state", 2}});
    Start();
    SignIn();
    const auto nameListener = Root().Child("players/u1/name").AddValueListener(name.Listener());
    const auto matchListener = Root().Child("multiplayer/private/u1").AddChildAddedListener(matches.Listener());
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 1 && matches.events.size() == 1; }));

    Reconnect();
    // Two requests from the first link and two from the second. Waiting for all four makes sure
    // that listening was taken up again before the counts below are checked.
    ASSERT_TRUE(WaitUntil([&] { return server.Of("db.listen").size() == 4; }));
    Pass(100ms);
    EXPECT_EQ(name.events.size(), 1U);
    EXPECT_EQ(matches.events.size(), 1U);

    // The changes are made before events run again, so the cut link can't carry them. The clients
    // have to find them by comparing their copy with what the renewed listening brings.
    server.relay.Cut();
    server.Put(Path::Parse("players/u1/name"), "Bea");
    server.Put(Path::Parse("multiplayer/private/u1/b"), {{"state", 2}});
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 2 && matches.events.size() == 2; }));
    Pass(100ms);

    EXPECT_THAT(name.events, ElementsAre(Pair("name", R"("Ana")"), Pair("name", R"("Bea")")));
    EXPECT_THAT(matches.events, ElementsAre(Pair("a", R"({"state":2})"), Pair("b", R"({"state":2})")));
}

TEST_F(Listeners, ACancelledOneHearsTheErrorAndThenNothing)
{
    Start();
    SignIn();
    const auto listener = Root().Child("friendsRequest/u2/u1").AddValueListener(name.Listener());
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 1; }));
    auto& from = *server.Clients().front();
    // The test has a single listener, so the first entry is its own, and the entry's key is the
    // tag by which the clients know it.
    server.Send(from, {{"event", "cancelled"}, {"tag", from.listens.begin()->first}, {"error", "denied"}});
    server.Put(Path::Parse("friendsRequest/u2/u1"), {{"state", 1}});
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 2; }));
    // A new link renews the listeners that are still held. The single db.listen counted below
    // shows that the cancelled one is no longer among them.
    Reconnect();
    Pass(100ms);

    EXPECT_THAT(name.events, ElementsAre(Pair("u1", "null"), Pair("error", "denied")));
    EXPECT_EQ(server.Of("db.listen").size(), 1U);
}

TEST_F(Listeners, ShareOneCopyAndTheServerIsToldOnceNoneIsLeft)
{
    Start();
    SignIn();
    auto first = Root().Child("players/u2").AddValueListener(name.Listener());
    ASSERT_TRUE(WaitUntil([&] { return name.events.size() == 1; }));
    auto second = Root().Child("players/u2").AddValueListener(matches.Listener());
    EXPECT_TRUE(matches.events.empty()) << "later, from this device's copy";
    ASSERT_TRUE(WaitUntil([&] { return matches.events.size() == 1; }));
    server.Put(Path::Parse("players/u2/name"), "Bea");
    // Detached before events run, so the change just made must reach the second listener alone.
    first.Detach();
    ASSERT_TRUE(WaitUntil([&] { return matches.events.size() == 2; }));
    // Overwriting a handle ends its listener just as Detach does. With this one gone nobody
    // listens to the path, and the server is told.
    second = ListenerHandle();
    ASSERT_TRUE(WaitUntil([&] { return server.Of("db.unlisten").size() == 1; }));

    EXPECT_EQ(name.events.size(), 1U);
    EXPECT_EQ(server.Of("db.listen").size(), 1U);
}

TEST_F(CloudTest, AnOrderedQueryKeepsTheServersOrder)
{
    // Ordered by score this is b 3, d 3, a 5, c 8, and the limit of three drops c.
    server.Put(Path::Parse("leaderboards/daily/01012024"),
               {{"a", {{"score", 5}}}, {"b", {{"score", 3}}}, {"c", {{"score", 8}}}, {"d", {{"score", 3}}}});
    Start();
    SignIn();
    Protocol::Query lowest;
    lowest.orderBy = "score";
    lowest.limitToFirst = 3;
    auto read = std::make_shared<std::optional<DataSnapshot>>();
    Root()
        .Child("leaderboards/daily/01012024")
        .GetValue(lowest, [read](const Completion&, const DataSnapshot& snapshot) { *read = snapshot; });
    ASSERT_TRUE(WaitUntil([&] { return read->has_value(); }));

    // A copy sorted by key would give a, b, d and lose the ranking.
    EXPECT_EQ((*read)->value.dump(), R"({"b":{"score":3},"d":{"score":3},"a":{"score":5}})");
    EXPECT_EQ(server.Of("db.get").at(0)["query"], Dictionary({{"orderBy", "score"}, {"limitToFirst", 3}}));
}

TEST(Keys, SortAsTextInTheOrderInWhichTheyWereMade)
{
    KeyMaker maker;
    // Three keys in the same millisecond, one after the clock stepped back, one a millisecond on
    // and one far ahead. Each must sort strictly after the one before it, so the time alone can't
    // decide the order.
    const std::int64_t times[] = {1'700'000'000'000, 1'700'000'000'000, 1'700'000'000'000,
                                  1'699'999'999'999, 1'700'000'000'001, 1'800'000'000'000};
    std::vector<std::string> keys;
    for (const auto time : times)
        keys.push_back(maker.Next(time));

    for (std::size_t i = 1; i < keys.size(); ++i)
        EXPECT_LT(keys[i - 1], keys[i]) << "key " << i;
    for (const auto& key : keys) {
        EXPECT_EQ(key.size(), 20U);
        EXPECT_TRUE(std::ranges::all_of(key, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    }
    // The first eight characters are the time in base 62, padded with zeros so that text order
    // follows time. For example 62 * 62 + 61 has the digits 1, 0 and 61, written as 10z.
    EXPECT_EQ(KeyMaker().Next(0).substr(0, 8), "00000000");
    EXPECT_EQ(KeyMaker().Next(62 * 62 + 61).substr(0, 8), "0000010z");
    EXPECT_NE(KeyMaker().Next(5).substr(8), KeyMaker().Next(5).substr(8)) << "the rest is chance";
}

} // namespace
