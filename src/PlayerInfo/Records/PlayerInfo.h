#pragma once

#include "Wire/Dictionary.h"

#include <QString>

/// A player's public identity and statistics: in a match, in the friends list and in the online directory.
struct PlayerInfo {
    /// The account id, and the player's key in the directory.
    QString userAuthId{};
    /// Always empty.
    QString userId{};
    /// Where push notifications go; empty for nowhere.
    QString userToken{};
    QString name{};
    int numWin = 0;
    int numLose = 0;
    int numGames = 0;
    int avatarColor = 0;
    int levelXP = 0;

    /// Throws a RecordError.
    static PlayerInfo FromDictionary(const Dictionary& dict);
    Dictionary ToDictionary() const;

    bool operator==(const PlayerInfo&) const = default;
};
