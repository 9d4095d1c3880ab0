#pragma once

#include "ChessCore/Moves.h"
#include "ChessCore/Piece.h"
#include "ChessCore/PlayerClock.h"

#include <deque>
#include <memory>

class Brain;

/// One side of the game: its pieces, what it has captured, its clock and its computer opponent. It answers the check,
/// mate and draw questions, but ending the game is up to whoever asks.
class Player {
public:
    using PlayerColourNames = ::PlayerColourNames;
    using PlayerIntellegenceNames = ::PlayerIntellegenceNames;
    using PlayerStatusNames = ::PlayerStatusNames;

    /// Puts the side's army on its starting squares. The opponent need not have been constructed yet.
    Player(PlayerColourNames colour, Player* opponent);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;
    ~Player();

    Player& OpposingPlayer() const { return *opponent_; }
    const Piece& King() const { return *king_; }
    ::Brain& Brain() const { return *brain_; }

    int HomeRank() const { return Colour == PlayerColourNames::White ? 0 : 7; }
    /// A square's rank as this side sees it: 0 at home, 7 where its pawns promote.
    int RelativeRank(const Square& square) const { return square.Rank ^ HomeRank(); }

    /// The pieces in play other than the pawns and the king.
    int MaterialCount() const;
    int PawnCountInPlay() const;
    bool HasPieceName(PieceNames pieceName) const;
    bool HasUnmovedRook(int homeRankFile) const;
    /// Each kind in play once, in the order of the piece list.
    FixedList<PieceNames, kPieceNameCount> PieceTypes() const;

    void GenerateLazyMoves(Moves& moves, MoveListNames movesType) const;
    void GenerateLegalMoves(Moves& moves) const;

    bool IsInCheck() const;
    bool IsInCheckMate() const { return IsInCheck() && !CanMove(); }
    bool CanMove() const;
    PlayerStatusNames Status() const;

    // The draws are the same for both sides.
    static bool CanClaimFiftyMoveDraw();
    static bool CanClaimInsufficientMaterialDraw();
    /// Whether the position has stood that many times before this one.
    static bool CanClaimMoveRepetitionDraw(int numberOfMoves);
    static bool CanClaimThreeMoveRepetitionDraw() { return CanClaimMoveRepetitionDraw(3); }

    // The evaluation, in thousandths of a pawn (AI/Evaluation.cpp).
    int Score() const { return Points() - OpposingPlayer().Points(); }
    int Points() const { return PositionPoints() + TotalPieceValue(); }
    int TotalPieceValue() const;
    int PositionPoints() const;
    int PositionPointsJustPawns() const;

    /// For set-up: takes the army off the board and leaves it as in a game never played, whatever came before.
    void CaptureAllPieces();
    /// In play or not, by its place in kArmy.
    Piece& ArmyPiece(int index) { return army_[index]; }

    const PlayerColourNames Colour;
    /// Ordinal steps. Left is towards the a-file for both sides.
    const int PawnForwardOffset;
    const int PawnAttackLeftOffset = PawnForwardOffset - 1;
    const int PawnAttackRightOffset = PawnForwardOffset + 1;

    PlayerIntellegenceNames Intellegence;
    bool HasCastled = false;
    PlayerClock Clock;

    /// The pieces in play, in the order in which their moves are generated.
    ::Pieces Pieces;
    /// Every enemy piece that is off the board, those that a set-up position left out included.
    ::Pieces CapturedEnemyPieces;

private:
    void SetPiecesAtStartingPositions();

    Player* const opponent_;
    std::deque<Piece> army_;
    const Piece* king_ = nullptr;
    const std::unique_ptr<::Brain> brain_;
    mutable Moves scratchMoves_;
};
