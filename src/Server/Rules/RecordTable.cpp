/*
 * Declares, as constant data, what each kind of record may hold and which functions judge its
 * reads and writes. Field lists describe the shapes, and each table row joins a path pattern to a
 * shape, its rules and the children it is indexed by. The functions in Rules.cpp walk these rows
 * through Rules::Table() to locate a path, judge an access and derive index entries, so a new kind
 * of record starts with a row here. The two simplest read rules are defined here as well.
 */
#include "Server/Rules/RecordKind.h"
#include "Server/Rules/RecordRules.h"

namespace {

constexpr std::int64_t kIdBytes = 256; // as long as a key may be
constexpr std::int64_t kTokenBytes = 256;
constexpr std::int64_t kNameBytes = 64; // a username is 4 to 18 UTF-16 units, 54 bytes at most
constexpr std::int64_t kFenBytes = 100;
constexpr std::int64_t kMoveBytes = 16; // "e7 e8 999"
// Counters stop at the 32-bit maximum although they are read as 64-bit numbers, so a rule can add
// 1 to one without overflow.
constexpr auto kCounter = Whole(0, kMaxInt32);
constexpr auto kAvatarColor = Whole(0, 99);
constexpr auto kTime = Whole(0, kMaxInt64);

// Every field is optional, so a player's record may be written with only some of them; a key
// outside this list is still refused.
constexpr Field kPlayerFields[] = {
    {"userId", Text(kIdBytes), false}, {"userAuthId", Text(kIdBytes), false},   {"userToken", Text(kTokenBytes), false},
    {"name", Text(kNameBytes), false}, {"name_lower", Text(kNameBytes), false}, {"numWin", kCounter, false},
    {"numLose", kCounter, false},      {"numGames", kCounter, false},           {"avatarColor", kAvatarColor, false},
    {"levelXP", kCounter, false},
};

constexpr Field kReportFields[] = {{"name", Text(kNameBytes)}, {"numReports", Whole(1, kMaxInt32)}};

constexpr Field kFriendRequestFields[] = {
    {"receiverId", Text(kIdBytes)},
    {"username", Text(kNameBytes)},
    {"senderId", Text(kIdBytes)},
    {"state", Whole(0, 3)},
};

// Fields without a third value are required, as Field::required defaults to true. Leaving out
// numWin refuses the whole match, while leaving out levelXP does not.
constexpr Field kMatchPlayerFields[] = {
    {"userId", Text(kIdBytes)},
    {"userAuthId", Text(kIdBytes)},
    {"userToken", Text(kTokenBytes), false},
    {"name", Text(kNameBytes)},
    {"numWin", kCounter},
    {"numLose", kCounter},
    {"numGames", kCounter},
    {"avatarColor", kAvatarColor, false},
    {"levelXP", kCounter, false},
};

constexpr Field kMoveFields[] = {
    {"move", Text(kMoveBytes)},  {"offerDraw", Boolean()}, {"color", Whole(0, 1)}, {"pieceName", Whole(0, 5)},
    {"message", Whole(-1, 999)}, {"result", Whole(0, 3)},  {"timestamp", kTime},
};

// blackInfo may be absent, but once it is there it must have all the required player fields. A
// currentMove is needed from the first write on.
constexpr Field kMatchFields[] = {
    {"state", Whole(0, 5)},
    {"orgFEN", Text(kFenBytes), false},
    {"whiteInfo", MapOf(kMatchPlayerFields)},
    {"blackInfo", MapOf(kMatchPlayerFields), false},
    {"currentMove", MapOf(kMoveFields)},
};

// The timestamp is required even though the server sets it: Stamp puts it in whatever the writer
// sent, so an entry that went through Stamp first has it.
constexpr Field kQueueFields[] = {{"creatorId", Text(kIdBytes)}, {"type", Whole(0, 2)}, {"timestamp", kTime}};

constexpr Field kScoreFields[] = {
    {"userId", Text(kIdBytes)},
    {"username", Text(kNameBytes)},
    {"score", Whole(1, 1'000'000)},
};

constexpr Field kLevelFields[] = {
    {"FENString", Text(kFenBytes)},  {"userId", Text(kIdBytes)},       {"username", Text(kNameBytes)},
    {"bestMoves", Whole(1, 10'000)}, {"levelId", Whole(0, kMaxInt32)},
};

// The push relay finds a device's player, and the player's public matches, by these.
constexpr std::string_view kPlayerLookups[] = {"userToken"};
// A slash leads into a nested map; IndexOf splits the name there and walks down key by key.
constexpr std::string_view kMatchLookups[] = {"whiteInfo/userAuthId", "blackInfo/userAuthId"};
// A player's entries are counted.
constexpr std::string_view kQueueLookups[] = {"creatorId"};

using enum WholeRead;

// Locate returns the first row whose pattern fits a path that reaches a record, so if two patterns
// could fit the same record, the earlier row would win. Owner compares the reader with the
// collection's last key: friendsRequest/k2V9 is read whole by k2V9 alone. The row with an empty
// shape skips the shape check in CanWrite, which leaves its write rule to decide. Changing a row's
// pattern, index or lookups changes the text of IndexSet, and so marks the stored index rows as
// out of date.
constexpr RecordKind kTable[] = {
    {"players/$uid", kPlayerFields, ReadAnyone, Queried, WritePlayer, "name_lower", false, kPlayerLookups},
    {"reports/$uid", kReportFields, ReadAnyone, Nobody, WriteReport, {}},
    {"friendsRequest/$receiver/$sender", kFriendRequestFields, ReadFriendRequest, Owner, WriteFriendRequest, {}},
    {"multiplayer/matches-$T/$id",
     kMatchFields,
     ReadAnyone,
     Nobody,
     WritePublicMatch,
     {},
     false,
     kMatchLookups,
     DequeuedWith},
    {"multiplayer/private/$invited/$id", kMatchFields, ReadPrivateMatch, Owner, WritePrivateMatch, {}},
    {"multiplayer/queue-$T/$id", kQueueFields, ReadAnyone, Anyone, WriteQueueEntry, "timestamp", false, kQueueLookups,
     nullptr, "timestamp"},
    {"multiplayer/matches/$id", {}, ReadNobody, Nobody, WriteDiscarded, {}, true},
    {"leaderboards/daily/$date/$uid", kScoreFields, ReadAnyone, Queried, WriteScore, "score"},
    {"leaderboards/weekly/$date/$uid", kScoreFields, ReadAnyone, Queried, WriteScore, "score"},
    {"levels/$n", kLevelFields, ReadAnyone, Anyone, WriteLevel, {}},
};

} // namespace

// "Anyone" still means a signed-in player, because CanRead turns away an empty uid before it calls
// a read rule.
Verdict ReadAnyone(const Access&, const Dictionary&)
{
    return Verdict::Yes();
}

Verdict ReadNobody(const Access& at, const Dictionary&)
{
    return Verdict::No(at.where + " is not for reading");
}

// The table has static storage, so the pointers to its rows that a Place carries stay valid for
// the whole run.
std::span<const RecordKind> Rules::Table()
{
    return kTable;
}
