/*
 * Answers players' reads, queries and writes by checking them against the rules and then calling
 * the store. A write first gathers in a Plan the value before and after of each record it touches;
 * the Plan's Commit judges them together and only then changes the store. A transaction first goes
 * through Read, to compare what the player saw with what is there now. These operations rely on a
 * batch that the caller has begun, while BringIndexesUpToDate begins and commits its own.
 * MayNotify looks for a tie between two players in their friend requests and matches.
 */
#include "Server/Net/DatabaseOps.h"

#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <variant>

namespace DatabaseOps {
namespace {

using Status = WriteOutcome::Status;

ReadOutcome ReadRefused(ReadOutcome::Status status, std::string reason)
{
    ReadOutcome outcome;
    outcome.status = status;
    outcome.reason = std::move(reason);
    return outcome;
}

ReadOutcome ReadValue(Dictionary value)
{
    ReadOutcome outcome;
    outcome.value = std::move(value);
    return outcome;
}

// Used in two ways: as an optional, where empty means success, and as the first alternative of a
// variant whose other one is the result.
struct Refusal {
    Status status;
    std::string reason;
};

Dictionary Assemble(const std::vector<StoredChild>& children)
{
    Dictionary map = Dictionary::object();
    // This reaches the object's underlying container, so that entries can be appended in the order
    // in which the store gave them.
    auto& entries = map.get_ref<Dictionary::object_t&>();
    entries.reserve(children.size());
    // The store's keys are unique, and inserting by key would search the map for each: thousands of levels.
    for (const auto& child : children)
        entries.Container::emplace_back(child.key, child.value);
    return Tree::Normalized(std::move(map));
}

// The game makes at most a match and its queue entry in one write; one request must not fill a collection.
constexpr int kMostRecordsMade = 4;

// A collection whose `what` is null does not count. Plan::Set and QueryRefusal refuse such a
// place, and a transaction that replaces its value ends in Plan::Set and is refused there too.
bool HoldsRecords(const Place& place)
{
    return place.kind == Place::Kind::Collection && place.what != nullptr;
}

// Both a player's write and the rebuild in BringIndexesUpToDate take their index rows from here,
// so the two can't come to differ.
std::vector<IndexEntry> IndexEntries(const Path& record, const Dictionary& value)
{
    std::vector<IndexEntry> index;
    for (auto& [child, indexed] : Rules::IndexOf(Rules::Locate(record), value))
        index.push_back({child, std::move(indexed)});
    return index;
}

/// The records that one write touches, each with its value before and after.
class Plan {
public:
    explicit Plan(Store& store) : store_(store) {}

    /// Nothing on success.
    std::optional<Refusal> Set(const Path& path, Dictionary value)
    {
        const Place place = Rules::Locate(path);
        switch (place.kind) {
        case Place::Kind::Unknown:
            return Refusal{Status::Denied, path.ToString() + " is not in the database"};
        case Place::Kind::Collection:
            if (!HoldsRecords(place))
                return Refusal{Status::Denied, path.ToString() + " is written only record by record"};
            // This merges: records of the collection that `value` does not name stay as they are.
            // Removing those is the work of ReplaceCollection.
            return SetEach(path, Tree::AsMap(Tree::Normalized(std::move(value))));
        case Place::Kind::Record:
        case Place::Kind::InsideRecord:
            // Only the planned value changes here, not the store. Two targets inside the same
            // record land in the same entry, so that record is judged and written once, with both
            // changes.
            Tree::Put(EntryOf(place).after, place.record.Below(path), std::move(value));
            return std::nullopt;
        }
        return std::nullopt;
    }

    /// Sets each child that `update` names by its relative path.
    std::optional<Refusal> Update(const Path& path, const Dictionary& update)
    {
        if (!update.is_object())
            return Refusal{Status::Malformed, "an update must be a map"};
        // A refusal midway leaves the earlier targets in the plan, but Write then returns without
        // calling Commit, so none of them reaches the store.
        for (const auto& [relative, value] : update.items()) {
            Path target;
            try {
                target = path.Child(relative);
            } catch (const PathError& error) {
                return Refusal{Status::Malformed, error.what()};
            }
            if (auto refused = Set(target, value))
                return refused;
        }
        return std::nullopt;
    }

