// The queue of public matches that wait for a joiner, and the untyped path of matches that nothing keeps any more.
#include "Server/Rules/RecordRules.h"
#include "Server/Rules/Values.h"

#include <nlohmann/json.hpp>

namespace {

constexpr std::int64_t kCreated = 0;
// Searchers try one entry at a time, so a few entries per player keep a queue short enough to search.
constexpr std::size_t kMostEntriesOfOnePlayer = 3;
constexpr const char* kTypes[] = {"0", "1", "2"};

Path MatchOf(const Access& at)
{
    return Path::Parse("multiplayer").Child("matches-" + at.keys["T"]).Child(at.keys["id"]);
}

Verdict Queue(const Access& at, const Change& change)
{
    if (TextAt(change.after, {"creatorId"}) != at.uid)
        return at.Refuse("a queue entry is written by its own creator");
    if (std::to_string(WholeAt(change.after, {"type"}).value_or(-1)) != at.keys["T"])
        return at.Refuse("type must be " + at.keys["T"]);
    const auto match = change.lookup(MatchOf(at));
    if (match.is_null() || TextAt(match, {"whiteInfo", "userAuthId"}) != at.uid ||
        WholeAt(match, {"state"}) != kCreated)
        return at.Refuse("a queue entry names its creator's own public match, Created");
    // Entries whose match was joined or has gone count too until a searcher clears them: a creator who removes
    // their own matches would otherwise leave as many dead entries as they like in everyone's way.
    std::size_t entries = 0;
    for (const char* type : kTypes) {
        const auto queue = Path::Parse("multiplayer").Child(std::string("queue-") + type);
        entries += change.lookup.children(queue, "creatorId", at.uid, kMostEntriesOfOnePlayer + 1).size();
    }
    if (entries > kMostEntriesOfOnePlayer)
        return at.Refuse("a player has at most " + std::to_string(kMostEntriesOfOnePlayer) + " queue entries");
    return Verdict::Yes();
}

} // namespace

Verdict WriteQueueEntry(const Access& at, const Change& change)
{
    if (!change.before.is_null() && !change.after.is_null())
        return at.Refuse("queue entries never change");
    if (change.before.is_null())
        return Queue(at, change);
    // Joiners clear the entries they tried, whoever created them, once the match is taken or gone.
    const auto match = change.lookup(MatchOf(at));
    if (!match.is_null() && WholeAt(match, {"state"}) == kCreated)
        return at.Refuse("its match can still be joined");
    return Verdict::Yes();
}

// An entry of a match that was joined or removed would cost every searcher a try.
std::vector<Path> DequeuedWith(const Bindings& keys, const Dictionary& before, const Dictionary& after)
{
    if (WholeAt(before, {"state"}) != kCreated || WholeAt(after, {"state"}) == kCreated)
        return {};
    return {Path::Parse("multiplayer").Child("queue-" + keys["T"]).Child(keys["id"])};
}

Verdict WriteDiscarded(const Access& at, const Change& change)
{
    return change.after.is_null() ? Verdict::Yes() : at.Refuse("nothing is kept here; only a removal is taken");
}
