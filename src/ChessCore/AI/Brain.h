#pragma once

#include "ChessCore/AI/Search.h"

/// Lets the computer think about one player's move on the thinking thread, within the strength's time.
///
/// Start and stop it from the game's thread. An event's handler may ask it to stop, but can't wait for that.
class Brain {
public:
    static constexpr std::chrono::milliseconds MinSearchTime{10};

    explicit Brain(Player& player) : MyPlayer(player) {}

    /// Aborts any thought that runs and starts one, unless the player cannot move.
    void StartThinking();

    /// Thinks without a time limit and plays nothing, if the game allows pondering and nobody else is thinking.
    void StartPondering();

    /// Stops the thought, and returns once the best move so far has been played.
    void ForceImmediateMove();

    /// Stops the thought without a move or an event, and returns once it has ended.
    void AbortThinking();
    static void AbortAll();

    /// Returns once the thought has run its course. Pondering has no end to wait for.
    void WaitUntilIdle() const;

    /// True until the move has been played and every handler has run; from then on the game is free to touch.
    bool IsThinking() const;
    bool IsPondering() const;

    /// Its first move is the one to play.
    Moves PrincipalVariation() const { return Search.PrincipalVariation(); }

    std::chrono::milliseconds ThinkingTimeAllotted() const { return thinkingTimeAllotted_; }
    std::chrono::milliseconds ThinkingTimeMaxAllowed() const { return thinkingTimeMaxAllowed_; }
    /// Since the thought began, however long the player's clock has run.
    std::chrono::milliseconds ThinkingTimeElpased() const;
    std::chrono::milliseconds ThinkingTimeRemaining() const { return ThinkingTimeAllotted() - ThinkingTimeElpased(); }

    /// On the thread that starts the thought.
    Event<> ThinkingBeginningEvent;
    /// On the thinking thread: for each root move tried, and once at the end.
    Event<> MoveConsideredEvent;
    /// On the thinking thread, unless pondering. The game's handler comes first, and plays the move.
    Event<> ReadyToMakeMoveEvent;

    Player& MyPlayer;
    ::Search Search;

private:
    void StartThought(bool isPondering);
    void BeginThought(bool isPondering);
    void SetTimeBudget();
    ::Search::Limits SearchLimits() const;
    void Think();
    void SearchAndRestore();
    void AnnounceMove();

    std::atomic<::Search::Clock::time_point> thoughtStart_{};
    std::atomic<std::chrono::milliseconds> thinkingTimeAllotted_{};
    std::atomic<std::chrono::milliseconds> thinkingTimeMaxAllowed_{};
    std::atomic<bool> isAborted_ = false;
    Subscription relay_ = Search.SearchMoveConsideredEvent.Subscribe([this] {
        if (!isAborted_)
            MoveConsideredEvent.Raise();
    });
};
