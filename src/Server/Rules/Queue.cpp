// The queue of public matches that wait for a joiner, and the untyped path of matches that nothing keeps any more.
#include "Server/Rules/RecordRules.h"
#include "Server/Rules/Values.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kCreated = 0;

Path MatchOf(const Access& at)
{
    return Path::Parse("multiplayer").Child("matches-" + at.keys["T"]).Child(at.keys["id"]);
}

} // namespace

Verdict WriteQueueEntry(const Access& at, const Change& change)
{
    if (!change.before.is_null() && !change.after.is_null())
        return at.Refuse("queue entries never change");
    if (change.before.is_null()) {
        if (TextAt(change.after, {"creatorId"}) != at.uid)
            return at.Refuse("a queue entry is written by its own creator");
        if (std::to_string(WholeAt(change.after, {"type"}).value_or(-1)) != at.keys["T"])
            return at.Refuse("type must be " + at.keys["T"]);
        return Verdict::Yes();
    }
    // Joiners clear the entries they tried, whoever created them, once the match is taken or gone.
    const auto match = change.lookup(MatchOf(at));
    if (!match.is_null() && WholeAt(match, {"state"}) == kCreated)
        return at.Refuse("its match can still be joined");
    return Verdict::Yes();
}

Verdict WriteDiscarded(const Access& at, const Change& change)
{
    return change.after.is_null() ? Verdict::Yes() : at.Refuse("nothing is kept here; only a removal is taken");
}
