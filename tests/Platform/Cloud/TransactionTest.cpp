/*
 * Runs transactions against the scripted server and checks how often the function ran, on which
 * values, and what went over the wire. Run starts one, waits for its completion and notes in seen
 * every value the function was given; the tests hold that against the requests the server
 * recorded. The last test calls the comparison that finds the changed children directly, without a
 * server.
 */
#include "Platform/Cloud/CloudFixture.h"
#include "Platform/Cloud/Mirror.h"
#include "Platform/Cloud/Transactions.h"
#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

namespace {

using testing::ElementsAre;

struct Outcome {
    Completion completion;
    bool isCommitted = false;
};

class Transacting : public CloudTest {
protected:
    void SetUp() override
    {
        // The server refuses writes on a connection that has no uid, so signing in belongs to the
        // setup.
        Start();
        SignIn();
    }

    /// Runs it to its end, and notes each value that the function saw.
    Outcome Run(const char* path, const DatabaseReference::Transaction& function)
    {
        // Shared with the callback, which may still come after a wait that ran out, when a local
        // of this call would be gone.
        auto outcome = std::make_shared<std::optional<Outcome>>();
        Root().Child(path).RunTransaction(
            [this, function](const Dictionary& current) {
                seen.push_back(current);
                return function(current);
            },
            [outcome](Completion completion, bool isCommitted, const DataSnapshot&) {
                *outcome = Outcome{std::move(completion), isCommitted};
            });
        EXPECT_TRUE(WaitUntil([&] { return outcome->has_value(); }));
        // After a failed wait the default outcome lets the test go on to its own checks.
        return outcome->value_or(Outcome{});
    }

