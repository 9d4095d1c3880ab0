/*
 * Builds, updates and questions one saved game. Online data enters through Update,
 * UpdateCurrentMove and AddBlackInfo and leaves through GetGameMatchData and ToJoinDictionary,
 * while offline records start from the engine's backup. Whose turn it is, who the opponent is and
 * who won all rest on GetPlayerColor, so a change there reaches each of them. The move texts are
 * resolved against the engine's current board, not against this record.
 */
#include "PlayerInfo/Gameplay/GameMatch.h"

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <nlohmann/json.hpp>

GameMatchPtr GameMatch::Offline(const QString& secondPlayerName)
{
    return std::make_shared<GameMatch>(
        GameMatch{.state = State::Joined,
                  .xmlGame = Game::GameBackup(),
                  .whiteInfo = PlayerInfoController::Controller->GetPlayerInfo(),
                  .blackInfo = PlayerInfo{.userAuthId = kOfflineOpponentId, .name = secondPlayerName}});
}

GameMatchPtr GameMatch::FromData(const QString& matchId, const GameMatchData& gameMatchData)
{
    auto match = std::make_shared<GameMatch>();
    match->matchId = matchId;
    match->Update(gameMatchData);
    return match;
}

GameMatchData GameMatch::GetGameMatchData() const
{
    // Both lists are positional, so they must follow the field order of GameMatchData and
    // MovePack.
    return {state, orgFEN, whiteInfo, blackInfo,
            MovePack{currentMove, currentColor, message, currentPiece, timestamp, offerDraw, result}};
}

void GameMatch::Update(const GameMatchData& gameMatchData)
{
    state = gameMatchData.state;
    orgFEN = gameMatchData.orgFEN;
    whiteInfo = gameMatchData.whiteInfo;
    blackInfo = gameMatchData.blackInfo;
    // Copied here because SetCurrentMove doesn't take the time over.
    timestamp = gameMatchData.currentMove.timestamp;
    SetCurrentMove(gameMatchData.currentMove);
}

void GameMatch::SetCurrentMove(const MovePack& movePack)
{
    currentMove = movePack.move;
    currentColor = movePack.color;
    currentPiece = movePack.pieceName;
    message = movePack.message;
    offerDraw = movePack.offerDraw;
    result = movePack.result;
}

void GameMatch::SetCurrentMove(const Move& move, bool offersDraw, Result moveResult)
{
    // The message is the one already in this match, so it must be set before this call to go into
    // the move's text.
    SetCurrentMove(MovePack::Of(move, offersDraw, message, moveResult));
}

void GameMatch::UpdateCurrentMove(const Dictionary& movePackDict)
{
    // Parsed in full before the first assignment, so that a throw leaves the match untouched.
    const MovePack movePack = MovePack::FromDictionary(movePackDict);
    timestamp = movePack.timestamp;
    SetCurrentMove(movePack);
}

void GameMatch::AddBlackInfo(const Dictionary& dict)
{
    blackInfo = PlayerInfo::FromDictionary(dict);
    state = State::Joined;
}

Dictionary GameMatch::ToJoinDictionary() const
{
    // Needs blackInfo to be set: value() throws std::bad_optional_access otherwise.
    return {{"state", State::Joined}, {"blackInfo", blackInfo.value().ToDictionary()}};
}

void GameMatch::SaveGame()
{
    xmlGame = Game::GameBackup();
}

PlayerColourNames GameMatch::GetPlayerColor(const QString& userAuthId) const
{
    // An empty matchId isn't enough, as an online match has none until its first move is sent. The
    // opponent's id settles it.
    const bool isOffline = matchId.isEmpty() && blackInfo && blackInfo->userAuthId == kOfflineOpponentId;
    const bool isWhite = isOffline ? userAuthId != kOfflineOpponentId : userAuthId == whiteInfo.userAuthId;
    return isWhite ? PlayerColourNames::White : PlayerColourNames::Black;
}

const PlayerInfo* GameMatch::GetEnemyInfo(const QString& userAuthId) const
{
    // Black's opponent is there from the start, but White's may be missing, and then IsPlayerTurn
    // is false for White even though White is to move.
    if (GetPlayerColor(userAuthId) == PlayerColourNames::Black)
        return &whiteInfo;
    return blackInfo ? &*blackInfo : nullptr;
}

bool GameMatch::IsPlayerTurn(const QString& userAuthId) const
{
    return GetEnemyInfo(userAuthId) && currentColor == GetPlayerColor(userAuthId);
}

GameMatch::Result GameMatch::ResultFrom(PlayerResult playerResult) const
{
    if (playerResult == PlayerResult::None)
        return Result::None;
    if (playerResult == PlayerResult::Draw)
        return Result::Draw;
    const bool isWhite = GetPlayerColor(PlayerInfoController::Controller->GetUserAuthId()) == PlayerColourNames::White;
    // White wins when the player is White and won, or is Black and lost. For Black with Lose both
    // sides are false, so they are equal and give WhiteWin.
    return isWhite == (playerResult == PlayerResult::Win) ? Result::WhiteWin : Result::BlackWin;
}

bool GameMatch::IsOutOfTime(int limitTime) const
{
    return DateHelper::HoursBetweenDates(DateHelper::Timestamp(), timestamp) > limitTime;
}

QString GameMatch::StringFromMove(const Move& move, int message)
{
    const QString squares = QString::fromStdString(move.From->Name() + ' ' + move.To->Name());
    return message < 0 ? squares : squares + ' ' + QString::number(message);
}

std::optional<Move> GameMatch::MoveFromString(const QString& strMove)
{
    // value() gives an empty text for a part that isn't there, where indexing would be out of
    // range. A third part, the message, is ignored.
    const QStringList parts = strMove.split(' ');
    const Square* from = GetSquareFromString(parts.value(0));
    if (!from || !from->Piece)
        return std::nullopt;

    Moves moves;
    from->Piece->GenerateLegalMoves(moves);
    // Squares are compared by pointer, so both must come from the same board.
    const auto found = std::ranges::find(moves, GetSquareFromString(parts.value(1)), &Move::To);
    return found == moves.end() ? std::nullopt : std::optional(*found);
}

const Square* GameMatch::GetSquareFromString(const QString& squarePos)
{
    return Board::GetSquare(squarePos.toStdString());
}
