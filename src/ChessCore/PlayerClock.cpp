/*
 * Adds up the stretches a side has spent on its turns and works out what is left from the game's
 * clock settings.
 */
#include "ChessCore/PlayerClock.h"

#include "ChessCore/Game.h"

void PlayerClock::Reset()
{
    TimeElapsed = {};
    TurnStartTime = Source::now();
}

void PlayerClock::Start()
{
    if (!std::exchange(IsTicking, true))
        TurnStartTime = Source::now();
}

void PlayerClock::Stop()
{
    if (std::exchange(IsTicking, false))
        TimeElapsed += std::chrono::round<std::chrono::milliseconds>(Source::now() - TurnStartTime);
}

void PlayerClock::Revert()
{
    IsTicking = false;
    TurnStartTime = Source::now();
}

int PlayerClock::ControlPeriod()
{
    // With ClockMaxMoves at 40, move number 39 gives period 1 and 40 gives period 2; zero means a
    // single period.
    return Game::ClockMaxMoves == 0 ? 1 : Game::MoveNo() / Game::ClockMaxMoves + 1;
}

std::chrono::milliseconds PlayerClock::TimeRemaining() const
{
    return Game::ClockTime * ControlPeriod() + Game::ClockIncrementPerMove * Game::MoveNo() - TimeElapsed;
}
