/*
 * Runs MultiplayerController on a signed-in device against a test server, while OtherPlayer acts
 * as the opponent by writing to the database directly. Each scenario compares the two places where
 * a match lives: the record on the server, read with Read, and the copy in the device's profile.
 * Await turns a callback into a return value, and WaitUntil waits for changes that arrive later
 * through listeners. The first three tests cover paths and pure decisions and need no device.
 */
#include "Online/Multiplayer/MultiplayerController.h"
#include "Online/OnlineTestSupport.h"
#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Abort = MultiplayerController::JoinTransactionAbort;

std::string Key(const QString& text)
{
    return text.toStdString();
}

// Runs a write that takes a completion callback, waits for it and returns whether it succeeded.
bool Succeeded(const std::function<void(DatabaseReference::Done)>& write)
{
    return Await<bool>([&](auto done) { write([done](const Completion& c) { done(c.Succeeded()); }); });
}

// Gives the value alone and ignores the completion; a record that isn't there reads as null, which
// the tests use to see that it is gone.
Dictionary Read(DatabaseReference node)
{
    return Await<Dictionary>(
        [&](auto done) { node.GetValue([done](const Completion&, const DataSnapshot& got) { done(got.value); }); });
}

// The colour is the side to move next, not the one that moved: White's "e2 e4" goes with Black.
MovePack Pack(const QString& move, PlayerColourNames nextToMove, bool offerDraw = false)
{
    return {.move = move, .color = nextToMove, .offerDraw = offerDraw};
}

/// Another player on another device, writing to the database straight.
class OtherPlayer : public OtherClients {
public:
    OtherPlayer(const QUrl& server, const QString& email, const QString& name) : OtherClients(server)
    {
        info.userAuthId = CreateAccount(email);
        info.name = name;
        // Derived from the name, so that the push test can expect "token-Olga".
        info.userToken = "token-" + name;
    }

    DatabaseReference At(const QString& path) const { return Clients().Root().Child(Key(path)); }

    /// A public match of White's first move, and its queue entry, as a creating device writes them.
    QString CreatePublic(MatchType type = MatchType::Classic, qint64 timestamp = 1000,
                         const QString& orgFEN = GameMatchData::BasicBoardFEN)
    {
        QString id = QString::fromStdString(At(MultiplayerController::MatchesLocation(type)).NewKey());
        EXPECT_TRUE(Succeeded([&](auto done) {
            // The record and the queue entry go out in one update under two paths, so neither can
            // be seen without the other.
            Clients().Root().UpdateChildren(
                {{Key(MultiplayerController::MatchesLocation(type) + '/' + id), Match(orgFEN).ToDictionary()},
                 {Key(MultiplayerController::QueuesLocation(type) + '/' + id),
                  MultiplayerController::QueueMatch{id, info.userAuthId, type, timestamp}.ToDictionary()}},
                done);
        }));
        return id;
    }

    GameMatchData Match(const QString& orgFEN = GameMatchData::BasicBoardFEN) const
    {
        // White's first move is already made, so whoever joins plays Black and is to move.
        return {.orgFEN = orgFEN, .whiteInfo = info, .currentMove = Pack("e2 e4", PlayerColourNames::Black)};
    }

    PlayerInfo info;
};

/// The device under test, signed in, with the match service in its root scene.
class Multiplayer : public OnlineDevice {
protected:
    Multiplayer() : OnlineDevice("MultiplayerScene")
    {
        SignIn();
        ownId = Profile().GetUserAuthId();
        Profile().SetUsername("Mia");
    }

    static MultiplayerController& Service() { return *MultiplayerController::Controller; }

    OtherPlayer& Other(const QString& name)
    {
        // The players are held by pointer, so a reference returned earlier stays valid when the
        // vector grows. The number in the address makes every account a new one: m0, then m1.
        others_.push_back(
            std::make_unique<OtherPlayer>(server_.Url(), QString("m%1@example.org").arg(others_.size()), name));
        return *others_.back();
    }

    // The two flags tell apart the ways to find no match: only completed is set when there was
    // nothing to join, both are set when a joined match was dropped, and neither is set when the
    // join failed.
    struct Found {
        GameMatchPtr match;
        bool completed = false;
        bool joinCompleted = false;
    };

