#pragma once

#include "Localization/DateHelper.h"
#include "PlayerInfo/Gameplay/MatchNames.h"
#include "Wire/Dictionary.h"

class Move;

/// A match's last move, as it travels through the online database.
struct MovePack {
    static constexpr int kNoMessage = -1;

    /// "e2 e4", or with a message "e2 e4 3".
    QString move{};
    /// The side to move next.
    PlayerColourNames color = PlayerColourNames::White;
    /// The number of the emoji sent with the move.
    int message = kNoMessage;
    PieceNames pieceName = PieceNames::Pawn;
    qint64 timestamp = DateHelper::Timestamp();
    bool offerDraw = false;
    MatchResult result = MatchResult::None;

    /// Of a move that the engine has just made.
    static MovePack Of(const Move& move, bool offerDraw, int message, MatchResult result);

    /// Throws a RecordError.
    static MovePack FromDictionary(const Dictionary& dict);
    /// Leaves the time to the server, so that no device's clock decides who has run out of it.
    Dictionary ToDictionary() const;

    bool operator==(const MovePack&) const = default;
};
