#pragma once

#include "ChessCore/Move.h"
#include "PlayerInfo/Gameplay/GameMatchData.h"

#include <memory>

struct GameMatch;

/// A screen, the profile and the online service may hold the same match at once. Null is "no match".
using GameMatchPtr = std::shared_ptr<GameMatch>;

/// One saved game, of any mode. An empty text stands for none.
struct GameMatch {
    using State = MatchState;
    using Type = MatchType;
    using Result = MatchResult;

    /// The account id of the second player in every offline record.
    static constexpr auto kOfflineOpponentId = "1234";

    /// The online match's key, once its first move has been sent.
    QString matchId{};
    State state = State::Created;
    bool offerDraw = false;
    /// The engine's backup, with every move. It never leaves the device.
    std::string xmlGame{};
    PlayerInfo whiteInfo{};
    /// None, or without a name, while an online match waits for its joiner.
    std::optional<PlayerInfo> blackInfo{};
    int message = MovePack::kNoMessage;
    QString currentMove{};
    /// The side to move next.
    PlayerColourNames currentColor = PlayerColourNames::White;
    PieceNames currentPiece = PieceNames::Pawn;
    qint64 timestamp = 0;
    Result result = Result::None;
    /// The end of the match has been dealt with, and its result counted.
    bool complete = false;
    Type type = Type::Classic;
    QString orgFEN{};
    bool isBot = false;
    bool isPrivate = false;
    /// At state Resign: this device's player gave the match up, by resigning or by letting its time run out.
    bool playerResigned = false;

    /// The record of any mode without a second account, for the game that the engine has just set up.
    static GameMatchPtr Offline(const QString& secondPlayerName);
    static GameMatchPtr FromData(const QString& matchId, const GameMatchData& gameMatchData);

    GameMatchData GetGameMatchData() const;
    /// Takes over all that the database knows; what only this device knows stays.
    void Update(const GameMatchData& gameMatchData);

    // These two leave the timestamp alone: it is the server's.
    void SetCurrentMove(const MovePack& movePack);
    void SetCurrentMove(const Move& move, bool offersDraw, Result moveResult);

    // These two throw a RecordError, and have then changed nothing.
    void UpdateCurrentMove(const Dictionary& movePackDict);
    void AddBlackInfo(const Dictionary& dict);
    Dictionary ToJoinDictionary() const;

    /// Stores the engine's game in play.
    void SaveGame();
    void Completed() { complete = true; }

    /// In an offline record the device's player is White, whatever their account id was when the game began.
    PlayerColourNames GetPlayerColor(const QString& userAuthId) const;
    /// Null while there is no opponent.
    const PlayerInfo* GetEnemyInfo(const QString& userAuthId) const;
    bool IsPlayerTurn(const QString& userAuthId) const;
    Result ResultFrom(PlayerResult playerResult) const;

    bool HasJoiner() const { return blackInfo && !blackInfo->name.isEmpty(); }
    bool IsCompleted() const { return state == State::Resign || state == State::Finish; }
    bool IsFinished() const { return state == State::Finish; }
    /// More than that many whole hours have passed since the last move.
    bool IsOutOfTime(int limitTime) const;

    static QString StringFromMove(const Move& move, int message);
    /// The legal move that a text names in the engine's position, if any.
    static std::optional<Move> MoveFromString(const QString& strMove);
    /// Null for anything but a square's name.
    static const Square* GetSquareFromString(const QString& squarePos);

    bool operator==(const GameMatch&) const = default;
};
