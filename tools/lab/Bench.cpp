/*
 * Measures the chess engine over five fixed positions and prints its speeds, the size of the
 * search, the slowest abort and the memory used. Move counting and searching share Measure, which
 * sums counts and times over the positions; SlowestAbort runs the Brain's own thinking instead.
 * The measures run one after another, as each sets up the game anew through SetUp for its next
 * position.
 */
#include "lab/Bench.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/Game.h"
#include "Foundation/PeakMemory.h"
#include "lab/Queries.h"

#include <ostream>
#include <thread>

namespace Lab {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Position {
    std::string_view fen;
    int perftDepth;
    int searchDepth;
};

constexpr std::array<Position, 5> kPositions{{
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 5, 8},
    {"r2qk2r/pp1nbppp/2p1pn2/3p1b2/2PP4/1PN1PN2/PB2BPPP/R2QK2R w KQkq - 2 9", 4, 7},
    {"2r3k1/1b2qpp1/p3pn1p/1p6/3N4/P1N1P2P/1P2QPP1/3R2K1 b - - 0 22", 4, 7},
    {"8/1p3pk1/p2r2p1/7p/1P2R2P/P4KP1/5P2/8 w - - 0 38", 5, 9},
    {"qnr1kbqn/p1p2ppb/1p1pp3/8/3N4/2P2P2/PP1RP1PQ/NB2KRBQ w", 4, 7},
}};

struct Work {
    std::int64_t count = 0;
    std::chrono::duration<double> time{};

    std::int64_t PerSecond() const { return static_cast<std::int64_t>(static_cast<double>(count) / time.count()); }
};

// The position is set up before the clock starts, so only the work itself is timed.
Work Measure(std::int64_t (*work)(const Position&))
{
    Work total;
    for (const Position& position : kPositions) {
        SetUp(position.fen);
        Game::SetupValtorIA();
        const Clock::time_point start = Clock::now();
        total.count += work(position);
        total.time += Clock::now() - start;
    }
    return total;
}

std::int64_t CountLeaves(const Position& position)
{
    return static_cast<std::int64_t>(Perft(position.perftDepth));
}

// Searches to a set depth instead of for a set time, so the size of the work isn't set by the
// machine's speed.
std::int64_t SearchToDepth(const Position& position)
{
    Search search;
    search.IterativeDeepeningSearch(Game::PlayerToPlay(), {.lastDepth = position.searchDepth});
    return search.PositionsSearchedThisTurn;
}

std::chrono::microseconds SlowestAbort()
{
    Clock::duration slowest{};
    for (const Position& position : kPositions) {
        SetUp(position.fen);
        Game::SetupValtorIA();
        Brain& brain = Game::PlayerToPlay().Brain();
        brain.StartThinking();
        // Gives the thought time to get under way; the clock then covers the AbortThinking call
        // alone.
        std::this_thread::sleep_for(50ms);
        const Clock::time_point start = Clock::now();
        brain.AbortThinking();
        slowest = std::max(slowest, Clock::now() - start);
    }
    // Rounds up, so that 0.2 microseconds shows as 1 and not as 0.
    return std::chrono::ceil<std::chrono::microseconds>(slowest);
}

} // namespace

void Bench(std::ostream& out)
{
    out << "perft: " << Measure(CountLeaves).PerSecond() << " leaves a second" << std::endl;
    // One run gives both lines below.
    const Work search = Measure(SearchToDepth);
    out << "search: " << search.PerSecond() << " positions a second\n";
    out << "fixed-depth search: " << search.count << " positions\n";
    out << "slowest abort: " << SlowestAbort().count() << " microseconds\n";
    out << "peak memory: " << PeakMegabytes() << " MB\n";
}

} // namespace Lab