    Found Find(MatchType type = MatchType::Classic)
    {
        return Await<Found>([&](auto done) {
            // As the callers do, the joined match is stored at once.
            Service().FindQueueMatch(ownId, type, [done](const GameMatchPtr& match, bool completed, bool joined) {
                if (match)
                    Profile().SaveOnlineMatch(match, {}, false);
                done({match, completed, joined});
            });
        });
    }

    /// A joined public match of the other player's, stored here as Black's.
    GameMatchPtr JoinOne(OtherPlayer& white)
    {
        white.CreatePublic();
        // Returns an empty pointer when the search fails, so callers assert on it before they use
        // it.
        const Found found = Find();
        EXPECT_TRUE(found.match);
        return found.match;
    }

    /// The own public match, written straight and stored without a listener, as a device finds it at start.
    GameMatchData StoredAsWhite(const QString& id, const MovePack& move, std::optional<qint64> literalTime = {})
    {
        GameMatchData data{.orgFEN = GameMatchData::BasicBoardFEN, .whiteInfo = Profile().GetPlayerInfo()};
        data.currentMove = move;
        Dictionary record = data.ToDictionary();
        // Replaces the time that the record would otherwise be given, so that a test can make a
        // move look old on the server.
        if (literalTime)
            record["currentMove"]["timestamp"] = *literalTime;
        EXPECT_TRUE(Succeeded([&](auto done) { MatchNode(id).SetValue(record, done); }));
        // The copy is made from the same data as the record, so the device starts out knowing the
        // move but not what has happened on the server since.
        GameMatchPtr match = GameMatch::FromData(id, data);
        Profile().SaveOnlineMatch(match, {}, false);
        return data;
    }

    DatabaseReference MatchNode(const QString& id, MatchType type = MatchType::Classic) const
    {
        return Cloud::Root().Child(Key(MultiplayerController::MatchesLocation(type) + '/' + id));
    }

    QString ownId;

private:
    std::vector<std::unique_ptr<OtherPlayer>> others_;
};

TEST(MultiplayerPaths, EachTypeHasItsOwnMatchesAndQueueNode)
{
    // The type's number ends the path, which keeps searches for one type away from the matches of
    // another.
    EXPECT_EQ(MultiplayerController::MatchesLocation(MatchType::Random), "multiplayer/matches-1");
    EXPECT_EQ(MultiplayerController::QueuesLocation(MatchType::Unfair), "multiplayer/queue-2");
}

TEST(MultiplayerJoin, OnlyACreatedMatchCanBeJoined)
{
    // Only the number 0 lets a join through. Another state, the text "0" or a missing state is an
    // error, while a value that is no record at all counts as null.
    const struct {
        Dictionary current;
        Abort outcome;
    } cases[] = {
        {{{"state", 0}, {"whiteInfo", {}}}, Abort::None},
        {{{"state", 2}}, Abort::Error},
        {{{"state", 5}}, Abort::Error},
        {{{"state", "0"}}, Abort::Error},
        {{{"orgFEN", "x"}}, Abort::Error},
        {nullptr, Abort::Null},
        {"a text", Abort::Null},
    };
    for (const auto& [current, outcome] : cases)
        EXPECT_EQ(MultiplayerController::JoinOutcome(current), outcome) << current.dump();
}

TEST(MultiplayerMoves, OnlyAMoveThatHandsTheTurnOnIsTakenAndARepeatChangesNothing)
{
    // White has just moved, so the only new move that can be taken is one that gives the turn to
    // White.
    GameMatch stored{.currentMove = "e2 e4", .currentColor = PlayerColourNames::Black, .timestamp = 5};
    MovePack echo = Pack("e2 e4", PlayerColourNames::Black);
    echo.timestamp = 5;
    EXPECT_FALSE(MultiplayerController::ApplyMovePack(stored, echo)) << "the same move again";
    // The move and the colour are equal and only the time differs, which is enough to count as a
    // change.
    echo.timestamp = 9;
    EXPECT_TRUE(MultiplayerController::ApplyMovePack(stored, echo)) << "the server's time of the own move";
    EXPECT_EQ(stored.timestamp, 9);

    // The pack leaves Black to move, as the stored match already does, so White would have moved
    // twice.
    EXPECT_FALSE(MultiplayerController::ApplyMovePack(stored, Pack("d2 d4", PlayerColourNames::Black)))
        << "White moving twice";
    EXPECT_FALSE(MultiplayerController::ApplyMovePack(stored, Pack("e7 e9", PlayerColourNames::White)));
    EXPECT_FALSE(MultiplayerController::ApplyMovePack(stored, Pack("nonsense", PlayerColourNames::White)));
    // A refused pack must leave the match untouched, not half changed.
    EXPECT_EQ(stored.currentMove, "e2 e4");

    EXPECT_TRUE(MultiplayerController::ApplyMovePack(stored, Pack("e7 e5 3", PlayerColourNames::White, true)));
    EXPECT_EQ(stored.currentMove, "e7 e5 3");
    EXPECT_EQ(stored.currentColor, PlayerColourNames::White);
    EXPECT_TRUE(stored.offerDraw);
}

