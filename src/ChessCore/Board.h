#pragma once

#include "ChessCore/Names.h"
#include "ChessCore/Pieces.h"
#include "ChessCore/Square.h"

#include <optional>
#include <string_view>
#include <utility>

/// The one board in play. Every change passes through Place and Lift, which keep the squares, the sets of squares by
/// side and kind, the material and the two position keys in step.
class Board {
public:
    enum class OrientationNames : std::uint8_t { White, Black };

    static constexpr int FileCount = 8;
    static constexpr int RankCount = 8;
    static constexpr int MatrixWidth = 16;
    static constexpr int SquareCount = 128;

    /// Only travels through the backup.
    static inline OrientationNames Orientation = OrientationNames::White;

    Board() = delete;

    /// Null when there is no such square.
    static const Square* GetSquare(int ordinal) { return IsOnBoard(ordinal) ? &squares_[ordinal] : nullptr; }
    static const Square* GetSquare(int file, int rank);
    static const Square* GetSquare(std::string_view label);

    /// Null when the square is empty or off the board.
    static Piece* GetPiece(int ordinal) { return IsOnBoard(ordinal) ? squares_[ordinal].Piece : nullptr; }
    static Piece* GetPiece(int file, int rank);

    /// 0 to 7 for exactly "a" to "h", else -1.
    static int FileFromName(std::string_view fileName);
    static constexpr int OrdinalFromFileRank(int file, int rank) { return file | rank << 4; }

    static const Square* KingSquare(const Player& player);
    static const Square* WhiteKingSquare();
    static const Square* BlackKingSquare();

    static Squares Occupied() { return byColour_[0] | byColour_[1]; }
    static Squares SquaresOf(PlayerColourNames colour) { return byColour_[Row(colour)]; }
    static Squares SquaresOf(PieceNames name) { return byKind_[Row(name)]; }
    static Squares SquaresOf(PlayerColourNames colour, PieceNames name) { return SquaresOf(colour) & SquaresOf(name); }

    /// The side's pieces other than its pawns and king.
    static Squares OfficersOf(PlayerColourNames colour)
    {
        return SquaresOf(colour) - SquaresOf(PieceNames::Pawn) - SquaresOf(PieceNames::King);
    }

    /// The summed Value of the side's pieces.
    static int ValueOf(PlayerColourNames colour) { return value_[Row(colour)]; }

    /// The side's pieces that attack a square, if exactly the given squares were in the way of lines.
    static Squares Attackers(int ordinal, PlayerColourNames colour, Squares occupied);

    /// The multi-capture rule: the captured piece, then the others of its rank and of its file, of either colour.
    static std::optional<Pieces> GetCapturedPieces(const Piece& movedPiece, Piece* capturedPiece);

    /// Whether a king, as the capturer or on the file or rank, limits a capture there to the one piece.
    static bool PieceHasKing(int file, int rank, const Piece& piece);

    /// The keys tell which piece stands where, by identity. They hold no side to move, castling or en passant state.
    static std::uint64_t HashCodeA() { return hashCodeA_; }
    static std::uint64_t HashCodeB() { return hashCodeB_; }
    static void EstablishHashKey();

    /// Marks a repeated position's keys, so that the search tables don't take it for its earlier occurrences.
    static void ToggleRepetitionMark();

    /// Puts a piece on its own square, or takes it off.
    static void Place(Piece& piece);
    static void Lift(const Piece& piece);

    static void Reset();

    /// For assertions: the squares, sets, piece lists and keys all describe the same position.
    static bool IsConsistent();

private:
    static Pieces GetPiecesForMultiCapture(const Piece& movedPiece, Piece& capturedPiece);
    static void ToggleHashCodes(const Piece& piece);

    static constinit std::array<Square, SquareCount> squares_;
    static inline std::array<Squares, 2> byColour_{};
    static inline std::array<Squares, kPieceNameCount> byKind_{};
    static inline std::array<int, 2> value_{};
    static inline std::uint64_t hashCodeA_ = 0;
    static inline std::uint64_t hashCodeB_ = 0;
};
