#include "PlayerInfo/Gameplay/GameMatchData.h"

#include "PlayerInfo/Storage/JsonValues.h"

GameMatchData GameMatchData::FromDictionary(const Dictionary& dict)
{
    const MapReader map(dict);
    GameMatchData data{.state = map.Get<MatchState>("state"),
                       .orgFEN = map.Has("orgFEN") ? map.TextOrNone("orgFEN") : BasicBoardFEN,
                       .whiteInfo = map.Read("whiteInfo", PlayerInfo::FromDictionary),
                       .currentMove = map.Read("currentMove", MovePack::FromDictionary)};
    if (map.Has("blackInfo"))
        data.blackInfo = map.Read("blackInfo", PlayerInfo::FromDictionary);
    return data;
}

Dictionary GameMatchData::ToDictionary() const
{
    Dictionary dict{{"state", state},
                    {"orgFEN", orgFEN.isEmpty() ? Dictionary() : Dictionary(orgFEN)},
                    {"whiteInfo", whiteInfo.ToDictionary()}};
    // A record without a joiner comes back from the profile with a nameless one, who must not be sent as a player.
    if (blackInfo && *blackInfo != PlayerInfo())
        dict["blackInfo"] = blackInfo->ToDictionary();
    dict["currentMove"] = currentMove.ToDictionary();
    return dict;
}