TEST_F(Multiplayer, ACreatedPublicMatchIsQueuedAndNobodyJoinsTheirOwn)
{
    const QString id = Service().GetMatchKey(MatchType::Random);
    GameMatchData data{.orgFEN = GameMatchData::BasicBoardFEN, .whiteInfo = Profile().GetPlayerInfo()};
    data.currentMove = Pack("e2 e4", PlayerColourNames::Black);
    EXPECT_TRUE(Await<bool>([&](auto done) {
        Service().CreateMatch(Service().DatabaseReference(MatchType::Random), id, {}, data, false, MatchType::Random,
                              [&, done](bool written) {
                                  // As the game screen does, the created match is stored at once.
                                  if (written)
                                      Profile().SaveOnlineMatch(GameMatch::FromData(id, data), {}, false);
                                  // Reported after the match is stored, so the code behind the
                                  // wait finds it in the profile.
                                  done(written);
                              });
    }));
    // Entries are keyed by the match's id, and creatorId is what lets a search recognise the
    // player's own.
    const Dictionary entry = Read(Cloud::Root().Child(Key(MultiplayerController::QueuesLocation(MatchType::Random))));
    ASSERT_TRUE(entry.contains(Key(id)));
    EXPECT_EQ(entry[Key(id)]["creatorId"], Key(ownId));
    EXPECT_EQ(Read(MatchNode(id, MatchType::Random))["state"], 0);

    // The queue holds just this entry, so the search ends normally without trying a join.
    const Found own = Find(MatchType::Random);
    EXPECT_FALSE(own.match);
    EXPECT_TRUE(own.completed);
    EXPECT_FALSE(own.joinCompleted) << "the own entry is no one else's";
}

TEST_F(Multiplayer, ARefusedMatchLeavesNeitherRecordNorEntry)
{
    const QString id = Service().GetMatchKey(MatchType::Classic);
    // The server takes a public match only at Created.
    GameMatchData refused{.state = MatchState::Joined, .whiteInfo = Profile().GetPlayerInfo()};
    EXPECT_FALSE(Await<bool>([&](auto done) {
        Service().CreateMatch(Service().DatabaseReference(MatchType::Classic), id, {}, refused, false,
                              MatchType::Classic, done);
    }));
    // Awaited because the stored copy may go only after the refusal has been reported.
    EXPECT_TRUE(WaitUntil([&] { return !Profile().HasOnlineMatch(id); })) << "kept only while it was being written";
    // Both halves are looked up, since an entry without its record would lead a search to a match
    // that doesn't exist.
    EXPECT_TRUE(Read(MatchNode(id)).is_null());
    EXPECT_FALSE(
        Read(Cloud::Root().Child(Key(MultiplayerController::QueuesLocation(MatchType::Classic)))).contains(Key(id)));
}

TEST_F(Multiplayer, AMatchWhoseCreationWasCutOffIsSettledByItsRecordAtStart)
{
    // As a kill between the write and its answer leaves them: the one written, the other not.
    const QString landed = Service().GetMatchKey(MatchType::Classic);
    StoredAsWhite(landed, Pack("e2 e4", PlayerColourNames::Black));
    const QString lost = Service().GetMatchKey(MatchType::Classic);
    // Stored on the device alone, as if the write had never arrived.
    Profile().SaveOnlineMatch(GameMatch::FromData(lost, {.whiteInfo = Profile().GetPlayerInfo()}), {}, false);

    // Both stored matches look alike here; what their nodes on the server hold decides which one
    // stays.
    Service().AddTriggerToOnlineMatches();
    EXPECT_TRUE(WaitUntil([&] { return !Profile().HasOnlineMatch(lost); })) << "on neither side";
    EXPECT_TRUE(Profile().HasOnlineMatch(landed)) << "on both";
    EXPECT_FALSE(Profile().GetOnlineMatch(landed)->IsCompleted());
}

