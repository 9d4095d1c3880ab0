/*
 * Changes a node by optimistic attempts: the caller's function makes a new value from the one
 * believed current, and the request names the fingerprint of the old one as its base. When the
 * server answers that it did not commit, Try starts over with the value in that answer. The
 * Attempt is shared with the pending callback and carries the deadline and the count from run to
 * run.
 */
#include "Platform/Cloud/Transactions.h"

#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/Mirror.h"
#include "Platform/Cloud/Outbox.h"
#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Transactions {
namespace {

struct Attempt {
    std::shared_ptr<CloudConnection> connection;
    Path path;
    DatabaseReference::Transaction function;
    DatabaseReference::TransactionDone done;
    std::chrono::steady_clock::time_point deadline;
    int runs = 0;

    void Finish(const Completion& completion, bool committed, Dictionary value) const
    {
        Outbox::Post(
            [done = done, completion, committed, snapshot = DataSnapshot{std::string(path.Key()), std::move(value)}] {
                done(completion, committed, snapshot);
            });
    }
};

bool AreSame(const Dictionary& a, const Dictionary& b)
{
    return a == b || Tree::Fingerprint(a) == Tree::Fingerprint(b);
}

void Try(const std::shared_ptr<Attempt>& attempt, Dictionary current)
{
    using enum Completion::Status;
    // The function runs at most 25 times: the 26th entry counts to 26 and fails with the latest
    // value.
    if (++attempt->runs > kMostRuns)
        return attempt->Finish({Failed, "the node kept changing; gave up"}, false, std::move(current));
    TransactionResult result = attempt->function(current);
    if (result.abort)
        return attempt->Finish({Failed, "aborted"}, false, std::move(current));

    Dictionary next = Tree::Normalized(std::move(result.value));
    Request request;
    request.message = {{"op", Protocol::Op::kTransaction},
                       {"path", attempt->path.ToString()},
                       {"base", Tree::Fingerprint(current)},
                       {"write", NewWriteId()}};
    // Two maps or lists send just the children that differ; in other cases the whole value goes.
    if (auto update = ChangedChildren(current, next))
        request.message["update"] = std::move(*update);
    else
        request.message["value"] = next;
    request.sendAgain = true;
    request.deadline = attempt->deadline;
    request.done = [attempt, current, next](const Reply& reply) {
        if (!reply.Ok())
            attempt->Finish(reply.AsCompletion(), false, current);
        else if (reply.answer.value("committed", false))
            attempt->Finish({Completed, {}}, true, next);
        else
            Try(attempt, Tree::Normalized(reply.answer.value("value", Dictionary())));
    };
    attempt->connection->Send(std::move(request));
}

} // namespace

void Run(std::shared_ptr<CloudConnection> connection, Path path, DatabaseReference::Transaction function,
         DatabaseReference::TransactionDone done)
{
    // The deadline is set once, so all runs share it. It and the copy are read before connection
    // is moved into the Attempt.
    const auto deadline = std::chrono::steady_clock::now() + connection->Timings().requestDeadline;
    Dictionary known = connection->Copies().CopyOf(path);
    auto attempt = std::make_shared<Attempt>(
        Attempt{std::move(connection), std::move(path), std::move(function), std::move(done), deadline});
    // The first run of the function happens here, before Run returns, and on null if this device
    // has no copy.
    Try(attempt, std::move(known));
}

// Before {a: 1, b: 2, c: 3} and after {a: 1, b: 5, d: 4} give {b: 5, d: 4, c: null}. Equal maps
// give an empty map; nullopt is kept for values without children.
std::optional<Dictionary> ChangedChildren(const Dictionary& before, const Dictionary& after)
{
    if (!before.is_structured() || !after.is_structured())
        return std::nullopt;
    const Dictionary was = Tree::AsMap(before);
    const Dictionary is = Tree::AsMap(after);
    // Indexed, since a map finds a key by walking its children, and a list of levels has thousands.
    std::unordered_map<std::string_view, const Dictionary*> old;
    for (const auto& [key, child] : was.items())
        old.emplace(key, &child);
    Dictionary changed = Dictionary::object();
    // Children are appended to the underlying container directly, which skips the search for an
    // equal key. No key can come twice: those of one map are unique, and the last loop adds only
    // keys missing from the other.
    auto& children = changed.get_ref<Dictionary::object_t&>();
    for (const auto& [key, child] : is.items()) {
        const auto found = old.find(key);
        if (found == old.end() || !AreSame(*found->second, child))
            children.Container::emplace_back(key, child);
        // What is still in the index after this loop is what went.
        if (found != old.end())
            old.erase(found);
    }
    for (const auto& [key, child] : was.items())
        if (old.contains(key))
            children.Container::emplace_back(key, nullptr);
    return changed;
}

} // namespace Transactions
