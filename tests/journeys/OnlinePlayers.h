#pragma once

#include "PlayerInfo/Gameplay/GameMatch.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <map>

/// What a player's profile holds of online play, as the end of a journey checks it.
struct Standing {
    struct Match {
        GameMatch::State state;
        GameMatch::Result result;
        bool complete;
        /// The moves of its game, as "e2 e4", oldest first.
        QStringList moves;

        bool operator==(const Match&) const = default;
    };

    int levelXP = 0;
    int games = 0;
    int wins = 0;
    int losses = 0;
    std::map<QString, Match> matches;
};

/// A player past the first run, with an account, a record in the directory and online play unlocked, on the menu.
class OnlinePlayer {
public:
    /// The creator of a match plays White, so each journey gives its players their colours.
    OnlinePlayer(const QString& server, const QString& name, int theme, bool isWhite);

    void OpenTab(const QString& tab);
    /// From the menu's online tab, through the chooser's button of that type, until the game screen is up.
    void StartRandomMatch(const QString& typeButton);
    /// Back from the game screen to the menu's online tab.
    void LeaveMatch();
    /// Opens the match of that id from the online tab's lists.
    void OpenMatch(const QString& matchId);

    /// Makes the move and submits it, with emoji N when N is 0 or more, until the write has ended.
    void Play(const QString& from, const QString& to, int emoji = -1);
    /// Until the board at rest shows that it is this player's turn; the engine's position then.
    QString AwaitTurn();
    /// Taps the alert's button, and lets it go.
    void Answer(const QString& button);

    /// Quits the game to read the profile, and starts it again on the menu.
    Standing Read();
    void Shoot(const QString& name);

    QString name;
    bool isWhite;
    TestDevice device;
};

/// The matches of a profile's table, in its order.
QStringList MatchIds(const Standing& standing);
