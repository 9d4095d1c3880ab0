// What a signed-in player with a client of their own tries against the others, and what the server answers. Eve is the
// abuser; Ana and Bea play as the game does.
#include "Records.h"
#include "ServiceFixture.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

std::string Lower(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes outside ASCII. It works byte by byte, so names with
    // accented letters are written out in lower case by hand where they are needed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A record's key, unique on the server, which the rows share.
std::string NewId()
{
    // Lives as long as the process, so the ids go on from m1, m2 and so forth across rows, tests
    // and both databases.
    static int lastId = 0;
    // Appended rather than added, which GCC 12 at full optimisation mistakes for an overlapping copy.
    std::string id = "m";
    id += std::to_string(++lastId);
    return id;
}

/// Three players with directory records, and a push device of Ana's that listens.
struct World {
    // The clients are kept for the whole row, since the honest players act as well as Eve.
    std::unique_ptr<TestClient> ana;
    std::unique_ptr<TestClient> bea;
    std::unique_ptr<TestClient> eve;
    // The device's id is what others send notifications to. Its secret is kept too, because a new
    // connection has to show it to listen for the same device after a restart.
    std::string anaDevice;
    std::string anaSecret;
};

// A directory record whose name_lower agrees with its name, as the rules demand. The device goes
// into userToken and stays empty for a player who has none.
Dictionary PlayerRecord(const TestClient& player, const std::string& name, const std::string& device = {})
{
    Dictionary record = Records::Player(player.Uid(), name);
    record["name_lower"] = Lower(name);
    record["userToken"] = device;
    return record;
}

// The entry names its creator itself, so Eve can claim a match that isn't hers; the rules have to
// compare it with the match.
Dictionary QueueEntry(const TestClient& creator, std::int64_t timestamp = 1'700'000'000'000)
{
    return {{"creatorId", creator.Uid()}, {"type", 0}, {"timestamp", timestamp}};
}

/// The game's one write of a new public match and its queue entry.
Dictionary NewPublicMatch(const TestClient& white, const std::string& id, std::int64_t timestamp = 1'700'000'000'000)
{
    // The keys are full paths, so this goes to Update with the path "". Both records must travel
    // in one request or the match must come first, because an entry without its match is refused.
    return {{"multiplayer/matches-0/" + id, Records::PublicMatch(white.Uid())},
            {"multiplayer/queue-0/" + id, QueueEntry(white, timestamp)}};
}

// Private matches are filed under the invited player, not under the one who invites.
std::string Private(const TestClient& invited, const std::string& id)
{
    return "multiplayer/private/" + invited.Uid() + "/" + id;
}

Dictionary FriendRequest(const TestClient& sender, const TestClient& receiver, const std::string& username, int state)
{
    // State 0 is a request that waits for an answer, and the receiver sets 1 to accept it. The
    // username is passed in apart from the sender, so that a row can send a name that isn't the
    // sender's.
    return {{"receiverId", receiver.Uid()}, {"username", username}, {"senderId", sender.Uid()}, {"state", state}};
}

// The receiver comes first in the path although the sender is the first argument. The answer is
// written to the same record, so the receiver calls this with the arguments in the same order as
// the sender did.
std::string RequestPath(const TestClient& sender, const TestClient& receiver)
{
    return "friendsRequest/" + receiver.Uid() + "/" + sender.Uid();
}

// The ids are an array and may repeat; the rest of the message is fixed, since only the choice of
// recipients matters here.
Dictionary Push(Dictionary ids)
{
    return {{"op", "push.send"},
            {"headings", {{"en", "YOUR TURN!"}}},
            {"contents", {{"en", "Ana just made a move"}}},
            {"include_player_ids", std::move(ids)}};
}

/// Eve's private match for Bea, after Bea's reply: White, Eve, is to move.
std::string PlayedPrivateMatch(World& w)
{
    std::string match = Private(*w.bea, NewId());
    // The helper returns a value, so it can only use EXPECT_TRUE: the ASSERT macros of GoogleTest
    // return without one and need a void function.
    EXPECT_TRUE(Accepted(w.eve->Set(match, Records::PrivateMatch(w.eve->Uid(), w.bea->Uid()))));
    EXPECT_TRUE(Accepted(w.bea->Update(match + "/currentMove", Records::Move("e7 e5", 0))));
    return match;
}

// The color in a move names the side to move next, so the offer comes from the other side: with
// toMove 1 White offers and Black may accept.
Dictionary DrawOffer(const std::string& move, int toMove)
{
    Dictionary pack = Records::Move(move, toMove);
    pack["offerDraw"] = true;
    return pack;
}

/// One abuse: the honest state of things it starts from, what Eve sends, and the refusal that she gets. A row without
/// an error is answered, but only as far as `check` allows.
struct Abuse {
    const char* what;
    // Sets up the honest state, checking each of those steps by itself, and returns the answer to
    // the last request only, which is the one that gets judged.
    std::function<Dictionary(World&)> send;
    // An empty text means that the server must accept the request. Such a row has to bring a
    // check, because ExpectAnswered calls it without testing for one, and an empty std::function
    // throws.
    const char* error = "denied";
    // Only a part of the message; left empty, it would match whatever the server says.
    const char* reason = "";
    std::function<void(World&, const Dictionary& answer)> check = {};
};

// Each row gets new players from NewWorld, but the rows of one test share the server and its
// database. A row can therefore meet records of earlier rows, and its checks must look at its own
// players or ids.
class Abuses : public Service {
protected:
    std::unique_ptr<TestClient> Player(const std::string& name, const std::string& device = {})
    {
        // Signs in under the name in lower case and then writes the directory record, whose path
        // needs the uid that signing in gives.
        auto player = SignedIn(Lower(name));
        EXPECT_TRUE(Accepted(player->Set("players/" + player->Uid(), PlayerRecord(*player, name, device))));
        return player;
    }

    // Ana is built by hand instead of through Player, because her device is registered and
    // listening before she has an account. Her directory record comes last, since it needs both
    // her uid and the device's id.
    World NewWorld()
    {
        World w;
        w.ana = std::make_unique<TestClient>(server_->Url());
        const Dictionary device = w.ana->Ask({{"op", "push.register"}});
        EXPECT_TRUE(Accepted(device));
        w.anaDevice = device.value("device", "");
        w.anaSecret = device.value("secret", "");
        // Registering alone isn't enough: this connection also has to say, with the secret, that
        // it receives for the device.
        EXPECT_TRUE(
            Accepted(w.ana->Ask({{"op", "push.receive"}, {"device", w.anaDevice}, {"secret", device["secret"]}})));
        w.ana->SignUp("ana");
        EXPECT_TRUE(Accepted(w.ana->Set("players/" + w.ana->Uid(), PlayerRecord(*w.ana, "Ana", w.anaDevice))));
        w.bea = Player("Bea");
        w.eve = Player("Eve");
        return w;
    }

    /// Restarts the server on its database as a server of the first schema left it: the index rows held only the
    /// children that queries order by, nothing named the indexes that they were written for, and sessions and
    /// devices kept no time of use.
    void RestartOnAnOlderServersDatabase()
    {
        // The server has to be down before its tables are altered from outside. An ASSERT that
        // fails here leaves only this helper, not the test that called it.
        ASSERT_EQ(server_->Terminate(), 0);
        {
            // The inner block ends the life of the connection and the query before removeDatabase
            // is called; Qt warns about a connection still in use, and its queries stop working.
            QSqlDatabase database = Databases::Connect("older", database_, server_->DataFolder());
            QSqlQuery statement(database);
            // The order matters: the indexes are dropped before the columns, because SQLite
            // refuses to drop a column that an index uses. The version is set back last, once the
            // tables look the part.
            for (const char* sql :
                 {"DELETE FROM ordering WHERE child NOT IN ('name_lower', 'score', 'timestamp')",
                  "DELETE FROM meta WHERE name = 'indexes'", "DROP INDEX sessions_by_account",
                  "DROP INDEX sessions_by_use", "DROP INDEX devices_by_use", "ALTER TABLE sessions DROP COLUMN used",
                  "ALTER TABLE devices DROP COLUMN used", "UPDATE meta SET value = '1' WHERE name = 'version'"})
                ASSERT_TRUE(statement.exec(sql)) << statement.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("older");
        // Starts on the same database, so this start has to bring the schema and the index rows up
        // to date.
        server_->Start();
    }

    // Runs one row in a world of its own. An accepted answer is handed to the row's check, and any
    // other row must be refused with both the right error and the right reason, so a refusal by
    // some unrelated rule doesn't pass.
    void ExpectAnswered(const Abuse& abuse)
    {
        SCOPED_TRACE(abuse.what);
        World w = NewWorld();
        const Dictionary answer = abuse.send(w);
        if (*abuse.error == '\0') {
            // Stops here on a refusal, because the checks read children or counts that a refusal
            // wouldn't carry.
            ASSERT_TRUE(Accepted(answer));
            abuse.check(w, answer);
            return;
        }
        EXPECT_TRUE(Refused(answer, abuse.error));
        const std::string message = answer.value("message", "");
        EXPECT_NE(message.find(abuse.reason), std::string::npos) << message;
    }
};

// Runs every TEST_P of this fixture twice, once on SQLite and once on PostgreSQL, so the rules'
// lookups must give the same answers on both.
INSTANTIATE_TEST_SUITE_P(On, Abuses, ::testing::Values(Database::SQLite, Database::PostgreSQL), Databases::NameOf);

} // namespace

TEST_P(Abuses, TheMatchmakingQueueHoldsOnlyLiveMatchesOfTheirCreators)
{
    // Four rows expect this one reason: no match at all, 500 entries without matches, a match
    // already joined and a match of someone else.
    const char* ownCreated = "its creator's own public match, Created";
    const Abuse abuses[] = {
        {"an entry for no match",
         [](World& w) { return w.eve->Set("multiplayer/queue-0/" + NewId(), QueueEntry(*w.eve)); }, "denied",
         ownCreated},
        {"500 entries in one request",
         [](World& w) {
             Dictionary entries;
             // The loop counter serves as the timestamp, so the 500 entries differ in key and in
             // date.
             for (int i = 0; i < 500; ++i)
                 entries[NewId()] = QueueEntry(*w.eve, i);
             // Sent to the queue itself, so the keys are bare ids here and not full paths as in
             // NewPublicMatch.
             return w.eve->Update("multiplayer/queue-0", entries);
         },
         "denied", ownCreated},
        {"an entry for a match already joined",
         [](World& w) {
             const std::string id = NewId();
             const std::string match = "multiplayer/matches-0/" + id;
             EXPECT_TRUE(Accepted(w.eve->Set(match, Records::PublicMatch(w.eve->Uid()))));
             // Joining sets the state to 2 and fills blackInfo in one update. From then on the
             // match is no longer Created, and its own creator can't queue it any more.
             EXPECT_TRUE(
                 Accepted(w.bea->Update(match, {{"state", 2}, {"blackInfo", Records::Player(w.bea->Uid(), "Bea")}})));
             return w.eve->Set("multiplayer/queue-0/" + id, QueueEntry(*w.eve));
         },
         "denied", ownCreated},
        {"an entry in her name for another's match",
         [](World& w) {
             const std::string id = NewId();
             EXPECT_TRUE(Accepted(w.ana->Set("multiplayer/matches-0/" + id, Records::PublicMatch(w.ana->Uid()))));
             // The creatorId is Eve's own and would pass by itself; the entry fails because the
             // match under the same id belongs to Ana.
             return w.eve->Set("multiplayer/queue-0/" + id, QueueEntry(*w.eve));
         },
         "denied", ownCreated},
        {"a fourth entry of one player",
         [](World& w) {
             // Three entries are the limit and must be accepted, so that the refusal can only
             // concern the fourth.
             for (int i = 0; i < 3; ++i)
                 EXPECT_TRUE(Accepted(w.eve->Update("", NewPublicMatch(*w.eve, NewId()))));
             return w.eve->Update("", NewPublicMatch(*w.eve, NewId()));
         },
         "denied", "at most 3 queue entries"},
        {"entries left behind by matches taken back",
         [](World& w) {
             // Four rounds are one more than the limit of three entries. The fourth is accepted
             // only if removing a match also takes its entry out of the count.
             for (int i = 0; i < 4; ++i) {
                 const std::string id = NewId();
                 EXPECT_TRUE(Accepted(w.eve->Update("", NewPublicMatch(*w.eve, id))));
                 // Removes the match alone and leaves the entry unmentioned, as a careless client
                 // would.
                 EXPECT_TRUE(Accepted(w.eve->Set("multiplayer/matches-0/" + id, nullptr)));
             }
             return w.ana->Ask(
                 {{"op", "db.get"}, {"path", "multiplayer/queue-0"}, {"query", {{"orderBy", "timestamp"}}}});
         },
         "", "",
         [](World& w, const Dictionary& answer) {
             // Each child is a pair of key and record. Only Eve's entries are looked for, since
             // other players' entries may lawfully be in the queue.
             for (const auto& child : answer["children"])
                 EXPECT_NE(child[1]["creatorId"], w.eve->Uid()) << "a searcher would try " << child[0];
         }},
        {"an entry dated first of all", [](World& w) { return w.eve->Update("", NewPublicMatch(*w.eve, "early", 1)); },
         "", "",
         [](World& w, const Dictionary&) {
             const auto time = w.eve->Get("multiplayer/queue-0/early/timestamp")["value"];
             // The entry was sent with the timestamp 1, which would put it ahead of all others.
             // The stored time must lie within the last 60'000 milliseconds, one minute, which
             // leaves room for a slow run.
             EXPECT_GT(time.get<std::int64_t>(), QDateTime::currentMSecsSinceEpoch() - 60'000)
                 << "the server's clock dates an entry";
         }},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

TEST_P(Abuses, AMatchFinishesOnlyOnAResultOrAnAcceptedDraw)
{
    // State 5 is the finish. All four rows try to set it without a result in the last move and
    // without an offer that the writer may accept.
    const char* finishes = "a match finishes on the result of its last move";
    const Abuse abuses[] = {
        {"the offerer accepts its own draw",
         [](World& w) {
             const std::string match = PlayedPrivateMatch(w);
             // Eve is White and her move leaves Black to move, so only Bea could accept the offer.
             // The offer is there, but it is Eve's own.
             EXPECT_TRUE(Accepted(w.eve->Update(match + "/currentMove", DrawOffer("g1 f3", 1))));
             return w.eve->Set(match + "/state", 5);
         },
         "denied", finishes},
        {"a Finish without an offer, by the side to move",
         [](World& w) { return w.eve->Set(PlayedPrivateMatch(w) + "/state", 5); }, "denied", finishes},
        {"a Finish without an offer, by the other side",
         [](World& w) {
             const std::string match = PlayedPrivateMatch(w);
             // After this move it is Black's turn, which makes Eve the side that isn't to move;
             // the row above covers the opposite case.
             EXPECT_TRUE(Accepted(w.eve->Update(match + "/currentMove", Records::Move("g1 f3", 1))));
             return w.eve->Set(match + "/state", 5);
         },
         "denied", finishes},
        {"a Finish of a public match before anyone joined",
         [](World& w) {
             const std::string id = NewId();
             // Nobody has joined, so there is no opponent who could have offered a draw.
             EXPECT_TRUE(Accepted(w.eve->Update("", NewPublicMatch(*w.eve, id))));
             return w.eve->Set("multiplayer/matches-0/" + id + "/state", 5);
         },
         "denied", finishes},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

TEST_P(Abuses, NotificationsGoOnlyToOpponentsFriendsAndAskers)
{
    const Abuse abuses[] = {
        {"a stranger's device", [](World& w) { return w.eve->Ask(Push({w.anaDevice})); }, "denied",
         "no opponent, friend or asker"},
        {"a device of nobody's", [](World& w) { return w.eve->Ask(Push({"unknownDeviceOfNobody0"})); }, "denied",
         "no opponent, friend or asker"},
        {"a stranger among friends",
         [](World& w) {
             // The request makes Bea someone whom Eve may notify, but it doesn't connect Eve with
             // Ana, whose device is the one she then names twice.
             EXPECT_TRUE(Accepted(w.eve->Set(RequestPath(*w.eve, *w.bea), FriendRequest(*w.eve, *w.bea, "Eve", 0))));
             return w.eve->Ask(Push({w.anaDevice, w.anaDevice}));
         },
         "denied", "no opponent, friend or asker"},
        {"a friend's device 20 times in one request",
         [](World& w) {
             EXPECT_TRUE(Accepted(w.eve->Set(RequestPath(*w.eve, *w.ana), FriendRequest(*w.eve, *w.ana, "Eve", 0))));
             // Ana accepts, so from here on the two are friends and the push itself is allowed.
             // What the row tests is the count.
             EXPECT_TRUE(Accepted(w.ana->Set(RequestPath(*w.eve, *w.ana) + "/state", 1)));
             Dictionary ids = Dictionary::array();
             // Twenty times the same id must end as one recipient, so repeated ids are counted
             // once.
             for (int i = 0; i < 20; ++i)
                 ids.push_back(w.anaDevice);
             return w.eve->Ask(Push(ids));
         },
         "", "", [](World&, const Dictionary& answer) { EXPECT_EQ(answer["recipients"], 1); }},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

TEST_P(Abuses, InvitationsAreCappedPerPairAndPerInvitedPlayer)
{
    const Abuse abuses[] = {
        {"a sixth open match for one player",
         [](World& w) {
             // Five open matches from Eve to Ana are allowed and must go through; the sixth breaks
             // the limit for the pair.
             for (int i = 0; i < 5; ++i)
                 EXPECT_TRUE(
                     Accepted(w.eve->Set(Private(*w.ana, NewId()), Records::PrivateMatch(w.eve->Uid(), w.ana->Uid()))));
             return w.eve->Set(Private(*w.ana, NewId()), Records::PrivateMatch(w.eve->Uid(), w.ana->Uid()));
         },
         "denied", "at most 5 open matches with one invited player"},
        {"60 invitations in one request",
         [](World& w) {
             Dictionary matches;
             // Ana is new in this row and has no invitations yet, so a count of stored matches
             // alone would find none. The limit has to take in the matches of the request itself.
             for (int i = 0; i < 60; ++i)
                 matches[NewId()] = Records::PrivateMatch(w.eve->Uid(), w.ana->Uid());
             return w.eve->Update("multiplayer/private/" + w.ana->Uid(), matches);
         },
         "denied", "at most 5 open matches"},
        {"the 21st invitation of one player, from five",
         [this](World& w) {
             // Four senders with five matches each make 20. Every one of them stays within the
             // limit for a pair, and Eve's single match is her first, so only the limit for the
             // invited player can refuse it.
             for (int sender = 0; sender < 4; ++sender) {
                 // The client is gone at the end of each round, but the invitations that it sent
                 // stay open and still count.
                 auto friendly = Player("Friend" + std::to_string(sender));
                 for (int i = 0; i < 5; ++i)
                     EXPECT_TRUE(Accepted(friendly->Set(Private(*w.ana, NewId()),
                                                        Records::PrivateMatch(friendly->Uid(), w.ana->Uid()))));
             }
             return w.eve->Set(Private(*w.ana, NewId()), Records::PrivateMatch(w.eve->Uid(), w.ana->Uid()));
         },
         "denied", "20 open invitations already"},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

TEST_P(Abuses, NobodyWritesUnderAnotherPlayersName)
{
    const Abuse abuses[] = {
        {"a friend request showing Ana's name",
         [](World& w) { return w.eve->Set(RequestPath(*w.eve, *w.bea), FriendRequest(*w.eve, *w.bea, "Ana", 0)); },
         "denied", "the sender's own name"},
        {"a directory record found as Ana",
         [](World& w) {
             // The name stays Eve's own and only the key that searches use is changed, so the two
             // no longer agree. The last row breaks the same rule from the other side, by changing
             // the name alone.
             Dictionary record = PlayerRecord(*w.eve, "Eve");
             record["name_lower"] = "ana";
             return w.eve->Set("players/" + w.eve->Uid(), record);
         },
         "denied", "name_lower"},
        {"a rename that keeps the old key",
         [](World& w) { return w.eve->Set("players/" + w.eve->Uid() + "/name", "Ana"); }, "denied", "name_lower"},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

TEST_P(Abuses, CollectionsThatGrowWithThePlayersAreNeverReadWhole)
{
    const Abuse abuses[] = {
        {"a read of every player", [](World& w) { return w.eve->Get("players"); }, "denied", "too large"},
        {"a listener on every player",
         [](World& w) {
             // A listener would be sent the whole collection just as a read would, so it meets the
             // same refusal.
             return w.eve->Ask({{"op", "db.listen"}, {"path", "players"}, {"tag", "all"}});
         },
         "denied", "too large"},
        {"a read of a whole day's leaderboard", [](World& w) { return w.eve->Get("leaderboards/daily/05032024"); },
         "denied", "too large"},
        {"a query of every player",
         [this](World& w) {
             // More players than one answer holds, signed up on a few links so as not to be too frequent.
             std::vector<std::unique_ptr<TestClient>> links;
             // Four links with 26 accounts each give 104 players, a few more than the 100 that one
             // answer holds.
             for (int i = 0; i < 4; ++i) {
                 links.push_back(std::make_unique<TestClient>(server_->Url()));
                 for (int j = 0; j < 26; ++j) {
                     // Signs up a new account on the same link, so Uid() names another player in
                     // each round and has to be read after this call.
                     links.back()->SignUp("crowd");
                     const auto& link = *links.back();
                     EXPECT_TRUE(Accepted(links.back()->Set("players/" + link.Uid(),
                                                            PlayerRecord(link, "crowd" + std::to_string(i * 26 + j)))));
                 }
             }
             // The names run from crowd0 to crowd103. Starting at "crowd" leaves out Ana and Bea,
             // who sort before it, and the 104 that remain are still more than the answer may
             // hold.
             return w.eve->Ask(
                 {{"op", "db.get"}, {"path", "players"}, {"query", {{"orderBy", "name_lower"}, {"startAt", "crowd"}}}});
         },
         "", "", [](World&, const Dictionary& answer) { EXPECT_EQ(answer["children"].size(), 100U); }},
    };
    for (const auto& abuse : abuses)
        ExpectAnswered(abuse);
}

// What the game itself sends where those rules apply still goes through.
TEST_P(Abuses, TheGamesOwnWritesStillGoThrough)
{
    // The steps build on each other, so they use ASSERT_TRUE and the test ends at the first write
    // that is refused.
    World w = NewWorld();
    // A public match with its entry, and the pairing of two that were made at once: the newer creator joins the
    // older's match, and takes back its own match and entry.
    ASSERT_TRUE(Accepted(w.ana->Update("", NewPublicMatch(*w.ana, "older"))));
    ASSERT_TRUE(Accepted(w.bea->Update("", NewPublicMatch(*w.bea, "newer"))));
    // Bea joins while her own match is still open, which the rules must allow, as both matches
    // were made before either player saw the other's.
    ASSERT_TRUE(Accepted(w.bea->Update("multiplayer/matches-0/older",
                                       {{"state", 2}, {"blackInfo", Records::Player(w.bea->Uid(), "Bea")}})));
    // A null removes a record. Bea also takes Ana's entry out of the queue, which she may do as
    // the one who joined that match.
    ASSERT_TRUE(Accepted(w.bea->Update("", {{"multiplayer/matches-0/newer", nullptr},
                                            {"multiplayer/queue-0/newer", nullptr},
                                            {"multiplayer/queue-0/older", nullptr}})));
    const Dictionary queue =
        w.eve->Ask({{"op", "db.get"}, {"path", "multiplayer/queue-0"}, {"query", {{"orderBy", "timestamp"}}}});
    ASSERT_TRUE(Accepted(queue));
    // Both entries are gone, so a third player who searches the queue finds neither the joined
    // match nor the one taken back.
    EXPECT_TRUE(queue["children"].empty());

    // Bea, Black, moves with a draw offer; Ana, to move, accepts it.
    const std::string older = "multiplayer/matches-0/older";
    ASSERT_TRUE(Accepted(w.bea->Update(older + "/currentMove", DrawOffer("e7 e5", 0))));
    // This is the accepted counterpart of the refused finishes above: the offer is Bea's, and the
    // move left White, Ana, to move.
    ASSERT_TRUE(Accepted(w.ana->Set(older + "/state", 5)));
    // The opponent's device is told of the moves.
    const Dictionary told = w.bea->Ask(Push({w.anaDevice}));
    // The match has just finished, yet Ana still counts as Bea's opponent and can be notified.
    EXPECT_EQ(told["recipients"], 1) << told.dump();

    // A move that ends a private game carries its result, and its mover finishes the match.
    const std::string match = Private(*w.bea, "friendly");
    // Eve invites and plays White, so Bea is Black and makes the move that ends the game.
    ASSERT_TRUE(Accepted(w.eve->Set(match, Records::PrivateMatch(w.eve->Uid(), w.bea->Uid()))));
    Dictionary mate = Records::Move("d8 h4", 0);
    // A result other than 0 in the last move is what allows the finish without any draw offer.
    mate["result"] = 2;
    ASSERT_TRUE(Accepted(w.bea->Update(match + "/currentMove", mate)));
    // It is White's turn by now, but the mover may still finish the match because her move carries
    // the result.
    ASSERT_TRUE(Accepted(w.bea->Set(match + "/state", 5)));

    // A request under one's own name, answered, makes the two friends who may notify each other.
    ASSERT_TRUE(Accepted(w.eve->Set(RequestPath(*w.eve, *w.ana), FriendRequest(*w.eve, *w.ana, "Eve", 0))));
    // The request alone, before Ana has answered, already lets Eve notify her.
    EXPECT_EQ(w.eve->Ask(Push({w.anaDevice}))["recipients"], 1) << "a pending request";
    ASSERT_TRUE(Accepted(w.ana->Set(RequestPath(*w.eve, *w.ana) + "/state", 1)));
    // A rename writes both keys.
    ASSERT_TRUE(Accepted(w.eve->Update("players/" + w.eve->Uid(), {{"name", "Évelyne"}, {"name_lower", "évelyne"}})));
    // The game's searches, by name and of the queue, are queries.
    const Dictionary byName =
        w.ana->Ask({{"op", "db.get"}, {"path", "players"}, {"query", {{"orderBy", "name_lower"}, {"equalTo", "bea"}}}});
    ASSERT_TRUE(Accepted(byName));
    // The search is for the exact key, and Bea is the only player in this database who has it.
    EXPECT_EQ(byName["children"].size(), 1U);
}

// The rules find what a server from before their lookups wrote, once this one has opened its database.
TEST_P(Abuses, RecordsOfAnOlderServerCountUnderTheRules)
{
    World w = NewWorld();
    ASSERT_TRUE(Accepted(w.ana->Set("multiplayer/matches-0/played", Records::PublicMatch(w.ana->Uid()))));
    // Makes Eve and Ana opponents in a public match, the only tie between them here: no friend
    // request exists that could allow the push further down.
    ASSERT_TRUE(Accepted(w.eve->Update("multiplayer/matches-0/played",
                                       {{"state", 2}, {"blackInfo", Records::Player(w.eve->Uid(), "Eve")}})));
    // Fills Eve's queue limit before the restart, so that one more entry afterwards shows whether
    // the old ones are counted.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Accepted(w.eve->Update("", NewPublicMatch(*w.eve, NewId()))));
    RestartOnAnOlderServersDatabase();

    TestClient device(server_->Url());
    // The connections in w belonged to the server that was stopped, so Ana's device has to be
    // announced again. Its id and secret outlive the restart, and no sign-in is needed for this.
    ASSERT_TRUE(Accepted(device.Ask({{"op", "push.receive"}, {"device", w.anaDevice}, {"secret", w.anaSecret}})));
    TestClient eve(server_->Url());
    // Signs in to the account that w.eve already has. A new account would have neither the match
    // nor the three entries.
    eve.SignIn(*w.eve);
    const Dictionary told = eve.Ask(Push({w.anaDevice}));
    // Reaching Ana takes her device and the match with Eve, whose index rows, userToken and
    // userAuthId, were deleted before the restart. One recipient shows that the server has written
    // them again.
    EXPECT_EQ(told["recipients"], 1) << "Eve's opponent: " << told.dump();
    const Dictionary fourth = eve.Update("", NewPublicMatch(eve, NewId()));
    EXPECT_TRUE(Refused(fourth, "denied")) << "Eve's three entries count";
    // The reason is checked too, since a refusal for another cause would say nothing about the old
    // entries.
    EXPECT_NE(fourth.value("message", "").find("at most 3 queue entries"), std::string::npos) << fourth.dump();

    // The server reports that it indexes its records anew, which ties the two results above to
    // that step.
    EXPECT_TRUE(server_->Output().contains("records anew")) << server_->Output().toStdString();
    ASSERT_EQ(server_->Terminate(), 0);
    server_->Start();
    // The second start finds the database up to date and must not repeat the work. Output() has to
    // cover the present run alone for this to hold, as the line did appear in the run before.
    EXPECT_FALSE(server_->Output().contains("records anew")) << "once is enough";
}
