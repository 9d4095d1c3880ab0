// One node of the main search, and one of quiescence.

#include "ChessCore/AI/Comment.h"
#include "ChessCore/AI/HashTable.h"
#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/AI/KillerMoves.h"
#include "ChessCore/AI/MoveOrdering.h"
#include "ChessCore/AI/SearchNode.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"

namespace {

/// Scores beyond this are divided by how far down they were found, so that a near mate beats a far one.
constexpr int kMateBand = 1'000'000;

/// Lists the move in the analysis tree before its replies are searched, so that a stopped search still shows it.
void OpenBranch(Move& moveMade, Moves* parentBranch)
{
    moveMade.StartBranch();
    if (parentBranch)
        parentBranch->Add(moveMade);
}

// The score was unknown when OpenBranch listed the move, so it is filled in on the parent's last
// entry. A move without a branch was not listed, as happens in Quiesce, and that last entry would
// then belong to another move.
void CloseBranch(const Move& moveMade, Moves* parentBranch)
{
    if (parentBranch && moveMade.Moves())
        parentBranch->Last()->Score = moveMade.Score;
}

// Only quiet moves are remembered, since captures are left out here. The weight grows with the
// search still to come below the node: a cut-off at ply 6 counts 36, one at ply 2 only 4.
void LearnFromCutOff(const Move& moveMade, int ply)
{
    if (moveMade.PiecesCaptured)
        return;
    HistoryHeuristic::Record(moveMade.Piece->Colour(), moveMade.From->Ordinal, moveMade.To->Ordinal, ply * ply);
    KillerMoves::RecordPossibleKillerMove(ply, moveMade);
}

} // namespace

// Scores are from the view of node.player, so callers negate them. The cheap ways out come first:
// repetition, a stored score, the horizon and the null move; only then are the moves sorted and
// searched.
int Search::AlphaBetaPvs(Node node)
{
    StopIfDue();
    // Tested before the table, so that a stored score can't hide the repetition.
    if (node.parentMove && node.parentMove->IsThreeMoveRepetition)
        return Evaluate(node.player);
    MaxExtensions = std::max(MaxExtensions, node.totalExtensionsOrReductions);

    if (const std::optional<int> known = ProbeTable(node))
        return *known;
    // Extensions can keep variableDepth above zero, so the second test caps the distance from the
    // root as well.
    if (node.variableDepth <= 0 || SearchDepth - node.ply >= kMaxMainDistance)
        return Quiesce(node);

    Moves& movesPossible = GenerateMoves(node, MoveListNames::All);
    const bool isInCheck = node.player.IsInCheck();
    if (NullMoveCutsOff(node, isInCheck))
        return node.beta;

    // The sort gets a pointer into this optional, which therefore has to live until the sort is
    // done.
    const auto hashMove = HashTable::ProbeForBestMove(Board::HashCodeA(), Board::HashCodeB(), node.player.Colour);
    MoveOrdering::SortBestMoves(movesPossible, {hashMove ? &*hashMove : nullptr, KillerMoves::RetrieveA(node.ply),
                                                KillerMoves::RetrieveB(node.ply)});
    if (IsRoot(node)) {
        SearchPositionNo = 0;
        TotalPositionsToSearch = movesPossible.Count();
    }
    return SearchMoves(node, isInCheck);
}

// The root is never answered from the table, because a bare score would leave it without a best
// line to play.
std::optional<int> Search::ProbeTable(const Node& node) const
{
    if (IsRoot(node))
        return std::nullopt;
    const int score = HashTable::ProbeForScore(Board::HashCodeA(), Board::HashCodeB(), node.ply, node.alpha, node.beta,
                                               node.player.Colour);
    if (score == HashTable::NotFoundInHashTable)
        return std::nullopt;
    if (std::abs(score) <= kMateBand)
        return score;

    // A mate score is divided by its distance: with MaxSearchDepth 8 and variableDepth 5,
    // 999,999,999 becomes 333,333,333. Extensions can bring the distance to zero or below, hence
    // the lower limit of 1 in the division.
    const int distance = MaxSearchDepth - node.variableDepth;
    Comment(node.parentMove, "Mate: ", distance, ' ');
    return score / std::max(distance, 1);
}

