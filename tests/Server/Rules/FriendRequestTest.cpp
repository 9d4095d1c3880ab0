/*
 * Walks a friend request through its states and checks which of the two players may make each
 * change. Bob is the sender and Ana the receiver throughout, apart from the row where Ana asks
 * herself, and Carl is the stranger. Each row hands ExpectJudged the record before and after, and
 * those where Bob may ask also bring his directory record, since the name in the request is
 * checked against it.
 */
#include "RulesCases.h"

using namespace RulesCases;

namespace {

// Bob asks Ana: the record lies under the receiver.
constexpr const char* kPath = "friendsRequest/ana/bob";

// The default name is the one that Sender() gives Bob, so a row that changes one name has to
// change the other for the request to pass.
Dictionary Request(int state, std::string_view username = "Bobby")
{
    return {{"receiverId", "ana"}, {"username", username}, {"senderId", "bob"}, {"state", state}};
}

// The values are those stored in "state", 0 to 3 in this order, so Request(4) is the first one out
// of range.
enum { Requested, Accept, Reject, Delete };

// The sender's directory record, whose name a request must carry.
std::map<std::string, Dictionary> Sender(std::string_view name = "Bobby")
{
    // Keyed by path, as the other records that a rule may look up while it judges the write.
    return {{"players/bob", With(PlayerInfo("bob"), "name", name)}};
}

} // namespace

TEST(FriendRequests, TheSenderAsksAndTheReceiverAnswers)
{
    // Only the sender writes Requested, over nothing, Reject or Delete but not over Accept; only
    // the receiver writes Accept or Reject, and only over Requested. In the second row Bob has
    // changed his name since the rejection: the old record says "Bobby", the new one "Bob", and
    // the directory agrees with the new one. The answers bring no directory record, so they must
    // be judged without one.
    const WriteCase cases[] = {
        {"the sender asks", "bob", kPath, nullptr, Request(Requested), true, {}, Sender()},
        {"and asks again after a rejection",
         "bob",
         kPath,
         Request(Reject),
         Request(Requested, "Bob"),
         true,
         {},
         Sender("Bob")},
        {"or after the friendship ended", "bob", kPath, Request(Delete), Request(Requested), true, {}, Sender()},
        {"but not over a friendship", "bob", kPath, Request(Accept), Request(Requested), false, "friends already"},
        {"the receiver accepts", "ana", kPath, Request(Requested), Request(Accept), true},
        {"or rejects", "ana", kPath, Request(Requested), Request(Reject), true},
        {"the sender can't accept", "bob", kPath, Request(Requested), Request(Accept), false,
         "only the receiver accepts"},
        {"the receiver can't ask in the sender's name", "ana", kPath, nullptr, Request(Requested), false,
         "receiver only accepts or rejects"},
        {"an answer comes once", "ana", kPath, Request(Reject), Request(Accept), false, "pending"},
        {"an answer changes only the state", "ana", kPath, Request(Requested), Request(Accept, "Robert"), false,
         "only the state"},
        {"a stranger can't ask for another", "carl", kPath, nullptr, Request(Requested), false,
         "belongs to two other players"},
        {"nor answer", "carl", kPath, Request(Requested), Request(Accept), false, "two other players"},
        {"nobody asks themself", "ana", "friendsRequest/ana/ana", nullptr,
         With(With(Request(Requested), "senderId", "ana"), "username", "Ana"), false, "themself"},
        {"the path names the two", "bob", kPath, nullptr, With(Request(Requested), "receiverId", "carl"), false,
         "receiverId and senderId"},
        {"a state is one of four", "bob", kPath, nullptr, Request(4), false, "state"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(FriendRequests, EitherEndsAFriendshipAndOnlyTheReceiverRemovesTheRecord)
{
    // Ending a friendship and removing its record are two things. Delete is a state that either
    // player may write, even over a request still pending, and the record stays; a null value
    // takes the record away, which is left to the receiver. Delete needs a record to change, so it
    // can't be the first write.
    const WriteCase cases[] = {
        {"the receiver deletes", "ana", kPath, Request(Accept), Request(Delete), true},
        {"the sender deletes", "bob", kPath, Request(Accept), Request(Delete), true},
        {"from any state", "bob", kPath, Request(Requested), Request(Delete), true},
        {"deleting changes only the state", "bob", kPath, Request(Accept), Request(Delete, "Robert"), false,
         "only the state"},
        {"there must be a request to delete", "bob", kPath, nullptr, Request(Delete), false, "no request"},
        {"a stranger can't delete", "carl", kPath, Request(Accept), Request(Delete), false, "two other players"},
        {"the receiver removes the record", "ana", kPath, Request(Reject), nullptr, true},
        {"the sender can't", "bob", kPath, Request(Requested), nullptr, false, "only the receiver removes"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}
