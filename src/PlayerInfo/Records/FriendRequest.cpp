/*
 * Creates friend requests and converts them to and from dictionaries. To needs a live Controller,
 * whose account id becomes the sender.
 */
#include "PlayerInfo/Records/FriendRequest.h"

#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Storage/StoredForm.h"

FriendRequest FriendRequest::To(const QString& receiverId, const QString& username)
{
    return {receiverId, username, PlayerInfoController::Controller->GetUserAuthId()};
}

FriendRequest FriendRequest::FromDictionary(const Dictionary& dict)
{
    const MapReader map(dict);
    // Positional, in the order of the struct's fields; swapped ids would still compile.
    return {map.Get<QString>("receiverId"), map.Get<QString>("username"), map.Get<QString>("senderId"),
            map.Get<State>("state")};
}

Dictionary FriendRequest::ToDictionary() const
{
    return StoredForm::Write(*this);
}