    /// Replaces a collection's records with those of `value`.
    std::optional<Refusal> ReplaceCollection(const Path& collection, const Dictionary& current, Dictionary value)
    {
        // With records a and b in the collection and a new value that holds b and c, a is set to
        // null, then b and c are set. When the replacement is null, each existing record is set to
        // null and SetEach has nothing to add.
        const Dictionary replacement = Tree::AsMap(Tree::Normalized(std::move(value)));
        const Dictionary existing = Tree::AsMap(current);
        if (existing.is_object())
            for (const auto& [key, child] : existing.items())
                if (!replacement.is_object() || !replacement.contains(key))
                    if (auto refused = Set(collection.Child(key), nullptr))
                        return refused;
        return SetEach(collection, replacement);
    }

    /// Checks every changed record against the rules, then writes them all; nothing if any is refused.
    std::variant<Refusal, std::vector<RecordChange>> Commit(const std::string& uid, std::int64_t now)
    {
        std::vector<RecordChange> changes;
        // The rules look up other records through the plan rather than straight in the store, so a
        // record can be judged by what the same write does to another one.
        const Lookup lookup{.record = [this](const Path& record) { return Current(record); },
                            .children = [this](const Path& collection, std::string_view child, const Dictionary& value,
                                               std::size_t most) { return Children(collection, child, value, most); }};
        // The loop runs over a copy of `order_` because Set may append to it through EntryOf,
        // which would invalidate the iteration. Records added here are not themselves asked what
        // goes with them.
        for (const auto& key : std::vector(order_))
            for (const Path& gone :
                 Rules::GoneWith(entries_.at(key).place, entries_.at(key).before, entries_.at(key).after))
                Set(gone, nullptr);
        int created = 0;
        for (auto& key : order_) {
            Entry& entry = entries_.at(key);
            // These three steps can alter `after`, so they come before the comparison, the rules
            // and the write, which then all see the same final value.
            Tree::FillServerTime(entry.after, now);
            Tree::Normalize(entry.after);
            Rules::Stamp(entry.place, entry.before, entry.after, now);
            // A record left unchanged is passed over: no rule is asked, nothing is written and no
            // change is reported. A discarded one is passed over in the same way, without a
            // refusal.
            if (Tree::Fingerprint(entry.after) == Tree::Fingerprint(entry.before) || Rules::IsDiscarded(entry.place))
                continue;
            if (const Verdict verdict = Rules::CanWrite(uid, entry.place, entry.before, entry.after, lookup); !verdict)
                return Refusal{Status::Denied, verdict.reason};
            changes.push_back({entry.place.record, entry.after});
            // A null `before` means that the record is new, since null to null was passed over
            // above. With the limit at 4, the fifth new record raises `created` to 5 and refuses
            // the whole write.
            if (entry.before.is_null() && ++created > kMostRecordsMade)
                return Refusal{Status::Denied,
                               "a write makes at most " + std::to_string(kMostRecordsMade) + " new records"};
        }
        // The store is changed only after the last check has passed. Other players' writes share
        // the batch, so a refused write could not be undone by a rollback without undoing theirs
        // as well.
        for (const auto& change : changes) {
            if (change.value.is_null()) {
                store_.RemoveRecord(change.record);
            } else {
                store_.PutRecord(change.record, change.value, IndexEntries(change.record, change.value));
            }
        }
        return changes;
    }

private:
    // `before` keeps the value found at the first touch, while `after` starts equal to it and
    // gathers the changes.
    struct Entry {
        Place place;
        Dictionary before;
        Dictionary after;
    };

    std::optional<Refusal> SetEach(const Path& collection, const Dictionary& children)
    {
        if (children.is_null())
            return std::nullopt;
        if (!children.is_object())
            return Refusal{Status::Malformed, collection.ToString() + " holds records, not a single value"};
        for (const auto& [key, child] : children.items()) {
            // The key is checked before Child is called, because a PathError is not caught here as
            // it is in Update.
            if (const auto fault = Path::KeyFault(key); !fault.empty())
                return Refusal{Status::Malformed, fault};
            if (auto refused = Set(collection.Child(key), child))
                return refused;
        }
        return std::nullopt;
    }

    // The first touch of a record loads it, with null for one that does not exist, and notes its
    // turn in `order_`. Later touches get the same entry, so their changes add up instead of
    // starting again from the store.
    Entry& EntryOf(const Place& place)
    {
        const std::string key = place.record.ToString();
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            Dictionary before = store_.Record(place.record).value_or(nullptr);
            found = entries_.emplace(key, Entry{place, before, before}).first;
            order_.push_back(key);
        }
        return found->second;
    }

