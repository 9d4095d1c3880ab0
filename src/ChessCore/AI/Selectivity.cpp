// Which moves are searched deeper than their share, and which less deep.

#include "ChessCore/AI/Comment.h"
#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/AI/SearchNode.h"
#include "ChessCore/Game.h"

namespace {

/// By variable depth; the last holds for any greater one.
constexpr std::array kFutilityMargins{0, 0, 0, 5000, 5000, 7000, 7000, 9000, 9000, 15000};

// Counted from one among the legal moves, so the first three at a node never lose a ply for being
// late.
constexpr int kFirstLateMove = 4;

// True when the move takes back on the square of the parent's capture and wins as much as was lost
// there. The gains are compared last, because reading them needs both captures to exist.
bool IsEvenRecapture(const Move& move, const Move& parentMove)
{
    const auto gain = [](const Move& capture) { return capture.PiecesCaptured->BasicValue(capture.Piece->Colour()); };
    return move.PiecesCaptured && parentMove.PiecesCaptured && move.To == parentMove.To &&
           gain(move) == gain(parentMove);
}

} // namespace

// Gives one ply at most, for the first reason that fits. The node's own move list must still be in
// its level, as its length shows a forced reply. Relative rank 6 is the seventh, since ranks count
// from zero.
int Search::ApplyExtensions(const Node& node, Move& moveMade)
{
    if (!Game::EnableExtensions)
        return 0;

    if (LevelOf(node).movesPossible.Count() == 1)
        Comment(&moveMade, "E-1REP ");
    else if (node.parentMove && node.parentMove->IsEnemyInCheck)
        Comment(&moveMade, "E-CHK ");
    else if (node.parentMove && IsEvenRecapture(moveMade, *node.parentMove))
        Comment(&moveMade, "E-RECAP ");
    else if (moveMade.Piece->Name() == PieceNames::Pawn && node.player.RelativeRank(*moveMade.To) == 6)
        Comment(&moveMade, "E-PAWN7 ");
    else
        return 0;
    return 1;
}

// The first reduction that applies is the only one. The two that need just an evaluation come
// before the late-move test, which may cost a search. The move is already made, so they evaluate
// the position after it and share the cached score.
int Search::ApplyReductions(const Node& node, const Candidate& candidate)
{
    Move& moveMade = candidate.moveMade;
    const bool isQuiet = !moveMade.PiecesCaptured && !candidate.isInCheck && !moveMade.IsEnemyInCheck;
    if (!Game::EnableReductions || candidate.isPvNode || !isQuiet)
        return 0;

    if (const int reduction = MarginReduction(node, moveMade))
        return reduction;
    if (const int reduction = FixedDepthReduction(node, moveMade))
        return reduction;
    return LateMoveReduction(node, candidate);
}

int Search::MarginReduction(const Node& node, Move& moveMade)
{
    // Depth 12 is past the end of the table and uses its last margin, 15000. At depth 4, with
    // alpha 200, an evaluation of -4900 plus 5000 gives 100, which is short of alpha, so the move
    // loses a ply.
    const int margin = kFutilityMargins[std::min<std::size_t>(node.variableDepth, kFutilityMargins.size() - 1)];
    if (!Game::EnableReductionFutilityMargin || margin == 0 || Evaluate(node.player) + margin >= node.alpha)
        return 0;
    Comment(&moveMade, "R-MARG", margin / 1000, ' ');
    return -1;
}

/// Near the leaves, a move that is far behind goes straight to quiescence.
int Search::FixedDepthReduction(const Node& node, Move& moveMade)
{
    if (!Game::EnableReductionFutilityFixedDepth || node.variableDepth < 2 || node.variableDepth > 3)
        return 0;
    const int margin = node.variableDepth == 3 ? 5000 : 3000;
    if (Evaluate(node.player) + margin > node.alpha)
        return 0;
    Comment(&moveMade, "R-FUT", margin / 1000, ' ');
    // Cancels all the depth the node has left: 3 becomes 0, the point where quiescence takes over.
    return -node.variableDepth;
}

/// A late move that has never cut off loses a ply, if a shallower search confirms that it falls short.
int Search::LateMoveReduction(const Node& node, const Candidate& candidate)
{
    Move& moveMade = candidate.moveMade;
    const bool isLateAndUnproven =
        Game::EnableReductionLateMove && candidate.legalMovesAttempted >= kFirstLateMove &&
        HistoryHeuristic::Retrieve(node.player.Colour, moveMade.From->Ordinal, moveMade.To->Ordinal) == 0;
    // The cheap tests come first to spare the extra search. That search uses a window one point
    // wide, enough to tell whether the move reaches alpha, and a depth two below the node's.
    if (!isLateAndUnproven || -AlphaBetaPvs(Child(node, &moveMade, -2, node.alpha, node.alpha + 1)) >= node.alpha)
        return 0;
    Comment(&moveMade, "R-LMR ");
    return -1;
}
