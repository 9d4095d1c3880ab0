#pragma once

#include "ChessCore/Pieces.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class Moves;
class Square;

/// The record of one move: generated, or made by Piece::Move. It points at the game's pieces, and so is good until
/// the next Game::Reset.
class Move {
public:
    using MoveNames = ::MoveNames;

    /// The piece's move from where it stands now. The victim, if any, heads the capture list.
    Move(MoveNames moveName, ::Piece& piece, const Square& to, ::Piece* victim);

    /// The search's marker for a passed turn. It has no piece or squares, and is never made.
    static Move Null();

    /// Takes back the last move of the game's history.
    static void Undo(const Move& move);

    /// The same piece, squares, name and captured piece.
    static bool MovesMatch(const Move* moveA, const Move* moveB);

    /// Any unknown text gives Standard.
    static MoveNames MoveNameFromString(std::string_view moveName);
    static std::string_view MoveNameToString(MoveNames moveName);

    int MoveNo() const { return TurnNo / 2 + 1; }
    bool IsFiftyMoveDraw() const { return FiftyMoveDrawCounter >= FiftyMoveDrawPlies; }

    /// Of a generated move: whether the mover's king would stand attacked once the whole capture list is gone.
    bool LeavesKingAttacked() const;

    /// Long algebraic form, such as "Bb5xNc6+".
    std::string Description() const;

    /// The search's notes and the replies it examined, kept only while Game::CaptureMoveAnalysisData is on. Copies of
    /// the record share them.
    std::string_view DebugComment() const;
    ::Moves* Moves() const;
    void AppendComment(std::string_view comment);
    void StartBranch();

    static constexpr int FiftyMoveDrawPlies = 100;

    MoveNames Name = MoveNames::NullMove;
    /// Set by the game once the move is played.
    PlayerStatusNames EnemyStatus = PlayerStatusNames::Normal;
    bool IsEnemyInCheck = false;
    /// The mover's own king is attacked after the move: it was not legal.
    bool IsInCheck = false;
    bool IsThreeMoveRepetition = false;

    /// Game::TurnNo, and the piece's LastMoveTurnNo, before the move.
    int TurnNo = 0;
    int LastMoveTurnNo = 0;
    /// Plies since the last capture or pawn move, this one included.
    int FiftyMoveDrawCounter = 0;
    /// First the ordering score, then the search's.
    int Score = 0;

    ::Piece* Piece = nullptr;
    const Square* From = nullptr;
    const Square* To = nullptr;

    /// The board's keys after the move.
    std::uint64_t HashCodeA = 0;
    std::uint64_t HashCodeB = 0;

    /// The mover's clock after the move.
    std::chrono::milliseconds TimeStamp{};

    /// Everything the move takes, the captured piece first. None for a quiet move.
    std::optional<Pieces> PiecesCaptured;

private:
    struct Analysis;

    Move() = default;
    Analysis& EnsureAnalysis();

    std::shared_ptr<Analysis> analysis_;
};

inline bool Move::MovesMatch(const Move* moveA, const Move* moveB)
{
    const auto victim = [](const Move& move) {
        return move.PiecesCaptured ? move.PiecesCaptured->MainPiece() : nullptr;
    };
    return moveA && moveB && moveA->To == moveB->To && moveA->From == moveB->From && moveA->Piece == moveB->Piece &&
           moveA->Name == moveB->Name && victim(*moveA) == victim(*moveB);
}
