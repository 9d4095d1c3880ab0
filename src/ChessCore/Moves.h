#pragma once

#include "ChessCore/Move.h"

#include <utility>
#include <vector>

/// An ordered list of moves. It keeps its room when cleared, so a list that is used again stays off the heap.
class Moves {
public:
    using MoveListNames = ::MoveListNames;

    int Count() const { return static_cast<int>(moves_.size()); }
    bool IsEmpty() const { return moves_.empty(); }

    Move& Item(int index) { return moves_[index]; }
    const Move& Item(int index) const { return moves_[index]; }

    /// Null when the list is empty.
    Move* Last() { return IsEmpty() ? nullptr : &moves_.back(); }
    const Move* Last() const { return IsEmpty() ? nullptr : &moves_.back(); }

    /// In a history, the previous move of the side that moved last. Null when there is none.
    const Move* PenultimateForSameSide() const { return Count() < 3 ? nullptr : &Item(Count() - 3); }

    Move& Add(const Move& move) { return moves_.emplace_back(move); }
    Move& Add(MoveNames moveName, Piece& piece, const Square& to, Piece* victim)
    {
        return moves_.emplace_back(moveName, piece, to, victim);
    }

    /// Makes this list the line that begins with one move and goes on with the rest.
    void SetLine(const Move& first, const Moves& rest);

    void RemoveLast() { moves_.pop_back(); }
    void Clear() { moves_.clear(); }

    /// Drops the generated moves, from an index on, that leave the mover's king attacked.
    void RemoveIllegal(int first);

    /// Highest score first.
    void SortByScore();

    auto begin() { return moves_.begin(); }
    auto end() { return moves_.end(); }
    auto begin() const { return moves_.begin(); }
    auto end() const { return moves_.end(); }

private:
    std::vector<Move> moves_;
};