    // The store's records as this write leaves them.
    Dictionary Children(const Path& collection, std::string_view child, const Dictionary& value, std::size_t most)
    {
        std::vector<StoredChild> stored;
        if (child.empty()) {
            stored = store_.Children(collection);
        } else {
            Protocol::Query query;
            query.orderBy = std::string(child);
            query.equalTo = value;
            // Planned entries may remove rows that the store still finds, so that many more are
            // asked for. With `most` at 10 and 3 entries, 13 are read, and 10 remain even if all 3
            // drop out. The result may therefore hold more than `most`.
            query.limitToFirst = static_cast<int>(most + entries_.size());
            stored = store_.Query(collection, query);
        }
        Dictionary found = Dictionary::object();
        for (auto& one : stored)
            found[one.key] = std::move(one.value);
        for (const auto& [key, entry] : entries_) {
            if (entry.place.kind != Place::Kind::Record || entry.place.record.Parent() != collection)
                continue;
            // A planned record that is gone or no longer has the value is erased from what the
            // store found, and one that has it now is added or replaces the stored version.
            const bool matches = !entry.after.is_null() && (child.empty() || IndexedAs(entry, child) == value);
            if (matches)
                found[entry.place.record.Key()] = entry.after;
            else
                found.erase(entry.place.record.Key());
        }
        return found;
    }

    // A child that the index does not list gives null, which Children takes as a match when the
    // value sought is null.
    static Dictionary IndexedAs(const Entry& entry, std::string_view child)
    {
        for (auto& [name, indexed] : Rules::IndexOf(entry.place, entry.after))
            if (name == child)
                return indexed;
        return nullptr;
    }

    Dictionary Current(const Path& record)
    {
        // A record planned for removal is found here with a null value, so it reads as gone
        // although the store still has it.
        if (const auto found = entries_.find(record.ToString()); found != entries_.end())
            return found->second.after;
        return store_.Record(record).value_or(nullptr);
    }

    Store& store_;
    std::map<std::string, Entry> entries_;
    // The map sorts by path, so this list keeps the order of first touch, in which the records are
    // checked, written and reported.
    std::vector<std::string> order_;
};

WriteOutcome Refused(const Refusal& refusal)
{
    WriteOutcome outcome;
    outcome.status = refusal.status;
    outcome.reason = refusal.reason;
    return outcome;
}

/// The value that a transaction's function must have seen, if the player may see it.
std::variant<Refusal, Dictionary> TransactionTarget(Store& store, const std::string& uid, const Path& path)
{
    // A conflict sends the present value back to the player, so the value must pass the same
    // access check as a plain read.
    ReadOutcome read = Read(store, uid, path);
    if (read.status != ReadOutcome::Status::Read)
        return Refusal{read.status == ReadOutcome::Status::Denied ? Status::Denied : Status::Malformed, read.reason};
    return std::move(read.value);
}

WriteOutcome Transaction(Store& store, Plan& plan, const WriteRequest& request)
{
    auto target = TransactionTarget(store, request.uid, request.path);
    if (auto* refused = std::get_if<Refusal>(&target))
        return Refused(*refused);
    auto& current = std::get<Dictionary>(target);
    // The comparison comes before anything is planned. On a mismatch the answer carries the value
    // as it stands, from which the transaction's function can be run again.
    if (Tree::Fingerprint(current) != request.base) {
        WriteOutcome conflict;
        conflict.status = Status::Conflict;
        conflict.current = std::move(current);
        return conflict;
    }

    std::optional<Refusal> refused;
    // An update changes only the children it names. A new value for a collection replaces it
    // whole, since the function saw all its records: those it left out are removed.
    if (request.transactionUpdates)
        refused = plan.Update(request.path, request.value);
    else if (HoldsRecords(Rules::Locate(request.path)))
        refused = plan.ReplaceCollection(request.path, current, request.value);
    else
        refused = plan.Set(request.path, request.value);
    // Applied here means only that the plan was made. Write still has to call Commit, which may
    // deny it.
    return refused ? Refused(*refused) : WriteOutcome{};
}

} // namespace

