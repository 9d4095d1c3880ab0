/*
 * Tests how leaderboard records are written, read back from an answer, ranked for display and
 * compared with the player's own best. A lower score is the better one throughout: rankings
 * ascend, and an own best of 4 beats a recorded 6. Reading keeps the answer's order, and ranking
 * settles equal scores by it. The tests pass all their data as arguments, so they share no state.
 */
#include "Puzzles/Challenges/ChallengeLeaderboard.h"
#include "Support/QtPrinting.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ChallengeScoreBoard; in the unnamed namespace below it would not be found.
void PrintTo(const ChallengeScoreBoard& record, std::ostream* out)
{
    *out << record.userId.toStdString() << ' ' << record.username.toStdString() << ' ' << record.score;
}

namespace {

using TimeType = ChallengeTimeType;

/// The ids of the rows in order, each starred when it is the player's own.
QStringList Ids(const LeaderboardRanking& ranking)
{
    QStringList ids;
    for (const RankedScore& row : ranking.rows)
        ids << row.record.userId + (row.isOwn ? "*" : "");
    return ids;
}

// The name is the id in upper case, so a test can tell a row that kept its record's name from one
// that shows the player's current name.
std::vector<ChallengeScoreBoard> Records(std::initializer_list<std::pair<const char*, int>> scores)
{
    std::vector<ChallengeScoreBoard> records;
    for (const auto& [id, score] : scores)
        records.push_back({id, QString(id).toUpper(), score});
    return records;
}

TEST(ChallengeLeaderboard, EachKindHasItsOwnPlaceAndAStrayKindNone)
{
    EXPECT_EQ(ChallengeLeaderboard::LeaderboardLocation(TimeType::Daily), "leaderboards/daily");
    EXPECT_EQ(ChallengeLeaderboard::LeaderboardLocation(TimeType::Weekly), "leaderboards/weekly");
    EXPECT_FALSE(ChallengeLeaderboard::LeaderboardLocation(static_cast<TimeType>(2)));
}

TEST(ChallengeLeaderboard, ARecordGoesAndComesBackAsItsMap)
{
    const ChallengeScoreBoard record{"uid", "Zoë", 7};
    // Comparing the text fixes the key order too: a map that sorts its keys would put score first.
    EXPECT_EQ(record.ToDictionary().dump(), R"({"userId":"uid","username":"Zoë","score":7})");
    EXPECT_EQ(ChallengeScoreBoard::FromDictionary(record.ToDictionary()), record);
    EXPECT_EQ(record.GetScore(), "7");
}

TEST(ChallengeLeaderboard, AnAnswerKeepsItsRecordsInOrderAndLeavesOutTheBrokenOnes)
{
    // A record needs a numeric score: x has none and s has text, so both go, while n stays with an
    // empty name and its 4.0 read as 4.
    const Dictionary answer = Dictionary::parse(R"({
        "b": {"userId": "b", "username": "Bea", "score": 3},
        "x": {"userId": "x", "username": "Xav"},
        "n": {"userId": "n", "username": 12, "score": 4.0},
        "s": {"userId": "s", "username": "Sam", "score": "many"},
        "a": {"userId": "a", "username": "Ana", "score": 5}
    })");
    const ChallengeLeaderboard::Scores scores = ChallengeLeaderboard::ReadScores(answer);
    ASSERT_TRUE(scores);
    EXPECT_THAT(*scores, testing::ElementsAre(ChallengeScoreBoard{"b", "Bea", 3}, ChallengeScoreBoard{"n", "", 4},
                                              ChallengeScoreBoard{"a", "Ana", 5}));
    // A null answer is a board without records: a success with an empty list, not the empty
    // optional of a failure.
    EXPECT_THAT(ChallengeLeaderboard::ReadScores(nullptr), testing::Optional(testing::IsEmpty()));
}

TEST(ChallengeLeaderboard, AnAnswerThatHoldsNoRecordsIsAFailure)
{
    // One value that is no map spoils the whole answer, and so does the key error, even when its
    // value looks like a record.
    for (const char* answer : {
             R"({"b": {"userId": "b", "username": "Bea", "score": 3}, "c": 4})",
             R"({"error": {"userId": "e", "username": "Eve", "score": 3}})",
             R"([{"userId": "b", "username": "Bea", "score": 3}])",
             R"("denied")",
         })
        EXPECT_FALSE(ChallengeLeaderboard::ReadScores(Dictionary::parse(answer))) << answer;
}

