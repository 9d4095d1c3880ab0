/*
 * Judges the writes that make up a match: creating, joining, moving, finishing and removing it,
 * and the queue entry that offers it to others. Ana plays White, Bob plays Black and Carl is the
 * stranger. The rows start from two records, one waiting for a player and one joined, and change a
 * detail of them through With, Without and Moved, so that a refusal can be traced to that detail.
 * The queue rows also pass the match itself, because its state decides whether the entry may go.
 */
#include "RulesCases.h"

using namespace RulesCases;

namespace {

constexpr const char* kPublic = "multiplayer/matches-1/m1";
// The path carries the invited player's id, so the record's Black player has to be bob.
constexpr const char* kPrivate = "multiplayer/private/bob/m2";
// The numbers are the stored values of "state". They are written out because they have gaps, and
// counting up from 0 would give the wrong ones.
enum { Created = 0, Joined = 2, Resign = 4, Finish = 5 };

// Ana (White) has moved; Black is to move.
const Dictionary kWaiting = Match(Created, "ana");
// Black is still to move here, as in the waiting match, so Bob's move is the first that this
// record allows.
const Dictionary kJoined = Match(Joined, "ana", "bob");

// The match after a move, where toMove is the side whose turn comes next, 0 for White and 1 for
// Black. Black's move is therefore Moved(match, 0), and White's reply to it passes 1.
Dictionary Moved(const Dictionary& match, int toMove, std::string_view move = "e7 e5")
{
    return With(match, "currentMove", MovePack(toMove, move));
}

} // namespace

