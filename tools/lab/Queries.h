#pragma once

#include "ChessCore/Move.h"

/// Questions about the game in play.
namespace Lab {

/// Starts a game as the screens do: with a person on both sides.
void SetUp(std::string_view fen);

/// "e2e4".
std::string PathText(const Move& move);
/// The path, and for a capture what it takes: "a1a5:a5,b5,a7".
std::string MoveText(const Move& move);

// These two count the two promotion names of one step once.
std::string LegalMovesText();
std::uint64_t Perft(int depth);

struct Thought {
    std::string move;
    int depth;
    std::int64_t positions;
    std::chrono::milliseconds time;
};

/// Lets the side to move think at a strength and play. None when it has no move.
std::optional<Thought> Think(int strength);
std::string ThoughtText(const std::optional<Thought>& thought);

} // namespace Lab
