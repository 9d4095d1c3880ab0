#pragma once

#include "ChessCore/Names.h"

// GameMatch aliases these as State, Type and Result. The numbers are stored and sent, and must not change.

/// PrivateCreated and Started are never written.
enum class MatchState { Created, PrivateCreated, Joined, Started, Resign, Finish };

enum class MatchType { Classic, Random, Unfair };

enum class MatchResult { None, WhiteWin, BlackWin, Draw };

/// How a game ended for the device's player.
enum class PlayerResult { None, Win, Lose, Draw };

// Each enumeration's last value, by which a number from outside is checked.
// clang-format off
constexpr MatchState LastOf(MatchState) { return MatchState::Finish; }
constexpr MatchType LastOf(MatchType) { return MatchType::Unfair; }
constexpr MatchResult LastOf(MatchResult) { return MatchResult::Draw; }
constexpr PlayerColourNames LastOf(PlayerColourNames) { return PlayerColourNames::Black; }
constexpr PieceNames LastOf(PieceNames) { return PieceNames::King; }
// clang-format on
