/*
 * Tests the table that remembers search results, using small made-up keys in place of real
 * positions. The first key selects the home entry, the second tells positions sharing it apart.
 * The tests check when a stored score may answer a query, which entry gives way to a new one, and
 * how long best moves last.
 */
#include "ChessCore/AI/HashTable.h"
#include "ChessCore/EngineTest.h"

namespace {

using enum PlayerColourNames;
using enum HashTypeNames;

constexpr int kMiss = HashTable::NotFoundInHashTable;

class Transpositions : public EngineTest {
protected:
    Transpositions() { Game::EnableFeatures(); }
};

// The stored entry has depth 3 and score 40. An Alpha entry means at most 40: it settles alpha 50,
// and returns that bound, but not alpha 30. A Beta entry means at least 40, so it settles beta 30
// but not 50. A deeper query or the other colour misses.
TEST_F(Transpositions, AScoreAnswersOnlyWhatItSettles)
{
    const struct {
        HashTypeNames stored;
        int depth, alpha, beta;
        PlayerColourNames colour;
        int answer;
    } cases[] = {
        {Exact, 3, 0, 10, White, 40},   {Exact, 4, 0, 10, White, kMiss},  {Exact, 3, 0, 10, Black, kMiss},
        {Alpha, 2, 50, 60, White, 50},  {Alpha, 2, 30, 60, White, kMiss}, {Beta, 2, 0, 30, White, 30},
        {Beta, 2, 0, 50, White, kMiss},
    };
    for (const auto& c : cases) {
        HashTable::RecordHash(77, 1, 3, 40, c.stored, nullptr, White);
        EXPECT_EQ(HashTable::ProbeForScore(77, 1, c.depth, c.alpha, c.beta, c.colour), c.answer) << &c - cases;
    }
    Game::New();
    EXPECT_EQ(HashTable::SlotsUsed(), 0);
}

TEST_F(Transpositions, DeeperEntriesAreKeptWhileThereIsRoomBelowTheirHome)
{
    // The five positions share a home entry, and each is shallower than the last. Its depth doubles as its score.
    for (const auto& [home, kept] : {std::pair{10, "9 8 7 5 "}, {1, "9 5 "}}) {
        // Starting from home 10, depths 9 to 6 fill four entries, and 5 then replaces 6. Below
        // home 1 there is just entry 0, where 8, 7, 6 and 5 replace each other.
        HashTable::Clear();
        for (int depth = 9; depth >= 5; --depth)
            HashTable::RecordHash(home, depth, depth, depth, Exact, nullptr, White);

        std::string found;
        for (int depth = 9; depth >= 5; --depth) {
            if (const int score = HashTable::ProbeForScore(home, depth, 0, 0, 1, White); score != kMiss)
                found += std::to_string(score) + ' ';
        }
        EXPECT_EQ(found, kept);
    }
}

TEST_F(Transpositions, EachSideKeepsItsBestMoveUntilAnotherPositionTakesTheEntry)
{
    const Move white = FindMove("e2e4");
    const Move black = FindMove("g8f6");
    HashTable::RecordHash(77, 1, 3, 0, Exact, &white, White);
    EXPECT_FALSE(HashTable::ProbeForBestMove(77, 1, Black));

    HashTable::RecordHash(77, 1, 3, 0, Exact, &black, Black);
    EXPECT_EQ(Lab::PathText(HashTable::ProbeForBestMove(77, 1, White).value()), "e2e4");
    EXPECT_EQ(Lab::PathText(HashTable::ProbeForBestMove(77, 1, Black).value()), "g8f6");

    // Another position takes the entry without a move of its own, and must not inherit e2e4.
    HashTable::RecordHash(77, 2, 3, 0, Exact, nullptr, White);
    EXPECT_FALSE(HashTable::ProbeForBestMove(77, 2, White));
}

} // namespace
