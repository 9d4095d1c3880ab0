/*
 * Checks who may read and write which paths, as tables of a user, a path, record values and the
 * expected verdict. Reads ask Rules::CanRead through a small helper, while writes go to
 * ExpectJudged with the value before and after, where null stands for no record. The users are
 * ana, bob and carl, with carl as the outsider to the records of the other two, and an empty id
 * for nobody signed in.
 */
#include "RulesCases.h"

using namespace RulesCases;

namespace {

// The value is that of the whole record, even where the path leads to a child of it, as
// "players/ana/name" does in the table.
bool Reads(const std::string& uid, const char* path, const Dictionary& value)
{
    return Rules::CanRead(uid, Rules::Locate(Path::Parse(path)), value).allowed;
}

} // namespace

TEST(Access, RecordsAreReadByWhomTheTableSays)
{
    // The path of a private match names only Bob, the invited player. Ana is known from the
    // record, so the value passed decides that she may read it and Carl may not.
    const auto privateMatch = Match(2, "ana", "bob");
    struct ReadCase {
        const char* uid;
        const char* path;
        Dictionary value;
        bool allowed;
    };
    const ReadCase cases[] = {
        {"carl", "players/ana", PlayerInfo("ana"), true},
        {"carl", "players/ana/name", PlayerInfo("ana"), true},
        {"carl", "multiplayer/matches-0/m1", Match(0, "ana"), true},
        {"carl", "levels/3", nullptr, true},
        {"ana", "friendsRequest/ana/bob", nullptr, true},
        {"bob", "friendsRequest/ana/bob", nullptr, true},
        {"carl", "friendsRequest/ana/bob", nullptr, false},
        {"bob", "multiplayer/private/bob/m2", privateMatch, true},
        {"ana", "multiplayer/private/bob/m2/currentMove", privateMatch, true},
        {"carl", "multiplayer/private/bob/m2", privateMatch, false},
        {"ana", "multiplayer/private/bob/m2", nullptr, true}, // White hears of its removal
        {"ana", "multiplayer/matches/m1", nullptr, false},
        {"ana", "multiplayer/matches/m1", Match(2, "ana", "bob"), false},
        {"ana", "players", nullptr, false}, // a collection is read through its own rule
        {"ana", "settings/theme", nullptr, false},
        {"", "players/ana", PlayerInfo("ana"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reads(c.uid, c.path, c.value), c.allowed) << c.uid << " reads " << c.path;
}

TEST(Access, EveryWriteNeedsASignedInPlayerAListedRecordAndABoundedShape)
{
    auto large = With(PlayerInfo("ana"), "name", "Ana");
    large["userToken"] = std::string(200, 't');
    // A row gives the value before, the value after, whether the write is allowed, and for some
    // refusals words of the reason expected.
    const WriteCase cases[] = {
        {"not signed in", "", "players/ana", nullptr, PlayerInfo("ana"), false, "needs a signed-in player"},
        {"not signed in, even for a removal", "", "multiplayer/matches/m1", Match(2, "ana", "bob"), nullptr, false,
         "signed-in"},
        {"nothing is kept where the table lists nothing", "ana", "settings/ana", nullptr, PlayerInfo("ana"), false},
        {"nor over a collection", "ana", "players", nullptr, Json(R"({"ana":{"name":"Ana"}})"), false},
        {"a record is a map", "ana", "players/ana", nullptr, "Ana", false, "must be a map"},
        {"a write that changes nothing is no change", "carl", "players/ana", PlayerInfo("ana"), PlayerInfo("ana"),
         true},
        {"whatever the order of the keys", "carl", "players/ana", Json(R"({"name":"Ana","numWin":1})"),
         Json(R"({"numWin":1,"name":"Ana"})"), true},
        {"the untyped path takes a removal", "carl", "multiplayer/matches/m1", Match(2, "ana", "bob"), nullptr, true},
        {"and nothing else", "ana", "multiplayer/matches/m1", nullptr, Match(0, "ana"), false, "only a removal"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);

    // The untyped path differs from a typed one, such as "matches-0", in being discarded, which
    // fits its taking removals only.
    EXPECT_TRUE(Rules::IsDiscarded(Rules::Locate(Path::Parse("multiplayer/matches/m1"))));
    EXPECT_FALSE(Rules::IsDiscarded(Rules::Locate(Path::Parse("multiplayer/matches-0/m1"))));
}

TEST(Access, ARecordOverEightKibibytesIsRefusedForItsSizeFirst)
{
    // Builds a record whose dump is exactly the given number of bytes. The bare map takes 27, and
    // each 'x' adds one since it needs no escape, so 8192 bytes take 8165 of them. The size asked
    // for must not be below 27.
    const auto padded = [](std::size_t bytes) {
        auto player = Json(R"({"name":"Ana","padding":""})");
        player["padding"] = std::string(bytes - player.dump().size(), 'x');
        return player;
    };
    // Both records are refused for their unknown key, so the reason tells which check spoke first:
    // 8192 bytes still pass the size check, 8193 don't.
    ExpectJudged({"at 8 KiB, its shape", "ana", "players/ana", nullptr, padded(8192), false, "unknown key padding"});
    ExpectJudged({"beyond, its size", "ana", "players/ana", nullptr, padded(8193), false, "at most 8 KiB"});
}
