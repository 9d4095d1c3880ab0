/*
 * Hands the base class two fixed positions, each with the two squares that may be tapped; the list
 * is built once, on first use, and shared.
 */
#include "Learn/Tutorial/TutorialGameManager.h"

namespace {

using Position = TutoGameManager::Position;
constexpr auto At = TutoGameManager::At;

const std::vector<Position>& Positions()
{
    static const std::vector<Position> positions{
        {"4k1n1/2q3pp/5p2/6B1/1Pn3b1/6N1/P4PPP/3QK2R w - -", {At("d1"), At("g4")}, {}},
        {"4k1n1/2q3pp/5p2/6B1/1Pn3b1/6N1/P4PPP/3Q1RK1 w - -", {At("d1"), At("g4")}, {}},
    };
    return positions;
}

} // namespace

TutorialGameManager::TutorialGameManager(QQuickItem* parent) : TutoGameManager(parent, Positions()) {}