WriteOutcome Write(Store& store, const WriteRequest& request, std::int64_t now)
{
    // A write sent again under an id already noted counts as applied, with an empty list of
    // changes, so listeners do not hear of it twice. An empty id turns this off, and each such
    // write runs.
    if (!request.writeId.empty() && store.WasApplied(request.uid, request.writeId))
        return {};

    Plan plan(store);
    WriteOutcome outcome;
    switch (request.kind) {
    case WriteRequest::Kind::Set: {
        const Place place = Rules::Locate(request.path);
        // Plan::Set would take a collection and merge the records into it, so a plain set of one
        // is refused before it gets there.
        if (place.kind == Place::Kind::Collection)
            return Refused({Status::Denied, request.path.ToString() + " is written only record by record"});
        if (auto refused = plan.Set(request.path, request.value))
            return Refused(*refused);
        break;
    }
    case WriteRequest::Kind::Update:
        if (auto refused = plan.Update(request.path, request.value))
            return Refused(*refused);
        break;
    case WriteRequest::Kind::Transaction:
        outcome = Transaction(store, plan, request);
        if (outcome.status != Status::Applied)
            return outcome;
        break;
    }

    auto committed = plan.Commit(request.uid, now);
    if (auto* refused = std::get_if<Refusal>(&committed))
        return Refused(*refused);
    outcome.changes = std::move(std::get<std::vector<RecordChange>>(committed));
    // The id is noted only after Commit has succeeded, so a write that was denied or met a
    // conflict is judged anew when it is sent again. The note belongs to the same batch as the
    // records, so both are kept or both are lost.
    if (!request.writeId.empty())
        store.NoteApplied(request.uid, request.writeId, now);
    return outcome;
}

ReadOutcome Read(Store& store, const std::string& uid, const Path& path)
{
    const Place place = Rules::Locate(path);
    switch (place.kind) {
    case Place::Kind::Unknown:
        return ReadRefused(ReadOutcome::Status::Denied, path.ToString() + " is not in the database");
    case Place::Kind::Collection:
        if (const Verdict verdict = Rules::CanReadCollection(uid, path); !verdict)
            return ReadRefused(ReadOutcome::Status::Denied, verdict.reason);
        return ReadValue(Assemble(store.Children(path)));
    case Place::Kind::Record:
    case Place::Kind::InsideRecord:
        break;
    }
    // The whole record is loaded even for a path inside it, because the rule judges by the record.
    // Only the part below the path is returned, and a missing record is judged as null.
    const Dictionary record = store.Record(place.record).value_or(nullptr);
    if (const Verdict verdict = Rules::CanRead(uid, place, record); !verdict)
        return ReadRefused(ReadOutcome::Status::Denied, verdict.reason);
    return ReadValue(Tree::At(record, place.record.Below(path)));
}

std::optional<ReadOutcome> QueryRefusal(const std::string& uid, const Path& collection, const Protocol::Query& query)
{
    const Place place = Rules::Locate(collection);
    if (!HoldsRecords(place))
        return ReadRefused(ReadOutcome::Status::Denied, collection.ToString() + " can't be queried");
    if (const Verdict verdict = Rules::CanReadCollection(uid, collection, true); !verdict)
        return ReadRefused(ReadOutcome::Status::Denied, verdict.reason);
    // Access is judged before the index, so a player who may not read the collection is told that
    // and not whether the child is indexed.
    if (!Rules::IsIndexed(collection, query.orderBy))
        return ReadRefused(ReadOutcome::Status::Malformed,
                           collection.ToString() + " can't be ordered by " + query.orderBy);
    return std::nullopt;
}

ReadOutcome Query(Store& store, const std::string& uid, const Path& collection, const Protocol::Query& query)
{
    if (auto refusal = QueryRefusal(uid, collection, query))
        return std::move(*refusal);
    ReadOutcome outcome;
    outcome.children = store.Query(collection, Limited(query));
    return outcome;
}

