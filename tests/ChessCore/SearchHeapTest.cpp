#include "ChessCore/AI/Search.h"
#include "ChessCore/Game.h"

#include <gtest/gtest.h>

namespace {

int allocations = 0;

} // namespace

// Not inlined, or the compiler takes the pair for a mismatch of new and free.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    return std::malloc(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

TEST(SearchHeap, OnlyTheListsThatAreUsedAgainAreAllocated)
{
    Game::New();
    Game::SetupValtorIA();
    Search search;
    allocations = 0;

    search.IterativeDeepeningSearch(Game::PlayerToPlay(), {.lastDepth = 7});

    EXPECT_GT(search.PositionsSearchedThisTurn, 100'000);
    EXPECT_GT(allocations, 0);
    EXPECT_LT(allocations, 500);
}
