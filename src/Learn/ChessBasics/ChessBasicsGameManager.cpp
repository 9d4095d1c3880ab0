/*
 * Supplies the course's table of positions to TutoGameManager, which loads them by index and
 * filters taps by their squares. The order is shared with the steps of
 * ChessBasicsGameplayController and with kFirstRulesStep, so an entry can't be moved alone.
 */
#include "Learn/ChessBasics/ChessBasicsGameManager.h"

namespace {

using Position = TutoGameManager::Position;
constexpr auto At = TutoGameManager::At;
constexpr auto kEvery = TutoGameManager::kEverySquare;

// In the piece lessons the king in the corner only keeps the position legal, so it may not be picked up.
const std::vector<Position>& Positions()
{
    // Each entry is a FEN, the allowed squares and the avoided ones. Castling and en passant need
    // their FEN fields, "KQkq" and "d6". The last two entries allow no square at all, so no piece
    // can be picked up there.
    static const std::vector<Position> positions{
        {"4k3/8/8/8/4K3/8/8/8 w - -", {kEvery}, {}},
        {"7k/8/8/8/4Q3/8/8/K7 w - -", {kEvery}, {At("a1")}},
        {"7k/8/8/8/4R3/8/8/K7 w - -", {kEvery}, {At("a1")}},
        {"7k/8/8/8/4B3/8/8/K7 w - -", {kEvery}, {At("a1")}},
        {"7k/8/8/8/4N3/8/8/K7 w - -", {kEvery}, {At("a1")}},
        {"7k/8/8/8/4P3/8/8/K7 w - -", {kEvery}, {At("a1")}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - -", {At("d2"), At("d4")}, {}},
        {"rnbqkbnr/ppp2ppp/8/3pp3/3P4/8/PPP1PPPP/RNBQKBNR w - -", {At("d4"), At("e5")}, {}},
        {"rnbqkbnr/ppp1pppp/8/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6", {At("e5"), At("d6")}, {}},
        {"7k/3P4/8/8/8/8/PPP1PPPP/RNBQKBNR w - -", {At("d7"), At("d8")}, {}},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq -", {At("e1"), At("c1"), At("g1")}, {}},
        {"4k3/8/8/2q5/5r2/4K3/8/8 w - -", {At("e3"), At("d3"), At("d2"), At("e2"), At("f4")}, {}},
        {"3rkr2/8/8/8/8/8/3q4/4K3 w KQkq -", {}, {}},
        {"3k4/8/8/8/8/6r1/5r2/7K w KQkq -", {}, {}},
    };
    return positions;
}

} // namespace

ChessBasicsGameManager::ChessBasicsGameManager(QQuickItem* parent) : TutoGameManager(parent, Positions()) {}
