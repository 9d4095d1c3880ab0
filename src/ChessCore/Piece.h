#pragma once

#include "ChessCore/PieceTop.h"
#include "ChessCore/Square.h"

class Move;
class Moves;

/// One of the 32 pieces. It keeps its identity from game to game, on the board or among the captured, while its kind
/// can change: by promotion, or because a set-up position needs more of a kind than an army has.
class Piece {
public:
    using PieceNames = ::PieceNames;
    using PieceIdentifierCodes = ::PieceIdentifierCodes;

    /// Puts the new piece on the board.
    Piece(PieceNames name, ::Player& player, int file, int rank, PieceIdentifierCodes identifier);
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    const PieceTop& Top() const { return TopOf(name_); }
    PieceNames Name() const { return name_; }
    std::string_view Abbreviation() const { return Top().Abbreviation; }
    int BasicValue() const { return Top().BasicValue; }
    int Value() const;
    bool IsCapturable() const { return Top().IsCapturable; }
    int ImageIndex() const { return Top().ImageIndex + (colour_ == PlayerColourNames::White ? 1 : 0); }

    /// Orders by kind, pawns first: -1, 0 or 1.
    int CompareTo(const Piece& other) const { return (name_ > other.name_) - (name_ < other.name_); }

    ::Player& Player() const { return player_; }
    PlayerColourNames Colour() const { return colour_; }
    PieceIdentifierCodes IdentifierCode() const { return identifierCode_; }

    /// Where it stands, or where it was captured.
    const ::Square& Square() const { return *square_; }
    const ::Square& StartLocation() const { return startLocation_; }

    bool IsInPlay() const { return isInPlay_; }
    bool HasBeenPromoted() const { return hasBeenPromoted_; }
    bool HasMoved() const { return NoOfMoves != 0 || !isInPlay_; }

    std::uint64_t HashCodeA() const { return HashCodeAForSquareOrdinal(square_->Ordinal); }
    std::uint64_t HashCodeB() const { return HashCodeBForSquareOrdinal(square_->Ordinal); }
    std::uint64_t HashCodeAForSquareOrdinal(int ordinal) const;
    std::uint64_t HashCodeBForSquareOrdinal(int ordinal) const;

    /// Appends the moves that follow the kind's pattern, whether or not they leave the own king attacked.
    void GenerateLazyMoves(Moves& moves, MoveListNames movesType);
    /// Appends the legal moves. A promotion appears twice, the queen-named one first.
    void GenerateLegalMoves(Moves& moves);

    /// Makes one of this piece's generated moves and appends it to the game's history. The side to move, the redo
    /// list, the clocks and the events are Game's business.
    ::Move Move(MoveNames moveName, const ::Square& square);

    void Capture();
    /// Puts a captured piece back where it was, at the end of its side's list.
    void UnCapture();

    void Promote(PieceNames name);
    void Demote();

    /// For set-up: makes a captured piece what it was when it was created.
    void RestoreStartState();
    /// For set-up: brings a captured piece into play as any kind, at the front of its side's list.
    void Uncapture(const ::Square& square, PieceNames name);

    int NoOfMoves = 0;
    /// Game::TurnNo just after its latest move; en passant looks for it.
    int LastMoveTurnNo = -1;

private:
    friend class ::Move;

    void MoveTo(const ::Square& square);
    void ChangeKind(PieceNames name, bool promoted);
    void EnterPlay();
    bool HasChangedKind() const { return hasBeenPromoted_ || name_ != startName_; }

    ::Player& player_;
    const ::Square& startLocation_;
    const ::Square* square_;
    const PlayerColourNames colour_;
    const PieceIdentifierCodes identifierCode_;
    const PieceNames startName_;
    PieceNames name_;
    bool isInPlay_ = true;
    bool hasBeenPromoted_ = false;
};

inline int Piece::Value() const
{
    // Only a set-up position has a pawn on a back rank.
    constexpr int kBackRankPawnValue = 850;
    const bool isBackRankPawn = name_ == PieceNames::Pawn && (square_->Rank == 0 || square_->Rank == 7);
    return isBackRankPawn ? kBackRankPawnValue : Top().Value;
}