    // One entry for each run of the function, so its size is the number of runs.
    std::vector<Dictionary> seen;
};

// Joining a queued match: only a match still waiting for its second player can be joined.
TransactionResult Join(const Dictionary& match)
{
    // Without a copy on the device the first run gets null. An abort would end the transaction
    // there; committing null sends it to the server, whose different fingerprint brings back the
    // real match for a second run.
    if (!match.is_object())
        return TransactionResult::Commit(nullptr);
    // A match without a state reads as -1 and is turned down like one that has begun.
    if (match.value("state", -1) != 0)
        return TransactionResult::Abort();
    Dictionary joined = match;
    joined["blackInfo"] = {{"name", "Bea"}};
    joined["state"] = 2;
    return TransactionResult::Commit(joined);
}

TEST_F(Transacting, RunAgainOnTheServersValueAndSendOnlyWhatChanged)
{
    const Dictionary match = {{"state", 0}, {"orgFEN", "8/8/8/8/8/8/8/K6k w - -"}, {"whiteInfo", {{"name", "Ana"}}}};
    // Put on the server only, so the device holds no copy when the transaction starts.
    server.Put(Path::Parse("multiplayer/matches-0/m1"), match);

    const Outcome outcome = Run("multiplayer/matches-0/m1", Join);

    EXPECT_TRUE(outcome.completion.Succeeded());
    EXPECT_TRUE(outcome.isCommitted);
    EXPECT_THAT(seen, ElementsAre(Dictionary(), match)) << "no copy on this device, then the server's";
    const auto sent = server.Of("db.transaction");
    ASSERT_EQ(sent.size(), 2U);
    // The first request is based on null and refused, the second on the match that came back with
    // the refusal.
    EXPECT_EQ(sent[0]["base"], Tree::Fingerprint(nullptr));
    EXPECT_EQ(sent[1]["base"], Tree::Fingerprint(match));
    // Only the children that Join changed are sent. The server merges them, which is why orgFEN is
    // still there below.
    EXPECT_EQ(sent[1]["update"], Dictionary({{"state", 2}, {"blackInfo", {{"name", "Bea"}}}}));
    EXPECT_EQ(server.tree["multiplayer"]["matches-0"]["m1"]["orgFEN"], match["orgFEN"]);
}

TEST_F(Transacting, AnAbortEndsAsAFailureAndWritesNothing)
{
    // State 2 makes Join abort, but only once it sees the match: the first run on null commits and
    // is refused.
    const Dictionary match = {{"state", 2}, {"orgFEN", "8/8/8/8/8/8/8/K6k w - -"}};
    server.Put(Path::Parse("multiplayer/matches-0/m1"), match);

    const Outcome outcome = Run("multiplayer/matches-0/m1", Join);

    EXPECT_EQ(outcome.completion.status, Completion::Status::Failed);
    EXPECT_FALSE(outcome.isCommitted);
    EXPECT_EQ(server.tree["multiplayer"]["matches-0"]["m1"], match);
}

TEST_F(Transacting, AnAppendToALongListThatIsKeptSyncedSendsTheNewLevelAlone)
{
    Dictionary levels = Dictionary::array();
    for (int i = 0; i < 10'000; ++i)
        levels.push_back({{"FENString", "8/8/8/8/8/8/8/K6k w - -"}, {"bestMoves", 3}, {"levelId", i}});
    server.Put(Path::Parse("levels"), levels);
    Root().Child("levels").KeepSynced(true);
    // A transaction started before the copy is complete would run on an older value and need a
    // second run.
    ASSERT_TRUE(WaitUntil([&] { return Connection().Copies().CopyOf(Path::Parse("levels")).size() == 10'000; }));

    const Outcome outcome = Run("levels", [](const Dictionary& current) {
        Dictionary appended = current.is_array() ? current : Dictionary::array();
        // The size is read before the append, so the new level gets 10'000, its own index in the
        // list.
        appended.push_back({{"FENString", "k7/8/8/8/8/8/8/K7 w - -"}, {"bestMoves", 4}, {"levelId", appended.size()}});
        return TransactionResult::Commit(appended);
    });

    EXPECT_TRUE(outcome.isCommitted) << outcome.completion.error.toStdString();
    EXPECT_EQ(seen.size(), 1U);
    const auto sent = server.Of("db.transaction");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_FALSE(sent[0].contains("value"));
    // The one entry is keyed by the new index. The whole list would take hundreds of kilobytes,
    // against the 300 bytes allowed here.
    EXPECT_EQ(sent[0]["update"].size(), 1U);
    EXPECT_LT(sent[0].dump().size(), 300U);
    EXPECT_EQ(server.tree["levels"].size(), 10'001U);
    EXPECT_EQ(server.tree["levels"][10'000]["levelId"], 10'000);
}

TEST_F(Transacting, GiveUpOnANodeThatNeverHoldsStill)
{
    int changes = 0;
    // Refuses every transaction and names a different value each time, 1, 2, 3 and so on, so the
    // function never catches up. Other requests return false and get their ordinary answer.
    server.intercept = [&](ScriptedServer::Client& from, const Dictionary& request) {
        if (request["op"] != "db.transaction")
            return false;
        server.Answer(from, request, {{"committed", false}, {"value", ++changes}});
        return true;
    };

    const Outcome outcome = Run("reports/u2/numReports", [](const Dictionary& current) {
        return TransactionResult::Commit(current.is_number() ? current.get<int>() + 1 : 1);
    });

    EXPECT_EQ(outcome.completion.status, Completion::Status::Failed);
    // The limit counts runs of the function, the first one included.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Transactions::kMostRuns));
}

TEST(ChangedChildren, AreThoseOfMapsAndListsThatDiffer)
{
    struct Case {
        const char* rule;
        Dictionary before;
        Dictionary after;
        std::optional<Dictionary> update;
    };
    // An update of nullopt means that the change can't be told child by child and the whole value
    // must be sent, while an empty object means that nothing changed. Lists go by index: from [1,
    // 2] to [1, 2, 3] only index 2 is new, which gives {"2": 3}.
    const Case cases[] = {
        {"a changed and a new child",
         {{"a", 1}, {"b", 2}},
         {{"a", 3}, {"b", 2}, {"c", 4}},
         Dictionary{{"a", 3}, {"c", 4}}},
        {"a child that goes is null", {{"a", 1}, {"b", 2}}, {{"a", 1}}, Dictionary{{"b", nullptr}}},
        {"the order of keys is no change",
         {{"m", {{"x", 1}, {"y", 2}}}},
         {{"m", {{"y", 2}, {"x", 1}}}},
         Dictionary::object()},
        {"a list by its numbers", {1, 2}, {1, 2, 3}, Dictionary{{"2", 3}}},
        {"nothing before sends the whole", nullptr, {{"a", 1}}, std::nullopt},
        {"a map that becomes a text", {{"a", 1}}, "gone", std::nullopt},
    };
    for (const auto& [rule, before, after, update] : cases)
        EXPECT_EQ(Transactions::ChangedChildren(before, after), update) << rule;
}

} // namespace