TEST_F(Multiplayer, TheOldestEntryOfAnotherPlayerIsJoinedAndItsEntryRemoved)
{
    OtherPlayer& olga = Other("Olga");
    // The server's clock orders the queue, so the first written is the older.
    const QString older = olga.CreatePublic(MatchType::Classic, 2000);
    const QString newer = olga.CreatePublic(MatchType::Classic, 1000);

    const Found found = Find();
    ASSERT_TRUE(found.match);
    EXPECT_TRUE(found.completed && found.joinCompleted);
    EXPECT_EQ(found.match->matchId, older);
    EXPECT_EQ(found.match->whiteInfo.name, "Olga");
    EXPECT_EQ(found.match->blackInfo->userAuthId, ownId);

    // The record is read from the server as well, because the local copy alone wouldn't prove that
    // the join was written.
    const Dictionary remote = Read(MatchNode(older));
    EXPECT_EQ(remote["state"], 2);
    EXPECT_EQ(remote["blackInfo"]["userAuthId"], Key(ownId));
    EXPECT_EQ(remote["orgFEN"], GameMatchData::BasicBoardFEN) << "nothing else changes";
    const Dictionary queue = Read(Cloud::Root().Child(Key(MultiplayerController::QueuesLocation(MatchType::Classic))));
    EXPECT_FALSE(queue.contains(Key(older)));
    EXPECT_TRUE(queue.contains(Key(newer)));
}

TEST_F(Multiplayer, AQueuedMatchThatTheEngineRefusesIsDroppedAndTheNextSearchGoesOn)
{
    OtherPlayer& olga = Other("Olga");
    // Three ranks instead of eight, which the engine can't set up.
    const QString refused = olga.CreatePublic(MatchType::Classic, 1000, "8/8/8 w");
    const QString good = olga.CreatePublic(MatchType::Classic, 2000);

    const Found first = Find();
    // There is no match, but both flags are set: this tells the caller that an entry was dealt
    // with and that searching again makes sense.
    EXPECT_FALSE(first.match);
    EXPECT_TRUE(first.completed && first.joinCompleted) << "the callers search again";
    EXPECT_FALSE(Profile().HasOnlineMatch(refused));
    // The refused record is removed in the background, so its end is waited for.
    EXPECT_TRUE(WaitUntil([&] { return Read(MatchNode(refused)).is_null(); }));
    const Found second = Find();
    ASSERT_TRUE(second.match);
    EXPECT_EQ(second.match->matchId, good);
}

TEST_F(Multiplayer, OfTwoJoinersRacingForOneMatchOneWinsAndTheOtherHearsNone)
{
    OtherPlayer& olga = Other("Olga");
    OtherPlayer& rival = Other("Rita");
    const QString id = olga.CreatePublic();

    // Empty until the rival's transaction has answered, which keeps "not yet" apart from "lost".
    std::optional<bool> rivalJoined;
    rival.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + id)
        .RunTransaction(
            [info = rival.info](const Dictionary& current) {
                // The rival keeps to the same rule as the service: a transaction that sees a
                // record already joined gives up instead of replacing the first joiner.
                if (MultiplayerController::JoinOutcome(current) != Abort::None)
                    return TransactionResult::Abort();
                Dictionary joined = current;
                joined["blackInfo"] = info.ToDictionary();
                joined["state"] = 2;
                return TransactionResult::Commit(joined);
            },
            [&](const Completion& done, bool committed, const DataSnapshot&) {
                rivalJoined = done.Succeeded() && committed;
            });
    // Started while the rival's transaction is still open, so either may win and the test must
    // hold both ways.
    const auto mine = Await<GameMatchPtr>([&](auto done) { Service().JoinQueueMatch(id, MatchType::Classic, done); });
    ASSERT_TRUE(WaitUntil([&] { return rivalJoined.has_value(); }));

    EXPECT_NE(mine != nullptr, *rivalJoined) << "exactly one of them joins";
    const QString winner = mine ? ownId : rival.info.userAuthId;
    // Leaves time for anything the loser might still do to the record before it is read.
    Pass(300ms);
    EXPECT_EQ(Read(MatchNode(id))["blackInfo"]["userAuthId"], Key(winner)) << "the joined record stays";
    EXPECT_EQ(Profile().HasOnlineMatch(id), mine != nullptr) << "stored by the service itself";

    EXPECT_FALSE(Await<GameMatchPtr>([&](auto done) { Service().JoinQueueMatch(id, MatchType::Classic, done); }))
        << "a joined match is not joined again";
    // A match that isn't on the server gives no match either, rather than leaving the caller
    // waiting.
    EXPECT_FALSE(Await<GameMatchPtr>([&](auto done) { Service().JoinQueueMatch("gone", MatchType::Classic, done); }));
}

