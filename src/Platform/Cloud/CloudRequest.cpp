/*
 * Sorts failed replies into passing and lasting ones, turns replies into completions for callers,
 * and makes the identifiers of writes.
 */
#include "Platform/Cloud/CloudRequest.h"

#include "Platform/Device/Random.h"
#include "Wire/Protocol.h"

bool Reply::IsPassing() const
{
    using namespace Protocol::Error;
    return error == kTimedOut || error == kLinkLost || error == kBusy || error == kUnavailable || error == kTooFrequent;
}

Completion Reply::AsCompletion() const
{
    using enum Completion::Status;
    if (Ok())
        return {Completed, {}};
    const QString what = QString::fromStdString(error);
    // A stopped client counts as cancelled, not failed. Error "timed-out" with message "no answer"
    // reads "timed-out: no answer".
    return {error == kStopped ? Cancelled : Failed, message.isEmpty() ? what : what + ": " + message};
}

Reply Reply::Failure(std::string_view error, QString message)
{
    Reply reply;
    reply.error = error;
    reply.message = std::move(message);
    return reply;
}

std::string NewWriteId()
{
    // 12 bytes fill 16 characters exactly, so no padding follows.
    return Random::SecureBytes(12).toBase64(QByteArray::Base64UrlEncoding).toStdString();
}
