/*
 * Checks how the rules sort database paths into places, who may read which collection, and which
 * children a record is indexed by. Path texts go through Path::Parse first; Rules::Locate then
 * yields the place that Rules::IndexOf needs, while Rules::CanReadCollection and Rules::IsIndexed
 * take the parsed path itself. The tests are tables or plain lists of calls on the rules alone,
 * without a server or shared state, so their order doesn't matter.
 */
#include "RulesCases.h"

#include "Server/Rules/RecordKind.h"

using namespace RulesCases;

TEST(Places, EveryPathIsARecordAPartOfOneACollectionOrUnknown)
{
    using enum Place::Kind;
    // A row that leaves out record and pattern still claims something: both must come back empty,
    // so an Unknown place may name no record.
    struct LocateCase {
        const char* path;
        Place::Kind kind;
        const char* record = "";
        const char* pattern = ""; ///< of the record's kind, or of a collection's records
    };
    // Near misses stand beside the paths that they resemble. The date 05032024 fits a daily
    // leaderboard while 532024 doesn't, and levels/17 is a record while levels/017 is Unknown, so
    // one level can't be reached under two paths.
    const LocateCase cases[] = {
        {"players/k2V9", Record, "players/k2V9", "players/$uid"},
        {"players/k2V9/name", InsideRecord, "players/k2V9", "players/$uid"},
        {"players", Collection, "", "players/$uid"},
        {"reports/k2V9/numReports", InsideRecord, "reports/k2V9", "reports/$uid"},
        {"friendsRequest/ana/bob", Record, "friendsRequest/ana/bob", "friendsRequest/$receiver/$sender"},
        {"friendsRequest/ana", Collection, "", "friendsRequest/$receiver/$sender"},
        {"multiplayer/matches-0/m1/currentMove/color", InsideRecord, "multiplayer/matches-0/m1",
         "multiplayer/matches-$T/$id"},
        {"multiplayer/matches-2", Collection, "", "multiplayer/matches-$T/$id"},
        {"multiplayer/matches-3/m1", Unknown},
        {"multiplayer/matches-/m1", Unknown},
        {"multiplayer/matches/m1", Record, "multiplayer/matches/m1", "multiplayer/matches/$id"},
        {"multiplayer/queue-1/m1", Record, "multiplayer/queue-1/m1", "multiplayer/queue-$T/$id"},
        {"multiplayer/private/bob/m2/blackInfo", InsideRecord, "multiplayer/private/bob/m2",
         "multiplayer/private/$invited/$id"},
        {"multiplayer/private", Collection, "", "multiplayer/private/$invited/$id"},
        {"leaderboards/daily/05032024/ana", Record, "leaderboards/daily/05032024/ana", "leaderboards/daily/$date/$uid"},
        {"leaderboards/weekly/04032024", Collection, "", "leaderboards/weekly/$date/$uid"},
        {"leaderboards/daily/532024/ana", Unknown},
        {"leaderboards/monthly/05032024/ana", Unknown},
        {"levels/0", Record, "levels/0", "levels/$n"},
        {"levels/17/FENString", InsideRecord, "levels/17", "levels/$n"},
        {"levels/017", Unknown},
        {"levels/-1", Unknown},
        {"levels/x", Unknown},
        {"multiplayer", Collection}, // above several kinds: no one kind's rules
        {"leaderboards", Collection},
        {"", Collection},
        {"settings/theme", Unknown},
        {"player/k2V9", Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto place = Rules::Locate(Path::Parse(c.path));
        EXPECT_EQ(place.kind, c.kind);
        EXPECT_EQ(place.record.ToString(), c.record);
        // No single kind applies to a place like "multiplayer", and what may then be null, so it
        // is tested before its pattern is read.
        EXPECT_EQ(place.what ? place.what->pattern : "", c.pattern);
    }
}

TEST(Places, WhatIsReadableIsReadWholeOnlyWhereTheTableSays)
{
    struct CollectionCase {
        const char* uid;
        const char* collection;
        bool allowed;
    };
    // The same collection can be open or closed depending on the uid in its path: ana reads
    // friendsRequest/ana but not friendsRequest/bob. A record's path, such as players/ana, is
    // refused here too, because it is no collection.
    const CollectionCase cases[] = {
        {"ana", "players", false},
        {"ana", "levels", true},
        {"ana", "multiplayer/queue-0", true},
        {"ana", "leaderboards/daily/05032024", false},
        {"ana", "leaderboards/weekly/04032024", false},
        {"ana", "friendsRequest/ana", true},
        {"ana", "friendsRequest/bob", false},
        {"ana", "multiplayer/private/ana", true},
        {"ana", "multiplayer/private/bob", false},
        {"ana", "multiplayer/private", false},
        {"ana", "multiplayer/matches-0", false},
        {"ana", "multiplayer/matches", false},
        {"ana", "reports", false},
        {"ana", "leaderboards/daily", false},
        {"ana", "friendsRequest", false},
        {"ana", "multiplayer", false},
        {"ana", "", false},
        {"ana", "players/ana", false},
        {"ana", "settings", false},
        {"", "players", false},
    };
    for (const auto& c : cases) {
        // Without a third argument the call asks for the whole collection, which is the stricter
        // question.
        const auto verdict = Rules::CanReadCollection(c.uid, Path::Parse(c.collection));
        EXPECT_EQ(verdict.allowed, c.allowed) << c.uid << " reads " << c.collection << ": " << verdict.reason;
    }
    // The collections that grow with the players are read by queries alone, whose answers are limited.
    for (const char* large : {"players", "leaderboards/daily/05032024", "leaderboards/weekly/04032024"}) {
        // The third argument, true, asks for a query instead of a whole read; the same three paths
        // are refused above without it.
        EXPECT_TRUE(Rules::CanReadCollection("ana", Path::Parse(large), true)) << large;
        // The refusal has to point the caller to the way that works, so its wording is checked as
        // well.
        EXPECT_NE(Rules::CanReadCollection("ana", Path::Parse(large)).reason.find("query it"), std::string::npos);
    }
    // A query lifts only the limit on size. Another player's friend requests stay closed either
    // way.
    EXPECT_FALSE(Rules::CanReadCollection("ana", Path::Parse("friendsRequest/bob"), true));
}

TEST(Places, QueriesOrderByTheIndexedChildAlone)
{
    EXPECT_TRUE(Rules::IsIndexed(Path::Parse("players"), "name_lower"));
    EXPECT_TRUE(Rules::IsIndexed(Path::Parse("leaderboards/daily/05032024"), "score"));
    EXPECT_TRUE(Rules::IsIndexed(Path::Parse("multiplayer/queue-2"), "timestamp"));
    EXPECT_FALSE(Rules::IsIndexed(Path::Parse("players"), "name"));
    // The records with a score lie one level deeper, below a date, so nothing can be ordered by
    // score here.
    EXPECT_FALSE(Rules::IsIndexed(Path::Parse("leaderboards/daily"), "score"));
    EXPECT_FALSE(Rules::IsIndexed(Path::Parse("levels"), ""));
    // The child is the right one for players, but the path names one record and not the
    // collection.
    EXPECT_FALSE(Rules::IsIndexed(Path::Parse("players/ana"), "name_lower"));

    const auto player = Rules::Locate(Path::Parse("players/ana"));
    // The pairs are compared as a vector, so their order counts too. The plain name isn't among
    // them, only name_lower and userToken.
    EXPECT_EQ(Rules::IndexOf(player, Json(R"({"name":"Ana","name_lower":"ana","userToken":"T1"})")),
              (std::vector<std::pair<std::string, Dictionary>>{{"name_lower", "ana"}, {"userToken", "T1"}}));
    // An indexed child that the record lacks is listed with null and not left out.
    EXPECT_EQ(Rules::IndexOf(player, Json(R"({"name":"Ana"})")),
              (std::vector<std::pair<std::string, Dictionary>>{{"name_lower", nullptr}, {"userToken", nullptr}}));
    // Below a map, as the relay finds a player's public matches.
    EXPECT_EQ(Rules::IndexOf(Rules::Locate(Path::Parse("multiplayer/matches-0/m1")),
                             Json(R"({"whiteInfo":{"userAuthId":"ana"}})")),
              (std::vector<std::pair<std::string, Dictionary>>{{"whiteInfo/userAuthId", "ana"},
                                                               {"blackInfo/userAuthId", nullptr}}));
    // Of the three children in the value only score comes back; userId and username are not
    // indexed.
    const auto score = Rules::Locate(Path::Parse("leaderboards/weekly/04032024/ana"));
    EXPECT_EQ(Rules::IndexOf(score, Json(R"({"userId":"ana","username":"Ana","score":4})")),
              (std::vector<std::pair<std::string, Dictionary>>{{"score", 4}}));
    EXPECT_TRUE(Rules::IndexOf(Rules::Locate(Path::Parse("levels/0")), Json(R"({"levelId":0})")).empty());
    // A place inside a record has no index rows of its own, even though the record around it does.
    EXPECT_TRUE(Rules::IndexOf(Rules::Locate(Path::Parse("players/ana/name")), "Ana").empty());
}