TEST_F(Multiplayer, AJoinThatFailsOtherwiseReportsThatTheQueueCouldNotBeRead)
{
    // The server refuses a join whose record it can't take: here a name longer than any it keeps.
    OtherPlayer& olga = Other("Olga");
    olga.CreatePublic(MatchType::Classic);
    Profile().SetUsername(QString(80, 'W'));

    // All three parts are empty or false, unlike an empty queue, where completed is set; a caller
    // can tell a failure from having nothing to join.
    const Found found = Find();
    EXPECT_FALSE(found.match);
    EXPECT_FALSE(found.completed);
    EXPECT_FALSE(found.joinCompleted);
}

TEST_F(Multiplayer, AJoinWhoseAnswerNeverCameIsAskedOfTheServerAgain)
{
    // Olga's first match was joined here, but the device was gone before the answer; the second went to Rita.
    OtherPlayer& olga = Other("Olga");
    OtherPlayer& rita = Other("Rita");
    const QString stood = olga.CreatePublic(MatchType::Random, 1000);
    const QString lost = olga.CreatePublic(MatchType::Classic, 2000);
    // Joins without looking at the state, which is enough here because each match is joined just
    // once.
    auto join = [](const PlayerInfo& info) {
        return [record = info.ToDictionary()](const Dictionary& current) {
            Dictionary joined = current;
            joined["blackInfo"] = record;
            joined["state"] = 2;
            return TransactionResult::Commit(joined);
        };
    };
    ASSERT_TRUE(Await<bool>([&](auto done) {
        MatchNode(stood, MatchType::Random)
            .RunTransaction(
                join(Profile().GetPlayerInfo()),
                [done](const Completion& c, bool committed, const DataSnapshot&) { done(c.Succeeded() && committed); });
    }));
    ASSERT_TRUE(Await<bool>([&](auto done) {
        rita.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + lost)
            .RunTransaction(join(rita.info), [done](const Completion& c, bool committed, const DataSnapshot&) {
                done(c.Succeeded() && committed);
            });
    }));
    SettingsStore& settings = Device::Current().Settings();
    // Writes the note as the service keeps it while a join is unanswered: the type's number, a
    // slash and the match's id.
    const auto note = [&](MatchType type, const QString& id) {
        settings.SetString(MultiplayerController::UnansweredJoinKey, QString::number(int(type)) + '/' + id);
    };

    note(MatchType::Random, stood);
    // Settling the note reads the record, finds this player as Black and stores the match under
    // the type from the note.
    Service().AddTriggerToOnlineMatches();
    ASSERT_TRUE(WaitUntil([&] { return Profile().HasOnlineMatch(stood); })) << "the join stood: it is ours";
    EXPECT_EQ(Profile().GetOnlineMatch(stood)->blackInfo->userAuthId, ownId);
    EXPECT_EQ(Profile().GetOnlineMatch(stood)->type, MatchType::Random);
    // The note goes once it is settled; otherwise each start would ask about the same join again.
    EXPECT_TRUE(settings.GetString(MultiplayerController::UnansweredJoinKey).isEmpty());

    note(MatchType::Classic, lost);
    // This time the search itself settles the note before it turns to the queue.
    const Found found = Find();
    EXPECT_FALSE(Profile().HasOnlineMatch(lost)) << "Rita's match is not ours";
    EXPECT_FALSE(found.match);
    EXPECT_TRUE(found.completed) << "the search went on to the queue";
    EXPECT_TRUE(settings.GetString(MultiplayerController::UnansweredJoinKey).isEmpty());

    // An unknown type, a text without a slash and an empty id: none can be asked of the server,
    // and each must still be cleared so that it doesn't come back.
    for (const QString& damaged : {QString("7/x"), QString("nothing"), QString("0/")}) {
        settings.SetString(MultiplayerController::UnansweredJoinKey, damaged);
        Service().SettleUnansweredJoin();
        EXPECT_TRUE(settings.GetString(MultiplayerController::UnansweredJoinKey).isEmpty()) << damaged.toStdString();
    }
}

