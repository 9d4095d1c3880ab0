/*
 * Judges single writes to profiles, reports, leaderboard scores and levels against the rules,
 * without a server. Each row gives the writer, the path and the value before and after, and
 * ExpectJudged locates the path, asks Rules::CanWrite and compares the verdict and part of its
 * reason. The helpers build valid values, and With or Without then spoils one child, so that a
 * refusal can be traced to that child alone.
 */
#include "RulesCases.h"

using namespace RulesCases;

namespace {

// PlayerInfo names the player "Player " and the uid, so name_lower is the same text in lower case:
// "ana" gives "Player ana" and "player ana". That holds only for a uid that is already in lower
// case.
Dictionary Profile(std::string_view uid)
{
    return With(PlayerInfo(uid), "name_lower", "player " + std::string(uid));
}

Dictionary Report(int count)
{
    return {{"name", "Cheater"}, {"numReports", count}};
}

// The uid goes into the value only. A row can therefore pair it with a path of another player, as
// the one where bob writes ana's score under his own key does.
Dictionary Score(std::string_view uid, int score)
{
    return {{"userId", uid}, {"username", "Ana"}, {"score", score}};
}

// The author and the levelId are set apart from the path and the writer, so a row can make either
// of them disagree.
Dictionary Level(std::string_view author, int levelId)
{
    return {{"FENString", "8/8/8/8/8/8/8/K6k w - -"},
            {"userId", author},
            {"username", "Ana"},
            {"bestMoves", 4},
            {"levelId", levelId}};
}

} // namespace

