// The iterations, and when they stop.

#include "ChessCore/AI/Search.h"

#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/AI/KillerMoves.h"
#include "ChessCore/AI/SearchNode.h"
#include "ChessCore/Game.h"
#include "Foundation/Log.h"

namespace {

using namespace std::chrono_literals;

/// Beyond this a score stands for a mate or a repetition, and looking deeper changes nothing.
constexpr int kDecisiveScore = 99'999;

/// A fraction of a millisecond's work.
constexpr int kPositionsPerClockReading = 256;

void LogTimeOut(std::chrono::milliseconds elapsed, std::chrono::milliseconds allowed, const Moves& line)
{
    Log::Debug("Elpased: " + std::to_string(elapsed.count()) + " - Allowed: " + std::to_string(allowed.count()));
    Log::Debug("== MOVES " + std::to_string(line.Count()));
    for (const Move& move : line)
        Log::Debug("MoveScore " + move.Description() + ": " + std::to_string(move.Score));
}

} // namespace

// Every iteration starts from the score of the one before, or from the static evaluation for the
// first. A forced stop or a timeout leaves through an exception, so the score is returned only
// after the last depth or a decisive score.
int Search::IterativeDeepeningSearch(Player& player, const Limits& limits)
{
    limits_ = limits;
    PositionsSearchedThisTurn = 0;
    Evaluations = 0;
    MaxExtensions = 0;
    MaxQuiesenceDepthReached = 0;
    LastPrincipalVariation.Clear();

    // The cached score may belong to an earlier position, so it is dropped before the board is
    // evaluated afresh.
    whiteScore_.reset();
    int score = Evaluate(player);
    for (int depth = MinSearchDepth; depth <= std::min(limits.lastDepth, MaxSearchDepth); ++depth) {
        SearchDepth = depth;
        PositionsSearchedThisIteration = 0;
        // Zero makes the first StopIfDue of the iteration read the clock, instead of waiting out
        // what was left of the last 256 positions.
        nextClockReading_ = 0;
        KillerMoves::Clear();
        HistoryHeuristic::Clear();
        if (Game::CaptureMoveAnalysisData)
            Game::MoveAnalysis.Clear();

        score = Aspirate(player, score);

        // With 3000 ms recommended, no iteration follows once more than 1000 ms have gone. With 90
        // ms, a third would be 30 ms, so the floor of 50 ms applies.
        if (limits.recommendedSearchTime && Elapsed() > std::max(*limits.recommendedSearchTime / 3, 50ms))
            throw ForceImmediateMoveException();
        LastPrincipalVariation = principalVariation_;
        if (std::abs(score) > kDecisiveScore)
            break;
    }
    return score;
}

// Tries narrow windows around the last score, since they cut off more. A last score of 400 gives
// 150 to 650, then -1600 to 2400, then the full range. A result on or outside the bounds only says
// which side the true score lies on, so the search is repeated wider.
int Search::Aspirate(Player& player, int lastIterationsScore)
{
    const auto searchWithin = [&](int alpha, int beta) {
        return AlphaBetaPvs({.player = player,
                             .ply = SearchDepth,
                             .variableDepth = SearchDepth,
                             .alpha = alpha,
                             .beta = beta,
                             .parentMove = nullptr,
                             .principalVariation = principalVariation_,
                             .totalExtensionsOrReductions = 0,
                             .analysisParentBranch = &Game::MoveAnalysis});
    };

    if (Game::EnableAspiration) {
        for (const int margin : {250, 2000}) {
            const int alpha = lastIterationsScore - margin;
            const int beta = lastIterationsScore + margin;
            if (const int score = searchWithin(alpha, beta); alpha < score && score < beta)
                return score;
        }
    }
    return searchWithin(MinScore, MaxScore);
}

// The stop request is looked at on every call, the clock only once in 256 positions. Time can't
// end the first iteration, but a stop request can.
void Search::StopIfDue()
{
    if (forceExitWithMove_.load(std::memory_order_relaxed))
        throw ForceImmediateMoveException();

    if (PositionsSearchedThisTurn < nextClockReading_)
        return;
    nextClockReading_ = PositionsSearchedThisTurn + kPositionsPerClockReading;
    if (SearchDepth > MinSearchDepth && limits_.maximumSearchTimeAllowed &&
        Elapsed() > *limits_.maximumSearchTimeAllowed) {
        LogTimeOut(Elapsed(), *limits_.maximumSearchTimeAllowed, LastPrincipalVariation);
        throw ForceImmediateMoveException();
    }
}

std::chrono::milliseconds Search::Elapsed() const
{
    // Rounds up, so 10.2 ms counts as 11 and is already over a limit of 10.
    return std::chrono::ceil<std::chrono::milliseconds>(Clock::now() - limits_.start);
}

Moves Search::PrincipalVariation() const
{
    const std::lock_guard lock(principalVariationLock_);
    return principalVariation_;
}

void Search::SetBestLine(const Node& node, const Move& moveMade)
{
    // Only the root's line can be seen from another thread.
    std::unique_lock lock(principalVariationLock_, std::defer_lock);
    if (IsRoot(node))
        lock.lock();
    // Child hands movesPv of this level to the node below as its principal variation, so here it
    // holds the best replies to moveMade.
    node.principalVariation.SetLine(moveMade, LevelOf(node).movesPv);
}

// This also withdraws a pending stop request, so it must run before any request meant for the next
// search.
void Search::ForgetLastThought()
{
    forceExitWithMove_ = false;
    const std::lock_guard lock(principalVariationLock_);
    principalVariation_.Clear();
}
