/*
 * Checks the tree of values that paths lead into: writing and removing, the choice between list
 * and map, fingerprints, server times and the nesting count. Throughout, null and an empty map
 * both stand for nothing being there.
 */
#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Dictionary Json(const char* text)
{
    return Dictionary::parse(text);
}

} // namespace

TEST(Tree, PutsAndRemovesSoThatNoEmptyMapStays)
{
    Dictionary root;
    Tree::Put(root, Path::Parse("a/b/c"), 1);
    Tree::Put(root, Path::Parse("a/d"), "x");
    EXPECT_EQ(root, Json(R"({"a": {"b": {"c": 1}, "d": "x"}})"));
    EXPECT_EQ(Tree::At(root, Path::Parse("a/b")), Json(R"({"c": 1})"));
    EXPECT_TRUE(Tree::At(root, Path::Parse("a/z/q")).is_null());

    // Removing "c" empties "b", so "b" goes as well, while "a" stays for the sake of "d".
    Tree::Put(root, Path::Parse("a/b/c"), nullptr);
    EXPECT_EQ(root, Json(R"({"a": {"d": "x"}})"));
    Tree::Put(root, Path::Parse("a/d"), Dictionary::object());
    EXPECT_TRUE(root.is_null() || root.empty());
}

TEST(Tree, NumberedKeysMakeAList)
{
    Dictionary root;
    Tree::Put(root, Path::Parse("levels/0"), Json(R"({"levelId": 0})"));
    Tree::Put(root, Path::Parse("levels/1"), Json(R"({"levelId": 1})"));
    EXPECT_TRUE(root["levels"].is_array());
    EXPECT_EQ(Tree::At(root, Path::Parse("levels/1/levelId")), 1);

    // Without key 0 the numbering has a gap, so the list turns back into a map with its key "1".
    Tree::Put(root, Path::Parse("levels/0"), nullptr);
    EXPECT_EQ(root["levels"], Json(R"({"1": {"levelId": 1}})"));
    // The null and the empty map are dropped first; only "0" is left, which makes a list of one.
    EXPECT_EQ(Tree::Normalized(Json(R"({"0": "a", "1": null, "2": {}})")), Json(R"(["a"])"));
}

TEST(Tree, FingerprintsIgnoreTheOrderOfKeysAndTellValuesApart)
{
    // A list counts as a map with the keys "0" and "1", and a null entry as absent.
    EXPECT_EQ(Tree::Fingerprint(Json(R"({"a": 1, "b": [true, "x"]})")),
              Tree::Fingerprint(Json(R"({"b": {"0": true, "1": "x"}, "a": 1, "c": null})")));
    EXPECT_NE(Tree::Fingerprint(Json(R"({"a": 1})")), Tree::Fingerprint(Json(R"({"a": "1"})")));
    EXPECT_NE(Tree::Fingerprint(nullptr), Tree::Fingerprint(0));
    EXPECT_EQ(Tree::Fingerprint(nullptr), Tree::Fingerprint(Dictionary::object()));
}

TEST(Tree, FillsTheServersTimeAtAnyDepth)
{
    Dictionary move = {{"move", "e2 e4"}, {"timestamp", ServerTimestamp()}, {"deeper", {{"at", ServerTimestamp()}}}};
    Tree::FillServerTime(move, 1700000000000);
    EXPECT_EQ(move["timestamp"], 1700000000000);
    EXPECT_EQ(move["deeper"]["at"], 1700000000000);
}

TEST(Tree, CountsNestingWithoutParsing)
{
    // The brackets within the string don't count, so "{", "[" and "{" make 3.
    EXPECT_EQ(Tree::NestingDepth(R"({"a": [1, {"b": "[[[["}]})", 10), 3);
    // The escaped quote doesn't end the string, so the brace is still part of it.
    EXPECT_EQ(Tree::NestingDepth(R"("\"{")", 10), 0);
    EXPECT_GT(Tree::NestingDepth(std::string(100000, '['), 32), 32);
}
