#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A small board of its own and a full-width mate prover, far faster than the engine's game in play. It plays
/// Krevelon, or ordinary chess to show what a level owes to the multi-capture. It knows no castling: levels have none.
namespace Lab::Solver {

enum class Rule { Krevelon, Ordinary };

/// Pawn to king; White's are positive, Black's negative.
enum Kind : std::int8_t { Empty = 0, Pawn = 1, Knight = 2, Bishop = 3, Rook = 4, Queen = 5, King = 6 };

/// Squares are 0x88: rank * 16 + file, a1 = 0.
struct Step {
    std::uint8_t from = 0;
    std::uint8_t to = 0;

    bool operator==(const Step&) const = default;
    /// "e2e4".
    std::string Text() const;
};

struct Taken {
    std::uint8_t square;
    std::int8_t piece;
};

/// What taking a step back needs.
struct Undo {
    Step step;
    std::int8_t mover;
    std::int8_t enPassant;
    std::uint64_t key;
    std::uint8_t takenCount = 0;
    std::array<Taken, 16> taken;
};

struct StepList {
    std::array<Step, 256> steps;
    int count = 0;

    void Add(int from, int to) { steps[count++] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)}; }
    const Step* begin() const { return steps.data(); }
    const Step* end() const { return steps.data() + count; }
};

class Position {
public:
    /// The placement and side fields, and the en passant square; nothing else is needed. None when it can't be read.
    static std::optional<Position> FromFen(std::string_view fen);
    /// White or Black to move, no castling, move number 1.
    std::string Fen() const;
    /// The placement field alone, and that of the board mirrored left to right.
    std::string Placement(bool mirrored = false) const;

    std::int8_t At(int square) const { return board_[square]; }
    void Put(int square, std::int8_t piece);
    int SideToMove() const { return side_; }
    std::uint64_t Key() const { return key_; }
    int KingSquare(int side) const { return kings_[side]; }

    bool IsAttacked(int square, int bySide) const;
    bool InCheck(int side) const { return IsAttacked(kings_[side], 1 - side); }
    /// Kings alone, or with one bishop or knight: the engine's draw by material.
    bool IsDeadDraw() const;

    void PseudoSteps(StepList& list) const;
    void LegalSteps(StepList& list, Rule rule);
    bool HasLegalStep(Rule rule);

    /// The capture list in the order the engine gives it, the captured piece first; empty for a quiet step.
    std::vector<int> CaptureSquares(Step step, Rule rule) const;

    /// Makes a pseudo-legal step; false (and nothing changed) when it leaves the mover's king attacked.
    bool Make(Step step, Rule rule, Undo& undo);
    void Take(const Undo& undo);

private:
    void Remove(int square, Undo& undo);

    std::array<std::int8_t, 128> board_{};
    std::array<int, 2> kings_{-1, -1};
    int side_ = 0;
    /// The square a pawn has just passed in its double step, or -1.
    int enPassant_ = -1;
    std::uint64_t key_ = 0;
};

/// Proves wins of the side to move: mate or stalemate of the other side within a number of moves against every
/// defence. A draw by material on the way fails. One prover a thread: it keeps a table of what it has proven.
class Prover {
public:
    explicit Prover(Rule rule);

    bool Wins(Position& position, int moves);
    /// After the attacker's step, which must be legal.
    bool WinsWith(Position& position, Step step, int moves);
    /// The fewest moves up to `most`, or none.
    std::optional<int> Shortest(Position& position, int most);
    /// Every first step that wins within `moves`.
    std::vector<Step> Keys(Position& position, int moves);

private:
    bool DefenderLoses(Position& position, int moves);

    struct Entry {
        std::uint64_t key = 0;
        std::int8_t wins = 127;
        std::int8_t fails = 0;
    };
    Entry& Slot(std::uint64_t key) { return table_[key & (table_.size() - 1)]; }

    Rule rule_;
    std::vector<Entry> table_;
};

} // namespace Lab::Solver