TEST_F(Multiplayer, AMoveIsUploadedAndTheOpponentsAnswerIsHeardOnce)
{
    OtherPlayer& olga = Other("Olga");
    const GameMatchPtr match = JoinOne(olga);
    ASSERT_TRUE(match);
    int heard = 0;
    // Counts only while this object lives, so it has to stay in scope for the whole test.
    const Subscription counting =
        MultiplayerController::DidUpdateGameMatch.Subscribe([&](const GameMatchPtr&) { ++heard; });

    EXPECT_TRUE(Await<bool>([&](auto done) {
        Service().UploadMove(Service().DatabaseReference(MatchType::Classic), match->matchId,
                             Pack("e7 e5", PlayerColourNames::White), done);
    }));
    DatabaseReference remote =
        olga.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + match->matchId);
    EXPECT_EQ(Read(remote.Child("currentMove"))["move"], "e7 e5");
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(match->matchId)->currentMove == "e7 e5"; }))
        << "the own move comes back through the listener";

    // Only the move's node is written, which is the one that the device listens to during a match.
    ASSERT_TRUE(Succeeded([&](auto done) {
        remote.Child("currentMove").UpdateChildren(Pack("g1 f3", PlayerColourNames::Black).ToDictionary(), done);
    }));
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(match->matchId)->currentMove == "g1 f3"; }));
    const GameMatch stored = *Profile().GetOnlineMatch(match->matchId);
    // The pack leaves Black to move, and the device joined as Black.
    EXPECT_TRUE(stored.IsPlayerTurn(ownId));
    const int heardBefore = heard;
    EXPECT_GE(heardBefore, 1);

    // The same pack again, and a second listener on the node, change nothing.
    DataSnapshot again{"currentMove", Read(remote.Child("currentMove"))};
    Service().UpdateCurrentMove({std::nullopt, again}, match->matchId, false, MatchType::Classic);
    Service().AddListenerCurrentMoveValueChanged(match->matchId, ownId, false, MatchType::Classic);
    // Nothing is expected to happen, so there is no condition to wait for; the pause gives a wrong
    // event the time to show up.
    Pass(300ms);
    EXPECT_EQ(heard, heardBefore);
    EXPECT_EQ(*Profile().GetOnlineMatch(match->matchId), stored);

    // White moving again, out of turn, is ignored.
    DataSnapshot outOfTurn{"currentMove", Pack("f3 g5", PlayerColourNames::Black).ToDictionary()};
    // A time of its own makes sure that the pack is turned down for its turn and not as a repeat.
    outOfTurn.value["timestamp"] = 77;
    Service().UpdateCurrentMove({std::nullopt, outOfTurn}, match->matchId, false, MatchType::Classic);
    EXPECT_EQ(Profile().GetOnlineMatch(match->matchId)->currentMove, "g1 f3");
}

