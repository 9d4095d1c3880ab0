/*
 * Turns operations on a path into requests on the shared connection, and ties listeners to handles
 * that detach them. Writes go through Write and reads through Ask; both mark the request as
 * repeatable after a lost link and post the outcome through the Outbox, so callers hear of it
 * outside the connection's own work. Listeners and KeepSynced go to the connection's Mirror
 * instead, and transactions to Transactions.
 */
#include "Platform/Cloud/CloudDatabase.h"

#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/KeyMaker.h"
#include "Platform/Cloud/Mirror.h"
#include "Platform/Cloud/Outbox.h"
#include "Platform/Cloud/Transactions.h"
#include "Platform/Device/WallClock.h"

#include <nlohmann/json.hpp>

namespace {

// A map in the order of the query's answer, whose keys come with their values.
Dictionary InOrder(const Dictionary& children)
{
    // The answer is a list of pairs, so [["b", 2], ["a", 1]] becomes b: 2, a: 1. Entries that are
    // not a pair with a string key are skipped, and a repeated key takes the later value.
    Dictionary ordered = Dictionary::object();
    if (children.is_array())
        for (const auto& pair : children)
            if (pair.is_array() && pair.size() == 2 && pair[0].is_string())
                ordered[pair[0].get<std::string>()] = pair[1];
    // No children gives null rather than an empty map, the same value that a plain read gives when
    // the answer holds none.
    return ordered.empty() ? Dictionary() : ordered;
}

} // namespace

// The source is left with id 0, which means no listener, so its destructor detaches nothing.
ListenerHandle::ListenerHandle(ListenerHandle&& other) noexcept
    : connection_(std::move(other.connection_)), id_(std::exchange(other.id_, 0))
{}

ListenerHandle& ListenerHandle::operator=(ListenerHandle&& other) noexcept
{
    if (this != &other) {
        // The listener held so far must go first, or it would stay attached with no handle left to
        // remove it.
        Detach();
        connection_ = std::move(other.connection_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ListenerHandle::~ListenerHandle()
{
    Detach();
}

void ListenerHandle::Detach()
{
    // A handle may outlive the connection; then there is nothing left to detach from. Clearing
    // both fields afterwards makes a second call harmless.
    if (const auto connection = connection_.lock(); connection && id_ != 0)
        connection->Copies().Detach(id_);
    connection_.reset();
    id_ = 0;
}

DatabaseReference::DatabaseReference(std::shared_ptr<CloudConnection> connection, Path path)
    : connection_(std::move(connection)), path_(std::move(path))
{}

DatabaseReference DatabaseReference::Child(std::string_view relative) const
{
    return {connection_, path_.Child(relative)};
}

DatabaseReference DatabaseReference::Parent() const
{
    return {connection_, path_.Parent()};
}

// The key is made on the device from the current time in milliseconds, so no request is sent.
std::string DatabaseReference::NewKey() const
{
    return KeyMaker::OfDevice().Next(WallClock::Now().toMSecsSinceEpoch());
}

void DatabaseReference::SetValue(Dictionary value, Done done)
{
    Write(Protocol::Op::kSet, std::move(value), std::move(done));
}

void DatabaseReference::UpdateChildren(Dictionary children, Done done)
{
    Write(Protocol::Op::kUpdate, std::move(children), std::move(done));
}

void DatabaseReference::Remove(Done done)
{
    SetValue(nullptr, std::move(done));
}

// `done` must be callable, since it is called without a test, unlike the callback of a write. The
// key is captured by value, so this reference may be gone when the answer comes.
void DatabaseReference::GetValue(Read done)
{
    Ask({{"op", Protocol::Op::kGet}, {"path", path_.ToString()}},
        [key = Key(), done = std::move(done)](const Reply& reply) {
            done(reply.AsCompletion(), {key, reply.answer.value("value", Dictionary())});
        });
}

void DatabaseReference::GetValue(const Protocol::Query& query, Read done)
{
    Ask({{"op", Protocol::Op::kGet}, {"path", path_.ToString()}, {"query", query.ToDictionary()}},
        [key = Key(), done = std::move(done)](const Reply& reply) {
            done(reply.AsCompletion(), {key, InOrder(reply.answer.value("children", Dictionary()))});
        });
}

void DatabaseReference::RunTransaction(Transaction function, TransactionDone done)
{
    Transactions::Run(connection_, path_, std::move(function), std::move(done));
}

// The listener stays attached until the returned handle is detached, assigned over or destroyed,
// so a caller that drops the result loses the listener at once.
ListenerHandle DatabaseReference::AddValueListener(Listener listener)
{
    return {connection_, connection_->Copies().Attach(path_, Mirror::Kind::Value, std::move(listener))};
}

ListenerHandle DatabaseReference::AddChildAddedListener(Listener listener)
{
    return {connection_, connection_->Copies().Attach(path_, Mirror::Kind::ChildAdded, std::move(listener))};
}

void DatabaseReference::KeepSynced(bool keep)
{
    connection_->Copies().KeepSynced(path_, keep);
}

void DatabaseReference::Write(std::string_view op, Dictionary value, Done done)
{
    // The write identifier is drawn once per call and stays in the stored message, so a repeat
    // carries the same one.
    Request request;
    request.message = {{"op", op}, {"path", path_.ToString()}, {"value", std::move(value)}, {"write", NewWriteId()}};
    // The write identifier lets the server answer a repeat without applying it twice.
    request.sendAgain = true;
    request.done = [done = std::move(done)](const Reply& reply) {
        if (done)
            Outbox::Post([done, completion = reply.AsCompletion()] { done(completion); });
    };
    connection_->Send(std::move(request));
}

void DatabaseReference::Ask(Dictionary message, std::function<void(const Reply&)> answer)
{
    Request request;
    request.message = std::move(message);
    // A read changes nothing on the server, so it can be repeated without an identifier.
    request.sendAgain = true;
    request.done = [answer = std::move(answer)](const Reply& reply) {
        Outbox::Post([answer, reply] { answer(reply); });
    };
    connection_->Send(std::move(request));
}
