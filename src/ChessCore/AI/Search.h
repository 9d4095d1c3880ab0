#pragma once

#include "ChessCore/Moves.h"
#include "Foundation/Event.h"

#include <array>
#include <atomic>
#include <exception>
#include <limits>
#include <mutex>

class Player;

/// Unwinds the whole search at once, leaving its moves on the board for the catcher to take back.
class ForceImmediateMoveException : public std::exception {
public:
    const char* what() const noexcept override { return "ForceImmediateMoveException"; }
};

/// Finds a move by iterative deepening over an alpha-beta search of the live game. Scores are in thousandths of a
/// pawn, for the side to move at the node. Game's switches say which techniques it may use.
class Search {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int MaxScore = std::numeric_limits<int>::max();
    static constexpr int MinScore = -MaxScore;
    static constexpr int MinSearchDepth = 1;
    static constexpr int MaxSearchDepth = 32;

    struct Limits {
        Clock::time_point start = Clock::now();
        /// No iteration begins after a third of this.
        std::optional<std::chrono::milliseconds> recommendedSearchTime{};
        /// Ends any iteration but the first.
        std::optional<std::chrono::milliseconds> maximumSearchTimeAllowed{};
        int lastDepth = MaxSearchDepth;
    };

    /// Gives the last iteration's score, or raises ForceImmediateMoveException when stopped or out of time.
    int IterativeDeepeningSearch(Player& player, const Limits& limits);

    /// The best line so far, the unfinished iteration included. Safe from any thread.
    Moves PrincipalVariation() const;

    /// Safe from any thread. The request stands until ForgetLastThought, so one made before the search begins counts.
    void ForceExitWithMove() { forceExitWithMove_ = true; }
    void ForgetLastThought();

    using SearchEventDelegate = Event<>;

    /// Raised for each move tried at the root, legal or not.
    SearchEventDelegate SearchMoveConsideredEvent;

    // Progress, for that event's handlers and for after the search.
    int SearchDepth = 0;
    int SearchPositionNo = 0;
    int TotalPositionsToSearch = 0;
    std::optional<Move> CurrentMoveSearched;
    std::int64_t PositionsSearchedThisIteration = 0;
    std::int64_t PositionsSearchedThisTurn = 0;
    std::int64_t Evaluations = 0;
    int MaxExtensions = 0;
    int MaxQuiesenceDepthReached = 0;
    /// The line of the last iteration that completed.
    Moves LastPrincipalVariation;

private:
    struct Node;
    struct Candidate;

    /// The lists of one distance from the root, used again by every node there.
    struct Level {
        Moves movesPossible;
        Moves movesPv;
    };

    /// Extensions can keep a line going for ever, so this far from the root it turns to quiescence regardless.
    static constexpr int kMaxMainDistance = 2 * MaxSearchDepth;
    /// Quiescence runs dry by itself: each of the 30 pieces other than the kings can promote once and be taken once.
    static constexpr int kMaxDistance = kMaxMainDistance + 2 * 30;

    int Aspirate(Player& player, int lastIterationsScore);
    int AlphaBetaPvs(Node node);
    std::optional<int> ProbeTable(const Node& node) const;
    bool NullMoveCutsOff(const Node& node, bool isInCheck);
    int SearchMoves(Node& node, bool isInCheck);
    int SearchMove(const Node& node, const Candidate& candidate);
    int ApplyExtensions(const Node& node, Move& moveMade);
    int ApplyReductions(const Node& node, const Candidate& candidate);
    int MarginReduction(const Node& node, Move& moveMade);
    int FixedDepthReduction(const Node& node, Move& moveMade);
    int LateMoveReduction(const Node& node, const Candidate& candidate);
    int Quiesce(Node node);

    Node Child(const Node& node, Move* moveMade, int depthChange, int alpha, int beta);
    Level& LevelOf(const Node& node);
    Moves& GenerateMoves(const Node& node, MoveListNames movesType);
    Move Play(const Move& generated);
    void TakeBack(const Move& moveMade);
    int Evaluate(const Player& player);
    bool IsRoot(const Node& node) const;
    void CountPosition();
    void SetBestLine(const Node& node, const Move& moveMade);
    void StopIfDue();
    std::chrono::milliseconds Elapsed() const;

    Limits limits_;
    std::atomic<bool> forceExitWithMove_ = false;
    std::int64_t nextClockReading_ = 0;
    /// Of the position on the board, once asked for: the reductions and then quiescence often want the same one.
    std::optional<int> whiteScore_;
    std::array<Level, kMaxDistance + 1> levels_;

    mutable std::mutex principalVariationLock_;
    Moves principalVariation_;
};
