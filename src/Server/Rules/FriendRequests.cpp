/*
 * Decides who may read or write a friend request, whose path names its receiver and its sender.
 * WriteFriendRequest makes the checks that both players share, then leaves the sender's writes to
 * Ask and the receiver's to Answer. The first rule that fails gives the verdict.
 */
#include "Server/Rules/RecordRules.h"
#include "Server/Rules/Values.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace {

enum State : std::int64_t { Requested = 0, Accept = 1, Reject = 2, Delete = 3 };

Verdict OnlyTheState(const Access& at, const Change& change)
{
    return SameExcept(change.before, change.after, {"state"}) ? Verdict::Yes()
                                                              : at.Refuse("an answer changes only the state");
}

// An empty `before` differs from Accept, so a first request passes, and so does asking again after
// Reject or Delete.
Verdict Ask(const Access& at, const Change& change, std::optional<std::int64_t> before, std::int64_t after)
{
    if (after != Requested)
        return at.Refuse("only the receiver accepts or rejects a request");
    if (before == Accept)
        return at.Refuse("the two are friends already");
    // The receiver is shown this name: it is the sender's own.
    const auto sender = change.lookup(Path::Parse("players").Child(at.uid));
    if (!sender.is_object() || TextAt(change.after, {"username"}) != TextAt(sender, {"name"}))
        return at.Refuse("username must be the sender's own name");
    return Verdict::Yes();
}

Verdict Answer(const Access& at, const Change& change, std::optional<std::int64_t> before, std::int64_t after)
{
    // An empty `before` differs from Requested as well, so the receiver can't create a request.
    // Requested to Accept passes; Accept to Reject doesn't.
    if (before != Requested || (after != Accept && after != Reject))
        return at.Refuse("the receiver only accepts or rejects a pending request");
    return OnlyTheState(at, change);
}

} // namespace

Verdict ReadFriendRequest(const Access& at, const Dictionary&)
{
    if (at.uid == at.keys["receiver"] || at.uid == at.keys["sender"])
        return Verdict::Yes();
    return Verdict::No(at.where + " belongs to two other players");
}

Verdict WriteFriendRequest(const Access& at, const Change& change)
{
    const auto& receiver = at.keys["receiver"];
    const auto& sender = at.keys["sender"];
    if (receiver == sender)
        return at.Refuse("a player can't ask themself");
    // Past this check the writer is one of the two players, which the choice between Ask and
    // Answer at the end relies on.
    if (auto readable = ReadFriendRequest(at, change.before); !readable)
        return readable;
    if (change.after.is_null())
        return at.uid == receiver ? Verdict::Yes() : at.Refuse("only the receiver removes a request");
    if (TextAt(change.after, {"receiverId"}) != receiver || TextAt(change.after, {"senderId"}) != sender)
        return at.Refuse("receiverId and senderId must be the path's two players");

    std::optional<std::int64_t> before;
    if (!change.before.is_null())
        before = WholeAt(change.before, {"state"});
    const auto after = WholeAt(change.after, {"state"}).value_or(Requested);
    // Either player may mark an existing request deleted, whatever its state was. This has to come
    // before the split, since both Ask and Answer would refuse the value 3.
    if (after == Delete)
        return before ? OnlyTheState(at, change) : at.Refuse("there is no request to delete");
    return at.uid == sender ? Ask(at, change, before, after) : Answer(at, change, before, after);
}
