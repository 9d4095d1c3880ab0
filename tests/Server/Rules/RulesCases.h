#pragma once

#include "Server/Rules/Rules.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace RulesCases {

inline Dictionary Json(std::string_view text)
{
    return Dictionary::parse(text);
}

/// `value` with `key` set; a null removes it. The key may name a child, as in "whiteInfo/name".
inline Dictionary With(Dictionary value, std::string_view key, Dictionary child)
{
    const auto slash = key.find('/');
    if (slash != std::string_view::npos) {
        const auto outer = key.substr(0, slash);
        auto inner = With(value[std::string(outer)], key.substr(slash + 1), std::move(child));
        return With(std::move(value), outer, std::move(inner));
    }
    if (child.is_null())
        value.erase(std::string(key));
    else
        value[std::string(key)] = std::move(child);
    return value;
}

inline Dictionary Without(Dictionary value, std::string_view key)
{
    return With(std::move(value), key, nullptr);
}

inline Dictionary PlayerInfo(std::string_view uid)
{
    return {{"userId", ""},  {"userAuthId", uid}, {"userToken", ""}, {"name", "Player " + std::string(uid)},
            {"numWin", 3},   {"numLose", 1},      {"numGames", 5},   {"avatarColor", 2},
            {"levelXP", 120}};
}

/// A last move, naming the side to move next (0 White, 1 Black).
inline Dictionary MovePack(int toMove, std::string_view move = "e2 e4")
{
    return {{"move", move},
            {"offerDraw", false},
            {"color", toMove},
            {"pieceName", 0},
            {"message", -1},
            {"result", 0},
            {"timestamp", 1'700'000'000'000}};
}

/// A match after White's first move; `black` empty for one that waits for its joiner.
inline Dictionary Match(int state, std::string_view white, std::string_view black = {}, int toMove = 1)
{
    Dictionary match = {{"state", state},
                        {"orgFEN", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -"},
                        {"whiteInfo", PlayerInfo(white)}};
    if (!black.empty())
        match["blackInfo"] = PlayerInfo(black);
    match["currentMove"] = MovePack(toMove);
    return match;
}

/// A write as a player attempts it, and what the rules must answer.
struct WriteCase {
    const char* rule;
    std::string uid;
    std::string path;
    Dictionary before;
    Dictionary after;
    bool allowed;
    std::string reason = {};                       ///< a part of the reason of a refusal
    std::map<std::string, Dictionary> others = {}; ///< other records, by path, that the rule may look up
};

inline Dictionary IndexedChild(const Path& record, const Dictionary& value, std::string_view child)
{
    for (auto& [name, indexed] : Rules::IndexOf(Rules::Locate(record), value))
        if (name == child)
            return indexed;
    return nullptr;
}

inline void ExpectJudged(const WriteCase& write)
{
    SCOPED_TRACE(write.rule);
    const auto record = [&](const Path& path) {
        if (path.ToString() == write.path)
            return write.after;
        const auto found = write.others.find(path.ToString());
        return found == write.others.end() ? Dictionary() : found->second;
    };
    // The other records right below the collection, and the written one, as it is after the write.
    const auto children = [&](const Path& collection, std::string_view child, const Dictionary& value, std::size_t) {
        Dictionary found = Dictionary::object();
        auto paths = std::vector<std::string>{write.path};
        for (const auto& [path, other] : write.others)
            paths.push_back(path);
        for (const auto& text : paths) {
            const Path path = Path::Parse(text);
            const Dictionary stored = record(path);
            if (path.Parent() == collection && !stored.is_null() &&
                (child.empty() || IndexedChild(path, stored, child) == value))
                found[path.Key()] = stored;
        }
        return found;
    };
    const Lookup lookup{.record = record, .children = children};
    const auto place = Rules::Locate(Path::Parse(write.path));
    const auto verdict = Rules::CanWrite(write.uid, place, write.before, write.after, lookup);
    EXPECT_EQ(verdict.allowed, write.allowed) << verdict.reason;
    if (!write.allowed) {
        EXPECT_NE(verdict.reason.find(write.reason), std::string::npos) << verdict.reason;
        if (place.kind == Place::Kind::Record) {
            EXPECT_NE(verdict.reason.find(write.path), std::string::npos) << verdict.reason;
        }
    }
}

} // namespace RulesCases
