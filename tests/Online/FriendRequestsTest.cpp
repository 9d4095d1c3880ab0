/*
 * Plays friend requests between two accounts on a server. The player under test acts through
 * Directory(), which exchanges requests with the server, and Profile(), which holds the stored
 * copies and the friends, while the other player reads and writes the same server records
 * directly. News from the server arrives some time after a write, so the tests wait for it with
 * WaitUntil before checking what follows from it.
 */
#include "Online/PlayersFixture.h"

#include <gtest/gtest.h>

namespace {

using State = FriendRequest::State;

/// The device's player and another one, both with a directory record, on a real server.
class FriendRequests : public Players {
protected:
    // The name is set both in the directory record and in the profile, and has to be the same in
    // both: the first test expects a sent request to carry it.
    FriendRequests() : other(Other("Olga1"))
    {
        CreateOwn("Dimitri");
        Profile().SetUsername("Dimitri");
    }

    // The receiver comes first, so the direction of a request decides its place: receiver A and
    // sender B give friendsRequest/A/B, and a request the other way is a separate record at
    // friendsRequest/B/A.
    std::string Path(const QString& receiver, const QString& sender) const
    {
        return "friendsRequest/" + receiver.toStdString() + "/" + sender.toStdString();
    }
    /// The other player's request to this one.
    std::string Theirs() const { return Path(ownId, other.uid); }
    // This player's request to the other one, the mirror image of Theirs.
    std::string Ours() const { return Path(other.uid, ownId); }

    // The name is the sender's. In the initialiser it stands between the two ids, unlike in the
    // parameters, and as all three are strings the compiler wouldn't notice a swap.
    Dictionary Record(const QString& receiver, const QString& sender, const QString& name, State state) const
    {
        return FriendRequest{receiver, name, sender, state}.ToDictionary();
    }

    // Await turns the callback into a return value, so a test can go on with the server's answer
    // in hand.
    bool Send(const QString& friendId)
    {
        return Await<bool>([&](auto done) { Directory().SendFriendRequest(friendId, done); });
    }

    // Besides returning whether the write succeeded, checks that the callback hands back the state
    // that was asked for, on refused writes too.
    bool Change(const QString& receiver, const QString& sender, State state)
    {
        return Await<bool>([&](auto done) {
            Directory().ChangeFriendRequest(receiver, sender, state, [done, state](State echoed, bool written) {
                EXPECT_EQ(echoed, state);
                done(written);
            });
        });
    }

    // Empty when no request with the other player is stored. An empty optional equals no State, so
    // tests can compare the result directly without checking it first.
    std::optional<State> StoredState() const
    {
        const auto request = Profile().GetFriendRequest(other.uid);
        return request ? std::optional(request->state) : std::nullopt;
    }

    // Events are told apart by address. The count covers the whole test so far, not just the time
    // since the last check.
    int Count(Event<>& event) { return static_cast<int>(std::ranges::count(raised_, &event)); }

    OtherPlayer& other;

private:
    // Declared before the subscriptions that write to it, so it is built before them and destroyed
    // after them.
    std::vector<Event<>*> raised_;
    Subscription requests_ = PlayerInfoController::OnAddFriendRequest.Subscribe(
        [this] { raised_.push_back(&PlayerInfoController::OnAddFriendRequest); });
    Subscription friends_ =
        PlayerInfoController::OnAddFriend.Subscribe([this] { raised_.push_back(&PlayerInfoController::OnAddFriend); });
};

TEST_F(FriendRequests, ASentRequestLiesUnderTheReceiverAndItsAnswersReachTheStoredRequestAndTheFriends)
{
    ASSERT_TRUE(Send(other.uid));
    EXPECT_EQ(other.Get(Ours()), Record(other.uid, ownId, "Dimitri", State::Requested));
    // Sending doesn't store the request in the profile, as the refused-writes test shows: it still
    // counts none after a successful Send. So the test stores it here itself, which is what later
    // lets the answer reach it.
    Profile().AddFriendRequest(FriendRequest::To(other.uid, "Dimitri"));
    EXPECT_TRUE(Profile().GetNewFriendRequests().empty()) << "a sent request is no new one";

    // The other player writes the raw number: 1 arrives as State::Accept, and the 3 below as
    // State::Delete. Renumbering the enum would break these checks.
    ASSERT_TRUE(other.Set(Ours() + "/state", 1));
    ASSERT_TRUE(WaitUntil([&] { return Profile().IsFriend(other.uid); }));
    EXPECT_EQ(StoredState(), State::Accept);
    EXPECT_EQ(Profile().GetFriends().at(0).name, "Olga1") << "the friend's directory record";
    EXPECT_EQ(Count(PlayerInfoController::OnAddFriend), 1);

    ASSERT_TRUE(other.Set(Ours() + "/state", 3));
    ASSERT_TRUE(WaitUntil([&] { return !Profile().IsFriend(other.uid); }));
    EXPECT_EQ(StoredState(), State::Delete) << "the request stays, deleted";
}

TEST_F(FriendRequests, AReceivedRequestIsNewUntilAnsweredAndNewAgainWhenAskedAgain)
{
    // Written before the listener starts, so this also checks that a request already waiting on
    // the server is reported.
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    Directory().AddFriendRequestListener();
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetNewFriendRequests().size() == 1; }));
    EXPECT_EQ(Profile().GetNewFriendRequests()[0].username, "Olga1");

    Directory().AddFriendRequestListener();
    // The count includes events from the first start. The replay raises more of them, yet the
    // stored request is updated and not added a second time.
    ASSERT_TRUE(WaitUntil([&] { return Count(PlayerInfoController::OnAddFriendRequest) >= 3; }))
        << "a second start replays the request";
    EXPECT_EQ(Profile().GetFriendRequests().Count(), 1) << "refreshed in place";

    // Change writes the answer to the server, and the profile is updated by a call of its own
    // below. The server then holds 2, the number of State::Reject.
    ASSERT_TRUE(Change(ownId, other.uid, State::Reject));
    EXPECT_EQ(other.Get(Theirs()).value("state", -1), 2);
    Profile().UpdateFriendRequest(other.uid, State::Reject);
    ASSERT_TRUE(WaitUntil([&] { return StoredState() == State::Reject; }));
    EXPECT_TRUE(Profile().GetNewFriendRequests().empty());

    // Writes the whole record over the rejected one at the same path, which must make it count as
    // new again.
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetNewFriendRequests().size() == 1; }));
    EXPECT_FALSE(Profile().IsFriend(other.uid));
}

