/*
 * Converts a player's public record to and from a dictionary. Both directions name the same nine
 * keys by hand, so a new field has to be added to each.
 */
#include "PlayerInfo/Records/PlayerInfo.h"

#include "PlayerInfo/Storage/JsonValues.h"

PlayerInfo PlayerInfo::FromDictionary(const Dictionary& dict)
{
    const MapReader map(dict);
    return {.userAuthId = map.TextOrNone("userAuthId"),
            .userId = map.TextOrNone("userId"),
            .userToken = map.Has("userToken") ? map.TextOrNone("userToken") : QString(),
            .name = map.TextOrNone("name"),
            .numWin = map.Rounded("numWin"),
            .numLose = map.Rounded("numLose"),
            .numGames = map.Rounded("numGames"),
            .avatarColor = map.RoundedOrZero("avatarColor"),
            .levelXP = map.RoundedOrZero("levelXP")};
}

Dictionary PlayerInfo::ToDictionary() const
{
    return {{"userId", userId},     {"userAuthId", userAuthId},   {"userToken", userToken},
            {"name", name},         {"numWin", numWin},           {"numLose", numLose},
            {"numGames", numGames}, {"avatarColor", avatarColor}, {"levelXP", levelXP}};
}