TEST(ChallengeLeaderboard, RowsGoByScoreWithThePlayersFinishedBestAmongThem)
{
    struct Case {
        const char* rule;
        std::vector<ChallengeScoreBoard> records;
        std::optional<int> finishedBest;
        QStringList ids;
        int ownPosition;
    };
    // Positions count from 1, and -1 means no own row. A best of 4 goes after b's equal 4 and
    // before c's 5, so it is row 3. A recorded own score keeps its place among equals instead.
    const Case cases[] = {
        {"equal scores keep the answer's order",
         Records({{"e", 5}, {"c", 3}, {"d", 3}, {"h", 8}}),
         std::nullopt,
         {"c", "d", "e", "h"},
         -1},
        {"an own best that the board lacks comes after its equals",
         Records({{"a", 2}, {"b", 4}, {"c", 5}}),
         4,
         {"a", "b", "me*", "c"},
         3},
        {"the own record stands, and nothing is added",
         Records({{"a", 2}, {"me", 3}, {"c", 3}}),
         3,
         {"a", "me*", "c"},
         2},
        {"an own best on an empty board is its only row", {}, 6, {"me*"}, 1},
        {"no best and no record of the player's", Records({{"a", 2}}), std::nullopt, {"a"}, -1},
        {"an empty board without a best stays empty", {}, std::nullopt, {}, -1},
    };
    for (const Case& test : cases) {
        const LeaderboardRanking ranking = RankScores(test.records, "me", "Me now", test.finishedBest);
        EXPECT_EQ(Ids(ranking), test.ids) << test.rule;
        EXPECT_EQ(ranking.ownPosition, test.ownPosition) << test.rule;
        for (const RankedScore& row : ranking.rows)
            EXPECT_EQ(row.record.username, row.isOwn ? "Me now" : row.record.userId.toUpper()) << test.rule;
    }
}

TEST(ChallengeLeaderboard, AFullBoardPutsTheOwnBestBelowItAsTheHundredAndFirst)
{
    std::vector<ChallengeScoreBoard> records;
    records.reserve(100);
    // The scores run from 1 to 3, so a best of 4 lands behind all 100 rows.
    for (int index = 0; index < 100; ++index)
        records.push_back({QString("p%1").arg(index), "P", 1 + index % 3});
    const LeaderboardRanking ranking = RankScores(records, "me", "Me", 4);
    EXPECT_EQ(ranking.rows.size(), 101U);
    EXPECT_EQ(ranking.ownPosition, 101);
}

TEST(ChallengeLeaderboard, AnOwnBestIsSentAgainOnlyWhenTheBoardSurelyLacksIt)
{
    struct Case {
        const char* rule;
        std::vector<ChallengeScoreBoard> records;
        int numScores;
        bool lacks;
    };
    // A board with numScores records is full, so the player's record may have been cut off. A best
    // of 4 would have displaced a worst score of 5 and is surely missing there; against a worst of
    // 4 it may just have lost the tie.
    const Case cases[] = {
        {"an empty board", {}, 3, true},
        {"a board with room that lacks the record", Records({{"a", 2}}), 3, true},
        {"a worse record of the player's", Records({{"a", 2}, {"me", 6}}), 3, true},
        {"the same record", Records({{"a", 2}, {"me", 4}}), 3, false},
        {"a better record, sent from another device", Records({{"me", 3}}), 3, false},
        {"a full board with worse scores than the best", Records({{"a", 2}, {"b", 3}, {"c", 5}}), 3, true},
        {"a full board whose worst equals the best", Records({{"a", 2}, {"b", 3}, {"c", 4}}), 3, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(LacksOwnBest(test.records, "me", 4, test.numScores), test.lacks) << test.rule;
    EXPECT_FALSE(LacksOwnBest({}, "", 4, 3)) << "without an account nothing can be sent";
}

TEST(ChallengeLeaderboard, APlayerWithoutAnAccountOwnsNoRecordWithoutAnId)
{
    // The record's empty id equals the player's, but that is no match: it stays unstarred, and the
    // best of 5 is added behind it.
    const LeaderboardRanking ranking = RankScores(Records({{"", 2}}), "", "Me", 5);
    EXPECT_EQ(Ids(ranking), QStringList({"", "*"}));
    EXPECT_EQ(ranking.ownPosition, 2);
}

} // namespace
