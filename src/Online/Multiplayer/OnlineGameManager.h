#pragma once

#include "Match/Gameplay/GameManager.h"

/// The game of one online match: a stored one goes on from its saved game, or from its start position when it has
/// none yet; a new one starts from a position of its type.
class OnlineGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    void StartGameMatch(bool isWhite) override;
    /// Also tells of the player's own move when the match already holds it as its last: a move that reached the
    /// server while this device lost the answer, played again here to catch the saved game up.
    void HandlePlayerDidFinishMove(const Move& move) override;
    /// The player's own move, which the server holds, is about to be played here: its end is told of even if the
    /// opponent's reply comes meanwhile, which the match then holds in its place.
    void ExpectCaughtUp(const Move& move);
    /// While the end of such a move is told of.
    bool IsCatchingUp() const { return isCatchingUp_; }

    /// The match's last move when the board set up from the saved game lacks it: the opponent's, stored and not seen
    /// yet, or the player's own, which reached the server while the saved game did not take it. It must be a legal
    /// move of the side to move on the board.
    std::optional<Move> MissingLastMove() const;

    void NewGame(GameMatch::Type matchType);
    void NewGame(const QString& fen);
    /// False when the saved game can't be restored; the engine then holds a new game.
    static bool LoadGame(const std::string& xmlGame);

private:
    std::optional<QString> caughtUp_;
    bool isCatchingUp_ = false;
};
