#pragma once

#include "ChessCore/GameSettings.h"
#include "ChessCore/Player.h"
#include "Foundation/Event.h"

#include <stdexcept>
#include <string>
#include <string_view>

struct FenPosition;

/// The one game in play. It goes on accepting moves: whoever drives it decides when it is over.
///
/// While a brain thinks, its thread owns the game. The operations here stop it first; anything else, reading
/// included, must wait until Brain::IsThinking is false.
class Game : public GameSettings {
public:
    using GameStageNames = ::GameStageNames;

    /// A backup is readable but holds a bad number, a square that doesn't exist or a move that can't be played.
    class BackupException : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    static constexpr int MaxMaterialCount = 7;

    using GameEvent = Event<>;

    /// Raised on the thread that changed the position: for the computer's move, the thinking thread.
    static inline GameEvent BoardPositionChanged;

    /// Starts a game from a FEN, or from the standard position. A bad FEN raises Fen::ValidationException before
    /// anything has changed.
    static void New(std::string_view fenString = {});

    /// Plays one of the piece's legal moves. Nothing is checked.
    static void MakeAMove(MoveNames moveName, Piece& piece, const Square& square);
    static void UndoMove();
    static void RedoMove();
    /// Drops the next move to redo.
    static void RemoveLastMove();

    /// Stops any thought without a move, and builds new players, pieces and brains with the default settings.
    static void Reset();

    /// The game as XML: its settings, its start position, and every move played or taken back.
    static std::string GameBackup();

    /// Restores a backup onto a game just started with New(), raising no event. False when the text is no backup at
    /// all. When it raises Fen::ValidationException or BackupException, the game stands at the last good move.
    static bool LoadGameBackup(std::string_view gameBackup);

    /// Cancels the computer's unfinished turn: its move so far is played and taken back onto the redo list.
    static void SuspendPondering();
    static void ResumePondering();

    static Player& PlayerWhite();
    static Player& PlayerBlack();
    static Player& PlayerOf(PlayerColourNames colour);
    static Player& PlayerToPlay();

    static int MoveNo() { return TurnNo / 2; }
    static bool IsPaused() { return !PlayerToPlay().Clock.IsTicking; }
    static int LowestMaterialCount();
    static GameStageNames Stage() { return StageAt(LowestMaterialCount()); }
    static GameStageNames StageAt(int lowestMaterialCount);

    /// Plies since the last capture or pawn move.
    static int FiftyMoveDrawCounter()
    {
        return MoveHistory.IsEmpty() ? FiftyMoveDrawBase : MoveHistory.Last()->FiftyMoveDrawCounter;
    }

    /// The moves played, oldest first.
    static inline Moves MoveHistory;
    /// The moves taken back; the last is the next to redo.
    static inline Moves MoveRedoList;
    static inline Moves MoveAnalysis;

    /// Plies since the first move of the game, which may lie before the start position.
    static inline int TurnNo = 0;
    static inline int FiftyMoveDrawBase = 0;
    static inline std::string FenStartPosition;
    static inline int ThreadCounter = 0;

private:
    friend class Fen;
    struct Sides;

    static std::optional<Sides>& CurrentSides();
    static void SetPlayerToPlay(PlayerColourNames colour);
    static void PassTurn();

    static void NewInternal(const FenPosition& position);
    static void MakeAMoveInternal(MoveNames moveName, Piece& piece, const Square& square);
    static void UndoMoveInternal();
    static void RedoMoveInternal();
    static void SendBoardPositionChangeEvent();

    static void PlayerReadyToMakeMove();
    static void CheckIfAutoNextMove();
};
