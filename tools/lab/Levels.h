#pragma once

#include "lab/Solver.h"

#include <functional>
#include <iosfwd>
#include <set>
#include <string>
#include <vector>

/// The shipped puzzle, daily and weekly levels: made from seeded random positions, and proven with the solver.
namespace Lab::Levels {

enum class List { Puzzle, Daily, Weekly };

struct Level {
    std::string fen;
    int bestMoves = 0;
};

/// What a full-width search says of a level.
struct Proof {
    bool proven = false;
    /// The winning first steps.
    std::vector<Solver::Step> keys;
    std::string fault;
};

/// White mates or stalemates in exactly `bestMoves` against every defence, no sooner, with one or two first steps
/// that would not win in time in ordinary chess. Also checks that the position is one a player could meet.
Proof Prove(const Level& level, Solver::Prover& krevelon, Solver::Prover& ordinary);

/// The placement, or that of its mirror image, whichever sorts first: equal for a position and its mirror.
std::string Shape(std::string_view fen);

/// `count` levels for the list, the same for the same seed; none of them has a shape in `avoid`. Progress goes to
/// `progress`.
std::vector<Level> Generate(List list, int count, std::uint64_t seed, const std::set<std::string>& avoid,
                            std::ostream& progress);

/// The level file: {"items": [{"FENString", "userId", "username", "bestMoves", "levelId"}, ...]}.
std::string ToJson(const std::vector<Level>& levels);
/// Throws std::runtime_error with the reason when the text is not a level file.
std::vector<Level> FromJson(std::string_view text);

/// Proves every level of a file on all cores; prints one line a level and a summary. False when any fails.
bool ProveAll(const std::vector<Level>& levels, std::ostream& out, std::ostream& progress);

/// Runs `work(index)` for every index below `count` on all cores.
void ForEachIndex(int count, const std::function<void(int)>& work);

} // namespace Lab::Levels