namespace {

constexpr int kMostPlayersOfADevice = 10;
constexpr int kMostMatchesLookedAt = 100;
constexpr std::int64_t kRequested = 0;
constexpr std::int64_t kAccepted = 1;

// This goes straight to the store, past QueryRefusal and Limited: the player's read rules do not
// apply, and `most` is the only limit.
std::vector<StoredChild> Having(Store& store, const Path& collection, const char* child, const std::string& value,
                                int most)
{
    Protocol::Query query;
    query.orderBy = child;
    query.equalTo = value;
    query.limitToFirst = most;
    return store.Query(collection, query);
}

// For "whiteInfo" this reads whiteInfo/userAuthId. A missing or non-text id gives an empty string
// instead of an exception.
std::string PlayerAt(const Dictionary& match, const char* side)
{
    const Dictionary info = Tree::At(match, Path::Parse(side).Child("userAuthId"));
    return info.is_string() ? info.get<std::string>() : std::string();
}

bool AreFriendsOrAsking(Store& store, const std::string& one, const std::string& other)
{
    // A request is stored under its receiver and then its sender, so both directions are looked
    // up. A state other than the two named constants does not count, and neither does a record
    // without a whole-number state.
    for (const auto& [receiver, sender] : {std::pair(one, other), std::pair(other, one)}) {
        const auto request = store.Record(Path::Parse("friendsRequest").Child(receiver).Child(sender));
        if (!request || !request->is_object())
            continue;
        const auto state = request->find("state");
        if (state == request->end() || !state->is_number_integer())
            continue;
        const auto value = state->get<std::int64_t>();
        if (value == kRequested || value == kAccepted)
            return true;
    }
    return false;
}

bool HavePrivateMatch(Store& store, const std::string& one, const std::string& other)
{
    // Each player is tried in both roles: as the one under whom the match is stored, and as the
    // one who plays white in it.
    for (const auto& [invited, white] : {std::pair(one, other), std::pair(other, one)})
        for (const auto& match : store.Children(Path::Parse("multiplayer/private").Child(invited)))
            if (PlayerAt(match.value, "whiteInfo") == white)
                return true;
    return false;
}

bool HavePublicMatch(Store& store, const std::string& one, const std::string& other)
{
    // The store finds the matches of `one` on either side, and the opponent is compared here.
    // Three types by two sides make six queries, so at most 600 matches are looked at for a pair.
    for (const char* type : {"matches-0", "matches-1", "matches-2"}) {
        const Path matches = Path::Parse("multiplayer").Child(type);
        for (const auto& [side, otherSide] :
             {std::pair("whiteInfo/userAuthId", "blackInfo"), std::pair("blackInfo/userAuthId", "whiteInfo")})
            for (const auto& match : Having(store, matches, side, one, kMostMatchesLookedAt))
                if (PlayerAt(match.value, otherSide) == other)
                    return true;
    }
    return false;
}

} // namespace

bool MayNotify(Store& store, const std::string& uid, const std::string& device)
{
    for (const auto& player : Having(store, Path::Parse("players"), "userToken", device, kMostPlayersOfADevice)) {
        const std::string& other = player.key;
        // The sender's own record gives no right to notify the device. Several players can share a
        // device, and a tie to one of the others is enough.
        if (other == uid)
            continue;
        // The checks run from the cheapest to the dearest and stop at the first hit: two single
        // records, then two lists of private matches, then up to six queries.
        if (AreFriendsOrAsking(store, uid, other) || HavePrivateMatch(store, uid, other) ||
            HavePublicMatch(store, uid, other))
            return true;
    }
    return false;
}

Protocol::Query Limited(Protocol::Query query)
{
    // A query without a limit gets the greatest one, a smaller limit stays and a larger one is cut
    // down to it.
    query.limitToFirst = std::min(query.limitToFirst.value_or(Rules::kMostQueried), Rules::kMostQueried);
    return query;
}

// This calls Begin itself, so it must not run as work given to StoreThread::Run, which already has
// a batch open.
std::size_t BringIndexesUpToDate(Store& store)
{
    // Enough to keep each read short, few enough to keep them in memory.
    constexpr std::size_t kRecordsAtATime = 1000;
    const std::string indexes = Rules::IndexSet();
    if (store.IndexedFor() == indexes)
        return 0;
    // The batch holds every server's write lock: the first server to start does it, and those that waited find it
    // done.
    store.Begin();
    try {
        std::size_t rewritten = 0;
        if (store.IndexedFor() != indexes) {
            // Each round resumes after the last path of the one before. 2500 records come as 1000,
            // 1000 and 500, and the short page ends the loop. With exactly 2000, a third, empty
            // page ends it before `records.back()` is reached.
            for (std::string after;;) {
                const auto records = store.RecordsAfter(after, kRecordsAtATime);
                for (const auto& [path, value] : records)
                    store.PutRecord(path, value, IndexEntries(path, value));
                rewritten += records.size();
                if (records.size() < kRecordsAtATime)
                    break;
                after = records.back().path.ToString();
            }
            // The mark is written in the same batch as the rows. If the rebuild fails, both are
            // rolled back and the next start does it again from the beginning.
            store.NoteIndexedFor(indexes);
        }
        store.Commit();
        return rewritten;
    } catch (...) {
        store.Rollback();
        throw;
    }
}

} // namespace DatabaseOps