/// If passing the turn is already good enough, some move surely is. Not so in an ending, where moving can hurt.
bool Search::NullMoveCutsOff(const Node& node, bool isInCheck)
{
    const int reduction = node.variableDepth > 6 ? 3 : 2;
    // At variableDepth 4 the reduction is 2 and the reply is searched at 4 - 3 = 1; at 3 nothing
    // would be left, so the test is skipped. Two passes in a row are ruled out, and so is passing
    // while in check, which would leave the king to be taken.
    if (!Game::EnableNullMovePruning || reduction + 1 >= node.variableDepth || IsRoot(node) || node.FollowsNullMove() ||
        isInCheck || Game::Stage() == GameStageNames::End)
        return false;

    Move nullMove = Move::Null();
    // The window is one point wide, since the only question is whether passing reaches beta.
    return -AlphaBetaPvs(Child(node, &nullMove, -reduction - 1, node.beta - 1, node.beta)) >= node.beta;
}

// Plays each move in sorted order, searches it and takes it back. The stored type says what the
// result means: Alpha an upper limit because no move raised alpha, Exact a score inside the
// window, Beta a lower limit after a cut-off.
int Search::SearchMoves(Node& node, bool isInCheck)
{
    HashTypeNames type = HashTypeNames::Alpha;
    const Move* bestMove = nullptr;
    int legalMovesAttempted = 0;

    for (const Move& move : LevelOf(node).movesPossible) {
        Move moveMade = Play(move);
        HashTable::Prefetch(moveMade.HashCodeA);
        if (Game::CaptureMoveAnalysisData)
            moveMade.AppendComment(move.DebugComment());
        CountPosition();
        // Counted before the legality test, as TotalPositionsToSearch also counts the unfiltered
        // list.
        if (IsRoot(node)) {
            ++SearchPositionNo;
            CurrentMoveSearched = moveMade;
            SearchMoveConsideredEvent.Raise();
        }
        // The player who just moved is in check, so the move was illegal and doesn't count as
        // attempted.
        if (moveMade.IsInCheck) {
            TakeBack(moveMade);
            continue;
        }
        // The first legal move stands in as best, so the table gets a move even if none raises
        // alpha. The pointer goes to the list entry, since moveMade ends with each round.
        if (++legalMovesAttempted == 1)
            bestMove = &move;

        if (Game::CaptureMoveAnalysisData)
            OpenBranch(moveMade, node.analysisParentBranch);
        moveMade.Score = SearchMove(node, {moveMade, legalMovesAttempted, type == HashTypeNames::Exact, isInCheck});
        CloseBranch(moveMade, node.analysisParentBranch);
        TakeBack(moveMade);

        // The result is held to beta: with a window of 50 to 120, a move scoring 300 makes the
        // node return 120.
        if (moveMade.Score >= node.beta) {
            Comment(node.parentMove, "(CUT) ");
            LearnFromCutOff(moveMade, node.ply);
            node.alpha = node.beta;
            type = HashTypeNames::Beta;
            bestMove = &move;
            break;
        }
        if (moveMade.Score > node.alpha) {
            Comment(&moveMade, "*PV* ", node.alpha, '<', moveMade.Score);
            SetBestLine(node, moveMade);
            node.alpha = moveMade.Score;
            type = HashTypeNames::Exact;
            bestMove = &move;
        }
    }

    if (type == HashTypeNames::Alpha)
        Comment(node.parentMove, "(ALL) ");
    // A stalemate, too, scores its evaluation rather than a draw.
    const int score = legalMovesAttempted == 0 ? Evaluate(node.player) : node.alpha;
    // By now each move has been taken back, also after a cut-off, so the board's hash codes are
    // this node's again.
    HashTable::RecordHash(Board::HashCodeA(), Board::HashCodeB(), node.ply, score, type, bestMove, node.player.Colour);
    return score;
}