// A null before makes the write a creation, and a null after makes it a removal.
TEST(PlayerRecords, APlayerWritesOnlyTheirOwnProfile)
{
    // Limits are tried one step outside: 2'147'483'648 is one more than the largest 32-bit
    // counter, and the texts of 65 and 257 bytes are one byte over their limits of 64 and 256. The
    // name of 65 letters no longer matches its name_lower either, so the expected reason makes
    // sure that the length is what was refused.
    const WriteCase cases[] = {
        {"the owner creates it", "ana", "players/ana", nullptr, Profile("ana"), true},
        {"a name alone is a record", "ana", "players/ana", nullptr, Json(R"({"name":"Anabel","name_lower":"anabel"})"),
         true},
        {"the owner changes it", "ana", "players/ana", Profile("ana"), With(Profile("ana"), "numWin", 4), true},
        {"the owner removes it", "ana", "players/ana", Profile("ana"), nullptr, true},
        {"a stranger can't", "bob", "players/ana", Profile("ana"), With(Profile("ana"), "numWin", 0), false,
         "players/ana belongs to another player"},
        {"nor create one", "bob", "players/ana", nullptr, Profile("ana"), false, "belongs to another player"},
        {"its userAuthId is its own", "ana", "players/ana", nullptr, Profile("bob"), false, "userAuthId"},
        {"counters are not negative", "ana", "players/ana", nullptr, With(Profile("ana"), "numLose", -1), false,
         "numLose must be a whole number from 0 to 2147483647"},
        {"counters fit 32 bits", "ana", "players/ana", nullptr, With(Profile("ana"), "levelXP", 2'147'483'648LL), false,
         "levelXP"},
        {"counters are whole", "ana", "players/ana", nullptr, With(Profile("ana"), "numGames", 2.5), false, "numGames"},
        {"an avatar colour is an index", "ana", "players/ana", nullptr, With(Profile("ana"), "avatarColor", 100), false,
         "avatarColor"},
        {"a name is at most 64 bytes", "ana", "players/ana", nullptr,
         With(Profile("ana"), "name", std::string(65, 'a')), false, "name must be a text of at most 64 bytes"},
        {"a token is at most 256 bytes", "ana", "players/ana", nullptr,
         With(Profile("ana"), "userToken", std::string(257, 't')), false, "userToken"},
        {"nothing else is kept", "ana", "players/ana", nullptr, With(Profile("ana"), "isAdmin", true), false,
         "unknown key isAdmin"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(PlayerRecords, AReportStartsAtOneAndAddsOne)
{
    // The count is judged against the value before: from nothing only 1 will do, and from 1 only
    // 2, so both 3 and a step back from 2 to 1 are refused. The reported player can write here
    // like anyone else, but can't lower the count or remove it.
    const WriteCase cases[] = {
        {"anyone makes the first", "bob", "reports/ana", nullptr, Report(1), true},
        {"anyone adds one", "carl", "reports/ana", Report(1), Report(2), true},
        {"the first counts 1", "bob", "reports/ana", nullptr, Report(2), false, "a first report counts 1"},
        {"a report adds no more than 1", "bob", "reports/ana", Report(1), Report(3), false, "adds exactly 1"},
        {"nor takes any away", "ana", "reports/ana", Report(2), Report(1), false, "adds exactly 1"},
        {"the name stays", "bob", "reports/ana", Report(1), With(Report(2), "name", "Angel"), false, "name"},
        {"it is never removed", "ana", "reports/ana", Report(5), nullptr, false, "never removed"},
        {"it holds the name", "bob", "reports/ana", nullptr, Without(Report(1), "name"), false, "lacks name"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(PlayerRecords, ALeaderboardRecordIsItsOwnersWithAPositiveScore)
{
    // The path and the value are checked separately: bob fails on ana's path because of the key,
    // and on his own path because the userId inside is ana's. The second row replaces 7 by 5, so a
    // new score need not be higher than the one before.
    const WriteCase cases[] = {
        {"the owner writes a daily score", "ana", "leaderboards/daily/05032024/ana", nullptr, Score("ana", 7), true},
        {"and betters it", "ana", "leaderboards/weekly/04032024/ana", Score("ana", 7), Score("ana", 5), true},
        {"a stranger can't", "bob", "leaderboards/daily/05032024/ana", nullptr, Score("ana", 1), false,
         "belongs to another player"},
        {"nor under his own id for another", "bob", "leaderboards/daily/05032024/bob", nullptr, Score("ana", 1), false,
         "userId"},
        {"a score of 0 is none", "ana", "leaderboards/daily/05032024/ana", nullptr, Score("ana", 0), false,
         "score must be a whole number from 1"},
        {"a score is bounded", "ana", "leaderboards/daily/05032024/ana", nullptr, Score("ana", 1'000'001), false,
         "score"},
        {"it is never removed", "ana", "leaderboards/daily/05032024/ana", Score("ana", 3), nullptr, false,
         "never removed"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}

TEST(PlayerRecords, LevelsAreOnlyAppendedByTheirAuthors)
{
    // Other records that the rule can look up, here levels 0 and 1, which make 2 the next free
    // number.
    const std::map<std::string, Dictionary> twoLevels = {{"levels/0", Level("bob", 0)}, {"levels/1", Level("bob", 1)}};
    // The empty braces in the second row fill the place of the reason, so that twoLevels lands in
    // others. The first row has no other records, which is why level 0 is the one that may start
    // the list. Level 3 is refused because the lookup finds no level 2.
    const WriteCase cases[] = {
        {"the first level is 0", "ana", "levels/0", nullptr, Level("ana", 0), true},
        {"the next follows the last", "ana", "levels/2", nullptr, Level("ana", 2), true, {}, twoLevels},
        {"no gap", "ana", "levels/3", nullptr, Level("ana", 3), false, "level 2 is missing", twoLevels},
        {"its levelId is its place", "ana", "levels/2", nullptr, Level("ana", 5), false, "levelId must be 2",
         twoLevels},
        {"by its own author", "ana", "levels/2", nullptr, Level("bob", 2), false, "own author", twoLevels},
        {"never changed", "bob", "levels/1", Level("bob", 1), With(Level("bob", 1), "bestMoves", 3), false,
         "never changed", twoLevels},
        {"never removed", "bob", "levels/1", Level("bob", 1), nullptr, false, "never changed", twoLevels},
        {"a target of at least one move", "ana", "levels/0", nullptr, With(Level("ana", 0), "bestMoves", 0), false,
         "bestMoves"},
        {"a position of at most 100 bytes", "ana", "levels/0", nullptr,
         With(Level("ana", 0), "FENString", std::string(101, '8')), false, "FENString"},
    };
    for (const auto& write : cases)
        ExpectJudged(write);
}