TEST(Matches, APublicMatchIsCreatedByWhiteAndJoinedOnceFromCreated)
{
    // Two writes are allowed here: White creates the match as Created with no Black player, and
    // another player then adds themself as Black and sets Joined. A joiner may change nothing
    // beyond those two, so a move sent along with the join is refused. Once Bob has joined, Carl
    // is turned away as a stranger to the match.
    const WriteCase cases[] = {
        {"White creates it", "ana", kPublic, nullptr, kWaiting, true},
        {"nobody creates it for another", "bob", kPublic, nullptr, kWaiting, false, "created by its White player"},
        {"it starts Created", "ana", kPublic, nullptr, With(kWaiting, "state", Joined), false, "starts Created"},
        {"without its Black player", "ana", kPublic, nullptr, With(kWaiting, "blackInfo", PlayerInfo("bob")), false,
         "without its Black player"},
        {"a player joins", "bob", kPublic, kWaiting, kJoined, true},
        {"as themself", "carl", kPublic, kWaiting, kJoined, false, "only as themself"},
        {"not their own match", "ana", kPublic, kWaiting, Match(Joined, "ana", "ana"), false, "their own match"},
        {"only once", "carl", kPublic, kJoined, Match(Joined, "ana", "carl"), false, "two other players"},
        {"only from Created", "bob", kPublic, With(kWaiting, "state", Finish), With(kJoined, "state", Joined), false,
         "only a Created match"},
        {"joining makes it Joined", "bob", kPublic, kWaiting, With(kJoined, "state", Created), false, "Joined"},
        {"and changes nothing else", "bob", kPublic, kWaiting, Moved(kJoined, 0), false, "changes only"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(Matches, OnlyTheSideToMoveMovesAndOnlyThePlayersFinishOrRemove)
{
    // Serves as the record after Black's move and then as the one before White's, so the first two
    // rows follow each other as in a real game.
    const auto blackMoved = Moved(kJoined, 0);
    // To finish a match, the stored move must already carry the reason. With a result it is Ana
    // who finishes, as she made the last move; with a draw offer it is Bob, who is to move and
    // accepts it. The new record repeats the old one but for its state. Resign can't be written as
    // a state, but a stored match that has it takes no more moves, just like one at Finish.
    const WriteCase cases[] = {
        {"Black moves after White", "bob", kPublic, kJoined, blackMoved, true},
        {"then White", "ana", kPublic, blackMoved, Moved(blackMoved, 1, "g1 f3"), true},
        {"White can't move twice", "ana", kPublic, kJoined, Moved(kJoined, 0), false, "only the side to move"},
        {"nor while nobody has joined", "ana", kPublic, kWaiting, Moved(kWaiting, 0), false, "side to move"},
        {"a move passes the turn", "bob", kPublic, kJoined, Moved(kJoined, 1), false, "the other side is to move"},
        {"a stranger can't move", "carl", kPublic, kJoined, blackMoved, false, "belongs to two other players"},
        {"no move once finished", "bob", kPublic, With(kJoined, "state", Finish),
         Moved(With(kJoined, "state", Finish), 0), false, "the match is over"},
        {"nor once resigned", "bob", kPublic, With(kJoined, "state", Resign), Moved(With(kJoined, "state", Resign), 0),
         false, "over"},
        {"the mover finishes it on a result", "ana", kPublic, With(kJoined, "currentMove/result", 1),
         With(With(kJoined, "currentMove/result", 1), "state", Finish), true},
        {"the side to move accepts a draw", "bob", kPublic, With(kJoined, "currentMove/offerDraw", true),
         With(With(kJoined, "currentMove/offerDraw", true), "state", Finish), true},
        {"a state becomes only Finish", "bob", kPublic, kJoined, With(kJoined, "state", Resign), false,
         "only become Finish"},
        {"the players never change", "ana", kPublic, kJoined, With(kJoined, "blackInfo/name", "Robert"), false,
         "never change"},
        {"nor White's", "ana", kPublic, kJoined, With(kJoined, "whiteInfo/numWin", 9), false, "never change"},
        {"nor the start position", "bob", kPublic, kJoined, With(kJoined, "orgFEN", "8/8/8/8/8/8/8/K6k w - -"), false,
         "start position"},
        {"either player removes it", "bob", kPublic, kJoined, nullptr, true},
        {"White removes a waiting one", "ana", kPublic, kWaiting, nullptr, true},
        {"a stranger can't", "carl", kPublic, kJoined, nullptr, false, "two players"},
        {"a move map is whole", "bob", kPublic, kJoined, Without(blackMoved, "currentMove/pieceName"), false,
         "lacks currentMove.pieceName"},
        {"a message is an emoji or none", "bob", kPublic, kJoined, With(blackMoved, "currentMove/message", -2), false,
         "currentMove.message"},
        {"a player map is whole", "ana", kPublic, nullptr, Without(kWaiting, "whiteInfo/numGames"), false,
         "lacks whiteInfo.numGames"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(Matches, APrivateMatchIsCreatedJoinedForTheInvitedPlayer)
{
    // With both players known from the start there is nothing to join, so the record is created as
    // Joined and must name the path's player as Black. That also makes a self-invitation a matter
    // of the path: Bob as White under his own id is refused. Moving and removing then go as in a
    // public match.
    const WriteCase cases[] = {
        {"White invites Bob", "ana", kPrivate, nullptr, kJoined, true},
        {"it starts Joined", "ana", kPrivate, nullptr, With(kJoined, "state", Created), false, "starts Joined"},
        {"with the invited player as Black", "ana", kPrivate, nullptr, Match(Joined, "ana", "carl"), false,
         "invited one"},
        {"by White alone", "bob", kPrivate, nullptr, kJoined, false, "White player"},
        {"nobody invites themself", "bob", kPrivate, nullptr, Match(Joined, "bob", "bob"), false, "themself"},
        {"the invited player moves", "bob", kPrivate, kJoined, Moved(kJoined, 0), true},
        {"it is never joined", "carl", kPrivate, kJoined, Match(Joined, "ana", "carl"), false, "two other players"},
        {"either player removes it", "ana", kPrivate, kJoined, nullptr, true},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(Matches, AQueueEntryGoesOnlyOnceItsMatchCantBeJoined)
{
    // The type repeats the number in the queue's name, so the same entry passes in queue-1 and is
    // refused in queue-2.
    const auto entry = Json(R"({"creatorId":"ana","type":1,"timestamp":1700000000000})");
    const std::string queue = "multiplayer/queue-1/m1";
    // The entry and its match share the type and the key: queue-1/m1 stands for matches-1/m1. The
    // last field of a row holds that match, and leaving it out means that it is gone. Removal
    // depends on the match and not on who asks, so Carl may clear an entry whose match is joined
    // or gone, while Ana can't withdraw her own as long as the match waits.
    const WriteCase cases[] = {
        {"the creator queues it", "ana", queue, nullptr, entry, true, {}, {{kPublic, kWaiting}}},
        {"for its own type", "ana", "multiplayer/queue-2/m1", nullptr, entry, false, "type must be 2"},
        {"in their own name", "bob", queue, nullptr, entry, false, "own creator"},
        {"with nothing more", "ana", queue, nullptr, With(entry, "matchId", "m1"), false, "unknown key matchId"},
        {"never changed", "ana", queue, entry, With(entry, "timestamp", 1), false, "never change"},
        {"anyone removes it once joined", "carl", queue, entry, nullptr, true, {}, {{kPublic, kJoined}}},
        {"or once its match is gone", "carl", queue, entry, nullptr, true},
        {"but not while it waits", "carl", queue, entry, nullptr, false, "can still be joined", {{kPublic, kWaiting}}},
        {"nor does its creator", "ana", queue, entry, nullptr, false, "can still be joined", {{kPublic, kWaiting}}},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}
