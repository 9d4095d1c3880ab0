/*
 * Describes the stored records as compile-time tables that pair a JSON name with a pointer to a
 * member. StoredForm walks a record's `kAll` to write, read or blank it, so one entry here serves
 * all three. A member without an entry is not stored, and keeps its default on reading. Renaming
 * an entry makes the value in saved profiles count as missing, while a name in the JSON that has
 * no entry is ignored.
 */
#pragma once

#include "PlayerInfo/PlayerData.h"

#include <tuple>

// The members of each stored record, in the order in which they are written. Saved profiles depend on the names.

template <typename Record, typename T>
struct Field {
    const char* name;
    T Record::*member;
};

template <typename Record, typename T>
Field(const char*, T Record::*) -> Field<Record, T>;

// Left undefined on purpose: a type without a specialization fails StoredForm's Record concept,
// and is then handled as an optional, a pointer or a plain value.
template <typename Record>
struct RecordFields;

template <>
struct RecordFields<PlayerInfo> {
    using R = PlayerInfo;
    // Needed by records kept in a WithTypeNames collection: a vector of these is written with the
    // "$type" "List<PlayerInfo>".
    static constexpr auto kTypeName = "PlayerInfo";
    static constexpr std::tuple kAll{
        Field{"userAuthId", &R::userAuthId}, Field{"userId", &R::userId},
        Field{"userToken", &R::userToken},   Field{"name", &R::name},
        Field{"numWin", &R::numWin},         Field{"numLose", &R::numLose},
        Field{"numGames", &R::numGames},     Field{"avatarColor", &R::avatarColor},
        Field{"levelXP", &R::levelXP},
    };
};

template <>
struct RecordFields<GameMatch> {
    using R = GameMatch;
    static constexpr std::tuple kAll{
        Field{"matchId", &R::matchId},
        Field{"state", &R::state},
        Field{"offerDraw", &R::offerDraw},
        Field{"xmlGame", &R::xmlGame},
        Field{"whiteInfo", &R::whiteInfo},
        Field{"blackInfo", &R::blackInfo},
        Field{"message", &R::message},
        Field{"currentMove", &R::currentMove},
        Field{"currentColor", &R::currentColor},
        Field{"currentPiece", &R::currentPiece},
        Field{"timestamp", &R::timestamp},
        Field{"result", &R::result},
        Field{"complete", &R::complete},
        Field{"type", &R::type},
        Field{"orgFEN", &R::orgFEN},
        Field{"isBot", &R::isBot},
        Field{"isPrivate", &R::isPrivate},
        Field{"playerResigned", &R::playerResigned},
    };
};

template <>
struct RecordFields<OrderedMap<GameMatchPtr>::Entry> {
    using R = OrderedMap<GameMatchPtr>::Entry;
    // One item of the stored match list, as {"Key":...,"Value":{...}}. A null Value is written as
    // a blank match, not as null.
    static constexpr std::tuple kAll{Field{"Key", &R::Key}, Field{"Value", &R::Value}};
};

template <>
struct RecordFields<LevelOnline> {
    using R = LevelOnline;
    static constexpr std::tuple kAll{
        Field{"FENString", &R::FENString}, Field{"userId", &R::userId},   Field{"username", &R::username},
        Field{"bestMoves", &R::bestMoves}, Field{"levelId", &R::levelId},
    };
};

template <>
struct RecordFields<FriendRequest> {
    using R = FriendRequest;
    static constexpr auto kTypeName = "FriendRequest";
    static constexpr std::tuple kAll{Field{"receiverId", &R::receiverId}, Field{"username", &R::username},
                                     Field{"senderId", &R::senderId}, Field{"state", &R::state}};
};

template <>
struct RecordFields<ChallengeScoreData> {
    using R = ChallengeScoreData;
    static constexpr auto kTypeName = "ChallengeScoreData";
    static constexpr std::tuple kAll{Field{"score", &R::score}, Field{"isFinish", &R::isFinish}};
};