// Reductions are tried only for a move that got no extension. The sum sets the child's depth: an
// extension of 1 gives 1 - 1 = 0 and costs no depth, while a reduction of -1 gives -2.
int Search::SearchMove(const Node& node, const Candidate& candidate)
{
    Move& moveMade = candidate.moveMade;
    int extensionOrReduction = ApplyExtensions(node, moveMade);
    if (extensionOrReduction == 0)
        extensionOrReduction = ApplyReductions(node, candidate);

    const auto searchUpTo = [&](int beta) {
        Node child = Child(node, &moveMade, extensionOrReduction - 1, node.alpha, beta);
        child.totalExtensionsOrReductions += extensionOrReduction;
        child.analysisParentBranch = moveMade.Moves();
        return -AlphaBetaPvs(child);
    };

    // With a best move in hand, first ask only whether this one beats it, which is cheaper than by how much.
    if (candidate.isPvNode && Game::EnablePvsSearch) {
        const int score = searchUpTo(node.alpha + 1);
        // With alpha 50 and beta 120 the first window is 50 to 51. A score of 50 settles the move,
        // while 51 only shows that it is better, so it is searched again up to 120. If beta is
        // itself 51, the first answer is final.
        if (score <= node.alpha || score >= node.beta) {
            Comment(&moveMade, "-F- ");
            return score;
        }
        Comment(&moveMade, "-PVS-WIN- ");
        // The second search lists the replies again, so those of the first are dropped.
        if (moveMade.Moves() && node.parentMove && !node.FollowsNullMove())
            moveMade.Moves()->Clear();
    }
    return searchUpTo(node.beta);
}

// Follows captures and promotions until the position is quiet. The side to move may decline them
// all, so its plain evaluation is a floor for the result: it can cut off at once, and otherwise
// raises alpha.
int Search::Quiesce(Node node)
{
    StopIfDue();
    // variableDepth falls below zero here, so the smallest value is the deepest.
    MaxQuiesenceDepthReached = std::min(MaxQuiesenceDepthReached, node.variableDepth);
    ++Evaluations;

    int standPat = Evaluate(node.player);
    // A mate is worth less the further down it is found: with MaxSearchDepth 6 and ply 2,
    // 1,000,000,000 becomes 250,000,000.
    if (std::abs(standPat) > kMateBand)
        standPat /= MaxSearchDepth - node.ply;
    if (standPat >= node.beta) {
        Comment(node.parentMove, "(Q:PAT-CUT) ");
        return node.beta;
    }
    if (!Game::EnableQuiescense)
        return standPat;
    node.alpha = std::max(node.alpha, standPat);

    Moves& movesPossible = GenerateMoves(node, MoveListNames::CapturesPromotions);
    MoveOrdering::SortBestMoves(movesPossible, {});
    for (const Move& move : movesPossible) {
        // The list is sorted best first, so the moves after a losing exchange lose as well.
        const bool losesTheExchange = move.Score < 0;
        if (losesTheExchange)
            break;
        Move moveMade = Play(move);
        if (moveMade.IsInCheck) {
            TakeBack(moveMade);
            continue;
        }
        CountPosition();

        // Captures are listed only in the iteration that reaches MaxSearchDepth.
        if (Game::CaptureMoveAnalysisData && SearchDepth == MaxSearchDepth)
            OpenBranch(moveMade, node.analysisParentBranch);
        // The parent move is passed on unchanged, so comments made deeper down still land on the
        // main search's move that led here.
        Node child = Child(node, node.parentMove, -1, node.alpha, node.beta);
        child.analysisParentBranch = moveMade.Moves();
        moveMade.Score = -Quiesce(child);
        CloseBranch(moveMade, node.analysisParentBranch);
        TakeBack(moveMade);

        if (moveMade.Score >= node.beta) {
            Comment(node.parentMove, "(Q:CUT) ");
            return node.beta;
        }
        if (moveMade.Score > node.alpha) {
            SetBestLine(node, moveMade);
            node.alpha = moveMade.Score;
        }
    }
    return node.alpha;
}
