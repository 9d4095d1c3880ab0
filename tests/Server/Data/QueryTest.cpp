/*
 * Runs a table of queries over one collection of mixed values and checks which records come back
 * and in what order. SetUp opens a store through its base fixture, then fills "board" from
 * kRecords in one batch, giving each record an index entry for "v". The order expected is null,
 * false, true, numbers, then texts, with ties broken by key. A query lists its child, the value to
 * equal, the start, the end and the limit, and both ends are inclusive.
 */
#include "Server/Data/StoreFixture.h"

#include <nlohmann/json.hpp>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Under "board", each record's key names its value of "v", in the order that queries give.
const std::pair<const char*, Dictionary> kRecords[] = {
    {"none", nullptr}, // a record without the child counts as null
    {"no", false},
    {"yes", true},
    {"minus2", -2},
    {"one", 1},
    {"oneHalf", 1.5},
    {"ten", 10},
    {"tenToo", 10.0}, // ties go by key
    {"upperB", "B"},  // before the small letters
    {"a", "a"},
    {"ann", "ann"},
    {"annie", "annie"},
    {"aumlaut", "\xc3\xa4"},         // U+00E4, after ASCII
    {"private", "\xef\xa3\xbf"},     // U+F8FF
    {"replacement", "\xef\xbf\xbd"}, // U+FFFD, which UTF-16's order would put after the next
    {"smile", "\xf0\x9f\x98\x80"},   // U+1F600
};

struct QueryCase {
    const char* what;
    Protocol::Query query;
    std::vector<std::string> keys;
};

// The upper end of a prefix search: U+F8FF sorts after ASCII, so the range from "an" to "an" plus
// this character takes in "ann" and "annie" but not "a". It must stand before kCases, which reads
// it while being built.
const Dictionary kPrivateUse = "\xef\xa3\xbf";

const QueryCase kCases[] = {
    {"everything, in value order",
     {"v", {}, {}, {}, {}},
     {"none", "no", "yes", "minus2", "one", "oneHalf", "ten", "tenToo", "upperB", "a", "ann", "annie", "aumlaut",
      "private", "replacement", "smile"}},
    {"the first few", {"v", {}, {}, {}, 3}, {"none", "no", "yes"}},
    {"from a number, inclusive", {"v", {}, 1.5, {}, 4}, {"oneHalf", "ten", "tenToo", "upperB"}},
    {"up to true", {"v", {}, {}, true, {}}, {"none", "no", "yes"}},
    {"between numbers", {"v", {}, -1, 10, {}}, {"one", "oneHalf", "ten", "tenToo"}},
    {"a prefix of text", {"v", {}, "an", Dictionary("an" + kPrivateUse.get<std::string>()), {}}, {"ann", "annie"}},
    {"a prefix, limited", {"v", {}, "a", Dictionary("a" + kPrivateUse.get<std::string>()), 2}, {"a", "ann"}},
    {"equal to a number of either kind", {"v", 10, {}, {}, {}}, {"ten", "tenToo"}},
    {"equal to false", {"v", false, {}, {}, {}}, {"no"}},
    {"equal to null", {"v", nullptr, {}, {}, {}}, {"none"}},
    {"equal to a text", {"v", "ann", {}, {}, {}}, {"ann"}},
    {"equal to what nobody has", {"v", "zzz", {}, {}, {}}, {}},
    {"texts by code point", {"v", {}, "\xc3\xa4", {}, {}}, {"aumlaut", "private", "replacement", "smile"}},
    {"a child nothing is indexed by", {"w", {}, {}, {}, {}}, {}},
};

class QueryTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        store_->Begin();
        for (const auto& [key, value] : kRecords) {
            // The "none" record stores no "v", yet it gets an index entry of null, so it takes
            // part in the order and in the query for null.
            const Dictionary record = value.is_null() ? Dictionary{{"other", 1}} : Dictionary{{"v", value}};
            store_->PutRecord(Path::Parse(std::string("board/") + key), record, {{"v", value}});
        }
        // Neighbours that no query on "board" may reach.
        store_->PutRecord(Path::Parse("boards/x"), {{"v", 1}}, {{"v", 1}});
        store_->PutRecord(Path::Parse("board/one/inner"), {{"v", 1}}, {{"v", 1}});
        store_->Commit();
    }
};

} // namespace

TEST_P(QueryTest, GivesTheRecordsInTheOrderOfTheirValueThenKey)
{
    for (const auto& test : kCases)
        EXPECT_THAT(KeysOf(store_->Query(Path::Parse("board"), test.query)), ElementsAreArray(test.keys)) << test.what;
}

TEST_P(QueryTest, GivesTheWholeRecords)
{
    // Starting at 1.5 with a limit of 1 gives "oneHalf" alone, and its value must be the whole map
    // rather than the bare 1.5.
    const auto found = store_->Query(Path::Parse("board"), {"v", {}, 1.5, {}, 1});
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].value, Dictionary({{"v", 1.5}}));
}

TEST_P(QueryTest, FollowsAChangedOrRemovedValue)
{
    store_->Begin();
    store_->PutRecord(Path::Parse("board/minus2"), {{"v", 1000}}, {{"v", 1000}});
    store_->RemoveRecord(Path::Parse("board/ten"));
    store_->Commit();
    // The range from 1.5 to 1000 would miss "minus2" at its old -2, so finding it last shows that
    // its index entry moved with the value.
    EXPECT_THAT(KeysOf(store_->Query(Path::Parse("board"), {"v", {}, 1.5, 1000, {}})),
                ElementsAre("oneHalf", "tenToo", "minus2"));
}

// The instantiation of StoreTest doesn't reach a fixture derived from it, so this suite names its
// databases again.
INSTANTIATE_TEST_SUITE_P(Databases, QueryTest, testing::ValuesIn(TestedDatabases()), NameOfDatabase);