TEST_F(Multiplayer, TheOpponentIsPushedAfterAnUploadAndAnInvitationButNeverWithoutAToken)
{
    // Stands in for the push service and notes the kind and the token of each push.
    struct Recorder : MatchPushes {
        std::vector<std::pair<Kind, QString>> sent;
        void Send(Kind kind, const QString&, const QString& token) override { sent.emplace_back(kind, token); }
    } pushes;
    MultiplayerController::Pushes = &pushes;
    OtherPlayer& olga = Other("Olga");
    const GameMatchPtr match = JoinOne(olga);
    ASSERT_TRUE(match);
    const auto upload = [&](const MovePack& pack) {
        EXPECT_TRUE(Await<bool>([&](auto done) {
            Service().UploadMove(Service().DatabaseReference(MatchType::Classic), match->matchId, pack, done);
        }));
    };
    upload(Pack("e7 e5", PlayerColourNames::White));
    MovePack mate = Pack("d8 h4", PlayerColourNames::White);
    // The result makes the push after this move say that the match is finished instead of
    // announcing a turn.
    mate.result = MatchResult::BlackWin;
    // White has to move in between, because the server and the service both refuse a second Black
    // move in a row.
    ASSERT_TRUE(Succeeded([&](auto done) {
        olga.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + match->matchId)
            .Child("currentMove")
            .UpdateChildren(Pack("f2 f3", PlayerColourNames::Black).ToDictionary(), done);
    }));
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(match->matchId)->currentMove == "f2 f3"; }));
    upload(mate);

    const QString invitation = Service().GetMatchKey(olga.info.userAuthId);
    GameMatchData privateMatch = olga.Match();
    // An invitation names both players from the start, so it is created as already joined.
    privateMatch.state = MatchState::Joined;
    privateMatch.whiteInfo = Profile().GetPlayerInfo();
    privateMatch.blackInfo = olga.info;
    EXPECT_TRUE(Await<bool>([&](auto done) {
        Service().CreateMatch(Service().DatabasePrivateReference(olga.info.userAuthId), invitation,
                              olga.info.userAuthId, privateMatch, true, MatchType::Classic, done);
    }));
    // Called with an empty token; the expected list has no fourth entry for it.
    Service().SendFriendNotification({}, olga.info.userAuthId);
    MultiplayerController::Pushes = nullptr;

    using Kind = MatchPushes::Kind;
    // The order matters too: the move, then the mating move, then the invitation.
    const std::vector<std::pair<Kind, QString>> expected = {
        {Kind::YourTurn, "token-Olga"}, {Kind::MatchFinished, "token-Olga"}, {Kind::Rematch, "token-Olga"}};
    EXPECT_EQ(pushes.sent, expected);
}

TEST_F(Multiplayer, AnAcceptedDrawReachesTheOffererAsADrawAlsoWhenAway)
{
    OtherPlayer& olga = Other("Olga");
    const GameMatchPtr present = JoinOne(olga);
    ASSERT_TRUE(present);
    // The device offers the draw together with its own move, and the offer counts as stored once
    // the listener has brought it back.
    EXPECT_TRUE(Await<bool>([&](auto done) {
        Service().UploadMove(Service().DatabaseReference(MatchType::Classic), present->matchId,
                             Pack("e7 e5", PlayerColourNames::White, true), done);
    }));
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(present->matchId)->offerDraw; }));

    // Away: the own match, with an offer, is answered before this device listens to it.
    const QString awayId = Service().GetMatchKey(MatchType::Classic);
    GameMatchData away = StoredAsWhite(awayId, Pack("e2 e4", PlayerColourNames::Black, true));
    // Olga joins as Black by writing the state and her player data, while the device has no
    // listener on this match.
    ASSERT_TRUE(Succeeded([&](auto done) {
        olga.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + awayId)
            .UpdateChildren({{"state", 2}, {"blackInfo", olga.info.ToDictionary()}}, done);
    }));

    // Olga accepts both offers by setting the state alone; no result is written, so the device has
    // to derive the draw from the offer it made.
    for (const QString& id : {present->matchId, awayId})
        EXPECT_TRUE(Succeeded([&](auto done) {
            olga.At(MultiplayerController::MatchesLocation(MatchType::Classic) + '/' + id)
                .Child("state")
                .SetValue(5, done);
        }));
    // Brings in the match that was answered while the device was away; the other one already has
    // its listener.
    Service().AddTriggerToOnlineMatches();
    for (const QString& id : {present->matchId, awayId}) {
        ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(id)->IsFinished(); }));
        EXPECT_EQ(Profile().GetOnlineMatch(id)->result, MatchResult::Draw);
        EXPECT_FALSE(Profile().GetOnlineMatch(id)->complete) << "its screen counts it, once";
    }
}

TEST_F(Multiplayer, ARemovedRecordResignsOnlyAMatchThatItsLastMoveDidNotEnd)
{
    // The result of the last move decides: without one, the missing record means that somebody
    // resigned, and with one the match had already ended.
    const struct {
        MatchResult result;
        MatchState becomes;
    } cases[] = {{MatchResult::None, MatchState::Resign},
                 {MatchResult::WhiteWin, MatchState::Finish},
                 {MatchResult::Draw, MatchState::Finish}};
    for (const auto& [result, becomes] : cases) {
        auto match =
            std::make_shared<GameMatch>(GameMatch{.matchId = "m", .state = MatchState::Joined, .result = result});
        Profile().SaveOnlineMatch(match, {}, false);
        Service().ManageDeletedMatch("m");
        EXPECT_EQ(Profile().GetOnlineMatch("m")->state, becomes);
        EXPECT_FALSE(Profile().GetOnlineMatch("m")->complete);
        // The id is used again by the next case, which must not find this match.
        Profile().RemoveOnlineMatch("m");
    }
}

