#pragma once

#include "ChessCore/Board.h"
#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"
#include "lab/Queries.h"

#include <gmock/gmock.h>

#include <sstream>

/// Starts every test from the standard position, with the engine as it is at launch.
class EngineTest : public testing::Test {
protected:
    EngineTest()
    {
        Game::Reset();
        Game::ChosenStrength = nullptr;
        Game::EnablePondering = Game::TestMode = Game::IsInAnalyseMode = Game::CaptureMoveAnalysisData = false;
        Board::Orientation = Board::OrientationNames::White;
        Lab::SetUp("");
    }

    ~EngineTest() override { Game::Reset(); }
};

/// The legal move with a path such as "e2e4", of whichever piece stands at its start.
inline Move FindMove(std::string_view path)
{
    Moves moves;
    if (Piece* piece = Board::GetSquare(path.substr(0, 2))->Piece)
        piece->GenerateLegalMoves(moves);
    for (const Move& move : moves) {
        if (Lab::PathText(move) == path)
            return move;
    }
    throw std::invalid_argument(std::string(path) + " is not legal in " + Fen::GetBoardPosition());
}

/// Plays paths that are separated by blanks.
inline void Play(const std::string& paths)
{
    std::istringstream words(paths);
    for (std::string path; words >> path;) {
        const Move move = FindMove(path);
        Game::MakeAMove(move.Name, *move.Piece, *move.To);
    }
}

inline std::string Paths(const Moves& moves)
{
    std::string text;
    for (const Move& move : moves)
        text.append(text.empty() ? "" : " ").append(Lab::PathText(move));
    return text;
}

/// All that taking a move back must restore.
inline std::string Snapshot()
{
    std::ostringstream text;
    text << Fen::GetBoardPosition() << " keys " << Board::HashCodeA() << ' ' << Board::HashCodeB();
    for (const Player* player : {&Game::PlayerWhite(), &Game::PlayerBlack()}) {
        text << " | " << player->MaterialCount() << ' ' << player->PawnCountInPlay() << ' ' << player->TotalPieceValue()
             << ' ' << player->CapturedEnemyPieces.Count() << ' ' << player->HasCastled << " moves made ";
        for (const int ordinal : Board::SquaresOf(player->Colour))
            text << Board::GetPiece(ordinal)->NoOfMoves << (Board::GetPiece(ordinal)->HasBeenPromoted() ? "+ " : " ");
    }
    return text.str();
}
