/*
 * Keeps one watch per path and shares what it hears among the listeners there. Attach and
 * KeepSynced make a watch, Listen asks the server for it under its tag, Listened stores the whole
 * value, and Changed then patches that value as events bring the tag back. TellAll compares it
 * with what each hearer heard last and posts only the news through the Outbox, so no listener runs
 * inside these methods. watches_ and pathOfTag_ gain and lose their entries together, which lets a
 * path found by its tag be looked up with at().
 */
#include "Platform/Cloud/Mirror.h"

#include "Foundation/Log.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/Outbox.h"
#include "Wire/Tree.h"

#include <QTimer>

#include <nlohmann/json.hpp>

Mirror::Mirror(CloudConnection& connection)
    : connection_(connection), signInsHeard_(connection_.SignedIn.Subscribe([this] { ListenAgain(); })),
      events_(connection_.ServerEvent.Subscribe([this](const Dictionary& event) { Heard(event); }))
{}

Mirror::~Mirror() = default;

// A listener that joins a known watch gets the stored value without another request; otherwise the
// answer to the listen brings it. While signed out, an idle watch waits for ListenAgain.
int Mirror::Attach(const Path& path, Kind kind, DatabaseReference::Listener listener)
{
    const int id = ++lastId_;
    Watch& watch = WatchOf(path);
    watch.hearers.push_back(id);
    auto slot = std::make_shared<Slot>(Slot{std::move(listener)});
    Hearer& hearer = hearers_.emplace(id, Hearer{path, kind, std::move(slot), {}, {}}).first->second;
    if (watch.isKnown)
        Tell(hearer, watch, kind == Kind::Value ? Tree::Fingerprint(watch.value) : std::string());
    if (watch.state == Watch::State::Idle && connection_.IsSignedIn())
        Listen(path, watch);
    return id;
}

void Mirror::Detach(int id)
{
    const auto found = hearers_.find(id);
    if (found == hearers_.end())
        return;
    // Events already posted share this slot and look at the flag when they run, so erasing the
    // hearer alone would not stop them.
    found->second.slot->isAttached = false;
    const Path path = found->second.path;
    hearers_.erase(found);
    std::erase(watches_.at(path).hearers, id);
    DropIfUnused(path);
}

void Mirror::KeepSynced(const Path& path, bool keep)
{
    if (keep) {
        Watch& watch = WatchOf(path);
        watch.isSynced = true;
        if (watch.state == Watch::State::Idle && connection_.IsSignedIn())
            Listen(path, watch);
    } else if (const auto found = watches_.find(path); found != watches_.end()) {
        found->second.isSynced = false;
        DropIfUnused(path);
    }
}

// Tries the path itself first, then the nodes above it up to the root: for a path of depth 2, the
// prefixes of depth 2, 1 and 0.
Dictionary Mirror::CopyOf(const Path& path) const
{
    // A node may lie below several that are listened to, and any of their copies holds it.
    for (std::size_t depth = path.Depth() + 1; depth-- > 0;) {
        const Path watched = path.Prefix(depth);
        if (const auto found = watches_.find(watched); found != watches_.end() && found->second.isKnown)
            return Tree::At(found->second.value, watched.Below(path));
    }
    return nullptr;
}

Mirror::Watch& Mirror::WatchOf(const Path& path)
{
    const auto [found, isNew] = watches_.try_emplace(path);
    if (isNew) {
        // Appended rather than added, which GCC 12 at full optimisation mistakes for an overlapping copy.
        found->second.tag = 'w';
        found->second.tag += std::to_string(++lastTag_);
        pathOfTag_.emplace(found->second.tag, path);
    }
    return found->second;
}

void Mirror::Listen(const Path& path, Watch& watch)
{
    watch.state = Watch::State::Asking;
    Request request;
    request.message = {{"op", Protocol::Op::kListen}, {"path", path.ToString()}, {"tag", watch.tag}};
    // The answer is matched by tag, not by path: when w1 is dropped and its path is watched again
    // as w2, a late answer for w1 finds nothing to overwrite.
    request.done = [this, alive = lifetime_.AsOwner(), tag = watch.tag, signIn = signIns_](const Reply& reply) {
        if (alive.IsAlive())
            Listened(tag, signIn, reply);
    };
    connection_.Send(std::move(request));
}

void Mirror::Listened(const std::string& tag, int signIn, const Reply& reply)
{
    const auto found = pathOfTag_.find(tag);
    // The tag alone is not enough here, since a new sign-in asks again under the same tag; the
    // answer with the older count then gives way to the newer one.
    if (signIn != signIns_ || found == pathOfTag_.end())
        return;
    const Path path = found->second;
    Watch& watch = watches_.at(path);
    if (reply.Ok()) {
        watch.value = Tree::Normalized(reply.answer.value("value", Dictionary()));
        watch.isKnown = true;
        watch.state = Watch::State::Listening;
        TellAll(watch);
        return;
    }
    // Idle lets an Attach or KeepSynced that comes during the wait below ask again at once; the
    // timer then finds the watch busy and does nothing.
    watch.state = Watch::State::Idle;
    if (reply.error == Reply::kLinkLost || reply.error == Reply::kStopped ||
        reply.error == Protocol::Error::kNotSignedIn)
        return; // the next sign-in listens again
    if (reply.IsRefusal() && !reply.IsPassing())
        return Cancel(path, reply.AsCompletion().error);
    // timers_ is the context of the timer, so a Mirror destroyed during the wait takes the pending
    // call with it.
    QTimer::singleShot(connection_.Timings().firstRetry, &timers_, [this, tag, signIn] {
        const auto again = pathOfTag_.find(tag);
        if (again == pathOfTag_.end() || signIn != signIns_ || !connection_.IsSignedIn())
            return;
        if (Watch& watch = watches_.at(again->second); watch.state == Watch::State::Idle)
            Listen(again->second, watch);
    });
}

