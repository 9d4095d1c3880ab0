/*
 * Keeps the listeners in two indexes and turns changed records into the messages that listeners
 * get. byTag_ owns them, by connection and tag; byKey_ points to the same objects by path, so that
 * Dispatch looks up only a record's own path and those above it. Between Add and Start a listener
 * isn't ready, and Dispatch stores its changes in waiting; afterwards they go straight to Deliver,
 * which checks the reader's rights and calls the sink.
 */
#include "Server/Net/Listeners.h"

#include "Wire/Tree.h"

#include <algorithm>

namespace {

// A listener at or below a record hears of it by the record's path; one above, by its own.
std::string KeyOf(const Listener& listener)
{
    return listener.place.kind == Place::Kind::Collection ? listener.path.ToString() : listener.place.record.ToString();
}

} // namespace

Listener* Listeners::Add(Connection& session, const std::string& tag, const Path& path, const Place& place)
{
    // Makes an empty slot for a new tag; a filled one belongs to a listener that stays as it is.
    // Listeners live on the heap, so the pointers in byKey_ hold while the map grows.
    auto& slot = byTag_[{&session, tag}];
    if (slot)
        return nullptr;
    slot = std::make_unique<Listener>();
    slot->session = &session;
    slot->serial = ++lastSerial_;
    slot->tag = tag;
    slot->path = path;
    slot->place = place;
    byKey_[KeyOf(*slot)].push_back(slot.get());
    return slot.get();
}

std::size_t Listeners::CountOf(const Connection& session) const
{
    std::size_t count = 0;
    for (auto at = byTag_.lower_bound({&session, std::string()}); at != byTag_.end() && at->first.first == &session;
         ++at)
        ++count;
    return count;
}

void Listeners::Remove(Connection& session, const std::string& tag)
{
    const auto found = byTag_.find({&session, tag});
    if (found == byTag_.end())
        return;
    // Worked out while the listener still exists. The erase from byTag_ frees it and so comes
    // last: Deliver passes the listener's own tag by reference.
    const std::string key = KeyOf(*found->second);
    auto& list = byKey_[key];
    std::erase(list, found->second.get());
    if (list.empty())
        byKey_.erase(key);
    byTag_.erase(found);
}

void Listeners::RemoveAll(Connection& session)
{
    // Gathered first, since Remove erases from the map that this loop walks.
    std::vector<std::string> tags;
    for (auto it = byTag_.lower_bound({&session, std::string()}); it != byTag_.end() && it->first.first == &session;
         ++it)
        tags.push_back(it->first.second);
    for (const auto& tag : tags)
        Remove(session, tag);
}

Listener* Listeners::Find(Connection& session, const std::string& tag)
{
    const auto found = byTag_.find({&session, tag});
    return found == byTag_.end() ? nullptr : found->second.get();
}

void Listeners::Start(Listener& listener, std::uint64_t readAt, const Dictionary& value)
{
    listener.ready = true;
    listener.readAt = readAt;
    listener.lastFingerprint = Tree::Fingerprint(value);
    // With readAt 7, a change of work 6 is dropped and one of work 8 is delivered.
    auto waiting = std::move(listener.waiting);
    // Only what changed after the read is news; the read has seen the rest.
    for (const auto& [work, change] : waiting)
        if (work > readAt)
            Deliver(listener, change);
}

void Listeners::Dispatch(std::uint64_t work, const RecordChange& change)
{
    for (const auto& key : KeysOf(change.record)) {
        const auto found = byKey_.find(key);
        if (found == byKey_.end())
            continue;
        // Copied: a cancelled listener leaves the list.
        const auto listeners = found->second;
        for (Listener* listener : listeners) {
            if (!listener->ready)
                listener->waiting.emplace_back(work, change);
            else
                Deliver(*listener, change);
        }
    }
}

bool Listeners::Hears(const Path& record) const
{
    const auto keys = KeysOf(record);
    return std::any_of(keys.begin(), keys.end(), [this](const auto& key) { return byKey_.contains(key); });
}

std::vector<Listener*> Listeners::All() const
{
    std::vector<Listener*> all;
    all.reserve(byTag_.size());
    for (const auto& [key, listener] : byTag_)
        all.push_back(listener.get());
    return all;
}

void Listeners::Deliver(Listener& listener, const RecordChange& change)
{
    const Place place = Rules::Locate(change.record);
    // Rights are judged anew for each change, by the record's new value. A collection's listener
    // just misses a record that it may not read; a listener at or below a record is cancelled.
    if (const Verdict verdict = Rules::CanRead(sink_.uidOf(*listener.session), place, change.value); !verdict) {
        if (listener.place.kind != Place::Kind::Collection) {
            sink_.cancelled(listener, verdict.reason);
            Remove(*listener.session, listener.tag);
        }
        return;
    }
    if (listener.place.kind == Place::Kind::Collection) {
        sink_.data(listener, change.record, change.value);
        return;
    }
    // A change elsewhere in the record leaves this part, and so its fingerprint, as it was, and
    // nothing is sent.
    const Dictionary value = Tree::At(change.value, change.record.Below(listener.path));
    std::string fingerprint = Tree::Fingerprint(value);
    if (fingerprint == listener.lastFingerprint)
        return;
    listener.lastFingerprint = std::move(fingerprint);
    sink_.data(listener, listener.path, value);
}

std::vector<std::string> Listeners::KeysOf(const Path& record)
{
    std::vector<std::string> keys;
    // A record three parts deep gives the keys of depth 3, 2 and 1, but not the empty path.
    for (std::size_t depth = record.Depth(); depth > 0; --depth)
        keys.push_back(record.Prefix(depth).ToString());
    return keys;
}
