/*
 * Plays fixed lesson positions in place of a full game. NextTuto loads the position at
 * currentIndex, takes its square lists and moves the index on; CanSelectSquare then checks taps
 * against those lists. A finished move is passed straight on as GameDidFinishMove, with no reply
 * from an opponent here.
 */
#include "Learn/Tuto/TutoGameManager.h"

#include "Foundation/Log.h"
#include "PlayerInfo/Gameplay/GameMatch.h"

#include <algorithm>

namespace {

using SquarePos = TutoGameManager::SquarePos;

bool Holds(const std::vector<SquarePos>& positions, SquarePos square)
{
    return std::ranges::find(positions, square) != positions.end();
}

} // namespace

TutoGameManager::TutoGameManager(QQuickItem* parent, const std::vector<Position>& positions) : GameManager(parent)
{
    // Three parallel lists, read with one index.
    for (const Position& position : positions) {
        tutoFENs.push_back(position.fen);
        tutoSquarePos.push_back(position.allowed);
        avoidSquarePos.push_back(position.avoided);
    }
}

void TutoGameManager::StartGameMatch(bool isWhite)
{
    NextTuto();
    TakeSides(isWhite);
    // Read after NextTuto, which replaces gameMatch.
    whiteInfo = gameMatch->whiteInfo;
    blackInfo = gameMatch->blackInfo;
}

void TutoGameManager::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}

bool TutoGameManager::CanSelectSquare(int file, int rank)
{
    const SquarePos square{file, rank};
    // Avoided squares win over allowed ones: in the queen lesson every square is allowed, yet a1
    // is refused. With both lists empty, nothing can be selected.
    if (Holds(currentAvoidSquarePos, square))
        return false;
    return SquarePositionsContainsFree(currentSquarePos) || Holds(currentSquarePos, square);
}

bool TutoGameManager::SquarePositionsContainsFree(const std::vector<SquarePos>& positions)
{
    return Holds(positions, kEverySquare);
}

void TutoGameManager::NextTuto()
{
    // A screen that asks past the last position sees the last one again rather than read beyond the table.
    currentIndex = std::clamp(currentIndex, 0, Count() - 1);
    StartFEN(tutoFENs[currentIndex]);
    // Has to come before the index moves on, or the filter would belong to the following position.
    SetupTutoSquares();
    ++currentIndex;
}

void TutoGameManager::StartFEN(const std::string& fen)
{
    try {
        Game::New(fen);
    } catch (const std::exception& error) {
        Log::Error("The lesson position \"" + fen + "\" can't be played: " + error.what());
        // A position that can't be read falls back to the default game, so the lesson still has a
        // board.
        Game::New();
    }
    TakeSides(true);
    gameMatch = GameMatch::Offline("Tutorial");
}

void TutoGameManager::SetupTutoSquares()
{
    const auto index = static_cast<std::size_t>(std::clamp(currentIndex, 0, Count() - 1));
    currentSquarePos = tutoSquarePos[index];
    currentAvoidSquarePos = avoidSquarePos[index];
}
