#include "Puzzles/Levels/LevelsOnlineController.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelCatalogue, ALevelIsADuplicateWhenItsPositionIsAShippedOnesHoweverItIsWritten)
{
    LevelsOnlineController catalogue;
    catalogue.levelsOnline = {{.FENString = "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1"},
                              {.FENString = "r3k2r/8/8/8/8/8/8/4K3 b - - 0 1"},
                              {.FENString = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2"}};
    const struct {
        const char* fen;
        bool isDuplicate;
    } cases[] = {
        {"7k/8/6K1/8/8/8/8/1Q6 w - - 0 1", true},
        // As the editor writes it: castling letters that no king and rook at home can use, and no counters.
        {"7k/8/6K1/8/8/8/8/1Q6 w KQkq -", true},
        {"7k/8/6K1/8/8/8/8/1Q6 w - - 12 40", true},
        {"7k/8/6K1/8/8/8/8/1Q6 b - - 0 1", false},
        {"6k1/8/6K1/8/8/8/8/1Q6 w - - 0 1", false},
        // Black's king and rooks are at home here: the letters that they can use make another position.
        {"r3k2r/8/8/8/8/8/8/4K3 b KQ - 0 1", true},
        {"r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1", false},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", true},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - -", false},
        // Not a position at all: only the same text could match.
        {"7k/8/6K1/8/8/8/8/1Q6 x", false},
    };
    for (const auto& [fen, isDuplicate] : cases)
        EXPECT_EQ(catalogue.IsDuplicatedLevel({.FENString = fen}), isDuplicate) << fen;
}

} // namespace