TEST_F(FriendRequests, AcceptingAddsTheSenderOnceWhoeverAddsFirst)
{
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    Directory().AddFriendRequestListener();
    ASSERT_TRUE(WaitUntil([&] { return StoredState() == State::Requested; }));

    ASSERT_TRUE(Change(ownId, other.uid, State::Accept));
    // The running listener may also add the friend once it hears of the acceptance. Whichever
    // comes first, the other must find the friend there and add nothing.
    Profile().AddFriend({.userAuthId = other.uid, .name = "Olga1"});
    Profile().UpdateFriendRequest(other.uid, State::Accept);
    // A second addition that must not happen gives nothing to wait for, so the test allows time
    // for a late one to show.
    Pass(500ms);
    EXPECT_EQ(Profile().GetFriends().size(), 1U);
    EXPECT_LE(Count(PlayerInfoController::OnAddFriend), 1) << "raised only by an addition that found none";
}

TEST_F(FriendRequests, AskingAPlayerWhoAskedFirstReplacesTheirRequestOnBothSides)
{
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    Directory().AddFriendRequestListener();
    ASSERT_TRUE(WaitUntil([&] { return StoredState() == State::Requested; }));

    // Both directions have their own path, so sending has to remove their record as well as write
    // ours, leaving one request between the two players.
    ASSERT_TRUE(Send(other.uid));
    EXPECT_TRUE(other.Get(Theirs()).is_null()) << "their request is gone";
    EXPECT_EQ(other.Get(Ours()).value("state", -1), 0);
    EXPECT_FALSE(Profile().HasFriendRequestForFriend(other.uid));
}

TEST_F(FriendRequests, ARequestArrivingWhileTheOwnToThatPlayerIsStoredTakesItsPlace)
{
    // Stored in the profile only, without a Send, so the server holds just their request. The
    // profile keeps one request per player, and the incoming one must replace this one.
    Profile().AddFriendRequest(FriendRequest::To(other.uid, "Dimitri"));
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    Directory().AddFriendRequestListener();
    ASSERT_TRUE(WaitUntil([&] { return Profile().GetNewFriendRequests().size() == 1; }));
    EXPECT_EQ(Profile().GetFriendRequest(other.uid)->senderId, other.uid);
    EXPECT_EQ(Profile().GetFriendRequests().Count(), 1);
}

TEST_F(FriendRequests, WritesThatTheServerRefusesAreReportedAndChangeNothing)
{
    EXPECT_FALSE(Send(ownId)) << "oneself";
    EXPECT_FALSE(Change(ownId, other.uid, State::Accept)) << "no request to answer";
    // The refused answer must not have created a record at that path either.
    EXPECT_TRUE(other.Get(Theirs()).is_null());
    ASSERT_TRUE(Send(other.uid));
    // Here the receiver is the other player, so this names the request just sent, and its own
    // sender tries to accept it.
    EXPECT_FALSE(Change(other.uid, ownId, State::Accept)) << "the sender can't accept";
    EXPECT_FALSE(Send({})) << "no account";
    EXPECT_EQ(Profile().GetFriendRequests().Count(), 0);
}

TEST_F(FriendRequests, TheRequestBetweenTwoPlayersIsFoundEitherWayRound)
{
    auto find = [&] {
        return Await<std::optional<FriendRequest>>([&](auto done) {
            Directory().FindFriendRequest(other.uid, [done](bool completed, std::optional<FriendRequest> request) {
                // Tells a lookup that found nothing, which still completes, from one that failed;
                // the returned optional would be empty in both cases.
                EXPECT_TRUE(completed);
                done(request);
            });
        });
    };
    EXPECT_FALSE(find());
    ASSERT_TRUE(Send(other.uid));
    EXPECT_EQ(find()->senderId, ownId);
    // Writing null clears our request, so the next lookup can only succeed by finding the one in
    // the other direction.
    ASSERT_TRUE(other.Set(Ours(), nullptr));
    ASSERT_TRUE(other.Set(Theirs(), Record(ownId, other.uid, "Olga1", State::Requested)));
    EXPECT_EQ(find()->senderId, other.uid);
}

} // namespace
