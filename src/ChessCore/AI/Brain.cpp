/*
 * Runs one player's thought on the shared thinking thread, from setting the time budget to
 * announcing the move. StartThought hands that thread two steps: BeginThought, which resets the
 * search and publishes the thought, and Think, which searches and raises the events. Stopping goes
 * through the search, which ends by an exception; isAborted_ decides whether a move is still
 * announced. Both brains use the same board, so only one thought may run at a time.
 */
#include "ChessCore/AI/Brain.h"

#include "ChessCore/AI/SearchTables.h"
#include "ChessCore/Game.h"
#include "ChessCore/ThinkingThread.h"
#include "Foundation/Log.h"

namespace {

using namespace std::chrono_literals;

// Playing the computer's move asks the other brain to ponder. It must not begin while later handlers still read the
// game, so it waits here and then takes over the thread.
thread_local Brain* nextToPonder = nullptr;

bool GameAllowsPondering()
{
    const bool hasPerson = Game::PlayerWhite().Intellegence == PlayerIntellegenceNames::Human ||
                           Game::PlayerBlack().Intellegence == PlayerIntellegenceNames::Human;
    return Game::EnablePondering && !Game::IsInAnalyseMode && hasPerson;
}

void LogThought(const char* verb)
{
    const ThinkingThread::Thought thought = *ThinkingThread::CurrentThought();
    Log::Debug("Thread " + std::to_string(thought.number) + verb + (thought.isPondering ? "pondering" : "thinking"));
}

} // namespace

void Brain::StartThinking()
{
    // Either brain's: they share the board.
    AbortAll();
    // A thought that is still there after AbortAll is one the caller is itself a part of, so
    // waiting for it would never end.
    if (ThinkingThread::CurrentThought())
        throw std::logic_error("A thought can't be started by a handler of another thought");
    if (MyPlayer.CanMove())
        StartThought(false);
}

void Brain::StartPondering()
{
    const auto thought = ThinkingThread::CurrentThought();
    // While a thought runs, the request counts only if it comes during the announcement from the
    // caller who owns the game; it is then queued in nextToPonder rather than started.
    if (thought && !(thought->isAnnouncing && ThinkingThread::CallerOwnsGame()))
        return;
    if (!GameAllowsPondering() || &MyPlayer != &Game::PlayerToPlay() || !MyPlayer.CanMove())
        return;
    if (thought)
        nextToPonder = this;
    else
        StartThought(true);
}

void Brain::StartThought(bool isPondering)
{
    ThinkingThread::Start([&] { BeginThought(isPondering); },
                          [this] {
                              Think();
                              // Emptied before the next brain starts, so a request is served once.
                              // That brain goes through BeginThought too, here on the thinking
                              // thread.
                              if (Brain* next = std::exchange(nextToPonder, nullptr)) {
                                  next->BeginThought(true);
                                  next->Think();
                              }
                          });
}

void Brain::BeginThought(bool isPondering)
{
    // Before anyone can see the thought, so that no request to stop it is wiped.
    Search.ForgetLastThought();
    isAborted_ = false;
    SetTimeBudget();

    ThinkingThread::SetThought({this, isPondering, ++Game::ThreadCounter});
    ThinkingBeginningEvent.Raise();
}

void Brain::SetTimeBudget()
{
    const std::chrono::milliseconds fixed = Game::ClockFixedTimePerMove;
    // A fixed time of 2000 ms gives 2000 allotted and 1990 as the maximum, which leaves
    // MinSearchTime to spare.
    thoughtStart_ = ::Search::Clock::now();
    thinkingTimeAllotted_ = std::max(fixed, MinSearchTime);
    thinkingTimeMaxAllowed_ =
        fixed > 0ms ? fixed - MinSearchTime
                    : std::min(2 * ThinkingTimeAllotted(), MyPlayer.Clock.TimeRemaining() - MinSearchTime);
}

Search::Limits Brain::SearchLimits() const
{
    ::Search::Limits limits{.start = thoughtStart_};
    // Pondering and analysis get a start time but no limits, so they run until stopped. With a
    // fixed time only the maximum is set, and no recommended time is given.
    if (IsPondering() || Game::IsInAnalyseMode)
        return limits;
    limits.maximumSearchTimeAllowed = ThinkingTimeMaxAllowed();
    if (Game::ClockFixedTimePerMove <= 0ms)
        limits.recommendedSearchTime = ThinkingTimeAllotted();
    return limits;
}

// The abort flag is read again before the announcement, because a handler of the event in between
// may have asked to stop. Pondering leaves the player's clock alone and announces nothing.
void Brain::Think()
{
    LogThought(" is ");
    SearchTables::PrepareForThought();
    if (!IsPondering())
        MyPlayer.Clock.Start();

    SearchAndRestore();

    if (!isAborted_)
        MoveConsideredEvent.Raise();
    LogThought(" is ending ");
    if (!isAborted_ && !IsPondering())
        AnnounceMove();
}

void Brain::SearchAndRestore()
{
    const int startingTurn = Game::TurnNo;
    try {
        Search.IterativeDeepeningSearch(MyPlayer, SearchLimits());
    } catch (const ForceImmediateMoveException& stop) {
        Log::Debug(stop.what());
        // The exception leaves the searched moves on the board. A search begun at TurnNo 20 and
        // stopped at 24 is undone, last move first, until TurnNo is 20 again.
        while (Game::TurnNo > startingTurn)
            Move::Undo(*Game::MoveHistory.Last());
    }
}

void Brain::AnnounceMove()
{
    // The same thought is published again with its number unchanged; the announcing mark is what
    // lets StartPondering queue a request from a handler.
    ThinkingThread::SetThought(
        {.brain = this, .isPondering = false, .number = Game::ThreadCounter, .isAnnouncing = true});
    ReadyToMakeMoveEvent.Raise();
}

// isAborted_ is left alone, so Think goes on to announce the best move found, unless it was
// pondering.
void Brain::ForceImmediateMove()
{
    if (!IsThinking())
        return;
    Search.ForceExitWithMove();
    WaitUntilIdle();
}

void Brain::AbortThinking()
{
    if (!IsThinking())
        return;
    // Set before the search is told to stop; the other way round, the thought could end and
    // announce its move first.
    isAborted_ = true;
    ForceImmediateMove();
}

void Brain::AbortAll()
{
    // Repeated, since a queued pondering brain may take over the thread when the stopped thought
    // ends.
    while (const auto thought = ThinkingThread::ThoughtToStop())
        thought->brain->AbortThinking();
}

void Brain::WaitUntilIdle() const
{
    ThinkingThread::WaitFor(*this);
}

bool Brain::IsThinking() const
{
    const auto thought = ThinkingThread::CurrentThought();
    return thought && thought->brain == this;
}

bool Brain::IsPondering() const
{
    const auto thought = ThinkingThread::CurrentThought();
    return thought && thought->brain == this && thought->isPondering;
}

std::chrono::milliseconds Brain::ThinkingTimeElpased() const
{
    return std::chrono::floor<std::chrono::milliseconds>(::Search::Clock::now() - thoughtStart_.load());
}
