/*
 * Judges the engine's current position and turns the verdict into a result, a check status or the
 * key of an info bubble. ManageCheckForFinish alone changes state; the other methods only read.
 * The search owns the game while a brain thinks, so the judging methods assert that it is free,
 * and ManageCheckForFinish tests this before it asks.
 */
#include "Match/Gameplay/GameManager.h"

#include <cassert>

GameManager::Result GameManager::CheckForFinish() const
{
    assert(IsGameFree());
    const Player& side = Game::PlayerToPlay();
    // A side that can move is neither mated nor stalemated. A draw that can be claimed outranks a
    // resignation here.
    if (side.CanMove()) {
        if (Player::CanClaimFiftyMoveDraw() || Player::CanClaimInsufficientMaterialDraw())
            return Result::Draw;
        return gameMatch && gameMatch->state == GameMatch::State::Resign ? Result::Win : Result::None;
    }
    if (side.IsInCheckMate())
        return IsPlayerColor(side.Colour) ? Result::Lose : Result::Win;
    return side.IsInCheck() ? Result::None : Result::Draw;
}

void GameManager::ManageCheckForFinish()
{
    // A browsed or analysed position never ends the game, and an ended one ends once.
    if (!isPlaying || hasStopped_ || isGameFinished || !IsGameFree())
        return;
    const Result result = CheckForFinish();
    if (result == Result::None)
        return;
    // Set before the event is raised, so that a handler that comes back here returns at the guard.
    isGameFinished = true;
    if (gameMatch)
        gameMatch->state = GameMatch::State::Finish;
    GameDidFinish.Raise(result);
}

GameManager::CheckStatus GameManager::CheckResult() const
{
    assert(IsGameFree());
    if (!player)
        return CheckStatus::None;
    const Player& enemy = player->OpposingPlayer();
    // Mate is asked first: a mated king is in check too, and the weaker answer would hide it.
    if (player->IsInCheckMate())
        return CheckStatus::PlayerIsInCheckMate;
    if (player->IsInCheck())
        return CheckStatus::PlayerIsInCheck;
    if (enemy.IsInCheckMate())
        return CheckStatus::EnemyIsInCheckMate;
    return enemy.IsInCheck() ? CheckStatus::EnemyIsInCheck : CheckStatus::None;
}

const char* GameManager::CheckInfoKey() const
{
    using enum CheckStatus;
    const CheckStatus check = CheckResult();
    if (check == PlayerIsInCheckMate || check == EnemyIsInCheckMate)
        return "gameInfo_checkmate";
    if (check == PlayerIsInCheck || check == EnemyIsInCheck)
        return "gameInfo_check";
    return nullptr;
}

const char* GameManager::ResultInfoKey(Result result, bool isStalemate)
{
    if (result == Result::Win)
        return "gameInfo_win";
    if (result == Result::Lose)
        return "gameInfo_lose";
    // None would also read as a draw, so only the result of an ended game belongs here.
    return isStalemate ? "gameInfo_stalemate" : "gameInfo_draw";
}

const char* GameManager::MatchInfoKey(const GameMatch& match, bool tellsStalemate) const
{
    // The first match wins: an open draw offer, for instance, hides a check.
    if (match.state == GameMatch::State::Resign)
        return "gameInfo_resigned";
    if (match.state == GameMatch::State::Finish)
        return ResultInfoKey(GameResult(), tellsStalemate && IsStalemate());
    if (match.offerDraw)
        return "gameInfo_offerDraw";
    return CheckInfoKey();
}

bool GameManager::IsStalemate() const
{
    assert(IsGameFree());
    const Player& side = Game::PlayerToPlay();
    // When the player's own side is stalemated this is false, and the bubble says draw.
    return !IsPlayerColor(side.Colour) && !side.CanMove() && !side.IsInCheck();
}
