#pragma once

#include "Wire/Dictionary.h"

#include <QString>

/// One player's request to be another's friend, and what has come of it.
struct FriendRequest {
    enum class State { Requested, Accept, Reject, Delete };

    QString receiverId{};
    /// The sender's name when it was sent.
    QString username{};
    QString senderId{};
    State state = State::Requested;

    /// A new request from this device's player.
    static FriendRequest To(const QString& receiverId, const QString& username);

    /// Throws a RecordError.
    static FriendRequest FromDictionary(const Dictionary& dict);
    Dictionary ToDictionary() const;

    const QString& GetSenderId() const { return senderId; }
    const QString& GetReceiverId() const { return receiverId; }
    bool IsSender(const QString& userId) const { return senderId == userId; }
    /// Given one party, the other.
    const QString& GetFriendId(const QString& userId) const { return IsSender(userId) ? receiverId : senderId; }

    bool operator==(const FriendRequest&) const = default;
};

constexpr FriendRequest::State LastOf(FriendRequest::State)
{
    return FriendRequest::State::Delete;
}
