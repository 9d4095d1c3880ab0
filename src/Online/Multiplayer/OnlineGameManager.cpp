/*
 * Sets up the board of one online match and decides how a finished move is told of. StartGameMatch
 * comes first: it makes sure that a match exists and restores its saved game or begins a new one.
 * MissingLastMove then compares that board with the match, and ExpectCaughtUp leaves a note that
 * the next finished move uses up.
 */
#include "Online/Multiplayer/OnlineGameManager.h"

#include "Foundation/Log.h"
#include "Online/Multiplayer/MultiplayerFEN.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"

void OnlineGameManager::StartGameMatch(bool isWhite)
{
    if (!gameMatch)
        gameMatch = std::make_shared<GameMatch>();
    if (!gameMatch->matchId.isEmpty()) {
        if (gameMatch->xmlGame.empty() || !LoadGame(gameMatch->xmlGame)) {
            // Joined, received, or kept before its creation was written: the game begins at its start position.
            NewGame(gameMatch->orgFEN);
            gameMatch->SaveGame();
            PlayerInfoController::Controller->SaveOnlineMatch(gameMatch, gameMatch->xmlGame, gameMatch->isPrivate);
        }
    } else {
        // Without an id the match is not stored yet, so a position of the chosen type is made; the
        // match's own type serves when there is no game controller.
        const GameController* game = GameController::Controller;
        NewGame(game ? game->currentGameMatchType : gameMatch->type);
    }
    // Both NewGame overloads end by seating the player as White, so the real side has to be taken
    // after them.
    TakeSides(isWhite);
    whiteInfo = gameMatch->whiteInfo;
    blackInfo = gameMatch->blackInfo;
}

void OnlineGameManager::HandlePlayerDidFinishMove(const Move& move)
{
    const QString played = GameMatch::StringFromMove(move, MovePack::kNoMessage);
    // The note is cleared whichever move finished, so it can't vouch for a later one. An empty
    // note equals no move.
    const bool isCaughtUp = std::exchange(caughtUp_, std::nullopt) == played;
    // Without a note, the match must have passed the turn on and hold this very move as its last;
    // only the first word of currentMove is compared.
    if (player && move.Piece->Colour() == player->Colour && gameMatch &&
        (isCaughtUp ||
         (gameMatch->currentColor != player->Colour && gameMatch->currentMove.section(' ', 0, 1) == played))) {
        isCatchingUp_ = isCaughtUp;
        GameDidFinishMove.Raise(move, gameMatch);
        isCatchingUp_ = false;
        return;
    }
    GameManager::HandlePlayerDidFinishMove(move);
}

void OnlineGameManager::ExpectCaughtUp(const Move& move)
{
    caughtUp_ = GameMatch::StringFromMove(move, MovePack::kNoMessage);
}

std::optional<Move> OnlineGameManager::MissingLastMove() const
{
    if (!gameMatch || gameMatch->currentMove.isEmpty() || !player)
        return std::nullopt;
    // The board agrees with the match on whose turn it is: nothing is missing.
    const PlayerColourNames toMove = Game::PlayerToPlay().Colour;
    if (toMove == gameMatch->currentColor)
        return std::nullopt;
    std::optional<Move> move = GameMatch::MoveFromString(gameMatch->currentMove);
    if (!move || move->Piece->Colour() != toMove)
        return std::nullopt;
    return move;
}

void OnlineGameManager::NewGame(GameMatch::Type matchType)
{
    gameMatch->orgFEN = MultiplayerFEN::FEN(matchType);
    NewGame(gameMatch->orgFEN);
}

void OnlineGameManager::NewGame(const QString& fen)
{
    try {
        Game::New(fen.toStdString());
    } catch (const std::exception& error) {
        Log::Warning(std::string("A start position is refused: ") + error.what());
        Game::New();
    }
    TakeSides(true);
}

bool OnlineGameManager::LoadGame(const std::string& xmlGame)
{
    std::string fault;
    if (GameManager::LoadGame(xmlGame, fault))
        return true;
    Log::Warning("A saved online game is not restored: " + fault);
    return false;
}
