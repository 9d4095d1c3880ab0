#pragma once

#include "ChessCore/Names.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class Square;

/// A FEN that has passed every check, so that setting it up cannot fail. It may still be impossible in chess.
struct FenPosition {
    struct Placement {
        PlayerColourNames colour;
        PieceNames name;
        const Square* square;
        /// Which of the side's sixteen pieces stands there.
        int armyIndex = 0;
        bool hasMoved = false;
    };

    std::string text;
    /// In the order in which they are to enter play.
    std::vector<Placement> pieces;
    PlayerColourNames sideToMove = PlayerColourNames::White;
    std::string castling;
    /// Where the pawn that has just made its double step stands.
    const Square* enPassantPawn = nullptr;
    int halfMoveClock = 0;
    int fullMoveNumber = 1;
};

/// Positions as text, in Forsyth-Edwards Notation. Only the first of the six fields is required.
class Fen {
public:
    class ValidationException : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
        std::string FenMessage() const { return what(); }
    };

    static constexpr std::string_view StartPosition = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

    Fen() = delete;

    /// Checks the form of every field but the placement.
    static void Validate(std::string_view fenString);

    /// Checks everything, and touches no game.
    static FenPosition Parse(std::string_view fenString);

    /// The position in play; stops the computer first. The castling letters say who can castle right now.
    static std::string GetBoardPosition();

private:
    friend class Game;

    static void SetBoardPosition(const FenPosition& position);
};
