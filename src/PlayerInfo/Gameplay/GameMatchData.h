#pragma once

#include "PlayerInfo/Gameplay/MovePack.h"
#include "PlayerInfo/Records/PlayerInfo.h"

#include <optional>

/// An online match as the database holds it. It has the last move only; each device keeps the whole game.
struct GameMatchData {
    static constexpr auto BasicBoardFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

    MatchState state = MatchState::Created;
    /// The start position; empty for none.
    QString orgFEN{};
    /// The creator.
    PlayerInfo whiteInfo{};
    /// The joiner, once there is one.
    std::optional<PlayerInfo> blackInfo{};
    MovePack currentMove{};

    /// Throws a RecordError.
    static GameMatchData FromDictionary(const Dictionary& dict);
    Dictionary ToDictionary() const;

    void SetCurrentMove(const Move& move, bool offerDraw, int message, MatchResult result)
    {
        currentMove = MovePack::Of(move, offerDraw, message, result);
    }
};