void Mirror::ListenAgain()
{
    // Counted before listening, as Listen captures the count. Watches that were Listening go back
    // to Asking but keep their value, so CopyOf can still answer from it until the new one comes.
    ++signIns_;
    for (auto& [path, watch] : watches_)
        Listen(path, watch);
}

void Mirror::Heard(const Dictionary& event)
{
    // Events still on their way for a dropped watch carry a tag that is no longer in the map, and
    // end here.
    const auto path = PathOfTag(event);
    if (!path)
        return;
    const std::string name = event.value("event", "");
    if (name == Protocol::Event::kData)
        Changed(*path, event);
    else if (name == Protocol::Event::kCancelled)
        Cancel(*path, QString::fromStdString(event.value("error", std::string(Protocol::Error::kDenied))));
}

void Mirror::Changed(const Path& path, const Dictionary& event)
{
    Watch& watch = watches_.at(path);
    if (watch.state != Watch::State::Listening)
        return; // the answer to the listen, still to come, holds the whole value
    try {
        const Path changed = Path::Parse(event.value("path", ""));
        if (!path.Contains(changed))
            return;
        Tree::Put(watch.value, path.Below(changed), event.value("value", Dictionary()));
    } catch (const PathError& error) {
        Log::Warning("The server sent a change at a path that can't be: " + std::string(error.what()));
        return;
    }
    TellAll(watch);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the caller's may be erased here.
void Mirror::Cancel(Path path, const QString& error)
{
    Log::Warning("No longer listening to " + path.ToString() + ": " + error.toStdString());
    const auto found = watches_.find(path);
    // The watch goes whole, its synced mark included, so the path is asked for again only after
    // another Attach or KeepSynced.
    const Watch watch = std::move(found->second);
    watches_.erase(found);
    pathOfTag_.erase(watch.tag);
    for (const int id : watch.hearers) {
        const auto slot = hearers_.extract(id).mapped().slot;
        // The error queues behind events already posted to this slot, which are still heard;
        // clearing the flag as it runs makes it the last one.
        Outbox::Post([slot, error] {
            if (std::exchange(slot->isAttached, false))
                slot->listener(DatabaseEvent{error, std::nullopt});
        });
    }
}

void Mirror::TellAll(const Watch& watch)
{
    // Only value listeners need it, and for a long list it takes a while.
    const bool isNeeded =
        std::ranges::any_of(watch.hearers, [&](int id) { return hearers_.at(id).kind == Kind::Value; });
    const std::string fingerprint = isNeeded ? Tree::Fingerprint(watch.value) : std::string();
    for (const int id : watch.hearers)
        Tell(hearers_.at(id), watch, fingerprint);
}

void Mirror::Tell(Hearer& hearer, const Watch& watch, const std::string& fingerprint)
{
    if (hearer.kind == Kind::Value) {
        if (std::exchange(hearer.heardFingerprint, fingerprint) != fingerprint)
            Post(hearer.slot, {std::nullopt, DataSnapshot{std::string(hearer.path.Key()), watch.value}});
        return;
    }
    // A null or plain value counts as having no children. With a and b heard before, and b and c
    // present now, only c is posted, and b and c are remembered.
    const Dictionary children = watch.value.is_structured() ? Tree::AsMap(watch.value) : Dictionary::object();
    std::set<std::string> present;
    for (const auto& [key, child] : children.items()) {
        present.insert(key);
        if (!hearer.heardKeys.contains(key))
            Post(hearer.slot, {std::nullopt, DataSnapshot{key, child}});
    }
    // A key that goes and comes back is new again.
    hearer.heardKeys = std::move(present);
}

void Mirror::DropIfUnused(const Path& path)
{
    const auto found = watches_.find(path);
    if (found == watches_.end() || !found->second.hearers.empty() || found->second.isSynced)
        return;
    // Nothing needs sending while signed out: ListenAgain goes through watches_, and this one will
    // no longer be there.
    if (found->second.state != Watch::State::Idle && connection_.IsSignedIn()) {
        Request request;
        request.message = {{"op", Protocol::Op::kUnlisten}, {"tag", found->second.tag}};
        request.done = [](const Reply&) {};
        connection_.Send(std::move(request));
    }
    pathOfTag_.erase(found->second.tag);
    watches_.erase(found);
}

std::optional<Path> Mirror::PathOfTag(const Dictionary& event) const
{
    const auto found = pathOfTag_.find(event.value("tag", ""));
    return found == pathOfTag_.end() ? std::nullopt : std::optional(found->second);
}

void Mirror::Post(const std::shared_ptr<Slot>& slot, DatabaseEvent event)
{
    Outbox::Post([slot, event = std::move(event)] {
        if (slot->isAttached)
            slot->listener(event);
    });
}
