/*
 * Checks how a path is parsed, printed and refused, and how one path contains another.
 */
#include "Wire/Path.h"

#include <gtest/gtest.h>

TEST(Path, ReadsKeysAndRefusesWhatNoKeyMayHold)
{
    // The slashes at both ends are dropped, which leaves three keys.
    const Path path = Path::Parse("/multiplayer/private/k2V9/");
    EXPECT_EQ(path.ToString(), "multiplayer/private/k2V9");
    EXPECT_EQ(path.Depth(), 3U);
    EXPECT_EQ(path.Key(), "k2V9");
    EXPECT_EQ(path.Parent().ToString(), "multiplayer/private");
    EXPECT_TRUE(Path::Parse("").IsRoot());

    for (const char* bad : {"a//b", "a/b.c", "a/$x", "a/#", "a/[0]", "a/\x01"})
        EXPECT_THROW((void)Path::Parse(bad), PathError) << bad;
    EXPECT_THROW((void)Path::Parse(std::string(Path::kMaxKeyBytes + 1, 'k')), PathError);
    std::string deep;
    // The loop includes kMaxDepth itself, so the path gets one key more than is allowed.
    for (std::size_t i = 0; i <= Path::kMaxDepth; ++i)
        deep += "k/";
    EXPECT_THROW((void)Path::Parse(deep), PathError);
}

TEST(Path, KnowsWhatLiesBelowIt)
{
    const Path match = Path::Parse("multiplayer/matches-0/m1");
    const Path move = match.Child("currentMove/move");
    EXPECT_TRUE(match.Contains(move));
    EXPECT_TRUE(match.Contains(match));
    EXPECT_FALSE(move.Contains(match));
    // As text, "m" begins "m1", but containment compares whole keys.
    EXPECT_FALSE(Path::Parse("multiplayer/matches-0/m").Contains(match));
    // Below gives the rest of the path, so it undoes Child.
    EXPECT_EQ(match.Below(move).ToString(), "currentMove/move");
    EXPECT_TRUE(Path().Contains(match));
}
