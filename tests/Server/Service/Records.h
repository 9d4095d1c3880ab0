#pragma once

#include "Wire/Dictionary.h"

#include <nlohmann/json.hpp>

#include <string>

/// The maps that the game writes, as the tests need them.
namespace Records {

inline Dictionary Player(const std::string& uid, const std::string& name)
{
    return {{"userId", ""}, {"userAuthId", uid}, {"userToken", ""},  {"name", name}, {"numWin", 0},
            {"numLose", 0}, {"numGames", 0},     {"avatarColor", 1}, {"levelXP", 0}};
}

/// `color` is the side to move next.
inline Dictionary Move(const std::string& move, int color)
{
    return {{"move", move},
            {"offerDraw", false},
            {"color", color},
            {"pieceName", 0},
            {"message", -1},
            {"result", 0},
            {"timestamp", ServerTimestamp()}};
}

/// A public match that White has just made with the first move.
inline Dictionary PublicMatch(const std::string& whiteUid)
{
    return {{"state", 0},
            {"orgFEN", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
            {"whiteInfo", Player(whiteUid, "White")},
            {"currentMove", Move("e2 e4", 1)}};
}

/// A private match of White's for the invited player.
inline Dictionary PrivateMatch(const std::string& whiteUid, const std::string& blackUid)
{
    Dictionary match = PublicMatch(whiteUid);
    match["state"] = 2;
    match["blackInfo"] = Player(blackUid, "Black");
    return match;
}

} // namespace Records
