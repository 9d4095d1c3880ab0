#pragma once

#include "ChessCore/AI/Search.h"
#include "ChessCore/Player.h"

// Private to the search's source files.

struct Search::Node {
    Player& player;
    /// The nominal depth left: one less at every level, whatever is extended or reduced. It keys the tables.
    int ply;
    /// The depth left after extensions and reductions. At zero or below, quiescence takes over.
    int variableDepth;
    int alpha;
    int beta;
    /// Null at the root.
    Move* parentMove;
    Moves& principalVariation;
    int totalExtensionsOrReductions;
    /// Where the moves tried are listed while analysis is captured; null when they aren't.
    Moves* analysisParentBranch;

    bool FollowsNullMove() const { return parentMove && parentMove->Name == MoveNames::NullMove; }
};

/// A legal move that stands made on the board, about to be searched.
struct Search::Candidate {
    Move& moveMade;
    /// This one included.
    int legalMovesAttempted;
    /// An earlier move has raised the node's alpha.
    bool isPvNode;
    /// Before the move.
    bool isInCheck;
};

inline Search::Level& Search::LevelOf(const Node& node)
{
    return levels_[SearchDepth - node.ply];
}

inline bool Search::IsRoot(const Node& node) const
{
    return node.ply == SearchDepth;
}

/// The node after a move. The window is given from the parent's side.
inline Search::Node Search::Child(const Node& node, Move* moveMade, int depthChange, int alpha, int beta)
{
    return {.player = node.player.OpposingPlayer(),
            .ply = node.ply - 1,
            .variableDepth = node.variableDepth + depthChange,
            .alpha = -beta,
            .beta = -alpha,
            .parentMove = moveMade,
            .principalVariation = LevelOf(node).movesPv,
            .totalExtensionsOrReductions = node.totalExtensionsOrReductions,
            .analysisParentBranch = nullptr};
}

inline Moves& Search::GenerateMoves(const Node& node, MoveListNames movesType)
{
    Level& level = LevelOf(node);
    level.movesPv.Clear();
    level.movesPossible.Clear();
    node.player.GenerateLazyMoves(level.movesPossible, movesType);
    return level.movesPossible;
}

inline Move Search::Play(const Move& generated)
{
    whiteScore_.reset();
    return generated.Piece->Move(generated.Name, *generated.To);
}

inline void Search::TakeBack(const Move& moveMade)
{
    whiteScore_.reset();
    Move::Undo(moveMade);
}

inline int Search::Evaluate(const Player& player)
{
    const int sign = player.Colour == PlayerColourNames::White ? 1 : -1;
    if (!whiteScore_)
        whiteScore_ = sign * player.Score();
    return sign * *whiteScore_;
}

inline void Search::CountPosition()
{
    ++PositionsSearchedThisIteration;
    ++PositionsSearchedThisTurn;
}
