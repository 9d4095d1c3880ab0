/*
 * Starts a puzzle's game from its stored record or from a FEN, and passes each finished move on
 * together with that record.
 */
#include "Puzzles/Play/PuzzleGameManager.h"

#include "ChessCore/Fen.h"
#include "Foundation/Log.h"
#include "Shell/Base/GameController.h"

void PuzzleGameManager::StartGameMatch(bool isWhite)
{
    StartStoredGame(
        isWhite, StoredMatch(), [this](const std::string& fault) { KeepStoredMatchAside(fault); },
        [this] { NewGame(GameController::Controller->currentFENString); });
}

void PuzzleGameManager::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    GameDidFinishMove.Raise(*GetPlayerMove(), gameMatch);
}

void PuzzleGameManager::NewGame(const QString& fenString)
{
    try {
        // A refused FEN throws here; the standard position then goes through the same setup below,
        // so a record exists either way.
        Game::New(fenString.toStdString());
    } catch (const std::exception& error) {
        Log::Error("The position \"" + fenString.toStdString() + "\" can't be played: " + error.what());
        GameController::Controller->ShowDefaultErrorAlert();
        Game::New();
    }
    TakeSides(true);
    Game::DifficultyLevel = 1;
    Game::MaximumSearchDepth = 1;
    gameMatch = GameMatch::Offline(OpponentName());
}

void PuzzleGameManager::Reset(const QString& fenString)
{
    // Set before NewGame, and kept afterwards, because the fresh-game callback in StartGameMatch
    // reads the position from here.
    GameController::Controller->currentFENString = fenString;
    StoreStartPosition(fenString);
    NewGame(fenString);
    ForgetStoredMatch();
}