TEST_F(Multiplayer, TheSweepJudgesAMatchByTheTimeThatItsListenerBrings)
{
    // 30 hours in milliseconds; the stale match below shows that this is beyond the sweep's limit.
    const qint64 longAgo = DateHelper::Timestamp() - 30LL * 3600 * 1000;
    MovePack old = Pack("e2 e4", PlayerColourNames::Black);
    old.timestamp = longAgo;
    const QString fresh = Service().GetMatchKey(MatchType::Classic);
    const QString stale = Service().GetMatchKey(MatchType::Classic);
    StoredAsWhite(fresh, Pack("e2 e4", PlayerColourNames::Black));
    StoredAsWhite(stale, old, longAgo);
    // Both copies on the device now look equally old; only the server's record of this one holds a
    // newer time.
    Profile().GetOnlineMatch(fresh)->timestamp = longAgo;

    // The device's times may be out of date, so the sweep ends nothing until the listeners have
    // reported.
    Service().ManageOutOfTimeMatches();
    Pass(200ms);
    EXPECT_FALSE(Profile().GetOnlineMatch(fresh)->IsCompleted()) << "not heard yet";
    EXPECT_FALSE(Profile().GetOnlineMatch(stale)->IsCompleted());

    Service().AddTriggerToOnlineMatches();
    // The listener confirms the old time, and the sweep asked for earlier then ends this match
    // without a second call.
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(stale)->IsCompleted(); }));
    EXPECT_EQ(Profile().GetOnlineMatch(stale)->state, MatchState::Resign);
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetOnlineMatch(fresh)->timestamp > longAgo; }));
    EXPECT_FALSE(Profile().GetOnlineMatch(fresh)->IsCompleted()) << "its newer time has arrived";
    EXPECT_EQ(Profile().GetNumGames(), 0) << "a resignation counts no result";
}

TEST_F(Multiplayer, AMalformedRecordFromTheNetworkIsSkipped)
{
    const PlayerInfo white{.userAuthId = "w1", .name = "Wes"};
    Dictionary good = GameMatchData{.state = MatchState::Joined,
                                    .orgFEN = GameMatchData::BasicBoardFEN,
                                    .whiteInfo = white,
                                    .blackInfo = Profile().GetPlayerInfo()}
                          .ToDictionary();
    // Each damaged record is a copy of the good one with a single part spoilt, so only that part
    // can be the reason for skipping it.
    Dictionary badFEN = good;
    badFEN["orgFEN"] = "kk/8/8 w";
    Dictionary noWhite = good;
    noWhite.erase("whiteInfo");
    Dictionary badMove = good;
    badMove["currentMove"] = {{"move", 3}};
    // The good record comes last, which shows that the three before it don't stop the handling of
    // later ones.
    const std::vector<std::pair<std::string, Dictionary>> arrivals = {
        {"fen", badFEN}, {"white", noWhite}, {"move", badMove}, {"ok", good}};
    for (const auto& [key, value] : arrivals)
        Service().Handle_PrivateMatch_Added({std::nullopt, DataSnapshot{key, value}});
    EXPECT_TRUE(Profile().HasOnlineMatch("ok"));
    // The count also covers the damaged ones: none of them was stored under its key.
    EXPECT_EQ(Profile().GetOnlineMatches().Count(), 1);

    // A malformed move or joiner for a stored match leaves it as it was.
    const GameMatch before = *Profile().GetOnlineMatch("ok");
    // Half a move without a colour, and below it a text where the joiner's data should be; the
    // whole match is compared afterwards, so even a partial change would show.
    Service().UpdateCurrentMove({std::nullopt, DataSnapshot{"currentMove", {{"move", "e2"}}}}, "ok", true,
                                MatchType::Classic);
    Service().UpdateJoiner({std::nullopt, DataSnapshot{"blackInfo", "someone"}}, "ok");
    EXPECT_EQ(*Profile().GetOnlineMatch("ok"), before);
}

} // namespace
