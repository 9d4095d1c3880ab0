/*
 * Makes lists of chess puzzles that have a forced win under the game's own rule but none with the
 * same first move in ordinary chess, and proves finished lists. Generate plans how many levels of
 * each length to make, lets Search try random positions on all cores, and has Choose pick varied
 * ones; ProveAll runs the same Prove over a list that was read. A set of shapes is carried through
 * the groups so that no position comes twice. A candidate's random numbers come from the seed, its
 * index and the kind of search, not from the thread that tries it.
 */
#include "lab/Levels.h"

#include "ChessCore/Fen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <ostream>
#include <random>
#include <thread>

namespace Lab::Levels {
namespace {

using Solver::Position;
using Solver::Prover;
using Solver::Rule;
using Solver::Step;

/// How many levels of each length a list holds, as shares of the whole; the last group takes what is left.
struct Group {
    int moves;
    double share;
};

/// The percentage of levels with a quiet first move.
constexpr int kQuietShare = 20;

// Rounds each share and gives the last group the rest, so the sizes add up to `count`. Ten puzzles
// give 0.4, 2.9, 3.4 and 2.3, rounded to 0, 3, 3 and 2, and leave 2 for the five-movers. A size
// can be 0.
std::vector<std::pair<int, int>> Plan(List list, int count)
{
    std::vector<Group> groups;
    switch (list) {
    case List::Puzzle:
        groups = {{1, 0.04}, {2, 0.29}, {3, 0.34}, {4, 0.23}, {5, 0.10}};
        break;
    case List::Daily:
        groups = {{3, 0.5}, {4, 0.5}};
        break;
    case List::Weekly:
        groups = {{4, 0.6}, {5, 0.4}};
        break;
    }
    std::vector<std::pair<int, int>> plan;
    int left = count;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const bool isLast = index + 1 == groups.size();
        const int size = isLast ? left : std::min(left, static_cast<int>(std::lround(count * groups[index].share)));
        plan.emplace_back(groups[index].moves, size);
        left -= size;
    }
    return plan;
}

/// The pieces a random position may hold besides the kings, for a level of so many moves.
struct Material {
    int whiteLeast, whiteMost, blackLeast, blackMost, most;
};

Material MaterialFor(int moves)
{
    if (moves == 1)
        return {1, 2, 1, 3, 6};
    if (moves == 2)
        return {1, 3, 1, 4, 8};
    return {2, 3, 2, 5, 9};
}

bool IsBackRank(int square)
{
    // A square is its rank times 16 plus its file, both from 0: e4 is 3 * 16 + 4 = 52, and a shift
    // by 4 gives the rank back.
    return (square >> 4) == 0 || (square >> 4) == 7;
}

// Draws a kind with a chance in proportion to its weight. With weights 2, 3, 2, 2, 2 a roll of 5
// goes down to 3, 0 and then -2, which picks the third. The sum of the weights must be above 0, as
// the roll is a remainder by it.
int Pick(std::mt19937_64& random, const std::vector<std::pair<Solver::Kind, int>>& weights)
{
    int total = 0;
    for (const auto& [kind, weight] : weights)
        total += weight;
    int roll = static_cast<int>(random() % static_cast<std::uint64_t>(total));
    for (const auto& [kind, weight] : weights) {
        if ((roll -= weight) < 0)
            return kind;
    }
    return weights.back().first;
}

int RandomSquare(std::mt19937_64& random)
{
    const int index = static_cast<int>(random() % 64);
    return (index >> 3) * 16 + (index & 7);
}

bool IsLightSquare(int square)
{
    return ((square >> 4) + (square & 7)) % 2 == 1;
}

/// A random position with the kings apart and every piece where a game could have put it.
std::optional<Position> RandomPosition(std::mt19937_64& random, int moves)
{
    const Material material = MaterialFor(moves);
    Position position;
    // Mates are found mostly at the edge.
    int blackKing = RandomSquare(random);
    // Six in ten kings are put on an edge: the first rank, the last rank, the first file or the
    // last file. The others keep the square drawn above, which may be on an edge as well.
    if (random() % 10 < 6) {
        const int along = static_cast<int>(random() % 8);
        const int edge = static_cast<int>(random() % 4);
        blackKing = edge == 0 ? along : edge == 1 ? 7 * 16 + along : edge == 2 ? along * 16 : along * 16 + 7;
    }
    position.Put(blackKing, -Solver::King);
    const int whiteKing = RandomSquare(random);
    if (std::abs((whiteKing >> 4) - (blackKing >> 4)) <= 1 && std::abs((whiteKing & 7) - (blackKing & 7)) <= 1)
        return std::nullopt;
    position.Put(whiteKing, Solver::King);

    const auto count = [&](int least, int most) { return least + static_cast<int>(random() % (most - least + 1)); };
    int whites = count(material.whiteLeast, material.whiteMost);
    int blacks = count(material.blackLeast, material.blackMost);
    while (whites + blacks > material.most)
        --blacks;
    blacks = std::max(blacks, 1);

    std::map<int, int> kinds;
    // A bit for each square colour that a side's bishops hold already: 1 light, 2 dark.
    std::array<int, 2> bishopColours{};
    std::vector<int> lined;
    for (int index = 0; index < whites + blacks; ++index) {
        const bool isWhite = index < whites;
        const int kind = isWhite ? Pick(random, {{Solver::Queen, 2},
                                                 {Solver::Rook, 3},
                                                 {Solver::Bishop, 2},
                                                 {Solver::Knight, 2},
                                                 {Solver::Pawn, 2}})
                                 : Pick(random, {{Solver::Pawn, 4},
                                                 {Solver::Knight, 2},
                                                 {Solver::Bishop, 2},
                                                 {Solver::Rook, 2},
                                                 {Solver::Queen, 1}});
        const int piece = isWhite ? kind : -kind;
        const int most = kind == Solver::Queen ? 1 : kind == Solver::Pawn ? 8 : 2;
        // The key carries the sign of the side, so White and Black are counted apart. Here as
        // below a misfit gives up the whole position, and the search goes on to another index.
        if (++kinds[piece] > most)
            return std::nullopt;

        int square = RandomSquare(random);
        // Black's pieces often share lines, which is what a capture clears.
        if (!isWhite && !lined.empty() && random() % 3 != 0) {
            // Keeps the rank or the file of an earlier black piece. From 52 this gives 48 to 55,
            // its rank, or 4, 20 and so on up to 116, its file.
            const int other = lined[random() % lined.size()];
            square = random() % 2 == 0 ? (other & 0x70) + static_cast<int>(random() % 8)
                                       : static_cast<int>(random() % 8) * 16 + (other & 7);
        }
        if (position.At(square) != Solver::Empty || (kind == Solver::Pawn && IsBackRank(square)))
            return std::nullopt;
        if (kind == Solver::Bishop) {
            // Two bishops of one side on one colour need a promotion.
            const int mask = IsLightSquare(square) ? 1 : 2;
            if (bishopColours[isWhite ? 0 : 1] & mask)
                return std::nullopt;
            bishopColours[isWhite ? 0 : 1] |= mask;
        }
        position.Put(square, static_cast<std::int8_t>(piece));
        if (!isWhite)
            lined.push_back(square);
    }
    return position;
}

// An empty text means that the position will do. The steps that follow in the callers count on
// White being to move and able to.
std::string PlausibilityFault(Position& position)
{
    if (position.SideToMove() != 0)
        return "Black to move";
    if (position.InCheck(1))
        return "Black in check";
    if (position.InCheck(0))
        return "White in check";
    // Steps over the numbers that aren't squares: 6 goes to 7, 7 to 16 and 119 to 128, which ends
    // the loop.
    for (int square = 0; square < 128; square = (square + 9) & ~8) {
        if (std::abs(position.At(square)) == Solver::Pawn && IsBackRank(square))
            return "a pawn on a back rank";
    }
    if (position.IsDeadDraw())
        return "a draw by material";
    if (!position.HasLegalStep(Rule::Krevelon))
        return "White cannot move";
    return {};
}

/// What sets a level apart from its neighbours in a list.
struct Look {
    int keyKind = 0;
    /// 0 quiet, 1 check, 2 capture, 3 capture with check.
    int keyStyle = 0;
    /// 0 corner, 1 edge, 2 middle.
    int kingZone = 0;
    /// The idea of a one-mover.
    std::string idea;
};

struct Candidate {
    std::uint64_t index = 0;
    Level level;
    Look look;
    std::string shape;
};

// Describes the first move by playing it and taking it back, so the position is unchanged on
// return. The captures are asked for before the move, while the pieces still stand.
Look LookOf(Position& position, Step key)
{
    Look look;
    look.keyKind = std::abs(position.At(key.from));
    const std::vector<int> taken = position.CaptureSquares(key, Rule::Krevelon);
    Solver::Undo undo;
    position.Make(key, Rule::Krevelon, undo);
    const bool checks = position.InCheck(1);
    const bool blackCanMove = position.HasLegalStep(Rule::Krevelon);
    position.Take(undo);
    look.keyStyle = (checks ? 1 : 0) + (taken.empty() ? 0 : 2);

    const int king = position.KingSquare(1);
    const bool rankEdge = (king >> 4) == 0 || (king >> 4) == 7;
    const bool fileEdge = (king & 7) == 0 || (king & 7) == 7;
    look.kingZone = rankEdge && fileEdge ? 0 : rankEdge || fileEdge ? 1 : 2;

    int ownTaken = 0;
    bool alongRank = false;
    bool alongFile = false;
    // Compares the other captured squares with the first one: a shared rank or file tells the
    // line, and both make a cross. White's pieces are the positive ones.
    for (std::size_t index = 1; index < taken.size(); ++index) {
        ownTaken += position.At(taken[index]) > 0;
        alongRank |= (taken[index] >> 4) == (taken[0] >> 4);
        alongFile |= (taken[index] & 7) == (taken[0] & 7);
    }
    if (taken.empty())
        look.idea = "quiet";
    else if (taken.size() == 1)
        look.idea = "single capture";
    else
        look.idea = std::string(alongRank && alongFile ? "cross"
                                : alongRank            ? "rank"
                                                       : "file") +
                    (ownTaken > 0 ? " with own" : "");
    if (look.keyKind == Solver::Pawn && (key.to >> 4) == 7)
        look.idea += " promotion";
    // A pawn that changes file but captures first on a square other than the one it goes to: e5 to
    // d6 taking on d5.
    if (look.keyKind == Solver::Pawn && (key.to & 7) != (key.from & 7) && !taken.empty() && taken[0] != key.to)
        look.idea += " en passant";
    look.idea += blackCanMove ? "" : checks ? " mate" : " stalemate";
    return look;
}

/// Pieces whose removal leaves the same puzzle.
int IdlePieces(Position& position, int moves, const std::vector<Step>& keys, Prover& krevelon)
{
    // Takes each piece but the kings off a copy, one at a time, and counts it when White still
    // needs exactly `moves` moves and has the same first moves as before.
    int idle = 0;
    for (int square = 0; square < 128; square = (square + 9) & ~8) {
        const std::int8_t piece = position.At(square);
        if (piece == Solver::Empty || std::abs(piece) == Solver::King)
            continue;
        Position without = position;
        without.Put(square, Solver::Empty);
        if (!PlausibilityFault(without).empty() || !without.HasLegalStep(Rule::Krevelon))
            continue;
        // The step of a piece that is gone can't win.
        if (!krevelon.Wins(without, moves) || krevelon.Wins(without, moves - 1))
            continue;
        if (krevelon.Keys(without, moves) == keys)
            ++idle;
    }
    return idle;
}

std::optional<Candidate> TryCandidate(std::uint64_t seed, std::uint64_t index, int moves, bool quiet, Prover& krevelon,
                                      Prover& ordinary)
{
    // The same four values give the same random numbers in every run, whichever thread gets the
    // index.
    std::seed_seq sequence{seed, index, static_cast<std::uint64_t>(moves), static_cast<std::uint64_t>(quiet)};
    std::mt19937_64 random(sequence);
    std::optional<Position> position = RandomPosition(random, moves);
    // Ordered so that the search for a win runs only on positions that pass the simple tests.
    // Shortest must give `moves` itself: a faster win is refused as well as none.
    if (!position || !PlausibilityFault(*position).empty() || !position->HasLegalStep(Rule::Krevelon) ||
        krevelon.Shortest(*position, moves) != moves)
        return std::nullopt;

    const Level level{position->Fen(), moves};
    Proof proof = Prove(level, krevelon, ordinary);
    if (!proof.proven)
        return std::nullopt;
    const Look look = LookOf(*position, proof.keys.front());
    // A quiet search takes quiet first moves only, while the other takes any and leaves the
    // sorting to Generate. Up to two moves no idle piece is allowed, beyond that one.
    if ((quiet && look.keyStyle != 0) || IdlePieces(*position, moves, proof.keys, krevelon) > (moves <= 2 ? 0 : 1))
        return std::nullopt;
    return Candidate{index, level, look, Shape(level.fen)};
}

/// Searches candidates in index order on all cores until `wanted` are found, and gives the found ones in index
/// order, so that the result does not depend on the timing of the threads.
std::vector<Candidate> Search(std::uint64_t seed, int moves, bool quiet, int wanted, std::ostream& progress)
{
    std::atomic<std::uint64_t> next = 0;
    std::atomic<int> found = 0;
    std::mutex lock;
    std::vector<Candidate> candidates;
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned core = 0; core < cores; ++core) {
        // The provers belong to the thread; `next` and `found` are atomic, and `lock` guards the
        // list and the progress line.
        threads.emplace_back([&] {
            Prover krevelon(Rule::Krevelon);
            Prover ordinary(Rule::Ordinary);
            // Looked at only between candidates: a thread that has taken an index finishes it even
            // when enough are found, and the cut after the join relies on that.
            while (found.load() < wanted) {
                const std::uint64_t index = next++;
                std::optional<Candidate> candidate = TryCandidate(seed, index, moves, quiet, krevelon, ordinary);
                if (!candidate)
                    continue;
                const std::scoped_lock guard(lock);
                candidates.push_back(std::move(*candidate));
                progress << "\r" << (quiet ? "quiet " : "") << "mate in " << moves << ": " << ++found << " of "
                         << wanted << " after " << index + 1 << " positions" << std::flush;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    progress << '\n';
    // Threads that were still busy may have found more, further on; every index below the last kept was tried.
    std::ranges::sort(candidates, {}, &Candidate::index);
    // With 2 wanted and 40, 7 and 19 found, in that order, 7 and 19 are kept.
    candidates.resize(std::min(candidates.size(), static_cast<std::size_t>(wanted)));
    return candidates;
}

/// Picks `count` of the candidates, unlike those before them, and orders them so that neighbours differ.
std::vector<Candidate> Choose(std::vector<Candidate> candidates, int count, std::set<std::string>& shapes)
{
    // insert fails for a shape that is known from an avoided file, an earlier group or an earlier
    // candidate. Candidates that aren't chosen afterwards leave their shape in the set too.
    std::erase_if(candidates, [&](const Candidate& candidate) { return !shapes.insert(candidate.shape).second; });
    std::vector<Candidate> chosen;
    std::set<std::string> ideas;
    // How often each keyStyle was chosen. A style is rare below a quarter of the total: with 8
    // chosen, 1 is rare and 2 is not.
    std::array<int, 4> styles{};
    // Points for setting a candidate apart from the one chosen last. They add up, so no one reason
    // decides: a one-mover without mate that is new in every other way gets 4 + 2 + 3 = 9 and
    // beats a mate with nothing new, at 8.
    const auto difference = [&](const Candidate& candidate) {
        const Look& look = candidate.look;
        const bool isOneMover = candidate.level.bestMoves == 1;
        // A one-mover teaches best with a mate.
        const bool isMateInOne = isOneMover && look.idea.ends_with(" mate");
        if (chosen.empty())
            return 8 * isMateInOne;
        const Look& last = chosen.back().look;
        const bool isNewIdea = isOneMover && !ideas.contains(look.idea);
        // Quiet moves as well as checks and captures: a style that is rare so far comes first.
        const bool isRareStyle = std::ptrdiff_t{4} * styles[look.keyStyle] < std::ssize(chosen);
        return 8 * isMateInOne + 4 * isNewIdea + 2 * isRareStyle + (look.keyKind != last.keyKind) +
               (look.keyStyle != last.keyStyle) + (look.kingZone != last.kingZone);
    };
    while (std::ssize(chosen) < count && !candidates.empty()) {
        // One-movers are few, and chosen from all of them.
        const bool isOneMover = candidates.front().level.bestMoves == 1;
        // Longer levels are picked from the first 24 left, which keeps the spread of quiet ones
        // made by Generate roughly in place. Of equals, max_element takes the first.
        const auto window = isOneMover ? std::ssize(candidates) : std::min<std::ptrdiff_t>(std::ssize(candidates), 24);
        const auto best =
            std::ranges::max_element(candidates.begin(), candidates.begin() + window, std::less<>(), difference);
        // Must come before the move, which empties `best`.
        ideas.insert(best->look.idea);
        ++styles[best->look.keyStyle];
        chosen.push_back(std::move(*best));
        candidates.erase(best);
    }
    return chosen;
}

} // namespace

// Stops at the first fault, with the plain checks before the searches. One or two first moves may
// win, no more, and neither may win in ordinary chess in the same number of moves. On failure
// `fault` says why, and `keys` may be filled already.
Proof Prove(const Level& level, Prover& krevelon, Prover& ordinary)
{
    Proof proof;
    const auto fail = [&](std::string fault) {
        proof.fault = std::move(fault);
        return proof;
    };
    try {
        Fen::Parse(level.fen);
    } catch (const Fen::ValidationException& refusal) {
        return fail("the engine refuses the FEN: " + refusal.FenMessage());
    }
    std::optional<Position> position = Position::FromFen(level.fen);
    if (!position)
        return fail("unreadable FEN");
    if (const std::string fault = PlausibilityFault(*position); !fault.empty())
        return fail(fault);
    if (level.bestMoves < 1)
        return fail("no moves");
    if (krevelon.Wins(*position, level.bestMoves - 1))
        return fail("a faster win exists");
    proof.keys = krevelon.Keys(*position, level.bestMoves);
    if (proof.keys.empty())
        return fail("no forced win in " + std::to_string(level.bestMoves));
    if (proof.keys.size() > 2)
        return fail(std::to_string(proof.keys.size()) + " first moves win");
    for (const Step key : proof.keys) {
        if (ordinary.WinsWith(*position, key, level.bestMoves))
            return fail(key.Text() + " wins in ordinary chess too");
    }
    proof.proven = true;
    return proof;
}

std::string Shape(std::string_view fen)
{
    const std::optional<Position> position = Position::FromFen(fen);
    if (!position)
        return std::string(fen);
    // A position and its mirror image have the same two texts, so the smaller is the same for
    // both.
    return std::min(position->Placement(false), position->Placement(true));
}

std::vector<Level> Generate(List list, int count, std::uint64_t seed, const std::set<std::string>& avoid,
                            std::ostream& progress)
{
    // A copy that Choose adds to, so a later group can't repeat a shape of an earlier one.
    std::set<std::string> shapes = avoid;
    std::vector<Level> levels;
    for (const auto& [moves, size] : Plan(list, count)) {
        if (size == 0)
            continue;
        // One-movers are chosen for their ideas and the rest for their variety, so look at more than are needed.
        const int wanted = moves == 1 ? size * 8 : size + size / 3 + 2;
        std::vector<Candidate> candidates = Search(seed, moves, false, wanted, progress);
        if (moves > 1) {
            // Few keys are quiet, so a share of them is looked for on its own.
            std::vector<Candidate> quiet = Search(seed, moves, true, size * kQuietShare / 100 + 1, progress);
            // Quiet ones now come from their own search alone, which sets their share. For 30
            // levels that is up to 30 * 20 / 100 + 1 = 7, and the next line then leaves 30 + 3 + 2
            // - 7 = 28 others.
            std::erase_if(candidates, [](const Candidate& candidate) { return candidate.look.keyStyle == 0; });
            // `quiet` holds at most a fifth of `size` plus one, so the unsigned difference can't
            // wrap.
            const auto others = static_cast<std::size_t>(size + size / 10 + 2) - quiet.size();
            candidates.resize(std::min(candidates.size(), others));
            // Spread the quiet ones evenly through the others.
            std::vector<std::pair<double, Candidate>> merged;
            // Gives each a place from 0 to 1. With 28 others and 7 quiet, the others lie 1/28
            // apart and the quiet ones 4/28, starting at 2/28, so there is one for about every
            // four.
            for (std::size_t index = 0; index < candidates.size(); ++index)
                merged.emplace_back(static_cast<double>(index) / static_cast<double>(candidates.size()),
                                    std::move(candidates[index]));
            for (std::size_t index = 0; index < quiet.size(); ++index)
                merged.emplace_back((static_cast<double>(index) + 0.5) / static_cast<double>(quiet.size()),
                                    std::move(quiet[index]));
            std::ranges::stable_sort(merged, {}, &std::pair<double, Candidate>::first);
            candidates.clear();
            for (auto& [place, candidate] : merged)
                candidates.push_back(std::move(candidate));
        }
        std::vector<Candidate> chosen = Choose(std::move(candidates), size, shapes);
        if (moves == 1) {
            // Counts the letters before the first blank of the FEN, which are the pieces, so
            // levels with fewer pieces come first.
            std::ranges::stable_sort(chosen, {}, [](const Candidate& candidate) {
                return std::ranges::count_if(candidate.level.fen.substr(0, candidate.level.fen.find(' ')),
                                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
            });
        }
        for (Candidate& candidate : chosen)
            levels.push_back(std::move(candidate.level));
    }
    if (list == List::Daily) {
        // The days of the year take turns of three and four moves.
        std::mt19937_64 random(seed);
        // The plan put all the three-movers first. With the generator started from the seed, the
        // order can be made again.
        std::shuffle(levels.begin(), levels.end(), random);
    }
    return levels;
}

std::string ToJson(const std::vector<Level>& levels)
{
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // The list of pairs becomes a JSON object, and ordered_json keeps the keys in this order.
        // levelId is the place in the list, from 0.
        items.push_back({{"FENString", levels[index].fen},
                         {"userId", "krevelon"},
                         {"username", "Krevelon"},
                         {"bestMoves", levels[index].bestMoves},
                         {"levelId", index}});
    }
    std::string text = "{\"items\": [\n";
    for (std::size_t index = 0; index < items.size(); ++index)
        text += "  " + items[index].dump() + (index + 1 < items.size() ? ",\n" : "\n");
    return text + "]}\n";
}

std::vector<Level> FromJson(std::string_view text)
{
    // With false the parser doesn't throw but gives a discarded value, so broken text too ends in
    // the runtime_error that the commands catch.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("items") || !root["items"].is_array())
        throw std::runtime_error("not a level file: it needs an object with an array \"items\"");
    std::vector<Level> levels;
    for (const auto& item : root["items"]) {
        if (!item.is_object() || !item.contains("FENString") || !item["FENString"].is_string() ||
            !item.contains("bestMoves") || !item["bestMoves"].is_number_integer())
            throw std::runtime_error("level " + std::to_string(levels.size()) +
                                     R"( needs a text "FENString" and a number "bestMoves")");
        levels.push_back({item["FENString"].get<std::string>(), item["bestMoves"].get<int>()});
    }
    return levels;
}

// Calls `work` once for each index below `count`, on all cores and in no set order, and returns
// when all are done. `work` has to guard whatever its calls share.
void ForEachIndex(int count, const std::function<void(int)>& work)
{
    std::atomic<int> next = 0;
    std::vector<std::thread> threads;
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    for (unsigned core = 0; core < cores; ++core) {
        threads.emplace_back([&] {
            for (int index; (index = next++) < count;)
                work(index);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

bool ProveAll(const std::vector<Level>& levels, std::ostream& out, std::ostream& progress)
{
    // Has its full size from the start, so each thread can write its own element without a lock.
    std::vector<Proof> proofs(levels.size());
    std::atomic<int> done = 0;
    std::mutex lock;
    ForEachIndex(static_cast<int>(levels.size()), [&](int index) {
        thread_local Prover krevelon(Rule::Krevelon);
        thread_local Prover ordinary(Rule::Ordinary);
        proofs[index] = Prove(levels[index], krevelon, ordinary);
        const std::scoped_lock guard(lock);
        progress << "\rproved " << ++done << " of " << levels.size() << std::flush;
    });
    progress << '\n';

    std::map<int, int> provenByMoves;
    std::set<std::string> shapes;
    int failed = 0;
    // Runs on one thread in the order of the list, so the report doesn't depend on timing, and of
    // two like levels it is the later one that fails.
    for (std::size_t index = 0; index < levels.size(); ++index) {
        Proof& proof = proofs[index];
        if (proof.proven && !shapes.insert(Shape(levels[index].fen)).second) {
            proof.proven = false;
            proof.fault = "the same position as an earlier level, or its mirror image";
        }
        out << index << ' ' << levels[index].bestMoves << ' ';
        if (proof.proven) {
            ++provenByMoves[levels[index].bestMoves];
            out << "proven, first move";
            for (const Step key : proof.keys)
                out << ' ' << key.Text();
            Position position = *Position::FromFen(levels[index].fen);
            const Look look = LookOf(position, proof.keys.front());
            constexpr std::array<std::string_view, 4> kStyles{"quiet", "check", "capture", "capture with check"};
            out << " (" << kStyles[look.keyStyle] << ", " << look.idea << ')';
        } else {
            ++failed;
            out << "FAILED: " << proof.fault;
        }
        out << '\n';
    }
    out << "summary: " << levels.size() - failed << " of " << levels.size() << " proven";
    for (const auto& [moves, proven] : provenByMoves)
        out << ", " << proven << " in " << moves;
    out << "; " << failed << " failed\n";
    // True for an empty list as well.
    return failed == 0;
}

} // namespace Lab::Levels
